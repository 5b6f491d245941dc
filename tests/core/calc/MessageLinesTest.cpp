// Message lines by the tens of thousands: past the size of one block of
// lines and one block of texts, with a text longer than a block, each line
// reads back as it was put in, and so does a copy taken on the way.

#include "core/calc/MessageLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/Zilvan.h"

namespace {

TEST(MessageLines, ManyLinesAndLongTextsReadBackAsTheyWerePutIn)
{
    CZilvan page;
    page.m_arrWarnings.push_back(CSharedString("柱Pwが0.2%未満です"));
    std::vector<std::string> expected;
    CMessageLines lines;
    CMessageLines copy;
    std::vector<std::string> expectedCopy;
    for (int i = 0; i < 30000; ++i) {
        if (i % 7 == 0) {
            // Texts of every length up to past a block's size.
            const std::string text = std::to_string(i) + std::string(static_cast<std::size_t>(i * 37 % 300), 'x') +
                                     (i == 14000 ? std::string(70000, 'L') : std::string());
            lines.push_back(text);
            expected.push_back(text);
        } else {
            page.m_strMark = "W" + std::to_string(i);
            lines.AppendPage(page);
            expected.push_back("[W" + std::to_string(i) + "]");
            expected.push_back("  W:柱Pwが0.2%未満です");
        }
        if (i == 20000) {
            copy = lines;
            expectedCopy = expected;
        }
    }
    copy.push_back("after the copy");
    expectedCopy.push_back("after the copy");
    EXPECT_TRUE(lines == expected);
    EXPECT_TRUE(copy == expectedCopy);
    EXPECT_EQ(lines.WidestLineBytes(), 5 + 14000 * 37 % 300 + 70000u);
}

}  // namespace
