/*
 * Checks the container that holds the material lists and the pages: finding by name, the stored
 * bytes, and loading them back whole, from an older version or cut short. What a load expects
 * depends on the global g_strFileVersion, so a test sets it before the archive is read. The last
 * test works on a page list alone and follows pages by their addresses.
 */
#include "core/model/ZilvanCnt.h"

#include <gtest/gtest.h>

#include "core/platform/Archive.h"
#include "support/Bytes.h"

namespace {

class Container : public ::testing::Test {
protected:
    // The version is global and outlives a test; left set, it would change how later tests read
    // their archives.
    void TearDown() override { g_strFileVersion.clear(); }

    static void AddConcrete(CZilvanCnt& cnt, const char* name, double fc)
    {
        auto p = std::make_unique<CConcreteRaw>();
        p->m_strName = name;
        p->m_dFc = fc;
        cnt.m_listConcrete.AddTail(std::move(p));
    }
};

TEST_F(Container, LookupsAreExactAndFirstMatchWins)
{
    CZilvanCnt cnt;
    EXPECT_EQ(cnt.FindConcrete("Fc210"), nullptr);
    AddConcrete(cnt, "Fc210", 210);
    AddConcrete(cnt, "Fc210", 999);
    // A second record of the same name is kept in the list but not found: 210, not 999.
    EXPECT_EQ(cnt.FindConcrete("Fc210")->m_dFc, 210);
    // Case, a space at either end, full-width letters and a mere prefix each make a miss.
    for (const char* miss : {"fc210", "Fc210 ", " Fc210", "Ｆｃ210", "Fc21"})
        EXPECT_EQ(cnt.FindConcrete(miss), nullptr) << miss;

    cnt.m_listBar.AddTail(std::make_unique<CBar>("D13", 0, 14, 12.7, 1.27, 4.0));
    cnt.m_listBar.AddTail(std::make_unique<CBar>("D13", 0, 15, 13.0, 1.3, 4.1));
    EXPECT_EQ(cnt.FindBarShape("D13")->m_nOuterDia, 14);
    EXPECT_EQ(cnt.FindBarMaterial("SD295"), nullptr);
}

TEST_F(Container, StoresFormulaAndCountedPages)
{
    CZilvanCnt cnt;
    cnt.m_nRateFormula = 1;
    CArchive ar;
    cnt.Serialize(ar);
    EXPECT_EQ(ar.Bytes(), Le16(1) + Le16(0));

    cnt.m_listPage.AddTail(std::make_unique<CZilvan>());
    cnt.m_listPage.AddTail(std::make_unique<CZilvan>());
    CArchive ar2;
    cnt.Serialize(ar2);
    // Formula word, page count, then the first page's class: the new-class tag 0xFFFF, a schema of
    // 0 and the name with its length.
    std::string head = Le16(1) + Le16(2) + Le16(0xFFFF) + Le16(0) + Le16(7) + "CZilvan";
    EXPECT_EQ(ar2.Bytes().substr(0, head.size()), head);
    // Both pages are defaults and equally long. Without the head and the second page's 2-byte tag,
    // half of the rest is one body.
    std::size_t body = (ar2.Bytes().size() - head.size() - 2) / 2;
    // 0x8001 in little-endian order: the second page refers back to class 1 instead of naming it
    // again.
    EXPECT_EQ(ar2.Bytes().substr(head.size() + body, 2), Bytes({0x01, 0x80}));
}

TEST_F(Container, LoadReplacesPagesAndFollowsTheVersion)
{
    CZilvanCnt src;
    src.m_nRateFormula = 0;
    src.m_listPage.AddTail(std::make_unique<CZilvan>());
    src.m_listPage.GetTail()->m_strMark = "W9";
    g_strFileVersion = "1.03";
    CArchive ar;
    src.Serialize(ar);

    CZilvanCnt dst;
    AddConcrete(dst, "Fc210", 210);
    dst.m_listPage.AddTail(std::make_unique<CZilvan>());
    dst.m_listPage.AddTail(std::make_unique<CZilvan>());
    dst.m_nRateFormula = 1;
    CArchive in(ar.Bytes(), ZilvanClasses());
    dst.Serialize(in);
    EXPECT_EQ(dst.m_nRateFormula, 0);
    ASSERT_EQ(dst.m_listPage.GetCount(), 1u);
    EXPECT_EQ(dst.m_listPage.GetHead()->m_strMark, "W9");
    // A load replaces the two pages dst had but leaves its materials alone.
    EXPECT_EQ(dst.m_listConcrete.GetCount(), 1u);

    // Before 1.03 there is no formula word and the formula is 1.
    g_strFileVersion = "1.02";
    // Cuts off the formula word. dst holds 0 from the load above, so the 1 below must be set by
    // this load.
    std::string old = ar.Bytes().substr(2);
    CArchive in2(old, ZilvanClasses());
    dst.Serialize(in2);
    EXPECT_EQ(dst.m_nRateFormula, 1);
    EXPECT_EQ(dst.m_listPage.GetCount(), 1u);
}

TEST_F(Container, ReadErrorKeepsThePagesReadSoFar)
{
    CZilvanCnt src;
    for (int i = 0; i < 3; ++i) src.m_listPage.AddTail(std::make_unique<CZilvan>());
    g_strFileVersion = "1.03";
    CArchive ar;
    src.Serialize(ar);
    std::string cut = ar.Bytes().substr(0, ar.Bytes().size() - 10);
    CZilvanCnt dst;
    CArchive in(cut, ZilvanClasses());
    EXPECT_THROW(dst.Serialize(in), CArchiveException);
    // The 10 missing bytes all belong to the third page, which is not added; the two before it
    // stay.
    EXPECT_EQ(dst.m_listPage.GetCount(), 2u);
}

// Pages keep their addresses while the list around them changes.
TEST(PageList, IndexInsertDetachAndSwap)
{
    CPageList list;
    EXPECT_EQ(list.GetHead(), nullptr);
    auto add = [&list](std::size_t nIndex, const char* mark) {
        auto p = std::make_unique<CZilvan>();
        p->m_strMark = mark;
        // Taken before the move, as p is empty afterwards while the page itself stays where it is.
        CZilvan* pPage = p.get();
        list.InsertAt(nIndex, std::move(p));
        return pPage;
    };
    add(0, "A");
    CZilvan* c = add(1, "C");
    CZilvan* b = add(1, "B");
    // The list grows as A, AC, ABC, ZABC.
    CZilvan* z = add(0, "Z");
    auto order = [&list] {
        std::string s;
        for (const CZilvan& p : list) s += p.m_strMark;
        return s;
    };
    EXPECT_EQ(order(), "ZABC");
    EXPECT_EQ(list.GetAtIndex(2), b);
    EXPECT_EQ(list.GetAtIndex(4), nullptr);
    EXPECT_EQ(list.GetAtIndex(-1), nullptr);
    list.Swap(0, 3);
    EXPECT_EQ(order(), "CABZ");
    // Leaves CBZ; the page marked A is destroyed at the end of this statement.
    EXPECT_EQ(list.Detach(1).get()->m_strMark, "A");
    EXPECT_EQ(list.GetHead(), c);
    EXPECT_EQ(list.GetTail(), z);
    EXPECT_EQ(list.GetCount(), 3u);
    std::unique_ptr<CZilvan> p = list.Detach(1);
    EXPECT_EQ(p.get(), b);
    CPageList other;
    other.AddTail(std::move(p));
    // Moves B behind CZ and leaves the other list empty.
    list.Append(std::move(other));
    EXPECT_EQ(order(), "CZB");
    EXPECT_TRUE(other.IsEmpty());
}

}  // namespace
