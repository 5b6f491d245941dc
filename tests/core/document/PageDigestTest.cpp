// A page's input digest: what changes it and what does not, and the
// "uncalculated" mark it carries from one program run to the next.

#include <gtest/gtest.h>

#include <functional>

#include "core/document/PageDigest.h"
#include "core/document/TableFile.h"
#include "core/editors/ListEditor.h"
#include "core/sheet/SheetDrawing.h"
#include "support/DocTestSupport.h"
#include "support/ExampleMaterials.h"

namespace fs = std::filesystem;

namespace {

// The example materials, a second concrete and the built-in bar shapes.
void AddMaterials(CZilvanCnt& cnt)
{
    AddExampleMaterials(cnt, 0);
    // Fc210 of the example materials stays at the head and Fc240 goes to the tail. The tests below
    // reach the page's concrete with GetHead and one it does not name with GetTail, so this order
    // must hold.
    auto pOther = std::make_unique<CConcreteRaw>();
    pOther->m_strName = "Fc240";
    pOther->m_dFc = 240;
    cnt.m_listConcrete.AddTail(std::move(pOther));
    cnt.m_listBar.AddTail(std::make_unique<CBar>());
    cnt.m_listBar.AddTail(std::make_unique<CBar>("D13", 0, 14, 12.7, 1.27, 4.0));
}

std::uint64_t DigestOf(const CZilvanCnt& cnt, const CZilvan& page) { return CPageDigester(cnt).Digest(page); }

class PageDigest : public DocTest {
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        AddMaterials(m_cnt);
        m_page.m_dOpeningWidth = m_page.m_dOpeningHeight = 1000;
        m_page.m_dQs = 50;
        // The reference for the tests of this fixture, so it is taken last: an input set after
        // this line would make the comparisons start from a different page.
        m_nBefore = DigestOf(m_cnt, m_page);
    }

    CZilvanCnt m_cnt;
    CZilvan m_page;
    std::uint64_t m_nBefore = 0;
};

TEST_F(PageDigest, EveryInputChangesIt)
{
    using Change = std::function<void(CZilvan&)>;
    // Each new value must differ from what m_page holds, or the digest rightly stays the same and
    // the case fails. The step of 1e-9 in the length shows that numbers count at full precision,
    // and Qs going from 50 to -50 that the sign counts.
    const Change changes[] = {
        [](CZilvan& p) { p.m_strMark = "W2"; },
        [](CZilvan& p) { p.m_strConcrete = "Fc240"; },
        [](CZilvan& p) { p.m_strWallBarMaterial = "SD345"; },
        [](CZilvan& p) { p.m_strHoopMaterial = "SD345"; },
        [](CZilvan& p) { p.m_strWallBar1 = "D13"; },
        [](CZilvan& p) { p.m_strWallBar2 = "D13"; },
        [](CZilvan& p) { p.m_strVertBar = "D10"; },
        [](CZilvan& p) { p.m_strHorzBar = "D10"; },
        [](CZilvan& p) { p.m_strDiagBar = "D10"; },
        [](CZilvan& p) { p.m_strHoopBar[1] = "D13"; },
        [](CZilvan& p) { p.m_dThickness = 180; },
        [](CZilvan& p) { p.m_dLength += 1e-9; },
        [](CZilvan& p) { p.m_dHeight = 3200; },
        [](CZilvan& p) { p.m_dClearLength = 6400; },
        [](CZilvan& p) { p.m_dClearHeight = 2400; },
        [](CZilvan& p) { p.m_dOpeningWidth = 900; },
        [](CZilvan& p) { p.m_dOpeningHeight = 900; },
        [](CZilvan& p) { p.m_nArrangement = 2; },
        [](CZilvan& p) { p.m_nWallBarPitch = 150; },
        [](CZilvan& p) { p.m_dQs = -50; },
        [](CZilvan& p) { p.m_dFactorN = 1.5; },
        [](CZilvan& p) { p.m_dColumnB[0] = 600; },
        [](CZilvan& p) { p.m_dColumnD[1] = 600; },
        [](CZilvan& p) { p.m_dColumnDt[0] = 60; },
        [](CZilvan& p) { p.m_nHoopCount[1] = 4; },
        [](CZilvan& p) { p.m_nHoopPitch[0] = 150; },
        [](CZilvan& p) { p.m_dOpeningWidth2 = 800; },
        [](CZilvan& p) { p.m_dOpeningHeight2 = 800; },
    };
    std::vector<std::uint64_t> seen = {m_nBefore};
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        CZilvan page = m_page;
        changes[i](page);
        const std::uint64_t nDigest = DigestOf(m_cnt, page);
        // Comparing with all earlier digests, not just the first, also catches two inputs that are
        // mixed up: an opening 900 wide and 1000 high must not give the digest of one 1000 wide
        // and 900 high.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), nDigest), 0) << "change " << i;
        seen.push_back(nDigest);
    }
}

// The constant also rests on the values set in SetUp, the defaults of CZilvan and the records the
// page names, so changing one of those can move it although the digest is computed as before.
TEST_F(PageDigest, IsTheSameOnEveryMachineAndInEveryRun)
{
    // Files carry it to other machines and later runs: a change of the
    // digest itself would mark every page of every project uncalculated.
    EXPECT_EQ(m_nBefore, 0x549B3BFFAACE14C2ull);
}

TEST_F(PageDigest, ResultsAndTheWrittenFormDoNot)
{
    CZilvan page = m_page;
    m_cnt.CheckWall(page);
    page.m_strWallBarText = "anything";
    page.m_bUncalculated = !page.m_bUncalculated;
    // The calculation wrote the opening sizes of the reinforcement design, which are inputs.
    page.m_dOpeningWidth2 = page.m_dOpeningHeight2 = 0;
    EXPECT_EQ(DigestOf(m_cnt, page), m_nBefore);
    // With a digest stuck at zero the comparison above would hold as well.
    EXPECT_NE(m_nBefore, 0u);
}

TEST_F(PageDigest, TheRecordsThePageNamesTheFormulaAndTheUnitSystemChangeIt)
{
    using Change = std::function<void(CZilvanCnt&)>;
    const struct Case {
        const char* what;
        Change change;
        bool bChanges;
    } cases[] = {
        {"its concrete's Fc", [](CZilvanCnt& c) { c.m_listConcrete.GetHead()->m_dFc = 211; }, true},
        {"its concrete's kind", [](CZilvanCnt& c) { c.m_listConcrete.GetHead()->m_nKind = 1; }, true},
        {"its steel's short-term shear reinforcement",
         [](CZilvanCnt& c) { c.m_listBarRaw.GetHead()->m_dShearS = 2900; }, true},
        {"a bar shape's area", [](CZilvanCnt& c) { c.m_listBar.GetTail()->m_dArea = 1.26; }, true},
        {"its concrete gone", [](CZilvanCnt& c) { c.m_listConcrete.RemoveHead(); }, true},
        {"a concrete it does not name", [](CZilvanCnt& c) { c.m_listConcrete.GetTail()->m_dFc = 300; }, false},
        {"a record added that it does not name",
         [](CZilvanCnt& c) { c.m_listBar.AddTail(std::make_unique<CBar>("D16", 0, 18, 15.9, 1.99, 5)); }, false},
        {"the formula", [](CZilvanCnt& c) { c.m_nRateFormula = 1; }, true},
        {"the unit system", [](CZilvanCnt&) { g_bSIUnit = 1; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh tables for each case, so a difference comes from that one change; the page is the
        // same throughout.
        CZilvanCnt cnt;
        AddMaterials(cnt);
        c.change(cnt);
        EXPECT_EQ(DigestOf(cnt, m_page) != m_nBefore, c.bChanges);
        // The last case switches the global unit system, which would otherwise carry over into the
        // digests taken after the loop.
        g_bSIUnit = 0;
    }
    // A name the tables lack, served by the project's own record.
    CZilvanCnt cnt;
    AddMaterials(cnt);
    m_page.m_strConcrete = "Fc24N";
    // A name found in no table still yields a digest, so a record that turns up under it later can
    // be told from its absence.
    const std::uint64_t nMissing = DigestOf(cnt, m_page);
    auto pCarried = std::make_unique<CConcreteRaw>();
    pCarried->m_strName = "Fc24N";
    cnt.m_carried.m_listConcrete.AddTail(std::move(pCarried));
    EXPECT_NE(DigestOf(cnt, m_page), nMissing);
}

// ---- from one program run to the next ----

class Uncalculated : public DocTest {
protected:
    // Tables of the example materials, a second concrete and the built-in shapes.
    void PutTables(double dFc210 = 210)
    {
        CZilvanCnt cnt;
        AddMaterials(cnt);
        cnt.m_listConcrete.GetHead()->m_dFc = dFc210;
        // An ASSERT that fails here leaves only this function; the caller goes on.
        ASSERT_TRUE(WriteTableFile(m_progDir / "ConcRaw.tbl", cnt.m_listConcrete));
        ASSERT_TRUE(WriteTableFile(m_progDir / "BarRaw.tbl", cnt.m_listBarRaw));
        ASSERT_TRUE(WriteTableFile(m_progDir / "BarShape.tbl", cnt.m_listBar));
    }
    // Three pages W1 to W3, W3 of Fc240, all calculated; then W2 edited; saved.
    void SaveProject()
    {
        // The tables must be on disk before StartNew, which reads them: the digests saved at the
        // end rest on these records and have to match in the next run.
        PutTables();
        CZilvanDoc& doc = StartNew();
        doc.GetCurrentPage()->m_strMark = "W1";
        for (const char* mark : {"W2", "W3"}) {
            doc.OnPageInsert();
            doc.GetCurrentPage()->m_strMark = mark;
        }
        doc.GetCurrentPage()->m_strConcrete = "Fc240";
        doc.OnCalcAll();
        doc.OnJumpPage(1);
        // Cell 4 is the wall thickness. Storing a new value marks W2 as uncalculated, while W1 and
        // W3 stay calculated.
        doc.StoreCellValue(*CellFromId(doc.m_sheet.m_listCells, 4), 250.0);
        ASSERT_TRUE(doc.OnSaveDocument(m_docDir / "p.zlv"));
    }
    std::vector<bool> OpenedMarks()
    {
        // Stands for the next program run: a new document reads the tables as they now are on
        // disk, and a page opens as calculated only if its saved digest still fits them. m_pDoc is
        // this document afterwards.
        CZilvanDoc& doc = Start();
        EXPECT_TRUE(doc.OnOpenDocument(m_docDir / "p.zlv"));
        std::vector<bool> marks;
        for (const CZilvan& page : doc.m_pCnt->m_listPage) marks.push_back(page.m_bUncalculated);
        return marks;
    }
};

TEST_F(Uncalculated, TheMarkSurvivesTheSave)
{
    SaveProject();
    EXPECT_EQ(OpenedMarks(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(m_host.m_arrMessages.empty());
    m_pDoc->OnCalcAll();
    ASSERT_TRUE(m_pDoc->OnSaveDocument(m_docDir / "p.zlv"));
    EXPECT_EQ(OpenedMarks(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(m_pDoc->HasUncalculatedPages());
}

TEST_F(Uncalculated, TablesEditedBetweenRunsMarkThePagesThatUseThem)
{
    SaveProject();
    PutTables(215);  // Fc210 changed; W3 is of Fc240
    // W1 was saved with the digest for an Fc of 210 and now gets another for 215, so its results
    // no longer count. W2 was marked already. W3 names Fc240, whose record is unchanged.
    EXPECT_EQ(OpenedMarks(), (std::vector<bool>{true, true, false}));
}

TEST_F(Uncalculated, UndoBringsBackNoPageAsCalculatedAfterATableChanged)
{
    PutTables();
    CZilvanDoc& doc = StartNew();
    doc.OnCalcAll();
    doc.StoreCellValue(*CellFromId(doc.m_sheet.m_listCells, 4), 250.0);
    auto editor = MakeListEditor<CConcreteRaw>(doc);
    std::vector<std::string> texts = editor->GetFieldTexts();  // Fc210
    texts[2] = "215";
    ASSERT_TRUE(editor->Modify(texts));
    ASSERT_TRUE(editor->Accept(editor->GetFieldTexts()));
    ASSERT_TRUE(doc.OnEditUndo());  // the page as it was calculated, with the old Fc210
    EXPECT_EQ(doc.GetCurrentPage()->m_dThickness, 150);
    // Undo brings back the thickness 150 from a time when the page counted as calculated, with an
    // Fc of 210. The table now says 215, so that old state of the mark must not return with it.
    EXPECT_TRUE(doc.GetCurrentPage()->m_bUncalculated);
    ASSERT_TRUE(doc.OnSaveDocument(m_docDir / "p.zlv"));
    // Steps made after the change come back as they were.
    doc.OnCalcAll();
    // This step starts from a page calculated with the 215 now in force, so undo may restore it as
    // calculated.
    doc.StoreCellValue(*CellFromId(doc.m_sheet.m_listCells, 4), 250.0);
    ASSERT_TRUE(doc.OnEditUndo());
    EXPECT_FALSE(doc.GetCurrentPage()->m_bUncalculated);
    EXPECT_EQ(OpenedMarks(), std::vector<bool>{true}) << "as saved";
}

TEST_F(Uncalculated, FilesWithoutDigestsHaveEveryPageUncalculated)
{
    SaveProject();
    CZilvanDoc& doc = Start();
    ASSERT_TRUE(doc.OnOpenDocument(m_docDir / "p.zlv"));
    std::string bytes;
    // Without the extras argument no digests are written. W1 and W3 were calculated, but nothing
    // in the file proves it, so they open marked like W2.
    ASSERT_TRUE(ProjectFileBytes("", "", "", 0, *doc.m_pCnt, bytes));  // as an earlier program wrote it
    WriteBytes(m_docDir / "p.zlv", bytes);
    EXPECT_EQ(OpenedMarks(), (std::vector<bool>{true, true, true}));
}

TEST_F(Uncalculated, DigestsThatAreNotOnePerPageStandForNone)
{
    SaveProject();
    CZilvanDoc& doc = Start();
    ASSERT_TRUE(doc.OnOpenDocument(m_docDir / "p.zlv"));
    CProjectExtras extras;
    extras.m_digests = CalculatedDigests(*doc.m_pCnt);
    // Two digests are left for three pages. The first could still be matched by position, yet a
    // list of the wrong length is dropped whole and W1 opens marked too.
    extras.m_digests.pop_back();
    std::string bytes;
    ASSERT_TRUE(ProjectFileBytes("", "", "", 0, *doc.m_pCnt, bytes, extras));
    WriteBytes(m_docDir / "p.zlv", bytes);
    EXPECT_EQ(OpenedMarks(), (std::vector<bool>{true, true, true}));
}

}  // namespace
