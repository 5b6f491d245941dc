// Every change of the project through the undo history: undo gives back the
// project as it was, byte for byte, with its current page, the pages still
// to calculate and the message lines; redo gives the change again; the
// modified flag follows the saved state.

#include "core/document/EditCommands.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/sheet/SheetDrawing.h"
#include "support/DocTestSupport.h"
#include "support/ExampleMaterials.h"

namespace {

// What a change may touch, and what undo must give back.
struct CProjectState {
    std::string strFile;  // the document file's bytes: header, unit system, pages with results
    int nCurrent = 0;
    bool bPage = false;
    std::vector<bool> uncalculated;
    CMessageLines messages;
    std::vector<std::string> policy;

    // The defaulted comparison takes in each member, so a field added here is checked by the tests
    // without further work, provided its type can be compared too.
    bool operator==(const CProjectState&) const = default;
};

// Takes values, not references, so a snapshot stays as it was while the document goes on changing.
CProjectState StateOf(CZilvanDoc& doc)
{
    CProjectState state;
    EXPECT_TRUE(doc.DocumentBytes(state.strFile));
    state.nCurrent = doc.GetCurrentPlace().m_nIndex;
    state.bPage = doc.GetCurrentPlace().m_bPage;
    // One flag per page, in page order: a flagged page at index 1 that moves up shows as a flag at
    // index 0, and an inserted or deleted page changes the length.
    for (const CZilvan& page : doc.m_pCnt->m_listPage) state.uncalculated.push_back(page.m_bUncalculated);
    state.messages = doc.m_arrMessageText;
    state.policy = doc.m_arrPolicyText;
    return state;
}

// The input cell of the id on the current page's sheet.
CSheetCell& Cell(CZilvanDoc& doc, int nId)
{
    CSheetCell* pCell = CellFromId(doc.m_sheet.m_listCells, nId);
    EXPECT_NE(pCell, nullptr);
    return *pCell;
}

class EditCommands : public DocTest {
protected:
    // Three calculated pages P1 to P3, P2 current, saved; then inputs of
    // P2 changed behind the document's back so that a calculation differs.
    CZilvanDoc& StartProject()
    {
        CZilvanDoc& doc = StartNew();
        AddExampleMaterials(*doc.m_pCnt, 0);
        // In the table files, so that a unit switch and its undo read them back.
        g_bConcModified = g_bBarRawModified = g_bBarModified = 1;
        doc.SaveTables();
        doc.SaveBarShapes();
        for (int i = 1; i <= 3; ++i) {
            if (i > 1) doc.OnPageInsert();
            doc.GetCurrentPage()->m_strMark = "P" + std::to_string(i);
            doc.GetCurrentPage()->m_dQs = 40.0 * (i - 1);
        }
        doc.OnCalcAll();
        doc.OnJumpPage(1);
        CZilvan& page = *doc.GetCurrentPage();
        page.m_dOpeningWidth = 1000;
        page.m_dOpeningHeight = 800;
        page.m_dOpeningWidth2 = page.m_dOpeningHeight2 = 0;  // the design takes lo (1) and ho (1)
        page.m_bUncalculated = true;
        EXPECT_TRUE(doc.OnSaveDocument(m_docDir / "project.zlv"));
        return doc;
    }
};

struct ChangeCase {
    const char* name;
    // The host is passed along so that a case can queue the answer to a question its change will
    // ask, as the delete case does.
    std::function<void(CZilvanDoc&, CRecorderHost&)> change;
};

TEST_F(EditCommands, UndoGivesBackTheProjectAndRedoTheChange)
{
    const ChangeCase cases[] = {
        {"real cell", [](CZilvanDoc& d, CRecorderHost&) { d.StoreCellValue(Cell(d, 4), 250.0); }},
        {"integer cell", [](CZilvanDoc& d, CRecorderHost&) { d.StoreCellValue(Cell(d, 24), 150); }},
        {"mark", [](CZilvanDoc& d, CRecorderHost&) { d.StoreCellValue(Cell(d, 0), std::string("耐震壁")); }},
        {"concrete list", [](CZilvanDoc& d, CRecorderHost&) { d.StoreCellValue(Cell(d, 1), std::string("Fc240")); }},
        {"wall reinforcement",
         [](CZilvanDoc& d, CRecorderHost&) {
             d.StoreWallBar({"D13", "D10", 2, 150});
         }},
        {"insert", [](CZilvanDoc& d, CRecorderHost&) { d.OnPageInsert(); }},
        {"page copy", [](CZilvanDoc& d, CRecorderHost&) { d.OnPageCopy(); }},
        {"delete",
         [](CZilvanDoc& d, CRecorderHost& host) {
             host.m_answers.push_back(true);
             EXPECT_TRUE(d.OnPageDelete());
         }},
        {"move up", [](CZilvanDoc& d, CRecorderHost&) { EXPECT_TRUE(d.MovePage(1, -1)); }},
        {"move down", [](CZilvanDoc& d, CRecorderHost&) { EXPECT_TRUE(d.MovePage(1, 1)); }},
        {"calculate this page", [](CZilvanDoc& d, CRecorderHost&) { d.OnCalcPage(); }},
        {"calculate all pages", [](CZilvanDoc& d, CRecorderHost&) { d.OnCalcAll(); }},
        {"building name",
         [](CZilvanDoc& d, CRecorderHost&) { d.ApplyBuildingName("本社棟", "2024/05/01", "一行目\r\n二行目"); }},
        {"basic conditions", [](CZilvanDoc& d, CRecorderHost&) { d.ApplyRateFormula(1); }},
        {"switch to SI units", [](CZilvanDoc& d, CRecorderHost&) { EXPECT_TRUE(d.SwitchToSI()); }},
        {"unit conversion", [](CZilvanDoc& d, CRecorderHost&) { d.ApplyUnitConversion(9.80665, true); }},
        {"import from CSV",
         [](CZilvanDoc& d, CRecorderHost&) {
             // P1 calculated and changed, P3 calculated and as it was, P9 new.
             EXPECT_TRUE(d.ApplyWallImport(
                 *ReadWallImport("符号,壁厚 t(mm),壁配筋\r\nP1,250,D13@100(T)\r\nP3,150,D10@200(D)\r\nP9,300,D10@200(D)\r\n",
                                 *d.m_pCnt, 0)));
             EXPECT_TRUE(d.m_pCnt->m_listPage.GetAtIndex(0)->m_bUncalculated);
             EXPECT_FALSE(d.m_pCnt->m_listPage.GetAtIndex(2)->m_bUncalculated);
             EXPECT_EQ(d.GetPageCount(), 4);
         }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcessGlobals();
        CZilvanDoc& doc = StartProject();
        ASSERT_FALSE(doc.IsModified());
        const CProjectState before = StateOf(doc);

        c.change(doc, m_host);
        const CProjectState after = StateOf(doc);
        EXPECT_FALSE(after == before) << "the change changed nothing";
        EXPECT_TRUE(doc.IsModified());
        ASSERT_TRUE(doc.CanUndo());

        for (int nRound = 0; nRound < 2; ++nRound) {
            ASSERT_TRUE(doc.OnEditUndo());
            EXPECT_TRUE(StateOf(doc) == before) << "undo, round " << nRound;
            EXPECT_FALSE(doc.IsModified()) << "back at the saved project";
            ASSERT_TRUE(doc.OnEditRedo());
            EXPECT_TRUE(StateOf(doc) == after) << "redo, round " << nRound;
            EXPECT_TRUE(doc.IsModified());
        }
        EXPECT_FALSE(doc.CanRedo());
        EXPECT_EQ(m_host.LastIndicator(), doc.PageIndicatorText());
    }
}

TEST_F(EditCommands, CalculatingNewPagesAmongCalculatedOnesUndoesAndRedoes)
{
    // Which pages are new (never calculated), in page order: runs of them
    // at the start, between and at the end of calculated ones, and one
    // that counts as calculated although it holds a new page's results.
    struct Case {
        const char* name;
        const char* pages;  // N new, n new but not uncalculated, C calculated
    };
    const Case cases[] = {
        {"all new", "NNNN"},
        {"runs between", "NNCNNCN"},
        {"one of each", "CNC"},
        {"flag differs", "NnNCn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcessGlobals();
        CZilvanDoc& doc = StartProject();
        const CZilvan calculated = *doc.m_pCnt->m_listPage.GetHead();
        CPageList pages;
        for (std::size_t i = 0; c.pages[i]; ++i) {
            auto pPage = std::make_unique<CZilvan>();
            if (c.pages[i] == 'C') *pPage = calculated;
            pPage->m_strMark = "P" + std::to_string(i);
            pPage->m_dQs = 30.0 + 20.0 * static_cast<double>(i);
            pPage->m_bUncalculated = c.pages[i] != 'n';
            pages.AddTail(std::move(pPage));
        }
        doc.ReplacePages(std::move(pages));
        const CProjectState before = StateOf(doc);

        doc.OnCalcAll();
        const CProjectState after = StateOf(doc);
        ASSERT_FALSE(after == before);
        for (int nRound = 0; nRound < 2; ++nRound) {
            ASSERT_TRUE(doc.OnEditUndo());
            EXPECT_TRUE(StateOf(doc) == before) << "undo, round " << nRound;
            ASSERT_TRUE(doc.OnEditRedo());
            EXPECT_TRUE(StateOf(doc) == after) << "redo, round " << nRound;
        }
    }
}

TEST_F(EditCommands, ChangesThatChangeNothingMarkTheDocumentButAddNoStep)
{
    const ChangeCase cases[] = {
        {"same real",
         [](CZilvanDoc& d, CRecorderHost&) { d.StoreCellValue(Cell(d, 4), d.GetCurrentPage()->m_dThickness); }},
        {"same wall reinforcement",
         [](CZilvanDoc& d, CRecorderHost&) {
             const CZilvan& p = *d.GetCurrentPage();
             d.StoreWallBar({p.m_strWallBar1, p.m_strWallBar2, p.m_nArrangement, p.m_nWallBarPitch});
         }},
        {"same building name",
         [](CZilvanDoc& d, CRecorderHost&) { d.ApplyBuildingName(d.m_strBuilding, d.m_strDate, d.m_strComment); }},
        {"same formula", [](CZilvanDoc& d, CRecorderHost&) { d.ApplyRateFormula(0); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CZilvanDoc& doc = StartProject();
        const std::size_t nSteps = doc.GetHistory().GetCount();
        const CProjectState before = StateOf(doc);
        c.change(doc, m_host);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.GetHistory().GetCount(), nSteps);
        EXPECT_TRUE(StateOf(doc) == before);
    }
    CZilvanDoc& doc = StartProject();
    const std::size_t nSteps = doc.GetHistory().GetCount();
    EXPECT_TRUE(doc.SwitchToGravity());
    EXPECT_FALSE(doc.IsModified()) << "the unit system in force";
    EXPECT_EQ(doc.GetHistory().GetCount(), nSteps);
}

TEST_F(EditCommands, TheModifiedFlagFollowsTheSavedProject)
{
    CZilvanDoc& doc = StartProject();
    doc.StoreCellValue(Cell(doc, 4), 210.0);
    doc.StoreCellValue(Cell(doc, 5), 6000.0);
    // The save point lies after both changes, so one undo moves away from it and one redo returns
    // to it.
    ASSERT_TRUE(doc.OnSaveDocument(m_docDir / "saved.zlv"));
    ASSERT_TRUE(doc.OnEditUndo());
    EXPECT_TRUE(doc.IsModified()) << "the saved project had both values";
    ASSERT_TRUE(doc.OnEditRedo());
    EXPECT_FALSE(doc.IsModified());

    // A new change after undo: the saved project can no longer be reached.
    ASSERT_TRUE(doc.OnEditUndo());
    // This change replaces the undone 6000, which was the only way back to the saved project.
    // Undoing it leaves just the 210 applied, with the length at its earlier 7000, so the document
    // still counts as modified.
    doc.StoreCellValue(Cell(doc, 6), 3200.0);
    EXPECT_FALSE(doc.CanRedo());
    ASSERT_TRUE(doc.OnEditUndo());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetCurrentPage()->m_dLength, 7000) << "the second cell is back";
}

TEST_F(EditCommands, NewAndOpenStartAnEmptyHistory)
{
    CZilvanDoc& doc = StartProject();
    // Gives the history a step to lose, so that the empty history after opening is due to the
    // opening.
    doc.OnPageInsert();
    ASSERT_TRUE(doc.CanUndo());
    ASSERT_TRUE(doc.OnOpenDocument(m_docDir / "project.zlv"));
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    // Insert and undo leave a step to redo, which the opening above did not have to clear; the new
    // document must drop that as well.
    doc.OnPageInsert();
    ASSERT_TRUE(doc.OnEditUndo());
    ASSERT_TRUE(doc.CanRedo());
    doc.OnNewDocument();
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
}

TEST_F(EditCommands, UndoShowsThePageItConcerned)
{
    CZilvanDoc& doc = StartProject();
    doc.StoreCellValue(Cell(doc, 4), 300.0);  // on P2
    doc.OnPageLast();
    m_host.m_nUpdates = 0;
    ASSERT_TRUE(doc.OnEditUndo());
    EXPECT_EQ(doc.GetCurrentPage()->m_strMark, "P2");
    EXPECT_EQ(m_host.LastIndicator(), "2/3");
    EXPECT_GT(m_host.m_nUpdates, 0);
    EXPECT_EQ(*CellFromId(doc.m_sheet.m_listCells, 4)->GetReal(), 150) << "the sheet shows the page again";
}

}  // namespace
