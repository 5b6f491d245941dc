// The print job on a recording canvas at 600 dpi: the paper counts, what
// each section puts where, the page numbers, and the document left as it was.

#include "core/output/PrintJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/DocTestSupport.h"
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
    };
    const Case cases[] = {
        {1, 1, 3, 1, 60, 25, 7, 70, {1, 3, 2}},                                        // the defaults
        {1, 1, 3, 1, 60, 60, 6, 60, {1, 2, 1}},                                        // exactly full papers
        {1, 1, 3, 1, 60, 61, 0, 0, {2, 0, 0}},                                         // no pages: policy papers only
        {0, 1, 3, 1, 60, 25, 7, 70, {0, 3, 2}},                                        // policy not printed
        {1, 0, 3, 1, 60, 25, 7, 70, {1, 3, 0}},                                        // messages not printed
        {1, 1, 2, 2, 5, 25, 9, 11, {5, 3, 3}},  {1, 1, 0, -3, 0, 3, 2, 1, {3, 2, 1}},  // below 1 counts as 1
    };
    for (const Case& c : cases) {
        CPrintSettings settings;
        settings.m_bIsDescript = c.bDescript;
        settings.m_bIsWarning = c.bWarning;
        settings.m_nOutputColm = c.nColm;
        settings.m_nOutputRow = c.nRow;
        settings.m_nLineMax = c.nLineMax;
        EXPECT_EQ(CountPapers(settings, c.nPolicy, c.nPages, c.nMessages), c.expected)
            << c.nColm << "x" << c.nRow << " " << c.nLineMax << " lines";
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

TEST_F(PrintJob, ProjectWithoutPagesPrintsBlankPolicyPapers)
{
    WritePolicy(1, 70);
    CZilvanDoc& doc = Project(0);
    CPrintJob job(doc);
    EXPECT_EQ(job.GetCounts(), (CPaperCounts{2, 0, 0}));
    for (int n : {1, 2}) EXPECT_TRUE(Paper(job, n).empty()) << n;
}

}  // namespace
