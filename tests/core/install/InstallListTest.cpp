// The install list "Program.txt": its folder line, its entries, and the
// reads of 255 bytes a longer line is split into.

#include "core/install/InstallList.h"

#include <gtest/gtest.h>

#include "support/Bytes.h"
#include "support/DocTestSupport.h"

namespace {

// Holds the three fields of a parsed file entry that the tests compare, in the order state, name,
// description, so expected entries can be written as plain braces.
struct CEntry {
    int nState;
    std::string strName;
    std::string strDescription;
};

std::vector<CEntry> Entries(const CInstallList& list)
{
    std::vector<CEntry> entries;
    for (const CInstallFile& file : list.m_files)
        entries.push_back({file.m_nState, file.m_strFileName, file.m_strDescription});
    return entries;
}

// This and PrintTo stand in the namespace of CEntry, where argument-dependent lookup finds them:
// the comparison of the vectors needs the first and GoogleTest's failure text the second.
bool operator==(const CEntry& a, const CEntry& b)
{
    return a.nState == b.nState && a.strName == b.strName && a.strDescription == b.strDescription;
}

void PrintTo(const CEntry& e, std::ostream* os)
{
    *os << "{" << e.nState << ", " << e.strName << ", " << e.strDescription << "}";
}

TEST(InstallList, ReadsTheFolderAndTheEntries)
{
    struct CCase {
        const char* pszWhat;
        std::string text;  // UTF-8, stored as cp932
        std::string strFolder;
        std::vector<CEntry> entries;
    };
    // In the row on states the value is cut to 8 bits, and then anything but 0 and 2 becomes 1:
    // 258 and -254 give 2, while -1 gives 255 and so 1. The double-byte row has "1 " and 252
    // letters, 254 bytes, so 表 with its two bytes no longer fits in 255 and opens the next read.
    // There it is no number, which gives state 0, and x becomes the name.
    const CCase cases[] = {
        {"comments and empty lines anywhere",
         ";comment\n\n  /opt/zilvan  \n;1 skipped.txt\n\n1 a.txt 説明\n",
         "  /opt/zilvan  ",
         {{1, "a.txt", "説明"}}},
        {"CR LF line ends", "/opt/z\r\n0 a\r\n2 b 固定\r\n", "/opt/z", {{0, "a", ""}, {2, "b", "固定"}}},
        {"the first line is the folder even when it looks like an entry",
         "1 a.txt x\n2 b.txt y\n",
         "1 a.txt x",
         {{2, "b.txt", "y"}}},
        {"tabs and runs of blanks separate; further tokens are ignored",
         "f\n 1\t\ta.txt  desc more words\n",
         "f",
         {{1, "a.txt", "desc"}}},
        {"missing name and description are empty", "f\n2\n1 only\n", "f", {{2, "", ""}, {1, "only", ""}}},
        {"lines of blanks after the first are skipped", "f\n   \n\t\n1 a\n", "f", {{1, "a", ""}}},
        {"a last line without a line end", "f\n0 last", "f", {{0, "last", ""}}},
        {"states as atoi reads them, in 8 bits, others listed as 1",
         "f\n+2 a\n-1 b\n256 c\n258 d\n3 e\n2x f\nx g\n-254 h\n99999999999 i\n-99999999999 j\n",
         "f",
         {{2, "a", ""},
          {1, "b", ""},
          {0, "c", ""},
          {2, "d", ""},
          {1, "e", ""},
          {2, "f", ""},
          {0, "g", ""},
          {2, "h", ""},
          {1, "i", ""},
          {0, "j", ""}}},
        {"half-width katakana and folder separators stay as written",
         "ﾌｫﾙﾀﾞ\\ｻﾌﾞ\n1 表\\ｺﾝｸﾘｰﾄ.tbl ｺﾝｸﾘｰﾄ材質\n",
         "ﾌｫﾙﾀﾞ\\ｻﾌﾞ",
         {{1, "表\\ｺﾝｸﾘｰﾄ.tbl", "ｺﾝｸﾘｰﾄ材質"}}},
        // 255 bytes a read: the rest of a long line is a line of its own.
        {"a long folder line gives two reads",
         std::string(255, 'a') + "2 tail\n1 x\n",
         std::string(255, 'a'),
         {{2, "tail", ""}, {1, "x", ""}}},
        {"a line of 255 bytes leaves its line end as an empty read",
         "f\n1 " + std::string(253, 'b') + "\n2 c\n",
         "f",
         {{1, std::string(253, 'b'), ""}, {2, "c", ""}}},
        {"a continuation beginning with ; is a comment",
         "f\n1 " + std::string(253, 'b') + ";2 c\n",
         "f",
         {{1, std::string(253, 'b'), ""}}},
        {"a read never splits a double-byte character",
         "f\n1 " + std::string(252, 'b') + "表 x\n",
         "f",
         {{1, std::string(252, 'b'), ""}, {0, "x", ""}}},
        {"no lines at all", ";only a comment\n", "", {}},
    };
    for (const CCase& c : cases) {
        // The text is converted first because the limit of 255 counts cp932 bytes. The strings
        // that come back are compared as UTF-8.
        const CInstallList list = ParseInstallList(Cp932(c.text));
        EXPECT_EQ(list.m_strFolder, c.strFolder) << c.pszWhat;
        EXPECT_EQ(Entries(list), c.entries) << c.pszWhat;
    }
}

TEST(InstallList, OnlyTheListedEntriesAreListed)
{
    // State 0 gives an entry that is parsed and kept but not listed. This matters to the ticks of
    // an install plan, since these count the listed entries alone.
    const CInstallList list = ParseInstallList("f\n0 a\n1 b\n2 c\n");
    ASSERT_EQ(list.m_files.size(), 3u);
    EXPECT_FALSE(list.m_files[0].IsListed());
    EXPECT_TRUE(list.m_files[1].IsListed());
    EXPECT_TRUE(list.m_files[2].IsListed());
}

// The empty fixture gives the file test the folders of DocTest and a suite name of its own.
class InstallListFile : public DocTest {};

TEST_F(InstallListFile, ReadsARegularFileOnly)
{
    WriteBytes(m_root / "Program.txt", Cp932("/opt/構造\n1 a.txt 説明\n"));
    CInstallList list;
    ASSERT_TRUE(ReadInstallList(m_root / "Program.txt", list));
    EXPECT_EQ(list.m_strFolder, "/opt/構造");
    EXPECT_EQ(Entries(list), (std::vector<CEntry>{{1, "a.txt", "説明"}}));

    for (const std::filesystem::path& bad : {m_root / "missing.txt", m_docDir}) {
        // The folder is filled again before each path, so that the check below proves this very
        // call cleared it and not the one before.
        list.m_strFolder = "left over";
        EXPECT_FALSE(ReadInstallList(bad, list)) << bad;
        EXPECT_TRUE(list.m_strFolder.empty());
        EXPECT_TRUE(list.m_files.empty());
    }
}

}  // namespace
