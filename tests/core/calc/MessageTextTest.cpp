// The message lines built from the pages' errors and warnings.

#include <gtest/gtest.h>

#include <memory>

#include "calc/MessageText.h"

namespace {

using Strings = std::vector<std::string>;

std::unique_ptr<CZilvan> Page(const char* mark, Strings errors, Strings warnings)
{
    auto p = std::make_unique<CZilvan>();
    p->m_strMark = mark;
    p->m_arrErrors = std::move(errors);
    p->m_arrWarnings = std::move(warnings);
    return p;
}

TEST(MessageTextTest, PageLinesAndResult)
{
    const struct { const char* what; Strings errors, warnings; int nResult; Strings lines; } cases[] = {
        {"error and warning", {"壁寸法が異常です"}, {"壁厚が12cm未満です"}, 1,
         {"[W1]", "  E:壁寸法が異常です", "  W:壁厚が12cm未満です"}},
        {"two errors, no warning", {"a", "b"}, {}, 1, {"[W1]", "  E:a", "  E:b"}},
        {"warnings only", {}, {"x", "y"}, 1, {"[W1]", "  W:x", "  W:y"}},
        {"no message", {}, {}, 0, {}},
    };
    for (const auto& c : cases) {
        const auto page = Page("W1", c.errors, c.warnings);
        Strings lines = {"kept"};
        EXPECT_EQ(AppendPageMessages(*page, lines), c.nResult) << c.what;
        Strings expected = {"kept"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(lines, expected) << c.what;
    }
}

TEST(MessageTextTest, ProjectLinesInPageOrderReplaceTheOldOnes)
{
    CPageList pages;
    pages.AddTail(Page("W2", {}, {"w"}));
    pages.AddTail(Page("W1", {}, {}));
    pages.AddTail(Page("W1", {"e"}, {}));
    Strings lines = {"old"};
    BuildMessageText(pages, lines);
    EXPECT_EQ(lines, (Strings{"[W2]", "  W:w", "[W1]", "  E:e"}));

    CPageList quiet;
    quiet.AddTail(Page("W1", {}, {}));
    BuildMessageText(quiet, lines);
    EXPECT_EQ(lines, Strings{});
}

}  // namespace
