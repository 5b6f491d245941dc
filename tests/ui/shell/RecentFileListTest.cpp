// The recent-file list: order, length, and the shortened names of the menu.

#include <gtest/gtest.h>

#include "core/platform/MemoryProfileStore.h"
#include "ui/shell/RecentFileList.h"

namespace {

// After four names the list is d, c, b, a. Adding b again moves it to the front, giving b, d, c,
// a, and e then pushes out a.
TEST(RecentFileList, KeepsFourNewestFirstWithoutDuplicates)
{
    CRecentFileList list;
    for (const char* name : {"/p/a.zlv", "/p/b.zlv", "/p/c.zlv", "/p/d.zlv", "/p/b.zlv", "/p/e.zlv"})
        list.Add(QString::fromLatin1(name));
    EXPECT_EQ(list.GetFiles(), (QStringList{"/p/e.zlv", "/p/b.zlv", "/p/d.zlv", "/p/c.zlv"}));

    CMemoryProfileStore profile;
    list.Write(profile);
    list.Remove(QStringLiteral("/p/d.zlv"));
    list.Write(profile);
    CRecentFileList read;
    read.Read(profile);
    EXPECT_EQ(read.GetFiles(), (QStringList{"/p/e.zlv", "/p/b.zlv", "/p/c.zlv"}));
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1", ""), "/p/e.zlv");
    // The first write filled File4 with c. The shorter second write has to blank it, or c would be
    // read back twice; the default "x" tells an empty entry from an absent one.
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File4", "x"), "");
}

TEST(RecentFileList, MenuNamesAreShortenedToThirtyCharacters)
{
    struct {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/home/k/wall.zlv", "/home/k/wall.zlv"},
        {"/home/user/projects/very/long/wall.zlv", "/.../very/long/wall.zlv"},
        {"/srv/a-very-long-folder-name-indeed/x.zlv", "/.../x.zlv"},
        {"/a/a-file-name-longer-than-thirty-characters.zlv", "a-file-name-longer-than-thirty-characters.zlv"},
    };
    for (const auto& c : cases) {
        QString shown = CRecentFileList::Abbreviate(QString::fromLatin1(c.path));
        EXPECT_EQ(shown.toStdString(), c.shown);
        // A bare file name may exceed the limit, as the last case does with 45 characters. In the
        // second case keeping "/projects" would give 32 characters, so it goes too and 23 remain.
        if (shown.contains(QLatin1Char('/'))) {
            EXPECT_LE(shown.size(), CRecentFileList::kMenuLength);
        }
    }
}

}  // namespace
