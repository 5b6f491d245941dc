// A calculation after any edit sees the tables and the pages as they are
// now. The calculation finds the record of each name once and keeps it for
// the pages after; each case calculates, makes one edit, and calculates
// again: every page must then hold exactly what a calculation of its own,
// in a container made afresh from the same tables, gives. A record or a
// name kept from before the edit would make a page differ (or read freed
// memory, which the sanitizer run reports). The pages found by their marks
// are checked the same way.

#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "core/calc/MessageText.h"
#include "core/document/ProjectFile.h"
#include "core/editors/ListEditor.h"
#include "core/platform/FileLayer.h"
#include "core/sheet/CellInput.h"
#include "support/DocTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Every field a calculation writes, as bytes: two pages compare equal only
// when all of them are equal bit for bit.
std::string ResultBytes(const CZilvan& page)
{
    std::string bytes;
    // Appends the bytes of one value as they lie in memory. The values have fixed sizes and a
    // fixed order, so they need no separators.
    auto add = [&bytes](const auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    // Bit patterns are compared instead of numbers, so 0.0 and -0.0 count as different, while a
    // NaN equals a NaN with the same bits.
    for (double d : {page.m_dR1, page.m_dR2, page.m_dR3, page.m_dPs, page.m_dQD, page.m_dQ1, page.m_dQc[0],
                     page.m_dQc[1], page.m_dQw, page.m_dQ2, page.m_dOpeningWidth2, page.m_dOpeningHeight2, page.m_dTv,
                     page.m_dTh, page.m_dTd, page.m_dAtV, page.m_dAtH, page.m_dAtD, page.m_dAtDPrime})
        add(std::bit_cast<std::uint64_t>(d));
    for (int n : {page.m_nJudge1, page.m_nJudge2, page.m_nBarCountV, page.m_nBarCountH, page.m_nBarCountD}) add(n);
    // The bars show where a list begins and a text ends. Errors a and b without warnings give
    // |a|b||, but error a with warning b gives |a||b|.
    for (const CMessageList* pList : {&page.m_arrErrors, &page.m_arrWarnings}) {
        bytes += '|';
        for (const std::string& text : *pList) bytes += text + '|';
    }
    return bytes;
}

// Gives each case real tables and a project of four calculated pages. A case edits that project
// and calculates again, and ExpectAsCalculatedAfresh then compares the pages with a container that
// has no past.
class CalcAfterEdits : public DocTest {
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        // The tables are copied because an editor's OK writes to the program directory; the edits
        // must not reach the files that were copied from.
        for (const char* name : {"ConcRaw.tbl", "ConcRawSI.tbl", "BarRaw.tbl", "BarRawSI.tbl", "BarShape.tbl"})
            fs::copy_file(fs::path(ZILVAN_PROGRAM_DIR) / name, m_progDir / name);
    }

    // Four walls of the worked example's size, calculated once: their names
    // are then known to the calculation.
    CZilvanDoc& StartCalculated()
    {
        CZilvanDoc& doc = StartNew();
        // Pages 0 and 2 share Fc210, so one record serves more than one page, and an edit of it
        // has to reach both.
        const char* concretes[] = {"Fc210", "Fc240", "Fc210", "Fc300"};
        CPageList pages;
        for (int i = 0; i < 4; ++i) {
            auto pPage = std::make_unique<CZilvan>();
            pPage->m_strMark = "W" + std::to_string(i + 1);
            pPage->m_strConcrete = concretes[i];
            pPage->m_dOpeningWidth = pPage->m_dOpeningHeight = 1000;
            // The pages get 50, 60, 70 and 80, so even the two with the same concrete differ in
            // their input.
            pPage->m_dQs = 50 + 10 * i;
            pages.AddTail(std::move(pPage));
        }
        // The document takes the pages over; the local list is not used after the move.
        doc.ReplacePages(std::move(pages));
        doc.ShowCurrentPage();
        // This is the calculation that makes the names known. Without it a case would have no
        // record from before its edit, and would prove nothing about kept ones.
        doc.OnCalcAll();
        return doc;
    }

    // Every page holds what a fresh calculation of a copy of it gives, the
    // message lines are those of the pages (bAllLines; else of the current
    // page), and each mark finds its first page.
    static void ExpectAsCalculatedAfresh(const CZilvanDoc& doc, bool bAllLines)
    {
        // The new container has looked up nothing yet. It gets its own copies of the records, so
        // it shares none with the document.
        CZilvanCnt fresh;
        // The formula is a setting outside the tables and pages, so it has to be carried over for
        // both sides to calculate alike.
        fresh.m_nRateFormula = doc.m_pCnt->m_nRateFormula;
        for (const CConcreteRaw& r : doc.m_pCnt->m_listConcrete)
            fresh.m_listConcrete.AddTail(std::make_unique<CConcreteRaw>(r));
        for (const CBarRaw& r : doc.m_pCnt->m_listBarRaw) fresh.m_listBarRaw.AddTail(std::make_unique<CBarRaw>(r));
        for (const CBar& r : doc.m_pCnt->m_listBar) fresh.m_listBar.AddTail(std::make_unique<CBar>(r));
        int nIndex = 0;
        for (const CZilvan& page : doc.m_pCnt->m_listPage) {
            // The copy starts with the inputs of the page and also its present results; CheckWall
            // then calculates it again from the copied tables. The document's own page is not
            // touched.
            auto pCopy = std::make_unique<CZilvan>(page);
            fresh.CheckWall(*pCopy);
            EXPECT_EQ(ResultBytes(page), ResultBytes(*pCopy)) << "page " << nIndex << " " << page.m_strMark;
            fresh.m_listPage.AddTail(std::move(pCopy));
            // Walks to the first page with this mark. The walk needs no end test because the page
            // itself has the mark. With the marks W1, W2, W3, W1 the last page gives 0.
            int nFirst = 0;
            while (doc.m_pCnt->m_listPage.GetAtIndex(nFirst)->m_strMark != page.m_strMark) ++nFirst;
            EXPECT_EQ(doc.FindPage(page.m_strMark), nFirst) << page.m_strMark;
            ++nIndex;
        }
        // The expected lines are built from the copies, not from the document's pages. For a
        // single page the copy at the current index is used, so there must be a current page.
        CMessageLines lines;
        if (bAllLines)
            BuildMessageText(fresh.m_listPage, lines);
        else
            lines.AppendPage(*fresh.m_listPage.GetAtIndex(doc.GetCurrentIndex()));
        EXPECT_EQ(doc.m_arrMessageText, lines);
    }

    // The concrete editor's OK with the texts of entry nEntry changed by change.
    static void EditConcrete(CZilvanDoc& doc, int nEntry, const std::function<void(std::vector<std::string>&)>& change)
    {
        auto editor = MakeListEditor<CConcreteRaw>(doc);
        // The entry has to be selected before its texts are read, because the editor's field texts
        // are those of the selected entry.
        editor->Select(nEntry);
        std::vector<std::string> texts = editor->GetFieldTexts();
        change(texts);
        // A failing ASSERT leaves only this helper: the case that called it goes on, though the
        // test is marked as failed.
        ASSERT_TRUE(editor->Modify(texts));
        ASSERT_TRUE(editor->Accept(editor->GetFieldTexts()));
    }
    // Gives the position that the editor's Select takes, or -1 when no record has the name.
    static int IndexOf(const CConcreteList& list, const char* name)
    {
        int n = 0;
        for (const CConcreteRaw& r : list) {
            if (r.m_strName == name) return n;
            ++n;
        }
        return -1;
    }
    // A value typed into the current page's cell of that kind (the first one).
    static void TypeInto(CZilvanDoc& doc, CellEdit kind, const std::string& text)
    {
        // The sheet shows the current page, so a case that means another page has to jump to it
        // first.
        for (const CSheetCell& cell : doc.m_sheet.m_listCells) {
            if (cell.m_nEdit == kind) {
                // The value is used without a test for its presence, so the text must be one that
                // the cell accepts.
                doc.StoreCellValue(cell, *ReadCellInput(cell, text).m_value);
                return;
            }
        }
        // Reached when the page has no such cell. Without this failure the case could pass
        // although nothing was edited.
        ADD_FAILURE() << "no such cell";
    }
    static bool HasError(const CZilvanDoc& doc, int nPage, const std::string& text)
    {
        // The whole text has to match, not a part of it.
        const CMessageList& errors = doc.m_pCnt->m_listPage.GetAtIndex(nPage)->m_arrErrors;
        return std::find(errors.begin(), errors.end(), text) != errors.end();
    }
};

TEST_F(CalcAfterEdits, EveryPageAsCalculatedAfresh)
{
    const std::string kNoConcrete = "コンクリート材質が未定義です";
    const std::string kNoOpeningBar = "開口補強筋が未定義です";
    struct Case {
        // edit works on a calculated document and may leave it uncalculated; expect looks at it
        // after the next calculation and shows that the edit really took effect.
        const char* what;
        std::function<void(CZilvanDoc&)> edit;
        std::function<void(const CZilvanDoc&)> expect;  // besides the fresh calculation
    } cases[] = {
        {"the concrete editor's OK gives Fc210 another strength",
         [](CZilvanDoc& doc) {
             // texts[2] is the strength. The higher value must raise m_dQ1 of the first page,
             // which uses Fc210, above 80.
             EditConcrete(doc, IndexOf(doc.m_pCnt->m_listConcrete, "Fc210"), [](auto& texts) { texts[2] = "330"; });
         },
         [](const CZilvanDoc& doc) { EXPECT_GT(doc.m_pCnt->m_listPage.GetHead()->m_dQ1, 80); }},
        {"the concrete editor's OK renames Fc240",
         [](CZilvanDoc& doc) {
             // texts[0] is the name. Page 1 still asks for Fc240, which no record bears any more,
             // so a record kept from before would hide the error.
             EditConcrete(doc, IndexOf(doc.m_pCnt->m_listConcrete, "Fc240"), [](auto& texts) { texts[0] = "Fc240B"; });
         },
         [&](const CZilvanDoc& doc) { EXPECT_TRUE(HasError(doc, 1, kNoConcrete)); }},
        {"the bar shape editor's OK deletes D13",
         [](CZilvanDoc& doc) {
             auto editor = MakeListEditor<CBar>(doc);
             editor->Select(1);
             // Makes sure that entry 1 is the one meant before it is deleted. The pages name no
             // bar themselves, so the expected error depends on D13 being what a new page uses.
             ASSERT_EQ(editor->GetFieldTexts()[0], "D13");
             ASSERT_TRUE(editor->Delete([](const std::string&) { return true; }));
             ASSERT_TRUE(editor->Accept(editor->GetFieldTexts()));
         },
         [&](const CZilvanDoc& doc) { EXPECT_TRUE(HasError(doc, 0, kNoOpeningBar)); }},
        {"a cell edit names a concrete no table holds",
         [](CZilvanDoc& doc) {
             doc.OnJumpPage(2);
             TypeInto(doc, CellEdit::Concrete, "Fc999");
         },
         [&](const CZilvanDoc& doc) { EXPECT_TRUE(HasError(doc, 2, kNoConcrete)); }},
        {"a cell edit names another concrete",
         [](CZilvanDoc& doc) {
             doc.OnJumpPage(0);
             TypeInto(doc, CellEdit::Concrete, "Fc600");
         },
         [](const CZilvanDoc&) {}},
        {"undo of a cell edit, after it was calculated",
         [](CZilvanDoc& doc) {
             doc.OnJumpPage(3);
             TypeInto(doc, CellEdit::Concrete, "Fc999");
             // Calculating here makes the failed search for Fc999 part of the past. If it were
             // kept, page 3 would still show the error after Fc300 is back.
             doc.OnCalcAll();
             ASSERT_TRUE(doc.OnEditUndo());  // the calculation
             ASSERT_TRUE(doc.OnEditUndo());  // the edit
         },
         [&](const CZilvanDoc& doc) { EXPECT_FALSE(HasError(doc, 3, kNoConcrete)); }},
        {"redo of a cell edit",
         [](CZilvanDoc& doc) {
             doc.OnJumpPage(3);
             TypeInto(doc, CellEdit::Concrete, "Fc999");
             ASSERT_TRUE(doc.OnEditUndo());
             ASSERT_TRUE(doc.OnEditRedo());
         },
         [&](const CZilvanDoc& doc) { EXPECT_TRUE(HasError(doc, 3, kNoConcrete)); }},
        {"a cell edit of the mark",
         [](CZilvanDoc& doc) {
             doc.OnJumpPage(3);
             // Page 3 now has the same mark as page 0, and the search must give the first of the
             // two.
             TypeInto(doc, CellEdit::Edit, "W1");
         },
         [](const CZilvanDoc& doc) { EXPECT_EQ(doc.FindPage("W1"), 0); }},
        {"insert",
         [](CZilvanDoc& doc) {
             doc.OnJumpPage(1);
             doc.OnPageInsert();
         },
         [](const CZilvanDoc& doc) { EXPECT_EQ(doc.GetPageCount(), 5); }},
        {"delete",
         [this](CZilvanDoc& doc) {
             // The answer is put in the queue beforehand, for the question that the deletion asks.
             m_host.m_answers.push_back(true);
             doc.OnJumpPage(1);
             ASSERT_TRUE(doc.OnPageDelete());
         },
         [](const CZilvanDoc& doc) { EXPECT_EQ(doc.FindPage("W2"), -1); }},
        {"page copy",
         [](CZilvanDoc& doc) {
             doc.OnJumpPage(1);
             // The copy of page 1 pushes W3 from index 2 to index 3.
             doc.OnPageCopy();
         },
         [](const CZilvanDoc& doc) { EXPECT_EQ(doc.FindPage("W3"), 3); }},
        {"page moves",
         [](CZilvanDoc& doc) {
             // The order goes from W1 W2 W3 W4 to W2 W1 W3 W4, and then to W2 W1 W4 W3, so W1 ends
             // at 1 and W4 at 2.
             ASSERT_TRUE(doc.MovePage(0, +1));
             ASSERT_TRUE(doc.MovePage(3, -1));
         },
         [](const CZilvanDoc& doc) {
             EXPECT_EQ(doc.FindPage("W1"), 1);
             EXPECT_EQ(doc.FindPage("W4"), 2);
         }},
        {"open of another project",
         [this](CZilvanDoc& doc) {
             CZilvanCnt other;
             // The name that no table holds stands in the middle, so the error is expected on page
             // 1.
             for (const char* concrete : {"Fc360", "Fc999", "Fc210"}) {
                 auto pPage = std::make_unique<CZilvan>();
                 pPage->m_strConcrete = concrete;
                 pPage->m_strVertBar = "D16";
                 pPage->m_dQs = 20;
                 other.m_listPage.AddTail(std::move(pPage));
             }
             std::string bytes;
             // The file is made from a separate container, so the document still has its old pages
             // and records when it opens the file.
             ASSERT_TRUE(ProjectFileBytes("", "", "", 0, other, bytes));
             ASSERT_TRUE(WriteFileAtomically(m_docDir / "other.zlv", bytes));
             ASSERT_TRUE(doc.OnOpenDocument(m_docDir / "other.zlv"));
         },
         [&](const CZilvanDoc& doc) { EXPECT_TRUE(HasError(doc, 1, kNoConcrete)); }},
        {"new", [](CZilvanDoc& doc) { doc.OnNewDocument(); },
         [](const CZilvanDoc& doc) { EXPECT_EQ(doc.GetPageCount(), 1); }},
        {"unit switch: the SI table has no Fc210", [](CZilvanDoc& doc) { ASSERT_TRUE(doc.SwitchToSI()); },
         [&](const CZilvanDoc& doc) { EXPECT_TRUE(HasError(doc, 0, kNoConcrete)); }},
        {"unit switch and the conversion that renames the concretes",
         [](CZilvanDoc& doc) {
             ASSERT_TRUE(doc.SwitchToSI());
             // Calculates while the pages still have their old names, so the conversion has to
             // undo an error that was already found.
             doc.OnCalcAll();
             doc.ApplyUnitConversion(9.80665, true);
         },
         [&](const CZilvanDoc& doc) { EXPECT_FALSE(HasError(doc, 0, kNoConcrete)); }},
        {"unit switch there and back",
         [](CZilvanDoc& doc) {
             ASSERT_TRUE(doc.SwitchToSI());
             // This calculation uses the SI tables; nothing it found may serve after the switch
             // back.
             doc.OnCalcAll();
             ASSERT_TRUE(doc.SwitchToGravity());
         },
         [&](const CZilvanDoc& doc) { EXPECT_FALSE(HasError(doc, 0, kNoConcrete)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases run inside one test, so state that belongs to the process has to be reset
        // before each new document.
        ResetProcessGlobals();
        CZilvanDoc& doc = StartCalculated();
        c.edit(doc);
        doc.OnCalcAll();
        ExpectAsCalculatedAfresh(doc, true);
        c.expect(doc);
        // The same for the current page alone.
        if (doc.GetCurrentPage()) {
            // Only the current page is calculated now and the message lines shrink to its own. The
            // other pages must still hold their results from the calculation before.
            doc.OnCalcPage();
            ExpectAsCalculatedAfresh(doc, false);
        }
    }
}

}  // namespace
