// A project carries the material records its pages use. Opened where the
// tables lack one, the project's record serves this project only; where a
// table record of the same name differs, the table's serves and the user is
// told which values differ. The tables themselves never change.

#include <gtest/gtest.h>

#include <functional>

#include "core/document/CarriedMaterials.h"
#include "core/document/TableFile.h"
#include "core/editors/ListEditor.h"
#include "core/sheet/CellInput.h"
#include "support/DocTestSupport.h"
#include "support/ExampleMaterials.h"
#include "support/NamedTables.h"

namespace fs = std::filesystem;

namespace {

// Saves a project whose wall names three special records, changes the table files, opens the
// project again and checks which records serve and what the user is told. Records taken over or
// refused are listed in notice lines, while differing values come in a message box; these
// constants are the headings, compared word for word. Most tests call SaveProject, PutOtherTables
// and Open in this order, since SaveProject itself writes the full tables. It also keeps the
// results that later calculations are compared with.
const char kTakenHeader[] = "表にない材質は、プロジェクトに保存された値を使います:";
const char kRefusedHeader[] = "プロジェクトに保存された材質のうち、編集画面で受け付けない値のため使わないもの:";
const char kDifferHeader[] = "プロジェクトに保存された材質の値が、この表の値と違います。表の値で計算します。\n";

// The tables of the office that made the project: the example materials,
// the built-in shapes, and the three records its wall names besides.
struct CTables {
    CZilvanCnt cnt;
    CTables()
    {
        AddExampleMaterials(cnt, 0);
        auto pConcrete = std::make_unique<CConcreteRaw>();
        pConcrete->m_strName = "Fc24N";
        pConcrete->m_dFc = 240;
        // Fills in the allowable stresses from the strength, so m_dFc has to be set first.
        pConcrete->FillDerivedAllowables(0);
        // Fc24N goes in last, which lets a test reach it with GetTail.
        cnt.m_listConcrete.AddTail(std::move(pConcrete));
        auto pSteel = std::make_unique<CBarRaw>();
        pSteel->m_strName = "SD49X";
        pSteel->m_dTensL = pSteel->m_dShearL = pSteel->m_dTens29L = 2200;
        pSteel->m_dTensS = 5000;
        pSteel->m_dShearS = 4000;
        cnt.m_listBarRaw.AddTail(std::move(pSteel));
        cnt.m_listBar.AddTail(std::make_unique<CBar>());
        cnt.m_listBar.AddTail(std::make_unique<CBar>("D13", 0, 14, 12.7, 1.27, 4.0));
        // D16 has to stay the last shape: a test changes its area through GetTail.
        cnt.m_listBar.AddTail(std::make_unique<CBar>("D16", 0, 18, 15.9, 1.99, 5.0));
    }
};

class CarriedMaterials : public DocTest {
protected:
    // Writes the concrete, steel and shape tables that serve in gravity units; no SI table is
    // written.
    void PutTables(const CZilvanCnt& cnt)
    {
        ASSERT_TRUE(WriteTableFile(m_progDir / "ConcRaw.tbl", cnt.m_listConcrete));
        ASSERT_TRUE(WriteTableFile(m_progDir / "BarRaw.tbl", cnt.m_listBarRaw));
        ASSERT_TRUE(WriteTableFile(m_progDir / "BarShape.tbl", cnt.m_listBar));
    }
    // The project as its office saved it: one wall of Fc24N, SD49X and D16, calculated.
    void SaveProject()
    {
        CTables tables;
        // The tables are put in place before the document starts, so that the wall's three names
        // can be found when it is calculated.
        PutTables(tables.cnt);
        CZilvanDoc& doc = StartNew();
        CZilvan& page = *doc.GetCurrentPage();
        page.m_strConcrete = "Fc24N";
        page.m_strWallBarMaterial = "SD49X";
        page.m_strWallBar1 = "D16";
        page.m_dOpeningWidth = page.m_dOpeningHeight = 1000;
        page.m_dQs = 50;
        doc.OnCalcAll();
        // Kept as the results of the office that made the project: a later calculation has to
        // match them when the same values serve.
        m_dQ1 = page.m_dQ1;
        m_dQ2 = page.m_dQ2;
        // With an error on the page the kept results would be no measure for the other tests.
        ASSERT_TRUE(page.m_arrErrors.empty());
        ASSERT_TRUE(doc.OnSaveDocument(m_docDir / "p.zlv"));
    }
    // The tables of another office: the office's tables changed by change.
    void PutOtherTables(const std::function<void(CZilvanCnt&)>& change)
    {
        // Starts from the full tables at each call, so a record removed in one case is there again
        // in the next.
        CTables tables;
        change(tables.cnt);
        PutTables(tables.cnt);
    }
    CZilvanDoc& Open()
    {
        // Drops the messages of earlier steps, so that the list holds only what this opening
        // reports.
        m_host.m_arrMessages.clear();
        CZilvanDoc& doc = Start();
        // EXPECT is used because an ASSERT can't stand in a function that returns a value.
        EXPECT_TRUE(doc.OnOpenDocument(m_docDir / "p.zlv"));
        return doc;
    }
    // Joins the bytes of the three table files, so that one comparison shows whether a step
    // changed any of them.
    std::string TableFiles() const
    {
        return ReadBytes(m_progDir / "ConcRaw.tbl") + ReadBytes(m_progDir / "BarRaw.tbl") +
               ReadBytes(m_progDir / "BarShape.tbl");
    }

    double m_dQ1 = 0, m_dQ2 = 0;
};

template <class T>
void RemoveNamed(CObjList<T>& list, const char* name)
{
    for (auto pos = list.GetHeadPosition(); pos; pos = CObjList<T>::NextPosition(pos)) {
        if (CObjList<T>::GetAt(pos)->m_strName == name) {
            // The position is not valid after the removal, so the function returns at once and
            // takes out only the first record of that name. A name that is not found changes
            // nothing.
            list.RemoveAt(pos);
            return;
        }
    }
}

TEST_F(CarriedMaterials, ANameTheTablesLackIsServedFromTheProject)
{
    SaveProject();
    const struct Case {
        const char* kind;
        const char* name;
        // Each case takes one record out of the tables; list is the kind of cell that must offer
        // its name all the same.
        std::function<void(CZilvanCnt&)> remove;
        CellEdit list;
    } cases[] = {
        {"コンクリート材質", "Fc24N", [](CZilvanCnt& c) { RemoveNamed(c.m_listConcrete, "Fc24N"); },
         CellEdit::Concrete},
        {"鉄筋材質", "SD49X", [](CZilvanCnt& c) { RemoveNamed(c.m_listBarRaw, "SD49X"); }, CellEdit::BarMaterial},
        {"鉄筋形状", "D16", [](CZilvanCnt& c) { RemoveNamed(c.m_listBar, "D16"); }, CellEdit::BarShape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = std::string("  ") + c.kind + " " + c.name;
        PutOtherTables(c.remove);
        // Read after the record was taken out, so the later comparison shows that the carried
        // record was not written back.
        const std::string tables = TableFiles();
        CZilvanDoc& doc = Open();
        EXPECT_TRUE(m_host.m_arrMessages.empty()) << "no box: the message window lists them";
        EXPECT_EQ(doc.GetCarriedOutcome().NoticeLines(), (std::vector<std::string>{kTakenHeader, line}));
        // Asserted first because the next two checks read entries 0 and 1.
        ASSERT_GE(doc.m_arrMessageText.size(), 2u);
        EXPECT_EQ(doc.m_arrMessageText[0], kTakenHeader);
        EXPECT_EQ(doc.m_arrMessageText[1], line);
        EXPECT_FALSE(doc.HasUncalculatedPages()) << "the same records: the results stand";

        // It calculates as it did where it was made.
        doc.OnCalcAll();
        const CZilvan& page = *doc.GetCurrentPage();
        EXPECT_TRUE(page.m_arrErrors.empty());
        // Compared without a tolerance: the project carries the exact values, so the result must
        // be the same to the last bit.
        EXPECT_EQ(page.m_dQ1, m_dQ1);
        EXPECT_EQ(page.m_dQ2, m_dQ2);
        // The list cells offer it after the table's names; the editor does not hold it.
        bool bListed = false;
        // A carried name stands last among the choices. If several cells are of this kind, the
        // last of them decides.
        for (const CSheetCell& cell : doc.m_sheet.m_listCells)
            if (cell.m_nEdit == c.list) bListed = CellChoices(cell, *doc.m_pCnt).back() == c.name;
        EXPECT_TRUE(bListed);
        const std::unique_ptr<CListEditor> editors[] = {MakeListEditor<CConcreteRaw>(doc), MakeListEditor<CBarRaw>(doc),
                                                        MakeListEditor<CBar>(doc)};
        // No editor may list the name, because an editor's OK writes its list to the table file
        // and would make the record the table's own.
        for (const auto& editor : editors)
            for (std::size_t i = 0; i < editor->GetCount(); ++i) EXPECT_NE(editor->GetName(i), c.name);

        // It travels on with the project, and never into the tables.
        ASSERT_TRUE(doc.OnSaveDocument(m_docDir / "again.zlv"));
        // The document is closed before the comparison, so anything written while closing would
        // show too. The reference doc must not be used after this.
        m_pDoc.reset();
        EXPECT_EQ(TableFiles(), tables);
        CZilvanDoc& again = Start();
        ASSERT_TRUE(again.OnOpenDocument(m_docDir / "again.zlv"));
        // m_arrTaken holds the text without the two spaces that begin a notice line, so substr(2)
        // cuts them off.
        EXPECT_EQ(again.GetCarriedOutcome().m_arrTaken, std::vector<std::string>{line.substr(2)});
    }
}

TEST_F(CarriedMaterials, ATableRecordThatDiffersServesAndTheBoxSaysHow)
{
    SaveProject();
    PutOtherTables([](CZilvanCnt& c) {
        // The last concrete is Fc24N. Two of its values are changed, which gives the two parts of
        // the expected line, with the project's value before each arrow and the table's after it.
        CConcreteRaw& fc24 = *c.m_listConcrete.GetTail();
        fc24.m_nKind = 1;
        fc24.m_dShearS = 11.55;
    });
    const std::string tables = TableFiles();
    CZilvanDoc& doc = Open();
    EXPECT_EQ(m_host.m_arrMessages,
              std::vector<std::string>{std::string(kDifferHeader) +
                                       "\nFc24N: 種類 普通 → 第１種軽量, 短期 せん断 11.1 → 11.55"});
    EXPECT_TRUE(doc.GetCarriedOutcome().NoticeLines().empty());
    // The saved results were made with the project's values, so they do not stand for the table's
    // record.
    EXPECT_TRUE(doc.HasUncalculatedPages()) << "its results came from other values";
    EXPECT_EQ(doc.m_pCnt->FindConcrete("Fc24N")->m_dShearS, 11.55);
    doc.OnCalcAll();
    EXPECT_NE(doc.GetCurrentPage()->m_dQ1, m_dQ1);
    m_pDoc.reset();
    EXPECT_EQ(TableFiles(), tables);
}

TEST_F(CarriedMaterials, ValuesThatDifferOnlyBeyondTheShownDigitsAreShownExactly)
{
    SaveProject();
    // The area of D16 moves by only 1e-15. With the usual digits both sides would read 1.99, so
    // the message has to write out more of them.
    PutOtherTables([](CZilvanCnt& c) { c.m_listBar.GetTail()->m_dArea = 1.99 + 1e-15; });
    Open();
    EXPECT_EQ(m_host.m_arrMessages,
              std::vector<std::string>{std::string(kDifferHeader) + "\nD16: 断面積(cm2) 1.99 → 1.990000000000001"});
}

TEST_F(CarriedMaterials, AManyDifferencesBoxCountsTheRest)
{
    CCarriedOutcome outcome;
    // The entries run from D0 to D22. The text shows the first 20, up to D19, and counts the
    // remaining 3.
    for (int i = 0; i < 23; ++i) outcome.m_arrDiffering.push_back("D" + std::to_string(i) + ": x");
    const std::string text = outcome.DifferenceMessage();
    EXPECT_NE(text.find("\nD19: x\nほか 3 件"), std::string::npos) << text;
    EXPECT_EQ(text.find("D20"), std::string::npos);
}

TEST_F(CarriedMaterials, RecordsTheEditorWouldRefuseAreNotUsed)
{
    CZilvanDoc& doc = StartNew();
    CProjectExtras extras;
    // The records are put into the file by hand, each with one thing that the editor does not
    // accept. First comes a kind of 7, where the message names only five kinds.
    auto pConcrete = std::make_unique<CConcreteRaw>();
    pConcrete->m_strName = "Fc210";
    pConcrete->m_nKind = 7;
    extras.m_materials.m_listConcrete.AddTail(std::move(pConcrete));
    auto pSteel = std::make_unique<CBarRaw>();
    pSteel->m_strName = "SD295";
    // An infinite stress is refused with the text for an entry that is not a number.
    pSteel->m_dTensS = std::numeric_limits<double>::infinity();
    extras.m_materials.m_listBarRaw.AddTail(std::move(pSteel));
    // Here the name is empty, so nothing stands before the colon in its notice line.
    extras.m_materials.m_listBar.AddTail(std::make_unique<CBar>("", 0, 11, 9.53, 0.71, 3.0));
    std::string bytes;
    ASSERT_TRUE(ProjectFileBytes("", "", "", 0, *doc.m_pCnt, bytes, extras));
    WriteBytes(m_docDir / "p.zlv", bytes);
    doc.m_pCnt->ClearBar();
    ASSERT_TRUE(doc.OnOpenDocument(m_docDir / "p.zlv"));
    EXPECT_EQ(doc.GetCarriedOutcome().NoticeLines(),
              (std::vector<std::string>{
                  kRefusedHeader,
                  "  コンクリート材質 Fc210: 種類は 普通、第１種軽量、第２種軽量、第３種軽量、第４種軽量 のどれかです。",
                  "  鉄筋材質 SD295: 短期 引張: 数字を入力してください。", "  鉄筋形状 : 名称を入力して下さい。"}));
    EXPECT_EQ(doc.m_pCnt->FindConcrete("Fc210"), nullptr);
    EXPECT_EQ(doc.m_pCnt->FindBarMaterial("SD295"), nullptr);
    // The page asks for Fc210 and the refused record does not serve, so the calculation must
    // report the material as undefined.
    doc.OnCalcAll();
    ASSERT_FALSE(doc.GetCurrentPage()->m_arrErrors.empty());
    EXPECT_EQ(doc.GetCurrentPage()->m_arrErrors[0], "コンクリート材質が未定義です");
}

TEST_F(CarriedMaterials, ConcreteAndSteelServeInTheirUnitSystemOnly)
{
    SaveProject();
    // One of the two removed records depends on the unit system and the other does not, so the
    // switch must drop the first and keep the second.
    PutOtherTables([](CZilvanCnt& c) {
        RemoveNamed(c.m_listConcrete, "Fc24N");
        RemoveNamed(c.m_listBar, "D16");
    });
    CZilvanDoc& doc = Open();
    ASSERT_TRUE(doc.SwitchToSI());
    EXPECT_EQ(doc.m_pCnt->FindConcrete("Fc24N"), nullptr) << "its stresses are in kg/cm2";
    EXPECT_NE(doc.m_pCnt->FindBarShape("D16"), nullptr) << "bar shapes are the same in both";
    // Undoing the switch brings back the gravity units, and the carried concrete serves again.
    ASSERT_TRUE(doc.OnEditUndo());
    EXPECT_NE(doc.m_pCnt->FindConcrete("Fc24N"), nullptr);
}

TEST_F(CarriedMaterials, RegisteredInTheEditorItBecomesTheTables)
{
    SaveProject();
    PutOtherTables([](CZilvanCnt& c) { RemoveNamed(c.m_listConcrete, "Fc24N"); });
    CZilvanDoc& doc = Open();
    auto editor = MakeListEditor<CConcreteRaw>(doc);
    // The texts of the entry on show are the pattern for the new one. The strength becomes 270
    // where the project has 240, so the search below tells which record serves.
    std::vector<std::string> texts = editor->GetFieldTexts();
    texts[0] = "Fc24N";
    texts[2] = "270";
    ASSERT_TRUE(editor->Register(texts));
    ASSERT_TRUE(editor->Accept(editor->GetFieldTexts()));
    EXPECT_EQ(doc.m_pCnt->FindConcrete("Fc24N")->m_dFc, 270) << "the table's record serves now";
    // Reads the file again, to show that the editor's OK reached the disk and not only the list in
    // memory.
    CConcreteList written;
    ASSERT_TRUE(ReadTableFile(m_progDir / "ConcRaw.tbl", written));
    EXPECT_EQ(Names(written), (std::vector<std::string>{"Fc210", "Fc24N"})) << "registered after the first entry";
}

TEST_F(CarriedMaterials, RecordsOfUnknownTypesGoBackIntoTheFile)
{
    CZilvanDoc& doc = StartNew();
    CProjectExtras extras;
    // One record has content and the other is empty; both have to come back with their types, in
    // the same order.
    extras.m_others = {{0x7777, "options of a later version"}, {0x0100, ""}};
    std::string bytes;
    ASSERT_TRUE(ProjectFileBytes("", "", "", 0, *doc.m_pCnt, bytes, extras));
    WriteBytes(m_docDir / "p.zlv", bytes);
    ASSERT_TRUE(doc.OnOpenDocument(m_docDir / "p.zlv"));
    // The document is changed before it is saved over the same file. The page count of 2 then
    // proves that the file read back is the new one.
    doc.OnPageInsert();
    ASSERT_TRUE(doc.OnSaveDocument(m_docDir / "p.zlv"));
    CProjectFile project;
    ASSERT_TRUE(ReadProjectFile(ReadBytes(m_docDir / "p.zlv"), project));
    EXPECT_EQ(project.m_extras.m_others, extras.m_others);
    EXPECT_EQ(project.m_cnt.m_listPage.GetCount(), 2u);
}

TEST_F(CarriedMaterials, ADamagedBlockLosesNoPage)
{
    SaveProject();
    // With Fc24N out of the tables, only the damaged block could have supplied it.
    PutOtherTables([](CZilvanCnt& c) { RemoveNamed(c.m_listConcrete, "Fc24N"); });
    std::string bytes = ReadBytes(m_docDir / "p.zlv");
    // Flips a single bit ten bytes before the end, in the block of carried records; the page
    // itself still reads as it was saved.
    bytes[bytes.size() - 10] ^= 0x40;
    WriteBytes(m_docDir / "p.zlv", bytes);
    CZilvanDoc& doc = Open();
    EXPECT_EQ(m_host.m_arrMessages, std::vector<std::string>{kExtensionUnreadable});
    EXPECT_EQ(doc.GetPageCount(), 1);
    EXPECT_EQ(doc.GetCurrentPage()->m_dQ1, m_dQ1) << "the page as it was saved";
    // Without readable records nothing shows that the tables hold the same values, so the results
    // count as not calculated although they are kept.
    EXPECT_TRUE(doc.HasUncalculatedPages());
    EXPECT_EQ(doc.m_pCnt->FindConcrete("Fc24N"), nullptr);
}

}  // namespace
