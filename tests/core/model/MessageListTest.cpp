// A page's list of messages, inline while short and on the heap when longer:
// copies, moves and changes keep every text, and a list cannot grow past
// what it can count.

#include "core/model/MessageList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> Texts(std::size_t n)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < n; ++i)
        texts.push_back(i % 3 == 0 ? "壁筋比が不足しています" : "m" + std::to_string(i));
    return texts;
}

CMessageList ListOf(const std::vector<std::string>& texts)
{
    CMessageList list;
    for (const std::string& text : texts) list.push_back(CSharedString(text));
    return list;
}

TEST(MessageList, CopiesMovesAndChangesKeepTheTexts)
{
    // Empty, inline, just past inline, and long.
    for (std::size_t n : {0u, 1u, 2u, 3u, 100u, 20000u}) {
        SCOPED_TRACE(n);
        const std::vector<std::string> texts = Texts(n);
        CMessageList list = ListOf(texts);
        EXPECT_TRUE(list == texts);

        CMessageList copy = list;
        CMessageList moved = std::move(copy);
        EXPECT_TRUE(moved == texts);
        EXPECT_TRUE(copy.empty());
        CMessageList assigned = ListOf(Texts(5));
        assigned = moved;
        EXPECT_TRUE(assigned == moved);
        assigned = std::move(moved);
        EXPECT_TRUE(assigned == texts);

        // The first half kept, the rest replaced by other texts.
        const std::size_t nKeep = n / 2;
        const CMessageList others = ListOf(Texts(n + 1));
        std::vector<std::uint32_t> ids;
        for (std::size_t i = 0; i < others.size(); ++i) ids.push_back(others.IdAt(i));
        list.Replace(nKeep, ids.data(), ids.size());
        std::vector<std::string> expected(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(nKeep));
        for (const std::string& text : Texts(n + 1)) expected.push_back(text);
        EXPECT_TRUE(list == expected);
        list.Truncate(nKeep);
        EXPECT_EQ(list.size(), nKeep);
        EXPECT_TRUE(assigned == texts) << "a copy is its own";
    }
}

TEST(MessageList, GrowingPastItsCountFailsAndKeepsTheList)
{
    CMessageList list;
    const CSharedString text("柱Pwが0.2%未満です");
    std::size_t n = 0;
    auto fill = [&] {
        for (;; ++n) list.push_back(text);
    };
    EXPECT_THROW(fill(), std::length_error);
    EXPECT_EQ(list.size(), n);
    EXPECT_GE(n, 30000u) << "far more than a page has";
    EXPECT_EQ(list.back(), text.str());
    list.clear();
    EXPECT_TRUE(list.empty());
}

}  // namespace
