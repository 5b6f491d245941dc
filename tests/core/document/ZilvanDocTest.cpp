// The document: start-up and end, new projects, the page commands with the
// page indicator, the modified flag, calculation and the unit switches.

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "core/document/TableFile.h"
#include "core/platform/FileLayer.h"
#include "core/platform/MemoryProfileStore.h"
#include "support/Bytes.h"
#include "support/DocTestSupport.h"
#include "support/ExampleMaterials.h"
#include "support/NamedTables.h"

namespace fs = std::filesystem;

namespace {

// The marks in list order, so that one comparison checks both which pages exist and how they are
// arranged.
std::vector<std::string> Marks(const CZilvanDoc& doc)
{
    std::vector<std::string> marks;
    for (const CZilvan& page : doc.m_pCnt->m_listPage) marks.push_back(page.m_strMark);
    return marks;
}

// The fixture builds documents on the host and folders of DocTest. The host stands in for the user
// interface: tests queue answers in it and read back the indicator, questions, messages and update
// count. The unit system and the table flags are process-wide globals, so they outlive a document.
class Document : public DocTest {
protected:
    // A project of pages marked P1, P2, ... with page nCurrent (0-based)
    // current and the modified flag clear.
    CZilvanDoc& StartWithPages(int nPages, int nCurrent)
    {
        CZilvanDoc& doc = StartNew();
        doc.GetCurrentPage()->m_strMark = "P1";
        // StartNew already gives one page, so the loop starts at 2. Each insert goes behind the
        // current page and becomes current itself, which is what puts the marks in rising order.
        for (int i = 2; i <= nPages; ++i) {
            doc.OnPageInsert();
            doc.GetCurrentPage()->m_strMark = "P" + std::to_string(i);
        }
        doc.OnJumpPage(nCurrent);
        // The flag is cleared last because the inserts above set it.
        doc.SetModifiedFlag(false);
        return doc;
    }

    // The current page is the one at the current index, or there is none.
    static void ExpectCurrentInStep(const CZilvanDoc& doc)
    {
        // Without a current page the index is not fixed: it may be -1, but a project opened with
        // no pages reports 0. Callers must therefore test the page and not the index.
        if (doc.GetCurrentPage())
            EXPECT_EQ(doc.m_pCnt->m_listPage.GetAtIndex(doc.GetCurrentIndex()), doc.GetCurrentPage());
        else
            EXPECT_TRUE(doc.GetCurrentIndex() == -1 || doc.m_pCnt->m_listPage.IsEmpty());
    }
};

// The inner block ends the document's life before the profile is checked, since the destructor is
// what writes it.
TEST_F(Document, StartsWithNoFilesAndAnEmptyProfile)
{
    CMemoryProfileStore profile;
    {
        CZilvanDoc doc(m_progDir, &profile);
        EXPECT_EQ(g_bSIUnit, 0);
        EXPECT_TRUE(doc.m_pCnt->m_listConcrete.IsEmpty());
        EXPECT_TRUE(doc.m_pCnt->m_listBarRaw.IsEmpty());
        // With no table files the two concrete and raw bar lists stay empty, while the bar list
        // falls back to two built-in entries, D10 and D13.
        ASSERT_EQ(doc.m_pCnt->m_listBar.GetCount(), 2u);
        const CBar& d10 = *doc.m_pCnt->m_listBar.GetHead();
        const CBar& d13 = *doc.m_pCnt->m_listBar.GetTail();
        EXPECT_EQ(d10.m_strName, "D10");
        EXPECT_EQ(d10.m_nOuterDia, 11);
        EXPECT_EQ(d10.m_dArea, 0.71);
        EXPECT_EQ(d13.m_strName, "D13");
        EXPECT_EQ(d13.m_nOuterDia, 14);
        EXPECT_EQ(d13.m_dDia, 12.7);
        EXPECT_EQ(d13.m_dArea, 1.27);
        EXPECT_EQ(d13.m_dPerimeter, 4.0);
        EXPECT_EQ(doc.m_lfPrint.m_strFaceName, "ＭＳ 明朝");
        // A height of -16 goes with the 12 points written to the profile below, as 12 * 96 / 72 =
        // 16.
        EXPECT_EQ(doc.m_lfPrint.m_nHeight, -16);
        EXPECT_EQ(doc.m_printSettings, CPrintSettings());
        EXPECT_EQ(doc.m_arrPolicyText,
                  (std::vector<std::string>{"", "・入力単位　　重力単位", "・耐力低減率　r = min(r1, r2, r3)"}));
        // Construction alone makes no page. The first one comes from OnNewDocument, after the host
        // has been set.
        EXPECT_EQ(doc.GetPageCount(), 0);

        doc.SetHost(&m_host);
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(doc.GetPageCount(), 1);
        EXPECT_EQ(m_host.LastIndicator(), "1/1");
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.GetTitle(), "無題");
        // The date is taken from the clock, so only its form can be checked.
        EXPECT_TRUE(std::regex_match(doc.m_strDate, std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d)"))) << doc.m_strDate;
        EXPECT_EQ(doc.GetCurrentPage()->m_strConcrete, "Fc210");
        EXPECT_FALSE(doc.m_sheet.m_listCells.IsEmpty());
    }
    // The end writes the whole profile and no file.
    EXPECT_EQ(profile.GetProfileInt("Print", "SIUnitFlag", -1), 1);
    // The fallback of -1 tells an entry that was written from one that is missing.
    EXPECT_EQ(profile.GetProfileInt("Font", "FontPoint", -1), 12);
    EXPECT_EQ(profile.GetProfileString("Font", "FontName", ""), "ＭＳ 明朝");
    EXPECT_EQ(profile.GetProfileString("Print", "PageFormat", ""), "-%d-");
    // Missing tables are not created on the way out, as none of them was changed.
    EXPECT_TRUE(fs::is_empty(m_progDir));
}

TEST_F(Document, PrintSettingsComeFromTheProfileAndGoBackAtTheEnd)
{
    CMemoryProfileStore profile;
    // These entries have to be in the store before the document is constructed, because the
    // constructor reads them.
    profile.WriteProfileInt("Print", "OutputColm", 2);
    profile.WriteProfileInt("Font", "FontPoint", 10);
    {
        CZilvanDoc doc(m_progDir, &profile);
        EXPECT_EQ(doc.m_printSettings.m_nOutputColm, 2);
        // 10 points come to 10 * 96 / 72 = 13.33, which gives 13.
        EXPECT_EQ(doc.m_lfPrint.m_nHeight, -13);
        doc.m_printSettings.m_nLineMax = 40;
        doc.m_printSettings.m_nOutputUnits = 0;
        // Print settings belong to the profile and not to the project, so changing them does not
        // ask for the project to be saved.
        EXPECT_FALSE(doc.IsModified());
        // Printing builds its policy text for the output units.
        WriteBytes(m_progDir / "計算方針.txt", "G\n");
        // The file appeared after construction, so this call has to read it afresh. Its single
        // line G comes back with a blank behind it.
        doc.LoadPolicyText(kPrint);
        EXPECT_EQ(doc.m_arrPolicyText.front(), "G ");
    }
    EXPECT_EQ(profile.GetProfileInt("Print", "LineMax", -1), 40);
    // m_nOutputUnits is stored under the name SIUnitFlag. It concerns the printout and is separate
    // from g_bSIUnit, the unit system of the inputs.
    EXPECT_EQ(profile.GetProfileInt("Print", "SIUnitFlag", -1), 0);
    EXPECT_EQ(profile.GetProfileInt("Font", "FontPoint", -1), 10);
}

TEST_F(Document, NewProjectUnderSIUnitsStartsWithTheSIConcrete)
{
    CZilvanDoc& doc = StartNew();
    // The extra page, the names and the other formula are all things that a new project must put
    // back to their starting values.
    doc.OnPageInsert();
    doc.ApplyBuildingName("b", "d", "c");
    doc.ApplyRateFormula(1);
    // The global is set directly and not through SwitchToSI, so the unit system changes without a
    // reload of tables or a change to the document. The same document then starts over under it.
    g_bSIUnit = 1;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetPageCount(), 1);
    EXPECT_EQ(doc.GetCurrentPage()->m_strConcrete, "Fc21");
    EXPECT_EQ(doc.m_pCnt->m_nRateFormula, 0);
    EXPECT_TRUE(doc.m_strBuilding.empty());
    EXPECT_TRUE(doc.m_strComment.empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_arrPolicyText.back(), "・耐力低減率　r = min(r1, r2, r3)");
    EXPECT_EQ(g_bSIUnit, 1) << "new keeps the unit system";
}

// The steps form one chain: each starts from the pages and the position that the step before it
// left, so a step cannot be moved or removed without adjusting those that follow.
TEST_F(Document, PageCommandsMoveTheCurrentPageAndTheIndicator)
{
    struct Step {
        const char* name;
        std::function<void(CZilvanDoc&)> act;
        const char* indicator;
        std::vector<std::string> marks;
        const char* current;  // mark of the current page, "" for none
        bool bModified;
    };
    // Deleting asks the host for confirmation, so the answer has to be queued before the command
    // runs.
    auto Answer = [this](bool b) { m_host.m_answers.push_back(b); };
    // The indicator counts from 1 and OnJumpPage from 0: OnJumpPage(1) shows 2/3, and
    // OnJumpPage(3) is past the last of three pages and does nothing. An insert on page 2 lands at
    // place 3 of 4. A delete moves to the page before, so removing page 2 shows P1, and removing
    // the first page shows its successor.
    const Step steps[] = {
        {"first", [](CZilvanDoc& d) { d.OnPageFirst(); }, "1/3", {"P1", "P2", "P3"}, "P1", false},
        {"previous at the first", [](CZilvanDoc& d) { d.OnPagePrev(); }, "1/3", {"P1", "P2", "P3"}, "P1", false},
        {"next", [](CZilvanDoc& d) { d.OnPageNext(); }, "2/3", {"P1", "P2", "P3"}, "P2", false},
        {"last", [](CZilvanDoc& d) { d.OnPageLast(); }, "3/3", {"P1", "P2", "P3"}, "P3", false},
        {"next at the last", [](CZilvanDoc& d) { d.OnPageNext(); }, "3/3", {"P1", "P2", "P3"}, "P3", false},
        {"jump", [](CZilvanDoc& d) { d.OnJumpPage(1); }, "2/3", {"P1", "P2", "P3"}, "P2", false},
        {"jump to no page", [](CZilvanDoc& d) { d.OnJumpPage(3); }, "2/3", {"P1", "P2", "P3"}, "P2", false},
        {"insert on page 2 of 3", [](CZilvanDoc& d) { d.OnPageInsert(); }, "3/4", {"P1", "P2", "W", "P3"}, "W", true},
        {"cancelled delete",
         [&](CZilvanDoc& d) {
             Answer(false);
             d.OnPageDelete();
         },
         "3/4",
         {"P1", "P2", "W", "P3"},
         "W",
         false},
        {"previous", [](CZilvanDoc& d) { d.OnPagePrev(); }, "2/4", {"P1", "P2", "W", "P3"}, "P2", false},
        {"delete page 2",
         [&](CZilvanDoc& d) {
             Answer(true);
             d.OnPageDelete();
         },
         "1/3",
         {"P1", "W", "P3"},
         "P1",
         true},
        {"delete the first page",
         [&](CZilvanDoc& d) {
             Answer(true);
             d.OnPageDelete();
         },
         "1/2",
         {"W", "P3"},
         "W",
         true},
        {"last", [](CZilvanDoc& d) { d.OnPageLast(); }, "2/2", {"W", "P3"}, "P3", false},
        {"delete the last page",
         [&](CZilvanDoc& d) {
             Answer(true);
             d.OnPageDelete();
         },
         "1/1",
         {"W"},
         "W",
         true},
        {"delete the only page",
         [&](CZilvanDoc& d) {
             Answer(true);
             d.OnPageDelete();
         },
         "0/0",
         {},
         "",
         true},
        {"delete with no page", [&](CZilvanDoc& d) { EXPECT_FALSE(d.OnPageDelete()); }, "0/0", {}, "", false},
        {"navigate with no page",
         [](CZilvanDoc& d) {
             // With no page the four moves must do nothing, and OnCalcPage returns false as it
             // also does when a calculation leaves no messages.
             d.OnPageFirst();
             d.OnPagePrev();
             d.OnPageNext();
             d.OnPageLast();
             EXPECT_FALSE(d.OnCalcPage());
         },
         "0/0",
         {},
         "",
         false},
        {"insert into the empty project", [](CZilvanDoc& d) { d.OnPageInsert(); }, "1/1", {"W"}, "W", true},
    };
    CZilvanDoc& doc = StartWithPages(3, 2);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Clearing the flag before each step makes bModified speak of that step alone.
        doc.SetModifiedFlag(false);
        step.act(doc);
        // The text is checked twice, as the document computes it and as the host last received it,
        // so a command that forgets to notify the host is caught.
        EXPECT_EQ(doc.PageIndicatorText(), step.indicator);
        EXPECT_EQ(m_host.LastIndicator(), step.indicator);
        EXPECT_EQ(Marks(doc), step.marks);
        EXPECT_EQ(doc.GetCurrentPage() ? doc.GetCurrentPage()->m_strMark : "", step.current);
        EXPECT_EQ(doc.IsModified(), step.bModified);
        ExpectCurrentInStep(doc);
    }
    // Five questions: the cancelled delete and the four confirmed ones. The delete with no page
    // returns before it asks.
    EXPECT_EQ(m_host.m_arrQuestions.size(), 5u);
    EXPECT_EQ(m_host.m_arrQuestions.front(), "現在のページを削除します。");
}

TEST_F(Document, EnablingRulesFollowThePageCount)
{
    struct Case {
        int nPages, nCurrent;
        bool bFirst, bLast, bJump, bDelete;
    };
    // Going first needs a page before the current one and going last a page behind it, jumping
    // needs at least two pages, and deleting needs one. On page 1 of 2, for example, everything
    // but going first is enabled.
    const Case cases[] = {
        {1, 0, false, false, false, true},
        {2, 0, false, true, true, true},
        {2, 1, true, false, true, true},
        {3, 1, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nCurrent + 1) + "/" + std::to_string(c.nPages));
        CZilvanDoc& doc = StartWithPages(c.nPages, c.nCurrent);
        EXPECT_EQ(doc.CanGoFirst(), c.bFirst);
        EXPECT_EQ(doc.CanGoLast(), c.bLast);
        EXPECT_EQ(doc.CanJump(), c.bJump);
        EXPECT_EQ(doc.CanDeletePage(), c.bDelete);
    }
    // The table cannot express a project of no pages, so that state is reached here by deleting
    // the only one. All four commands are then disabled.
    CZilvanDoc& doc = StartWithPages(1, 0);
    m_host.m_answers.push_back(true);
    doc.OnPageDelete();
    EXPECT_FALSE(doc.CanGoFirst());
    EXPECT_FALSE(doc.CanGoLast());
    EXPECT_FALSE(doc.CanJump());
    EXPECT_FALSE(doc.CanDeletePage());
}

TEST_F(Document, InsertedPageTakesOverTheSharedInputs)
{
    CZilvanDoc& doc = StartNew();
    // The list holds pages by pointer, so this reference stays valid after the insert and can be
    // compared with the new page below.
    CZilvan& src = *doc.GetCurrentPage();
    src.m_strMark = "W3";
    src.m_strConcrete = "Fc240";
    src.m_strWallBar2 = "D13";
    src.m_strHoopBar = {"D13", "D16"};
    src.m_dThickness = 200;
    src.m_dClearHeight = 2400;
    src.m_nArrangement = 2;
    src.m_nWallBarPitch = 150;
    src.m_dFactorN = 1.5;
    src.m_dColumnDt = {60, 70};
    src.m_nHoopPitch = {75, 80};
    src.m_strWallBarText = "D10･D13@150(T)";
    // From here on the values belong to one wall: openings, the force, results and messages. They
    // are set to something other than their defaults so that a copy of them would show in the new
    // page.
    src.m_dOpeningWidth = 900;
    src.m_dOpeningHeight2 = 500;
    src.m_dQs = 50;
    src.m_dQ1 = 12;
    src.m_nJudge1 = 1;
    src.m_arrErrors = {"e"};
    doc.OnPageInsert();

    const CZilvan& p = *doc.GetCurrentPage();
    CZilvan defaults;
    // The mark is not taken over. The new page gets the default W, which keeps it from sharing the
    // mark W3 of its source.
    EXPECT_EQ(p.m_strMark, "W");
    EXPECT_EQ(p.m_strConcrete, "Fc240");
    EXPECT_EQ(p.m_strWallBar2, "D13");
    EXPECT_EQ(p.m_strHoopBar, src.m_strHoopBar);
    EXPECT_EQ(p.m_dThickness, 200);
    EXPECT_EQ(p.m_dClearHeight, 2400);
    EXPECT_EQ(p.m_nArrangement, 2);
    EXPECT_EQ(p.m_nWallBarPitch, 150);
    EXPECT_EQ(p.m_dFactorN, 1.5);
    EXPECT_EQ(p.m_dColumnDt, src.m_dColumnDt);
    EXPECT_EQ(p.m_nHoopPitch, src.m_nHoopPitch);
    EXPECT_EQ(p.m_dOpeningWidth, 0);
    EXPECT_EQ(p.m_dOpeningHeight2, 0);
    EXPECT_EQ(p.m_dQs, 0);
    EXPECT_EQ(p.m_dQ1, 0);
    EXPECT_EQ(p.m_nJudge1, 0);
    EXPECT_TRUE(p.m_arrErrors.empty());
    // The sheet was built for the new page, so its reinforcement text is current.
    EXPECT_EQ(p.m_strWallBarText, "D10･D13@150(T)");
}

TEST_F(Document, InsertWithNoCurrentPageUnderSIUnits)
{
    CZilvanDoc& doc = StartWithPages(1, 0);
    m_host.m_answers.push_back(true);
    doc.OnPageDelete();
    // With no current page there is nothing to copy from, so the new page takes the defaults of
    // the unit system in force, here Fc21 in place of Fc210.
    g_bSIUnit = 1;
    doc.OnPageInsert();
    ASSERT_NE(doc.GetCurrentPage(), nullptr);
    EXPECT_EQ(doc.GetCurrentPage()->m_strConcrete, "Fc21");
    EXPECT_EQ(doc.GetCurrentPage()->m_dThickness, 150);
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
}

TEST_F(Document, OpenedEmptyProjectGetsItsFirstPageByInsert)
{
    CZilvanDoc& doc = StartWithPages(1, 0);
    m_host.m_answers.push_back(true);
    doc.OnPageDelete();
    ASSERT_TRUE(doc.OnSaveDocument(m_docDir / "empty.zlv"));
    // The second document stands at index 1 before the open, so the 0 expected below shows that
    // opening resets the position.
    CZilvanDoc& again = StartWithPages(2, 1);
    ASSERT_TRUE(again.OnOpenDocument(m_docDir / "empty.zlv"));
    EXPECT_EQ(again.GetCurrentIndex(), 0);
    EXPECT_EQ(again.GetCurrentPage(), nullptr);
    // The index is already 0 although there is no page. The insert has to place the first page at
    // 0 and not behind that index, which would give 1.
    again.OnPageInsert();
    EXPECT_EQ(m_host.LastIndicator(), "1/1");
    EXPECT_EQ(again.GetCurrentIndex(), 0);
}

TEST_F(Document, ModifiedFlagIsSetByChangesOnly)
{
    struct Case {
        const char* name;
        std::function<void(CZilvanDoc&)> act;
        bool bModified;
    };
    // Commands that end up changing nothing leave the flag alone: a switch to the unit system
    // already in use, and moves past either end, which return false. The material editors raise
    // flags of their own, because the tables are stored apart from the project.
    const Case cases[] = {
        {"building name", [](CZilvanDoc& d) { d.ApplyBuildingName("b", "d", "c"); }, true},
        {"basic conditions", [](CZilvanDoc& d) { d.ApplyRateFormula(1); }, true},
        {"switch to SI", [](CZilvanDoc& d) { d.SwitchToSI(); }, true},
        {"switch to gravity when in gravity", [](CZilvanDoc& d) { d.SwitchToGravity(); }, false},
        {"unit conversion", [](CZilvanDoc& d) { d.ApplyUnitConversion(9.80665, true); }, true},
        {"insert", [](CZilvanDoc& d) { d.OnPageInsert(); }, true},
        {"calculate this page", [](CZilvanDoc& d) { d.OnCalcPage(); }, true},
        {"calculate all pages", [](CZilvanDoc& d) { d.OnCalcAll(); }, true},
        {"move a page up", [](CZilvanDoc& d) { EXPECT_TRUE(d.MovePage(1, -1)); }, true},
        {"move the first page up", [](CZilvanDoc& d) { EXPECT_FALSE(d.MovePage(0, -1)); }, false},
        {"move the last page down", [](CZilvanDoc& d) { EXPECT_FALSE(d.MovePage(2, 1)); }, false},
        {"navigation",
         [](CZilvanDoc& d) {
             d.OnPageFirst();
             d.OnPageNext();
             d.OnPageLast();
             d.OnJumpPage(0);
         },
         false},
        {"material editors", [](CZilvanDoc&) { g_bConcModified = g_bBarRawModified = g_bBarModified = 1; }, false},
        {"print settings",
         [](CZilvanDoc& d) {
             d.m_printSettings.m_nLineMax = 10;
             d.m_lfPrint.m_nWeight = 700;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A switch to SI or a raised table flag would otherwise carry over into the next case,
        // which expects to start in gravity units. The call is repeated at the end of the pass so
        // that later tests are not affected either.
        ResetProcessGlobals();
        CZilvanDoc& doc = StartWithPages(3, 1);
        c.act(doc);
        EXPECT_EQ(doc.IsModified(), c.bModified);
        ResetProcessGlobals();
    }
}

TEST_F(Document, PagesToCalculateFollowTheChanges)
{
    struct Case {
        const char* name;
        std::function<void(CZilvanDoc&)> act;
        bool bUncalculated;
    };
    // The first case does nothing, as its calculation has already run in the loop. What changes
    // inputs or units makes results stale, while navigation and reordering do not. After an
    // insert, calculating just the new page is enough, since the other three still have their
    // results.
    const Case cases[] = {
        {"calculate all pages", [](CZilvanDoc&) {}, false},
        {"insert", [](CZilvanDoc& d) { d.OnPageInsert(); }, true},
        {"insert, then calculate it",
         [](CZilvanDoc& d) {
             d.OnPageInsert();
             d.OnCalcPage();
         },
         false},
        {"basic conditions", [](CZilvanDoc& d) { d.ApplyRateFormula(1); }, true},
        {"switch to SI", [](CZilvanDoc& d) { d.SwitchToSI(); }, true},
        {"unit conversion", [](CZilvanDoc& d) { d.ApplyUnitConversion(9.80665, false); }, true},
        {"navigation and moves",
         [](CZilvanDoc& d) {
             d.OnPageLast();
             d.MovePage(2, -1);
         },
         false},
        {"delete", [](CZilvanDoc& d) { d.OnPageDelete(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcessGlobals();
        CZilvanDoc& doc = StartWithPages(3, 1);
        // This starting state matters: without it the calculation on the next line would prove
        // nothing.
        EXPECT_TRUE(doc.HasUncalculatedPages()) << "new pages are not calculated";
        doc.OnCalcAll();
        c.act(doc);
        EXPECT_EQ(doc.HasUncalculatedPages(), c.bUncalculated);
        ResetProcessGlobals();
    }
}

TEST_F(Document, BasicConditionsRestateTheFormulaInThePolicyText)
{
    CZilvanDoc& doc = StartNew();
    struct Case {
        int nFormula;
        const char* line;
    };
    // The formula starts at 0, so going to 1 first makes both passes real changes. The policy text
    // states the formula in its last line, which must be rebuilt together with the value.
    for (const Case& c : {Case{1, "・耐力低減率　r = min(r1, r2)"}, Case{0, "・耐力低減率　r = min(r1, r2, r3)"}}) {
        SCOPED_TRACE(c.nFormula);
        int nUpdates = m_host.m_nUpdates;
        doc.ApplyRateFormula(c.nFormula);
        EXPECT_EQ(doc.m_pCnt->m_nRateFormula, c.nFormula);
        EXPECT_EQ(doc.m_arrPolicyText.back(), c.line);
        // The views have to be told, as they show the policy text.
        EXPECT_GT(m_host.m_nUpdates, nUpdates);
    }
}

TEST_F(Document, MovedPageBecomesCurrent)
{
    CZilvanDoc& doc = StartWithPages(3, 0);
    // The order goes from P1 P2 P3 to P1 P3 P2 and then to P3 P1 P2. The moved page becomes
    // current each time, so the current index follows it from 1 to 0 although P1 was current
    // before.
    EXPECT_TRUE(doc.MovePage(2, -1));
    EXPECT_TRUE(doc.MovePage(1, -1));
    EXPECT_EQ(Marks(doc), (std::vector<std::string>{"P3", "P1", "P2"}));
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_EQ(doc.GetCurrentPage()->m_strMark, "P3");
    EXPECT_TRUE(doc.MovePage(0, 1));
    EXPECT_EQ(Marks(doc), (std::vector<std::string>{"P1", "P3", "P2"}));
    EXPECT_EQ(doc.GetCurrentIndex(), 1);
    ExpectCurrentInStep(doc);
    // Neither call may change anything: there is no page 5, and page 1 moved by 2 would land at
    // index 3, past the end of three pages.
    EXPECT_FALSE(doc.MovePage(5, -1));
    EXPECT_FALSE(doc.MovePage(1, 2));
    doc.ShowCurrentPage();
    EXPECT_EQ(m_host.LastIndicator(), "2/3");
}

TEST_F(Document, CalculationFillsTheMessageLinesOfThePagesCalculated)
{
    CZilvanDoc& doc = StartWithPages(3, 0);
    // Without files the concrete list is empty, so the pages need these materials before they can
    // be calculated.
    AddExampleMaterials(*doc.m_pCnt, g_bSIUnit);
    // A force of zero would itself bring a warning, and the first page has to come out with no
    // message at all.
    for (CZilvan& page : doc.m_pCnt->m_listPage) page.m_dQs = 30;
    doc.m_pCnt->m_listPage.GetAtIndex(1)->m_strConcrete = "nothing";
    doc.m_arrMessageText = {"old"};

    // The first page calculates without a message.
    EXPECT_FALSE(doc.OnCalcPage());
    // The old line is gone even though this calculation had nothing to report: the message lines
    // are replaced and not added to.
    EXPECT_TRUE(doc.m_arrMessageText.empty());
    EXPECT_NE(doc.GetCurrentPage()->m_nJudge1, 0);

    doc.OnPageNext();
    EXPECT_TRUE(doc.OnCalcPage());
    ASSERT_FALSE(doc.m_arrMessageText.empty());
    // The lines of a page open with its mark in brackets, and the messages follow indented, errors
    // with the prefix E:.
    EXPECT_EQ(doc.m_arrMessageText.front(), "[P2]");
    // A result of 0 from rfind with start 0 means that the line begins with the prefix.
    EXPECT_EQ(doc.m_arrMessageText[1].rfind("  E:", 0), 0u);
    const CMessageLines p2Lines = doc.m_arrMessageText;

    // All pages: only P2 has messages; P3 too once it has lost its steel.
    doc.m_pCnt->m_listPage.GetTail()->m_strWallBarMaterial = "none";
    EXPECT_TRUE(doc.OnCalcAll());
    EXPECT_EQ(doc.m_arrMessageText.front(), "[P2]");
    EXPECT_NE(std::find(doc.m_arrMessageText.begin(), doc.m_arrMessageText.end(), "[P3]"), doc.m_arrMessageText.end());
    ASSERT_GE(doc.m_arrMessageText.size(), p2Lines.size());
    // The messages follow page order, so those of P2 come first and must equal what calculating P2
    // alone gave. The lines of P3 stand behind them.
    for (std::size_t i = 0; i < p2Lines.size(); ++i) EXPECT_EQ(doc.m_arrMessageText[i], p2Lines[i]);
    EXPECT_EQ(doc.GetCurrentIndex(), 1) << "the view stays on its page";

    // Once both causes are repaired, a full calculation returns false and clears the lines of both
    // pages.
    doc.m_pCnt->m_listPage.GetAtIndex(1)->m_strConcrete = "Fc210";
    doc.m_pCnt->m_listPage.GetTail()->m_strWallBarMaterial = "SD295";
    EXPECT_FALSE(doc.OnCalcAll());
    EXPECT_TRUE(doc.m_arrMessageText.empty());
}

// ---- unit switches ----

using UnitSwitch = DocTest;

TEST_F(UnitSwitch, WritesTheChangedTablesUnderTheOldSystemFirst)
{
    PutTable<CConcreteRaw>(m_progDir / "ConcRawSI.tbl", {"Fc21"});
    CZilvanDoc& doc = StartNew();
    doc.GetCurrentPage()->m_dQs = 30;
    auto pEdited = std::make_unique<CConcreteRaw>();
    pEdited->m_strName = "Fc210-edited";
    doc.m_pCnt->m_listConcrete.AddTail(std::move(pEdited));
    // This flag is what makes the switch write the concrete list. The bar flag stays down, so
    // BarRaw.tbl is not written.
    g_bConcModified = 1;

    ASSERT_TRUE(doc.SwitchToSI());
    EXPECT_EQ(g_bSIUnit, 1);
    EXPECT_EQ(g_bConcModified, 0);
    // The edited entry must land in ConcRaw.tbl, the gravity table. If the unit flag changed
    // before the write, it would overwrite the SI table instead. The list was empty at the start,
    // so the edited entry is the only one in the file.
    CConcreteList gravity;
    ASSERT_TRUE(ReadTableFile(m_progDir / "ConcRaw.tbl", gravity));
    EXPECT_EQ(Names(gravity), std::vector<std::string>{"Fc210-edited"});
    EXPECT_EQ(Names(doc.m_pCnt->m_listConcrete), std::vector<std::string>{"Fc21"});
    EXPECT_FALSE(fs::exists(m_progDir / "BarRaw.tbl")) << "an unchanged table is not written";
    EXPECT_EQ(doc.GetCurrentPage()->m_dQs, 30) << "a switch converts nothing";
    EXPECT_EQ(doc.m_arrPolicyText[1], "・入力単位　　ＳＩ単位");
    EXPECT_TRUE(doc.IsModified());

    doc.SetModifiedFlag(false);
    int nUpdates = m_host.m_nUpdates;
    // A switch to the system already in use still returns true, but it neither marks the project
    // as modified nor updates the views.
    ASSERT_TRUE(doc.SwitchToSI());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(m_host.m_nUpdates, nUpdates);

    // Going back reads the file written by the first switch, which is how the edit survives the
    // round trip.
    ASSERT_TRUE(doc.SwitchToGravity());
    EXPECT_EQ(g_bSIUnit, 0);
    EXPECT_EQ(Names(doc.m_pCnt->m_listConcrete), std::vector<std::string>{"Fc210-edited"});
}

TEST_F(UnitSwitch, MissingTableOfTheNewSystemLeavesItsListEmpty)
{
    // Gravity stresses read as SI ones would judge weak walls OK.
    PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Fc21"});
    PutTable<CBarRaw>(m_progDir / "BarRaw.tbl", {"SD295"});
    PutTable<CBarRaw>(m_progDir / "BarRawSI.tbl", {"SD295"});
    CZilvanDoc& doc = StartNew();
    // A missing table is not a failure: the switch goes ahead with an empty list. A table that
    // exists but cannot be read abandons the switch, as the next test shows.
    ASSERT_TRUE(doc.SwitchToSI());
    EXPECT_TRUE(doc.m_pCnt->m_listConcrete.IsEmpty());
    EXPECT_EQ(Names(doc.m_pCnt->m_listBarRaw), std::vector<std::string>{"SD295"});
    // The calculation then reports the concrete as undefined, so the page gets an error and no
    // judgement made with the wrong stresses.
    doc.OnCalcPage();
    EXPECT_EQ(doc.GetCurrentPage()->m_arrErrors.front(), "コンクリート材質が未定義です");
}

TEST_F(UnitSwitch, TableThatCannotBeReadOrWrittenAbandonsTheWholeSwitch)
{
    struct Case {
        const char* what;
        bool bBrokenSI;    // ConcRawSI.tbl cannot be read
        bool bUnwritable;  // the edited gravity concrete table cannot be written
        const char* message;
    } cases[] = {
        {"broken table of the new system", true, false, "ConcRawSI.tbl を読み込めませんでした。"},
        {"changed table that cannot be written", false, true, "ConcRaw.tbl に書き込めませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tables are written anew for each pass, and before StartNew, because the document
        // loads them when it starts. The SI bar table has a name of its own, SD295SI, so a switch
        // that stopped halfway would show in the bar list.
        PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Fc210"});
        PutTable<CBarRaw>(m_progDir / "BarRaw.tbl", {"SD295"});
        PutTable<CBarRaw>(m_progDir / "BarRawSI.tbl", {"SD295SI"});
        // Two bytes are too few for a table, so the file exists but its read fails.
        if (c.bBrokenSI)
            WriteBytes(m_progDir / "ConcRawSI.tbl", Bytes({2, 0}));
        else
            PutTable<CConcreteRaw>(m_progDir / "ConcRawSI.tbl", {"Fc21"});
        CZilvanDoc& doc = StartNew();
        // The disk fails the write of the edited table.
        g_bConcModified = c.bUnwritable ? 1 : 0;
        m_host.m_arrMessages.clear();
        {
            // The fault lasts only for this block. With OnRename the write of the edited table
            // fails, and the default value injects nothing, leaving the broken SI table as the
            // sole cause in the other case.
            const CFileFaultScope faults(c.bUnwritable ? CFileFaults::OnRename() : CFileFaults{});
            EXPECT_FALSE(doc.SwitchToSI());
        }
        // Exactly one message is shown, the cause on its first line and the failed command on its
        // second.
        EXPECT_EQ(m_host.m_arrMessages,
                  std::vector<std::string>{std::string(c.message) + "\nｺﾏﾝﾄﾞの実行に失敗しました。"});
        EXPECT_EQ(g_bSIUnit, 0);
        EXPECT_EQ(Names(doc.m_pCnt->m_listConcrete), std::vector<std::string>{"Fc210"});
        EXPECT_EQ(Names(doc.m_pCnt->m_listBarRaw), std::vector<std::string>{"SD295"});
        EXPECT_FALSE(doc.IsModified());
        // The failed switch leaves the table flagged as changed, and the flag is global, so it is
        // lowered by hand before the document goes and the next pass begins.
        g_bConcModified = 0;
        m_pDoc.reset();
    }
}

TEST_F(UnitSwitch, ConversionWithTheSwitchIsOneStepMadeWholeOrNotAtAll)
{
    PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Fc210"});
    PutTable<CConcreteRaw>(m_progDir / "ConcRawSI.tbl", {"Fc21"});
    CZilvanDoc& doc = StartNew();
    doc.GetCurrentPage()->m_dQs = 60;
    // The third argument asks for the switch to SI as part of the conversion. The force becomes 60
    // * 9.80665 = 588.399, and both together are recorded as one step in the history.
    doc.ApplyUnitConversion(9.80665, true, true);
    EXPECT_EQ(g_bSIUnit, 1);
    EXPECT_DOUBLE_EQ(doc.GetCurrentPage()->m_dQs, 60 * 9.80665);
    EXPECT_EQ(doc.GetHistory().GetCount(), 1u);
    EXPECT_EQ(doc.GetUndoName(), "単位変換");
    // A single undo has to bring back the unit system, the force and the concrete name together.
    // The force is compared exactly with 60, so it must be restored and not divided back with a
    // rounding error.
    ASSERT_TRUE(doc.OnEditUndo());
    EXPECT_EQ(g_bSIUnit, 0);
    EXPECT_EQ(doc.GetCurrentPage()->m_dQs, 60);
    EXPECT_EQ(doc.GetCurrentPage()->m_strConcrete, "Fc210");
    EXPECT_EQ(doc.GetRedoName(), "単位変換");
    ASSERT_TRUE(doc.OnEditRedo());
    EXPECT_EQ(g_bSIUnit, 1);
    EXPECT_EQ(doc.GetCurrentPage()->m_strConcrete, "Fc21");
    // The first document has to be gone before the unit flag and the SI table are changed for the
    // second part.
    m_pDoc.reset();

    // The SI tables cannot be read: the conversion made first is taken back.
    g_bSIUnit = 0;
    WriteBytes(m_progDir / "ConcRawSI.tbl", Bytes({2, 0}));
    CZilvanDoc& again = StartNew();
    again.GetCurrentPage()->m_dQs = 60;
    m_host.m_arrMessages.clear();
    // The switch fails after the force has already been multiplied. The force must read 60 again
    // and not 588.399, and no undo step or modified flag may remain from the attempt.
    again.ApplyUnitConversion(9.80665, true, true);
    EXPECT_EQ(m_host.m_arrMessages.size(), 1u);
    EXPECT_EQ(g_bSIUnit, 0);
    EXPECT_EQ(again.GetCurrentPage()->m_dQs, 60);
    EXPECT_EQ(again.GetCurrentPage()->m_strConcrete, "Fc210");
    EXPECT_FALSE(again.CanUndo());
    EXPECT_FALSE(again.IsModified());
}

TEST_F(UnitSwitch, ClearsEveryPagesResultsButKeepsTheInputs)
{
    CZilvanDoc& doc = StartNew();
    // The reference outlives the insert below, since the list holds pages by pointer, and is used
    // again at the end to check the inputs.
    CZilvan& first = *doc.GetCurrentPage();
    first.m_dQs = 30;
    first.m_dQ1 = 75;
    first.m_nJudge1 = 1;
    first.m_nBarCountV = 3;
    first.m_dOpeningWidth2 = 800;
    first.m_arrWarnings = {"設計せん断力Qsが0.0です"};
    doc.OnPageInsert();
    doc.GetCurrentPage()->m_arrErrors = {"壁寸法が異常です"};
    // The message lines are built from the errors and warnings stored in the pages. Filling them
    // first gives meaning to the check after the switch that they are empty.
    doc.UpdateMessageText();
    ASSERT_FALSE(doc.m_arrMessageText.empty());

    ASSERT_TRUE(doc.SwitchToSI());
    for (const CZilvan& page : doc.m_pCnt->m_listPage) {
        EXPECT_EQ(page.m_dQ1, 0);
        EXPECT_EQ(page.m_nJudge1, 0);
        EXPECT_EQ(page.m_nBarCountV, 0);
        EXPECT_TRUE(page.m_arrErrors.empty());
        EXPECT_TRUE(page.m_arrWarnings.empty());
        EXPECT_TRUE(page.m_bUncalculated);
    }
    // The force and the opening width are inputs, so they keep their numbers even though the unit
    // system has changed. Results and messages were worked out under the old units and are
    // dropped.
    EXPECT_EQ(first.m_dQs, 30);
    EXPECT_EQ(first.m_dOpeningWidth2, 800);
    EXPECT_TRUE(doc.m_arrMessageText.empty());
}

TEST_F(UnitSwitch, ConversionMultipliesTheForcesOfEveryPage)
{
    CZilvanDoc& doc = StartNew();
    doc.GetCurrentPage()->m_dQs = 10;
    doc.OnPageInsert();
    doc.GetCurrentPage()->m_dQs = 20;
    doc.SetModifiedFlag(false);
    // A factor of 2 is exact in binary, so 10 and 20 become 20 and 40 and can be compared without
    // a tolerance. The page that is not current is converted as well.
    doc.ApplyUnitConversion(2, true);
    EXPECT_EQ(doc.m_pCnt->m_listPage.GetHead()->m_dQs, 20);
    EXPECT_EQ(doc.GetCurrentPage()->m_dQs, 40);
    EXPECT_EQ(doc.GetCurrentPage()->m_strConcrete, "Fc21");
    // Without the third argument the unit system stays as it was, although the concrete has
    // already been renamed from Fc210 to Fc21.
    EXPECT_EQ(g_bSIUnit, 0);
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
