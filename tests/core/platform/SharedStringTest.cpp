// The shared texts: one of each text however many hold it, equal texts by
// their ids, a text gone with its last holder and its id taken again.

#include "core/platform/SharedString.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(SharedString, EqualTextsShareOneIdTheEmptyTextHasNone)
{
    const CSharedString a("壁筋"), b(std::string("壁筋")), c("柱帯筋"), none;
    EXPECT_EQ(a.Id(), b.Id());
    EXPECT_NE(a.Id(), c.Id());
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == c);
    EXPECT_EQ(a, "壁筋");
    EXPECT_EQ(a, std::string("壁筋"));
    EXPECT_EQ(a.size(), std::string("壁筋").size());
    EXPECT_EQ(none.Id(), 0u);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(CSharedString("").Id(), 0u);
    EXPECT_EQ(none.str(), "");
}

TEST(SharedString, TextGoesWithItsLastHolder)
{
    const std::size_t nHeld = CSharedString::HeldCount();
    std::uint32_t nId = 0;
    {
        CSharedString first("ただ一度の文字列");
        nId = first.Id();
        EXPECT_EQ(CSharedString::HeldCount(), nHeld + 1);
        {
            const CSharedString copy = first;
            first.clear();
            EXPECT_TRUE(first.empty());
            EXPECT_EQ(copy.Id(), nId);
            EXPECT_EQ(CSharedString::HeldCount(), nHeld + 1) << "the copy still holds it";
        }
        EXPECT_EQ(CSharedString::HeldCount(), nHeld);
    }
    // A new text takes the id let go.
    const CSharedString next("次の文字列");
    EXPECT_EQ(next.Id(), nId);
    EXPECT_EQ(next, "次の文字列");
}

TEST(SharedString, CopiesMovesAndAssignmentsKeepTheCounts)
{
    const std::size_t nHeld = CSharedString::HeldCount();
    {
        CSharedString a("A1"), b("B1");
        CSharedString moved = std::move(a);
        EXPECT_TRUE(a.empty());
        EXPECT_EQ(moved, "A1");
        b = moved;  // B1 has no holder left
        EXPECT_EQ(b.Id(), moved.Id());
        EXPECT_EQ(CSharedString::HeldCount(), nHeld + 1);
        const CSharedString& same = b;
        b = same;  // to itself
        EXPECT_EQ(b, "A1");
        b = b.str();  // from its own text
        EXPECT_EQ(b, "A1");
        b = "C1";
        moved = std::move(b);  // the two trade
        EXPECT_EQ(moved, "C1");
        EXPECT_EQ(b, "A1");
        EXPECT_EQ(CSharedString::HeldCount(), nHeld + 2);
    }
    EXPECT_EQ(CSharedString::HeldCount(), nHeld);
}

TEST(SharedString, HoldersThatKeepIdsCountAsHolders)
{
    const std::size_t nHeld = CSharedString::HeldCount();
    const std::uint32_t nId = CSharedString::Intern("id kept by hand");
    CSharedString::AddRef(nId);
    EXPECT_EQ(CSharedString::Text(nId), "id kept by hand");
    CSharedString::Release(nId);
    EXPECT_EQ(CSharedString::HeldCount(), nHeld + 1);
    CSharedString::Release(nId);
    EXPECT_EQ(CSharedString::HeldCount(), nHeld);
    EXPECT_EQ(CSharedString::Intern(""), 0u);
}

}  // namespace
