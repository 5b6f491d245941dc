// The message lines built from the pages' errors and warnings, and how they
// keep their texts.

#include <gtest/gtest.h>

#include <memory>

#include "core/calc/MessageText.h"

namespace {

using Strings = std::vector<std::string>;

// Checks the lines formed from a page's errors and warnings, and how long their texts stay held.
// Page() builds a page from a mark and two lists; AppendPageMessages adds one page's lines behind
// those already there, while BuildMessageText starts afresh for a whole page list. The last test
// follows a copy of the lines, and the count of held texts, past the end of the page they came
// from.
std::unique_ptr<CZilvan> Page(const char* mark, const Strings& errors, const Strings& warnings)
{
    auto p = std::make_unique<CZilvan>();
    p->m_strMark = mark;
    for (const std::string& text : errors) p->m_arrErrors.push_back(text);
    for (const std::string& text : warnings) p->m_arrWarnings.push_back(text);
    return p;
}

TEST(MessageTextTest, PageLinesAndResult)
{
    const struct {
        const char* what;
        Strings errors, warnings;
        int nResult;
        Strings lines;
    } cases[] = {
        {"error and warning",
         {"壁寸法が異常です"},
         {"壁厚が12cm未満です"},
         1,
         {"[W1]", "  E:壁寸法が異常です", "  W:壁厚が12cm未満です"}},
        {"two errors, no warning", {"a", "b"}, {}, 1, {"[W1]", "  E:a", "  E:b"}},
        {"warnings only", {}, {"x", "y"}, 1, {"[W1]", "  W:x", "  W:y"}},
        {"an empty message", {""}, {}, 1, {"[W1]", "  E:"}},
        {"no message", {}, {}, 0, {}},
    };
    for (const auto& c : cases) {
        const auto page = Page("W1", c.errors, c.warnings);
        CMessageLines lines = {"kept"};
        EXPECT_EQ(AppendPageMessages(*page, lines), c.nResult) << c.what;
        // "kept" stands first because the call must add behind what is there. The row without
        // messages must leave it alone, without even a "[W1]" line, and return 0.
        Strings expected = {"kept"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(lines, expected) << c.what;
    }
}

TEST(MessageTextTest, ProjectLinesInPageOrderReplaceTheOldOnes)
{
    CPageList pages;
    pages.AddTail(Page("W2", {}, {"w"}));
    // No messages here, and the same mark as the next page: the single "[W1]" expected below
    // belongs to the page with the error.
    pages.AddTail(Page("W1", {}, {}));
    pages.AddTail(Page("W1", {"e"}, {}));
    CMessageLines lines = {"old"};
    BuildMessageText(pages, lines);
    EXPECT_EQ(lines, (Strings{"[W2]", "  W:w", "[W1]", "  E:e"}));

    CPageList quiet;
    quiet.AddTail(Page("W1", {}, {}));
    BuildMessageText(quiet, lines);
    EXPECT_EQ(lines, Strings{});
}

// A copy is what the lines were when it was taken, whatever happens to the
// lines or the pages afterwards; the texts live as long as a copy holds them.
TEST(MessageTextTest, ACopyKeepsTheLinesItTook)
{
    const std::string kOwnText = "ただ一つの注意";
    // Called before the count is taken, so that names it makes and keeps cannot show up as a
    // difference at the end.
    DefaultNames();  // held for the program run
    const std::size_t nHeld = CSharedString::HeldCount();
    CMessageLines lines;
    {
        auto page = Page("W1", {kOwnText}, {"w"});
        lines.AppendPage(*page);
        const CMessageLines copy = lines;
        lines.push_back("[later]");
        page->m_strMark = "W9";
        page->m_arrErrors.clear();
        EXPECT_EQ(copy, (Strings{"[W1]", "  E:" + kOwnText, "  W:w"}));
        EXPECT_EQ(lines, (Strings{"[W1]", "  E:" + kOwnText, "  W:w", "[later]"}));
    }
    EXPECT_EQ(lines.at(1), "  E:" + kOwnText) << "the page is gone, its text is held by the lines";
    EXPECT_THROW(lines.at(4), std::out_of_range);
    lines.clear();
    EXPECT_EQ(CSharedString::HeldCount(), nHeld) << "the last holder let the texts go";
}

}  // namespace
