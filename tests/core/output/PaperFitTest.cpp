// The fit of the papers before a job, at 600 dpi on A4 (the whole paper
// printable, as the PDF output has it), with the recording canvas's font:
// the default print font made 48 by 97 pixels, the sheet grid 53 by 107.

#include "core/output/PaperFit.h"

#include <gtest/gtest.h>

#include "core/model/ZilvanCnt.h"
#include "core/platform/MemoryProfileStore.h"
#include "core/print/PrintFont.h"
#include "core/print/PrintSettings.h"
#include "support/RecordingCanvas.h"

namespace {

constexpr CSize kA4{4958, 7017};

struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below can capture nothing and work only on the
    // settings and the font they are given.
    void (*change)(CPrintSettings& settings, CPrintFont& font);
    std::vector<std::string> overflows;
    bool bNothing = false;  // refused: not one character fits
    bool bAcross = false;   // and the left margin is why
};

// The print font of empty settings: 12 points.
CPrintFont DefaultPrintFont() { return ReadPrintFont(CMemoryProfileStore(), nullptr); }

// Uses a new canvas at 600 dpi for each check, so the last recorded call belongs to this check. It
// must be the return to the default font, or the caller would go on drawing in the font that was
// only measured.
CPaperFit Check(const CPrintSettings& settings, const CPrintFont& font, const CZilvanCnt& cnt)
{
    CRecordingCanvas canvas(600);
    const CPaperFit fit = CheckPaperFit(settings, font, cnt, canvas, kA4);
    EXPECT_EQ(canvas.m_calls.back(), "font default");
    return fit;
}

TEST(PaperFit, NamesWhatDoesNotFitAndRefusesPapersOfPageNumbersOnly)
{
    const std::string sheets(kSheetsOverflow);
    const Case cases[] = {
        {"the defaults, 3 x 1", [](CPrintSettings&, CPrintFont&) {}, {}},
        // 354 + 2 x (28 + 1 note) x 107 + 107 = 6667, the number's top at 7017 - 107 - 236 = 6674.
        {"3 x 2", [](CPrintSettings& s, CPrintFont&) { s.m_nOutputRow = 2; }, {}},
        {"3 x 2 with the details, 41 rows a sheet",
         [](CPrintSettings& s, CPrintFont&) {
             // Two sheets of 41 rows are 2 x 41 x 107 = 8774 pixels, more than the 7017 of the
             // paper even without margins.
             s.m_nOutputRow = 2;
             s.m_bIsDetail = 1;
         },
         {sheets}},
        {"3 x 2 with the number 1 mm higher: it meets the second row",
         [](CPrintSettings& s, CPrintFont&) {
             s.m_nOutputRow = 2;
             // 11 mm are 259 pixels, so the number's top moves to 7017 - 107 - 259 = 6651, above
             // the 6667 where the second row ends. At the default height 7 pixels were left.
             s.m_nPagePosY = 11;
         },
         {sheets}},
        {"3 x 2 without page numbers, down to the paper's edge",
         [](CPrintSettings& s, CPrintFont&) {
             s.m_nOutputRow = 2;
             s.m_nPagePosY = 11;
             // The position is still 11 mm but no longer counts: with no number to meet, 6667 only
             // has to stay within 7017.
             s.m_bIsPageNo = 0;
         },
         {}},
        {"3 x 2, the number at the top inside the margin",
         [](CPrintSettings& s, CPrintFont&) {
             s.m_nOutputRow = 2;
             s.m_nPageTB = 0;
             // Measured from the top edge now: 5 mm are 118 pixels, and 118 + 107 = 225 ends above
             // the first row at 354.
             s.m_nPagePosY = 5;
         },
         {}},
        {"3 x 2, the number at the top over the first row",
         [](CPrintSettings& s, CPrintFont&) {
             s.m_nOutputRow = 2;
             s.m_nPageTB = 0;
             // 12 mm are 283 pixels, and 283 + 107 = 390 reaches past 354 into the first row.
             s.m_nPagePosY = 12;
         },
         {sheets}},
        // 354 + (32 + 3 x 16) x 53 = 4594 < 4958; one more is 5442.
        {"4 x 1", [](CPrintSettings& s, CPrintFont&) { s.m_nOutputColm = 4; }, {}},
        {"5 x 1", [](CPrintSettings& s, CPrintFont&) { s.m_nOutputColm = 5; }, {sheets}},
        {"3 x 1 in 16 points", [](CPrintSettings&, CPrintFont& f) { f.m_nHeight = -21; }, {}},
        {"3 x 1 in 20 points", [](CPrintSettings&, CPrintFont& f) { f.m_nHeight = -27; }, {sheets}},
        {"a header in the default margin", [](CPrintSettings& s, CPrintFont&) { s.m_bIsHeader = 1; }, {}},
        // 4 mm are 94 pixels, one line 97.
        {"a header in 4 mm",
         [](CPrintSettings& s, CPrintFont&) {
             s.m_bIsHeader = 1;
             s.m_nTopWhite = 4;
         },
         {std::string(kHeaderOverflow)}},
        {"4 mm without a header", [](CPrintSettings& s, CPrintFont&) { s.m_nTopWhite = 4; }, {}},
        // 85 bytes of 48 pixels after 354.
        {"the summary", [](CPrintSettings& s, CPrintFont&) { s.m_bIsSummary = 1; }, {}},
        {"the summary in 14 points, 56 a byte",
         [](CPrintSettings& s, CPrintFont& f) {
             s.m_bIsSummary = 1;
             // 354 + 85 x 56 = 5114 is wider than 4958, while the 12 points of the case before
             // give 354 + 85 x 48 = 4434.
             f.m_nHeight = -19;
         },
         {std::string(kSummaryOverflow)}},
        // Papers of page numbers only; negative margins leave the lines going on into the paper.
        {"a top margin of 297 mm", [](CPrintSettings& s, CPrintFont&) { s.m_nTopWhite = 297; }, {}, true, false},
        {"a left margin of 210 mm", [](CPrintSettings& s, CPrintFont&) { s.m_nLeftWhite = 210; }, {}, true, true},
        {"a font of 999 points", [](CPrintSettings&, CPrintFont& f) { f.m_nHeight = -1332; }, {}, true, false},
        {"margins of -5 mm", [](CPrintSettings& s, CPrintFont&) { s.m_nLeftWhite = s.m_nTopWhite = -5; }, {}},
        {"one line at the foot",
         [](CPrintSettings& s, CPrintFont&) {
             // 292 mm are 6897 pixels and leave 120: enough for one line, so the papers are not
             // refused, but far too little for a sheet.
             s.m_nTopWhite = 292;
             s.m_bIsPageNo = 0;
         },
         {sheets}},
    };
    // There are no pages in it, so the results come from the settings and the font alone.
    const CZilvanCnt cnt;
    for (const Case& c : cases) {
        // Settings and font start from the defaults for each case, so no change carries over to
        // the next.
        CPrintSettings settings;
        CPrintFont font = DefaultPrintFont();
        c.change(settings, font);
        const CPaperFit fit = Check(settings, font, cnt);
        EXPECT_EQ(fit.m_bNothingFits, c.bNothing) << c.what;
        // The direction counts only when nothing fits; otherwise whatever m_bAcross holds is
        // ignored.
        EXPECT_EQ(fit.m_bNothingFits && fit.m_bAcross, c.bAcross) << c.what;
        // Compares the whole list, so an overflow reported in addition to the expected one fails
        // too.
        EXPECT_EQ(fit.m_arrOverflows, c.overflows) << c.what;
    }
}

TEST(PaperFit, QuestionNamesWhatDoesNotFit)
{
    CPaperFit fit;
    fit.m_arrOverflows = {std::string(kSheetsOverflow)};
    EXPECT_EQ(OverflowQuestion(fit), "シートが用紙に収まりません。このまま設定しますか？");
    fit.m_arrOverflows.emplace_back(kHeaderOverflow);
    // The sentences follow in the order of the list, and the closing question comes once, after
    // the last of them.
    EXPECT_EQ(OverflowQuestion(fit),
              "シートが用紙に収まりません。上余白にヘッダーが収まりません。このまま設定しますか？");
}

}  // namespace
