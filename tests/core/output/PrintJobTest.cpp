// The print job on a recording canvas at 600 dpi: the paper counts, what
// each section puts where, the page numbers, and the document left as it was.

#include "core/output/PrintJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/DocTestSupport.h"
#include "support/ExampleMaterials.h"
#include "support/RecordingCanvas.h"

namespace {

// A4 at 600 dpi, the whole paper printable, as the PDF output has it.
constexpr CSize kA4{4958, 7017};
// The default print font (-16) at 600 dpi is made -96: on the recording
// canvas 48 wide and 97 high; the sheet grid is 53 by 107; the default
// margins of 15 mm are 354 pixels.
constexpr int kW = 48, kH = 97, kW2 = 53, kH2 = 107, kMargin = 354;

class PrintJob : public DocTest {
protected:
    // A policy file of n lines "P00", "P01", ... for the unit system.
    void WritePolicy(int nSI, int nLines)
    {
        std::string text;
        for (int i = 0; i < nLines; ++i) text += "P" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n";
        WriteBytes(m_progDir / (nSI ? "計算方針SI.txt" : "計算方針.txt"), text);
    }
    // A project of pages W1 ... Wn, each with nWarnings warnings; page 1 current.
    CZilvanDoc& Project(int nPages, int nWarnings = 0)
    {
        CZilvanDoc& doc = StartNew();
        CPageList pages;
        for (int i = 1; i <= nPages; ++i) {
            auto pPage = std::make_unique<CZilvan>();
            pPage->m_strMark = "W" + std::to_string(i);
            pPage->m_bUncalculated = false;  // no 未計算 under its sheet
            for (int k = 0; k < nWarnings; ++k) pPage->m_arrWarnings.push_back("warning " + std::to_string(k));
            pages.AddTail(std::move(pPage));
        }
        doc.ReplacePages(std::move(pages));
        doc.BuildSheet(kWithLabels, kInputUnits);
        return doc;
    }
    static std::vector<std::string> Paper(CPrintJob& job, int nPaper)
    {
        CRecordingCanvas canvas(600);
        job.PrintPaper(canvas, nPaper, kA4);
        return canvas.m_calls;
    }
    static std::size_t Count(const std::vector<std::string>& calls, const std::string& part)
    {
        return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
            return c.find(part) != std::string::npos;
        }));
    }
    static bool Has(const std::vector<std::string>& calls, const std::string& call)
    {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // The text drawn character by character on the line whose top is y, in
    // the order of its characters.
    static std::string LineAt(const std::vector<std::string>& calls, int y)
    {
        std::vector<std::pair<int, std::string>> chars;
        const std::string tail = "," + std::to_string(y) + " ";
        for (const std::string& c : calls) {
            if (c.rfind("text ", 0) != 0) continue;
            const std::size_t comma = c.find(',');
            const std::size_t blank = c.find(' ', comma);
            if (c.compare(comma, tail.size(), tail) != 0) continue;
            chars.emplace_back(std::stoi(c.substr(5, comma - 5)), c.substr(blank + 1));
        }
        std::sort(chars.begin(), chars.end());
        std::string line;
        for (const auto& ch : chars) line += ch.second;
        return line;
    }
    // The worked example (the defaults with a 1 m x 1 m opening and Qs 50 t)
    // as page W1, calculated with the materials of the hand-checked examples.
    CZilvanDoc& WorkedExample()
    {
        CZilvanDoc& doc = StartNew();
        AddExampleMaterials(*doc.m_pCnt, 0);
        CZilvan& page = *doc.GetCurrentPage();
        page.m_strMark = "W1";
        page.m_dOpeningWidth = page.m_dOpeningHeight = 1000;
        page.m_dQs = 50;
        doc.OnCalcAll();
        return doc;
    }
    // The frame and text of a sheet's cell at grid (x, y) of width n, on a
    // sheet whose top left is (x0, y0).
    static std::string Cell(const char* align, int x0, int y0, int x, int y, int n, const std::string& text)
    {
        return std::string(align) + " " + std::to_string(x0 + x * kW2) + "," + std::to_string(y0 + y * kH2) + "," +
               std::to_string(x0 + (x + n) * kW2 + 1) + "," + std::to_string(y0 + (y + 1) * kH2 + 1) + " " + text;
    }
};

TEST(PaperCounts, FollowTheSectionsAndTheirSettings)
{
    struct Case {
        int bDescript, bWarning, nColm, nRow, nLineMax;
        std::size_t nPolicy, nPages, nMessages;
        CPaperCounts expected;
        int bHeader = 0, bSummary = 0, bDetail = 0;
    };
    const Case cases[] = {
        {1, 1, 3, 1, 60, 25, 7, 70, {1, 3, 2}},  // the defaults
        {1, 1, 3, 1, 60, 60, 6, 60, {1, 2, 1}},  // exactly full papers
        {1, 1, 3, 1, 60, 61, 0, 0, {2, 0, 0}},   // no pages: policy papers only
        {0, 1, 3, 1, 60, 25, 7, 70, {0, 3, 2}},  // policy not printed
        {1, 0, 3, 1, 60, 25, 7, 70, {1, 3, 0}},  // messages not printed
        {1, 1, 2, 2, 5, 25, 9, 11, {5, 3, 3}},
        {1, 1, 0, -3, 0, 3, 2, 1, {3, 2, 1}},  // below 1 counts as 1
        // The summary after the sheets: its header and 59 lines a paper.
        {1, 1, 3, 1, 60, 25, 7, 70, {1, 3, 2}, 1, 0, 0},        // the header takes no paper
        {1, 1, 3, 1, 60, 25, 7, 70, {1, 3, 2}, 0, 0, 1},        // nor do the rows under the sheets
        {1, 1, 3, 1, 60, 25, 7, 70, {1, 3, 2, 1}, 0, 1, 0},     // 7 pages and the totals: 8 lines
        {1, 1, 3, 1, 60, 25, 58, 70, {1, 20, 2, 1}, 0, 1, 0},   // 59 lines: one paper
        {1, 1, 3, 1, 60, 25, 59, 70, {1, 20, 2, 2}, 0, 1, 0},   // 60: the totals on a paper of their own
        {1, 1, 3, 1, 60, 25, 130, 70, {1, 44, 2, 3}, 0, 1, 0},  // 131 lines: 59 + 59 + 13
        {1, 1, 3, 1, 5, 25, 7, 70, {5, 3, 14, 2}, 0, 1, 0},     // 4 lines a summary paper
        {1, 1, 3, 1, 60, 25, 130, 70, {1, 44, 2, 3}, 1, 1, 1},  // all on
        {1, 1, 3, 1, 60, 25, 0, 0, {1, 0, 0, 0}, 0, 1, 0},      // no pages, no summary
    };
    for (const Case& c : cases) {
        CPrintSettings settings;
        settings.m_bIsDescript = c.bDescript;
        settings.m_bIsWarning = c.bWarning;
        settings.m_nOutputColm = c.nColm;
        settings.m_nOutputRow = c.nRow;
        settings.m_nLineMax = c.nLineMax;
        settings.m_bIsHeader = c.bHeader;
        settings.m_bIsSummary = c.bSummary;
        settings.m_bIsDetail = c.bDetail;
        const CPaperCounts counts = CountPapers(settings, c.nPolicy, c.nPages, c.nMessages);
        EXPECT_EQ(counts, c.expected) << c.nColm << "x" << c.nRow << " " << c.nLineMax << " lines, " << c.nPages
                                      << " pages, " << c.bHeader << c.bSummary << c.bDetail;
        EXPECT_EQ(counts.Total(), c.expected.nPolicy + c.expected.nSheets + c.expected.nSummary + c.expected.nMessages);
    }
}

TEST(PageNumberGeometry, PlacesTheNumberByItsSettings)
{
    struct Case {
        int nLCR, nTB, nPosX, nPosY;
        CSize area;
        CPoint expected;
    };
    // 3 bytes of 10 pixels, 20 high, at 600 dpi: 10 mm are 236 pixels, -10 mm -235.
    const Case cases[] = {
        {0, 0, 10, 10, {1000, 2000}, {236, 236}},
        {1, 1, 10, 10, {1000, 2000}, {485, 1744}},
        {2, 0, 10, 10, {1000, 2000}, {734, 236}},
        {5, 1, 0, 0, {1000, 2000}, {970, 1980}},  // any other place is right
        {0, 1, -10, -10, {1000, 2000}, {-235, 2215}},
        {1, 0, 0, 0, {21, 100}, {-4, 0}},  // centred, truncated towards zero
        {2, 1, -999, 999, {1000, 2000}, {24567, -21618}},
    };
    for (const Case& c : cases) {
        CPrintSettings settings;
        settings.m_nPageLCR = c.nLCR;
        settings.m_nPageTB = c.nTB;
        settings.m_nPagePosX = c.nPosX;
        settings.m_nPagePosY = c.nPosY;
        EXPECT_EQ(PageNumberPosition(settings, 600, 600, c.area, 3, 10, 20), c.expected)
            << c.nLCR << "/" << c.nTB << " " << c.nPosX << "," << c.nPosY;
    }
    EXPECT_EQ(MillimetresToPixels(600, 15), 354);
    EXPECT_EQ(MillimetresToPixels(96, 15), 57);
    EXPECT_EQ(EnlargeGrid(48), 53);
    EXPECT_EQ(EnlargeGrid(97), 107);
}

TEST_F(PrintJob, DefaultsPrintThePolicySheetsAndMessagesOfTheExample)
{
    // 22 file lines and the three the program adds; 7 pages of 1 + 9 lines.
    WritePolicy(1, 22);
    CZilvanDoc& doc = Project(7, 9);
    CPrintJob job(doc);
    EXPECT_EQ(job.GetCounts(), (CPaperCounts{1, 3, 2}));
    EXPECT_EQ(job.GetPaperCount(), 6);
    EXPECT_EQ(doc.m_arrMessageText.size(), 70u);

    // The policy paper: the font made 96 pixels high, the first line at the margins.
    const std::vector<std::string> policy = Paper(job, 1);
    EXPECT_EQ(policy.front(), "font -96 ＭＳ 明朝");
    EXPECT_TRUE(Has(policy, "text 354,354 P"));
    EXPECT_TRUE(Has(policy, "text 402,354 0"));
    EXPECT_TRUE(Has(policy, "text 354," + std::to_string(kMargin + 21 * kH) + " P"));  // "P21"
    EXPECT_EQ(policy.back(), "font default");

    // Paper 4 holds page 7 alone, with its labels.
    const std::vector<std::string> last = Paper(job, 4);
    EXPECT_EQ(Count(last, " 符号"), 1u);
    EXPECT_TRUE(Has(last, Cell("left", kMargin, kMargin, 0, 0, 16, " 符号")));
    EXPECT_TRUE(Has(last, Cell("centre", kMargin, kMargin, 16, 0, 16, "W7")));
    EXPECT_EQ(Count(last, " W6"), 0u);

    // The messages: 60 lines, then 10.
    EXPECT_TRUE(Has(Paper(job, 5), "text 354,354 ["));
    EXPECT_EQ(Count(Paper(job, 6), "text 354,"), 10u);
}

TEST_F(PrintJob, TwoByTwoPutsPagesInRowsWithLabelsInTheFirstColumnOnly)
{
    CZilvanDoc& doc = Project(5);
    doc.m_printSettings.m_nOutputColm = 2;
    doc.m_printSettings.m_nOutputRow = 2;
    doc.m_printSettings.m_bIsDescript = 0;
    CPrintJob job(doc);
    ASSERT_EQ(job.GetCounts(), (CPaperCounts{0, 2, 0}));

    const std::vector<std::string> calls = Paper(job, 1);
    // The second sheet of a row starts on the right edge of the first; the
    // second row one enlarged line below the bottom of the first (28 rows).
    const int x2 = kMargin + 32 * kW2;
    const int y2 = kMargin + 28 * kH2 + kH2;
    EXPECT_TRUE(Has(calls, Cell("centre", kMargin, kMargin, 16, 0, 16, "W1")));
    EXPECT_TRUE(Has(calls, Cell("centre", x2, kMargin, 0, 0, 16, "W2")));
    EXPECT_TRUE(Has(calls, Cell("centre", kMargin, y2, 16, 0, 16, "W3")));
    EXPECT_TRUE(Has(calls, Cell("centre", x2, y2, 0, 0, 16, "W4")));
    EXPECT_EQ(Count(calls, " 符号"), 2u) << "labels beside pages 1 and 3 only";
    EXPECT_EQ(Count(calls, "W5"), 0u);

    const std::vector<std::string> second = Paper(job, 2);
    EXPECT_TRUE(Has(second, Cell("centre", kMargin, kMargin, 16, 0, 16, "W5")));
    EXPECT_EQ(Count(second, "frame "), 97u) << "one sheet, its places beside and below left empty";
}

TEST_F(PrintJob, PageNumbersFollowTheFirstNumberAndTheFormat)
{
    CZilvanDoc& doc = Project(1);
    CPrintSettings& settings = doc.m_printSettings;
    CPrintJob job(doc);
    ASSERT_EQ(job.GetPaperCount(), 2);

    settings.m_nPageNo = 0;
    EXPECT_EQ(job.PageNumberText(1), "");
    EXPECT_EQ(job.PageNumberText(2), "-1-");
    EXPECT_EQ(Count(Paper(job, 1), "-0-"), 0u);
    settings.m_nPageNo = 5;
    EXPECT_EQ(job.PageNumberText(1), "-5-");
    EXPECT_EQ(job.PageNumberText(2), "-6-");
    settings.m_strPageFormat = "No.%03d";
    EXPECT_EQ(job.PageNumberText(2), "No.006");
    settings.m_strPageFormat = "%+-6d|";
    EXPECT_EQ(job.PageNumberText(1), "+5    |");
    settings.m_bIsPageNo = 0;
    EXPECT_EQ(job.PageNumberText(1), "");
    EXPECT_EQ(Count(Paper(job, 1), "+5"), 0u);
}

TEST_F(PrintJob, PageNumberIsCentredAboveTheBottomWithThePapersGrid)
{
    CZilvanDoc& doc = Project(1);
    CPrintJob job(doc);
    // 10 mm are 236 pixels; "-1-" is 3 characters wide.
    EXPECT_TRUE(Has(Paper(job, 1), "text " + std::to_string((kA4.cx - 3 * kW) / 2) + "," +
                                       std::to_string(kA4.cy - kH - 236) + " -1-"));
    EXPECT_TRUE(Has(Paper(job, 2), "text " + std::to_string((kA4.cx - 3 * kW2) / 2) + "," +
                                       std::to_string(kA4.cy - kH2 - 236) + " -2-"));
}

TEST_F(PrintJob, PolicyAndMessagePapersTakeTheirLinesInTurn)
{
    WritePolicy(1, 12);
    CZilvanDoc& doc = Project(1, 7);
    doc.m_printSettings.m_nLineMax = 5;
    CPrintJob job(doc);
    ASSERT_EQ(job.GetCounts(), (CPaperCounts{3, 1, 2}));  // 15 policy lines, 8 message lines

    const std::vector<std::string> second = Paper(job, 2);
    for (int k = 0; k < 5; ++k) {
        const std::string y = std::to_string(kMargin + k * kH);
        EXPECT_TRUE(Has(second, "text 354," + y + " P")) << k;
        EXPECT_TRUE(Has(second, "text 450," + y + " " + std::to_string(5 + k))) << k;
    }
    EXPECT_EQ(Count(second, "text 354," + std::to_string(kMargin + 5 * kH)), 0u);

    const std::vector<std::string> lastMessages = Paper(job, 6);
    EXPECT_TRUE(Has(lastMessages, "text 354,354  "));  // "  W:warning 4"
    EXPECT_EQ(Count(lastMessages, "text 354,"), 3u);
}

TEST_F(PrintJob, PolicyPapersAreCountedFromTheTextOfTheOutputUnits)
{
    WritePolicy(0, 3);
    WritePolicy(1, 70);
    for (int nOutput : {0, 1}) {
        CZilvanDoc& doc = Project(1);
        doc.m_printSettings.m_nOutputUnits = nOutput;
        const std::vector<std::string> screen = doc.m_arrPolicyText;
        CPrintJob job(doc);
        EXPECT_EQ(job.GetCounts().nPolicy, nOutput ? 2 : 1);
        EXPECT_EQ(doc.m_arrPolicyText, screen) << "the screen keeps its own lines";
        // The last paper of the policy holds the program's own lines.
        EXPECT_TRUE(Has(Paper(job, job.GetCounts().nPolicy),
                        "text 354," + std::to_string(kMargin + (nOutput ? 11 : 4) * kH) + " ・"));
    }
}

TEST_F(PrintJob, SheetsShowTheOutputUnitsAndLeaveThePageAsItWas)
{
    CZilvanDoc& doc = Project(1);
    doc.GetCurrentPage()->m_dQs = 10;  // t, the input units
    doc.m_printSettings.m_nOutputUnits = 1;
    CPrintJob job(doc);
    const std::vector<std::string> calls = Paper(job, 2);
    EXPECT_EQ(Count(calls, " Qs(kN)"), 1u);
    EXPECT_EQ(Count(calls, "   98.1"), 1u);
    EXPECT_EQ(doc.GetCurrentPage()->m_dQs, 10);
}

TEST_F(PrintJob, CurrentPageScreenSheetAndPolicyStayAsTheyWere)
{
    CZilvanDoc& doc = Project(5);
    ASSERT_TRUE(doc.SetCurrentPage(2));
    doc.BuildSheet(kWithLabels, kInputUnits);
    auto texts = [&doc] {
        std::vector<std::string> t;
        for (const CSheetCell& cell : doc.m_sheet.m_listCells) t.push_back(cell.GetCellText());
        return t;
    };
    const std::vector<std::string> screen = texts();
    const std::vector<std::string> policy = doc.m_arrPolicyText;
    doc.m_printSettings.m_nOutputUnits = 1;  // the screen is in gravity units
    {
        CPrintJob job(doc);
        EXPECT_TRUE(doc.IsPrinting());
        for (int n = 1; n <= job.GetPaperCount(); ++n) Paper(job, n);
        EXPECT_EQ(doc.GetCurrentIndex(), 2);
    }
    EXPECT_FALSE(doc.IsPrinting());
    EXPECT_EQ(doc.GetCurrentIndex(), 2);
    EXPECT_EQ(doc.GetCurrentPage()->m_strMark, "W3");
    EXPECT_EQ(texts(), screen);
    EXPECT_EQ(screen.front(), " 符号");
    EXPECT_EQ(std::count(screen.begin(), screen.end(), " Qs(t)"), 1);
    EXPECT_EQ(doc.m_arrPolicyText, policy);
}

TEST_F(PrintJob, PaperDrawnAgainIsDrawnTheSame)
{
    WritePolicy(1, 70);
    CZilvanDoc& doc = Project(8, 20);
    CPrintJob job(doc);
    ASSERT_EQ(job.GetPaperCount(), 2 + 3 + 3);
    for (int n : {1, 3, 6}) {
        const std::vector<std::string> first = Paper(job, n);
        for (int other = job.GetPaperCount(); other >= 1; --other) Paper(job, other);
        EXPECT_EQ(Paper(job, n), first) << "paper " << n;
    }
}

// Drawers on threads of their own, each with papers taken in turn, after the
// papers were prepared on this thread: every paper as the job draws it,
// the rows under the sheets and the summary with the traces of calculated
// pages and without those of pages changed since.
TEST_F(PrintJob, DrawersOnSeveralThreadsDrawWhatTheJobDraws)
{
    CZilvanDoc& doc = WorkedExample();
    CPageList pages;
    for (int i = 0; i < 30; ++i) {
        auto pPage = std::make_unique<CZilvan>(*doc.GetCurrentPage());
        pPage->m_strMark = "W" + std::to_string(i + 1);
        pPage->m_dQs = 20 + 7 * i;
        pPage->m_dOpeningWidth = 500 + 100 * (i % 7);
        pages.AddTail(std::move(pPage));
    }
    doc.ReplacePages(std::move(pages));
    doc.OnCalcAll();
    for (int i : {4, 17}) doc.m_pCnt->m_listPage.GetAtIndex(i)->m_dQs += 1;  // changed since
    CPrintSettings& settings = doc.m_printSettings;
    settings.m_bIsHeader = settings.m_bIsSummary = settings.m_bIsDetail = 1;
    settings.m_nOutputColm = settings.m_nOutputRow = 2;
    settings.m_nLineMax = 12;

    CPrintJob job(doc);
    const int nPapers = job.GetPaperCount();
    ASSERT_GT(job.GetCounts().nSummary, 1);
    std::vector<std::vector<std::string>> expected;
    for (int n = 1; n <= nPapers; ++n) expected.push_back(Paper(job, n));

    constexpr int kThreads = 3;
    CPaperTraces traces;
    job.PreparePapers(1, nPapers / 2, traces);
    job.PreparePapers(nPapers / 2 + 1, nPapers, traces);
    std::vector<std::vector<std::string>> drawn(static_cast<std::size_t>(nPapers));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            CPaperDrawer drawer(job);
            for (int n = t + 1; n <= nPapers; n += kThreads) {
                CRecordingCanvas canvas(600);
                drawer.PrintPaper(canvas, n, kA4, traces);
                drawn[static_cast<std::size_t>(n - 1)] = canvas.m_calls;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int n = 1; n <= nPapers; ++n) EXPECT_EQ(drawn[n - 1], expected[n - 1]) << "paper " << n;
    const auto all = [&](const std::string& part) {
        std::size_t nFound = 0;
        for (const std::vector<std::string>& calls : drawn) nFound += Count(calls, part);
        return nFound;
    };
    EXPECT_EQ(all("再計算と不一致"), 2u) << "under the sheets of the two pages changed since";
    EXPECT_GT(all("QD/Qa"), 0u);
}

TEST_F(PrintJob, ProjectWithoutPagesPrintsBlankPolicyPapers)
{
    WritePolicy(1, 70);
    CZilvanDoc& doc = Project(0);
    CPrintJob job(doc);
    EXPECT_EQ(job.GetCounts(), (CPaperCounts{2, 0, 0}));
    for (int n : {1, 2}) EXPECT_TRUE(Paper(job, n).empty()) << n;
}

TEST_F(PrintJob, HeaderPutsTheBuildingNameLeftAndTheDateRightAboveTheFirstLine)
{
    CZilvanDoc& doc = Project(1);
    doc.m_strBuilding = "第一ビル";
    doc.m_strDate = "2027/01/15";
    doc.m_printSettings.m_bIsHeader = 1;
    CPrintJob job(doc);
    ASSERT_EQ(job.GetPaperCount(), 2);
    // One line of the print font (97 high) above the margin of 354; the date
    // of 10 bytes ends 354 pixels from the right edge; on every paper.
    const int y = kMargin - kH;
    const int xDate = kA4.cx - kMargin - 10 * kW;
    for (int n : {1, 2}) {
        const std::vector<std::string> calls = Paper(job, n);
        EXPECT_TRUE(Has(calls, "text 354," + std::to_string(y) + " 第")) << n;
        EXPECT_TRUE(Has(calls, "text " + std::to_string(354 + 2 * kW) + "," + std::to_string(y) + " 一")) << n;
        EXPECT_TRUE(Has(calls, "text " + std::to_string(xDate) + "," + std::to_string(y) + " 2")) << n;
        EXPECT_EQ(LineAt(calls, y).find("第一ビル"), 0u) << n;
    }

    // A top margin that cannot hold the line: no header, nothing over the first line.
    doc.m_printSettings.m_nTopWhite = 3;  // 71 pixels
    EXPECT_EQ(Count(Paper(job, 2), "第"), 0u);
}

TEST_F(PrintJob, SummaryOf130PagesTakesThreePapersEachUnderTheHeaderLine)
{
    CZilvanDoc& doc = Project(130);
    CPrintSettings& settings = doc.m_printSettings;
    settings.m_bIsSummary = 1;
    settings.m_bIsDescript = 0;
    settings.m_bIsWarning = 0;
    settings.m_nOutputUnits = 0;
    CPrintJob job(doc);
    ASSERT_EQ(job.GetCounts(), (CPaperCounts{0, 44, 0, 3}));
    const std::string header = "No. 符号     t(mm)  L(mm)  H(mm)      r  QD(t)  Q1(t)  Q2(t)  Qa(t) 検定比 判定";
    for (int nSummary = 0; nSummary < 3; ++nSummary) {
        const std::vector<std::string> calls = Paper(job, 45 + nSummary);
        EXPECT_EQ(LineAt(calls, kMargin), header) << "paper " << nSummary + 1;
        const int nLines = nSummary < 2 ? 59 : 13;
        EXPECT_FALSE(LineAt(calls, kMargin + nLines * kH).empty()) << nSummary;
        EXPECT_TRUE(LineAt(calls, kMargin + (nLines + 1) * kH).empty()) << nSummary;
    }
    // Page 60 heads the second paper; pages never calculated show "-".
    EXPECT_EQ(LineAt(Paper(job, 46), kMargin + kH),
              " 60 W60      150.0 7000.0 3000.0      -      -      -      -      -      - -");
    EXPECT_EQ(LineAt(Paper(job, 47), kMargin + 13 * kH),
              "全 130 ページ: OK 0, NG 0, エラー 0, 適用範囲外 0, 未計算 130");
}

TEST_F(PrintJob, SummaryLineOfTheWorkedExampleInBothOutputUnits)
{
    CZilvanDoc& doc = WorkedExample();
    doc.m_printSettings.m_bIsSummary = 1;
    doc.m_printSettings.m_bIsDescript = 0;
    struct Case {
        int nOutput;
        const char* line;
    };
    const Case cases[] = {
        {0, "  1 W1       150.0 7000.0 3000.0 0.6667 100.00  73.50 136.95 136.95  0.730 OK"},
        {1, "  1 W1       150.0 7000.0 3000.0 0.6667  980.7  720.8 1343.0 1343.0  0.730 OK"},
    };
    for (const Case& c : cases) {
        doc.m_printSettings.m_nOutputUnits = c.nOutput;
        CPrintJob job(doc);
        ASSERT_EQ(job.GetCounts().nSummary, 1);
        const std::vector<std::string> calls = Paper(job, job.GetCounts().nSheets + 1);
        EXPECT_EQ(LineAt(calls, kMargin + kH), c.line) << c.nOutput;
        EXPECT_EQ(LineAt(calls, kMargin + 2 * kH), "全 1 ページ: OK 1, NG 0, エラー 0, 適用範囲外 0, 未計算 0");
    }
}

TEST_F(PrintJob, DetailRowsOfTheWorkedExampleValueByValue)
{
    CZilvanDoc& doc = WorkedExample();
    doc.m_printSettings.m_bIsDetail = 1;
    doc.m_printSettings.m_nOutputUnits = 1;
    CPrintJob job(doc);
    const std::vector<std::string> calls = Paper(job, 2);
    // Under the 28 rows of the sheet, in its grid: labels 16 wide, values 8 or 16.
    struct Row {
        int y;
        const char* label;
        const char* left;
        const char* right;  // nullptr: one value 16 wide
    };
    const Row rows[] = {
        {28, " Fc, fs(N/mm2)", " 20.594", "  1.030"},   // 210 and 10.5 kg/cm2
        {29, " ft, wft(N/mm2)", "294.199", "294.199"},  // 3000 kg/cm2 (294.1995)
        {30, " 帯筋wft(N/mm2)", "294.199", nullptr},
        {32, " 柱 j(mm)", "  393.8", "  393.8"},  // 7/8 of 450
        {33, " 柱 pw(%)", "  0.284", "  0.284"},
        {37, " 判定", "OK", nullptr},
        {38, " ｴﾗｰ", "", nullptr},
    };
    for (const Row& r : rows) {
        EXPECT_TRUE(Has(calls, Cell("left", kMargin, kMargin, 0, r.y, 16, r.label))) << r.label;
        if (r.right) {
            EXPECT_TRUE(Has(calls, Cell("centre", kMargin, kMargin, 16, r.y, 8, r.left))) << r.label;
            EXPECT_TRUE(Has(calls, Cell("centre", kMargin, kMargin, 24, r.y, 8, r.right))) << r.label;
        } else {
            EXPECT_TRUE(Has(calls, Cell(*r.left ? "centre" : "left", kMargin, kMargin, 16, r.y, 16, r.left)))
                << r.label;
        }
    }
    // Labels 8 wide, a value and a text each.
    for (const auto& [y, l1, l2, v1, v2] :
         {std::tuple{31, " r", " 採用", " 0.6667", "r3"}, std::tuple{34, " Q0(kN)", " 採用", "  905.2", "r*Qw"},
          std::tuple{35, " l (mm)", " h", " 6500.0", " 2500.0"},  // L', H'
          std::tuple{36, " Qa(kN)", " QD/Qa", " 1343.0", "0.730"}}) {
        EXPECT_TRUE(Has(calls, Cell("left", kMargin, kMargin, 0, y, 8, l1))) << l1;
        EXPECT_TRUE(Has(calls, Cell("left", kMargin, kMargin, 8, y, 8, l2))) << l1;
        EXPECT_TRUE(Has(calls, Cell("centre", kMargin, kMargin, 16, y, 8, v1))) << l1;
        EXPECT_TRUE(Has(calls, Cell("centre", kMargin, kMargin, 24, y, 8, v2))) << l1;
    }
    EXPECT_EQ(Count(calls, "frame "), 97u + 36u) << "the sheet's cells and 36 under it, no note";
    EXPECT_EQ(Count(calls, "未計算"), 0u);
}

TEST_F(PrintJob, DetailRowsInGravityUnitsAndTheFirstErrorOverTwoRows)
{
    CZilvanDoc& doc = WorkedExample();
    doc.InsertPage();  // W2 after it, its concrete named by no table
    doc.GetCurrentPage()->m_strMark = "W2";
    doc.GetCurrentPage()->m_strConcrete = "Fc999";
    doc.OnCalcAll();
    doc.m_printSettings.m_bIsDetail = 1;
    doc.m_printSettings.m_nOutputUnits = 0;
    CPrintJob job(doc);
    const std::vector<std::string> calls = Paper(job, 2);
    const int x2 = kMargin + 32 * kW2;
    EXPECT_TRUE(Has(calls, Cell("left", kMargin, kMargin, 0, 28, 16, " Fc, fs(kg/cm2)")));
    EXPECT_TRUE(Has(calls, Cell("centre", kMargin, kMargin, 16, 28, 8, " 210.00")));
    EXPECT_TRUE(Has(calls, Cell("centre", kMargin, kMargin, 16, 34, 8, "  92.30")));  // Q0 in t
    // W2 stopped: no working values, its verdict and its first error.
    EXPECT_TRUE(Has(calls, Cell("centre", x2, kMargin, 0, 28, 8, "-")));
    EXPECT_TRUE(Has(calls, Cell("centre", x2, kMargin, 0, 37, 16, "エラー")));
    EXPECT_TRUE(Has(calls, Cell("left", x2, kMargin, 0, 38, 16, "コンクリート材質")));  // 16 bytes a row
    EXPECT_TRUE(Has(calls, Cell("left", x2, kMargin, 0, 39, 16, "が未定義です")));
}

TEST_F(PrintJob, StalePageCarriesUncalculatedWhateverTheSettings)
{
    CZilvanDoc& doc = WorkedExample();
    doc.OnPageCopy();  // W1 again, then changed: stale
    doc.GetCurrentPage()->m_strMark = "W2";
    doc.GetCurrentPage()->m_dQs = 500;
    doc.GetCurrentPage()->m_bUncalculated = true;
    doc.m_printSettings.m_nOutputUnits = 0;
    const int x2 = kMargin + 32 * kW2;
    for (int bDetail : {0, 1}) {
        doc.m_printSettings.m_bIsDetail = bDetail;
        CPrintJob job(doc);
        const std::vector<std::string> calls = Paper(job, 2);
        const int nRow = 28 + (bDetail ? 12 : 0);
        EXPECT_TRUE(Has(calls, Cell("centre", x2, kMargin, 0, nRow, 16, "未計算"))) << bDetail;
        EXPECT_EQ(Count(calls, "未計算"), 1u) << "the page calculated has none";
        EXPECT_TRUE(Has(calls, Cell("centre", x2, kMargin, 8, 21, 8, "OK"))) << "the stored Q2 judgement stays";
        if (bDetail) {
            EXPECT_TRUE(Has(calls, Cell("centre", x2, kMargin, 0, 37, 16, "-"))) << "its verdict";
            EXPECT_TRUE(Has(calls, Cell("centre", x2, kMargin, 0, 31, 8, "-"))) << "no r: the results are stale";
            EXPECT_TRUE(Has(calls, Cell("centre", kMargin, kMargin, 16, 37, 16, "OK")));
        }
    }
}

TEST_F(PrintJob, ResultsThatACheckNowDoesNotGiveAreSaidSo)
{
    CZilvanDoc& doc = WorkedExample();
    doc.GetCurrentPage()->m_dQ1 = 99;  // as a file of other tables might hold them
    doc.m_printSettings.m_bIsDetail = 1;
    CPrintJob job(doc);
    const std::vector<std::string> calls = Paper(job, 2);
    EXPECT_TRUE(Has(calls, Cell("centre", kMargin, kMargin, 0, 40, 32, "再計算と不一致")));
    EXPECT_TRUE(Has(calls, Cell("centre", kMargin, kMargin, 16, 31, 8, "-"))) << "no working values";
    EXPECT_TRUE(Has(calls, Cell("centre", kMargin, kMargin, 16, 37, 16, "OK"))) << "the stored verdict";
}

TEST_F(PrintJob, RowsOfAPaperStartBelowTheTallestSheetOfTheRowAbove)
{
    CZilvanDoc& doc = Project(4);
    doc.m_pCnt->m_listPage.GetAtIndex(1)->m_bUncalculated = true;  // W2: one row more
    doc.m_printSettings.m_nOutputColm = 2;
    doc.m_printSettings.m_nOutputRow = 2;
    CPrintJob job(doc);
    const std::vector<std::string> calls = Paper(job, 2);
    const int y2 = kMargin + 29 * kH2 + kH2;
    EXPECT_TRUE(Has(calls, Cell("centre", kMargin, y2, 16, 0, 16, "W3")));
}

TEST_F(PrintJob, PageNumberGoesBelowSheetsThatReachItsPlace)
{
    CZilvanDoc& doc = Project(6);
    doc.m_printSettings.m_nOutputRow = 2;
    doc.m_printSettings.m_nTopWhite = 40;  // 945 pixels: the second row ends at 7045
    doc.m_printSettings.m_bIsDescript = 0;
    CPrintJob job(doc);
    const int nBottom = 945 + 2 * 28 * kH2 + kH2;
    const std::vector<std::string> calls = Paper(job, 1);
    EXPECT_TRUE(Has(calls, "text " + std::to_string((kA4.cx - 3 * kW2) / 2) + "," + std::to_string(nBottom + kH2 / 2) +
                               " -1-"));
}

}  // namespace
