// The file layer: reads that never wait on a pipe, saves that replace only
// regular files, the leftovers of interrupted saves, writes of several files
// that land all or none, and the faults tests switch on.

#include "core/platform/FileLayer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>

#include "support/FileBytes.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

// Fixture for the file layer: gtest builds a new one for each test, and the helpers work on the
// folder it holds. Several checks compare the complete set of names in that folder, so a temporary
// file left behind shows up as well as a wrong target.
class FileLayer : public ::testing::Test {
protected:
    // The names in the folder.
    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir)) names.insert(entry.path().filename().string());
        return names;
    }
    fs::path Fifo(const std::string& name) const
    {
        fs::path p = m_dir / name;
        // mkfifo opens nothing, so no reader or writer is attached to the pipe; an open that waits
        // for the other end would hang the test.
        EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
        return p;
    }

    // Must stay declared before m_dir, whose initialiser asks it for the path; members are
    // initialised in the order of declaration.
    CTestFolder m_folder;
    const fs::path m_dir = m_folder.Path();
};

TEST_F(FileLayer, ReadingRefusesWhatIsNoRegularFileWithoutWaiting)
{
    // Nobody writes into the pipe: a blocking open would wait forever.
    const fs::path paths[] = {Fifo("pipe"), m_dir, "/dev/null", m_dir / "missing"};
    // Goes with paths by index. The first three exist but are no regular files, which the layer
    // reports as EINVAL; the missing one gives ENOENT.
    const int errnos[] = {EINVAL, EINVAL, EINVAL, ENOENT};
    for (std::size_t i = 0; i < std::size(paths); ++i) {
        SCOPED_TRACE(paths[i]);
        const CInputFile file = OpenFileForReading(paths[i]);
        EXPECT_FALSE(file);
        EXPECT_EQ(file.m_result.m_nErrno, errnos[i]);
        std::string bytes;
        EXPECT_FALSE(ReadFileBytes(paths[i], bytes));
    }
    WriteBytes(m_dir / "file", "abc");
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(m_dir / "file", bytes));
    EXPECT_EQ(bytes, "abc");
}

TEST_F(FileLayer, SaveReplacesOnlyARegularFileOrTheFileALinkLeadsTo)
{
    WriteBytes(m_dir / "regular", "old");
    WriteBytes(m_dir / "target", "old");
    fs::create_symlink(m_dir / "target", m_dir / "link");
    fs::create_symlink(m_dir / "nowhere", m_dir / "dangling");
    fs::create_symlink("/dev/null", m_dir / "device");
    Fifo("pipe");
    fs::create_directory(m_dir / "folder");

    struct Case {
        const char* name;
        bool bReplaced;
    } cases[] = {
        {"regular", true}, {"new", true},   {"link", true},    {"dangling", false},
        {"device", false}, {"pipe", false}, {"folder", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = m_dir / c.name;
        // symlink_status looks at the link itself. For "dangling", status would follow the link
        // and find nothing, so it could not show that the link is still there.
        const fs::file_status before = fs::symlink_status(path);
        const CFileResult result = WriteFileAtomically(path, "new");
        EXPECT_EQ(static_cast<bool>(result), c.bReplaced);
        if (!c.bReplaced) {
            EXPECT_EQ(result.m_nErrno, EINVAL);
            EXPECT_TRUE(result.m_bNotOpened);
            EXPECT_EQ(fs::symlink_status(path).type(), before.type()) << "the node stays what it was";
        }
    }
    EXPECT_EQ(ReadBytes(m_dir / "regular"), "new");
    // The save goes through the link: the link remains and the file it leads to gets the new
    // bytes.
    EXPECT_TRUE(fs::is_symlink(m_dir / "link"));
    EXPECT_EQ(ReadBytes(m_dir / "target"), "new");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_FALSE(fs::exists(m_dir / "nowhere"));
    for (const std::string& name : Entries()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

TEST_F(FileLayer, SuccessfulSaveRemovesWhatInterruptedSavesOfItsTargetLeft)
{
    WriteBytes(m_dir / "p.zlv", "old");
    // A leftover is the target's name, ".tmp-" and six characters. "short" has five and q.zlv is
    // another target, so both of these must stay.
    for (const char* name : {"p.zlv.tmp-a1B2c3", "p.zlv.tmp-zzzzzz", "p.zlv.tmp-short", "q.zlv.tmp-a1B2c3"})
        WriteBytes(m_dir / name, "half");
    // Its ending has six characters too, but a directory is not removed.
    fs::create_directory(m_dir / "p.zlv.tmp-folder");

    // A failed save leaves them for the next one.
    {
        // The fault ends with this block, so the save after it can succeed and clean up.
        const CFileFaultScope faults(CFileFaults::OnRename());
        EXPECT_FALSE(WriteFileAtomically(m_dir / "p.zlv", "new"));
        EXPECT_TRUE(fs::exists(m_dir / "p.zlv.tmp-a1B2c3"));
    }

    ASSERT_TRUE(WriteFileAtomically(m_dir / "p.zlv", "new"));
    EXPECT_EQ(Entries(), (std::set<std::string>{"p.zlv", "p.zlv.tmp-short", "p.zlv.tmp-folder", "q.zlv.tmp-a1B2c3"}));
}

TEST_F(FileLayer, FaultsFailTheWriteAndLeaveThePreviousFile)
{
    const std::string bytes(1000, 'n');
    struct Case {
        const char* what;
        CFileFaults faults;
        int nErrno;
    } cases[] = {
        {"after 0 bytes", CFileFaults::AfterBytes(0), ENOSPC},
        {"after 999 bytes", CFileFaults::AfterBytes(999), ENOSPC},
        {"on flush", CFileFaults::OnFlush(), EIO},
        {"on rename", CFileFaults::OnRename(), EIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(m_dir / "f", "old");
        // Opened after "old" is written and kept open over both writes below, so the fault has to
        // strike each of them.
        const CFileFaultScope faults(c.faults);
        const CFileResult result = WriteFileAtomically(m_dir / "f", bytes);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.m_nErrno, c.nErrno);
        // False here, unlike for a refused target: the failure came after a file had been opened
        // for writing.
        EXPECT_FALSE(result.m_bNotOpened);
        EXPECT_EQ(ReadBytes(m_dir / "f"), "old");
        EXPECT_EQ(Entries(), std::set<std::string>{"f"});
        // The same for a file written below a folder, links refused.
        const CFileResult below = WriteFileBelow(m_dir, "f", bytes, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_FALSE(below);
        EXPECT_EQ(below.m_nErrno, c.nErrno);
        EXPECT_EQ(ReadBytes(m_dir / "f"), "old");
        EXPECT_EQ(Entries(), std::set<std::string>{"f"});
    }
    // The limit itself is still allowed: 1000 bytes pass where AfterBytes(999) fails for want of
    // one byte.
    const CFileFaultScope faults(CFileFaults::AfterBytes(1000));
    EXPECT_TRUE(WriteFileAtomically(m_dir / "f", bytes));
    EXPECT_EQ(ReadBytes(m_dir / "f"), bytes);
}

// A file written by a writer of its own, as the joined PDF is: in place
// when all of it was written, otherwise the previous file as it was.
TEST_F(FileLayer, FileOfAWriterReplacesTheTargetOnlyWhenAllWasWritten)
{
    auto writeAll = [](int fd) { return ::write(fd, "new", 3) == 3; };
    // errno is set before the write, which returns 2; the comparison with 3 gives false, and
    // ENOSPC is left as the cause.
    auto writeHalf = [](int fd) {
        errno = ENOSPC;
        return ::write(fd, "ne", 2) == 3;
    };
    // Fails with errno at 0. The result must carry EIO instead, since 0 in m_nErrno stands for
    // success.
    auto failQuietly = [](int) {
        errno = 0;
        return false;
    };
    struct Case {
        const char* what;
        FileWriter write;
        CFileFaults faults;
        int nErrno;  // 0: written
    } cases[] = {
        {"written", writeAll, {}, 0},
        {"disk full", writeHalf, {}, ENOSPC},
        {"failed without a cause", failQuietly, {}, EIO},
        {"on flush", writeAll, CFileFaults::OnFlush(), EIO},
        {"on rename", writeAll, CFileFaults::OnRename(), EIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(m_dir / "f", "old");
        const CFileFaultScope faults(c.faults);
        const CFileResult result = WriteFileAtomically(m_dir / "f", c.write);
        EXPECT_EQ(result.m_nErrno, c.nErrno);
        // nErrno also tells which content to expect: 0 means the new bytes, anything else the old
        // file.
        EXPECT_EQ(ReadBytes(m_dir / "f"), c.nErrno ? "old" : "new");
        EXPECT_EQ(Entries(), std::set<std::string>{"f"});
    }
}

TEST_F(FileLayer, FaultsLastAsLongAsTheirScope)
{
    {
        const CFileFaultScope outer(CFileFaults::OnFlush());
        {
            // While it lives, the inner scope's faults stand in for the outer ones; its end puts
            // those back.
            const CFileFaultScope inner(CFileFaults::OnRename());
            EXPECT_EQ(WriteFileAtomically(m_dir / "f", "x").m_nErrno, EIO);
            // f did not exist before, so a failed first save must leave neither it nor a temporary
            // file.
            EXPECT_TRUE(Entries().empty());
        }
        EXPECT_FALSE(WriteFileAtomically(m_dir / "f", "x")) << "the outer faults are back";
    }
    EXPECT_TRUE(WriteFileAtomically(m_dir / "f", "x")) << "no faults after the scopes";
    EXPECT_EQ(ReadBytes(m_dir / "f"), "x");
}

TEST_F(FileLayer, AFileNotOpenedCarriesTheMessageOfItsCause)
{
    const fs::path missing = m_dir / "missing.zlv";
    const CInputFile file = OpenFileForReading(missing);
    EXPECT_EQ(file.m_result.m_path, missing);
    // ENOENT has a message of its own, which names the path, so the text passed in is not used.
    EXPECT_EQ(file.m_result.Message("general"), missing.string() + " が見つかりませんでした。");
    // The folder is missing, so no file could be opened in it; the message still names the
    // requested file, not the folder.
    const CFileResult inMissingFolder = WriteFileAtomically(m_dir / "none" / "a.zlv", "x");
    EXPECT_TRUE(inMissingFolder.m_bNotOpened);
    EXPECT_EQ(inMissingFolder.Message("general"), (m_dir / "none" / "a.zlv").string() + " が見つかりませんでした。");
    // A cause with no message of its own gives the caller's.
    EXPECT_EQ(OpenFileForReading(m_dir).m_result.Message("general"), "general");
    const CFileFaultScope faults(CFileFaults::OnRename());
    EXPECT_EQ(WriteFileAtomically(m_dir / "f", "x").Message("general"), "general");
}

TEST_F(FileLayer, SeveralFilesAreWrittenAllOrNone)
{
    WriteBytes(m_dir / "a", "old a");
    WriteBytes(m_dir / "b", "old b");
    // A folder as the last target is refused, so a and b, listed before it, must keep their old
    // bytes.
    fs::create_directory(m_dir / "c");
    const CFileResult result =
        WriteFilesAtomically({{m_dir / "a", "new a"}, {m_dir / "b", "new b"}, {m_dir / "c", "c"}});
    EXPECT_FALSE(result);
    EXPECT_EQ(result.m_path, m_dir / "c");
    EXPECT_EQ(ReadBytes(m_dir / "a"), "old a");
    EXPECT_EQ(ReadBytes(m_dir / "b"), "old b");
    EXPECT_EQ(Entries(), (std::set<std::string>{"a", "b", "c"}));

    {
        // Here the targets themselves are fine and the failure comes at the rename; a must still
        // be old and no temporary file left.
        const CFileFaultScope faults(CFileFaults::OnRename());
        EXPECT_FALSE(WriteFilesAtomically({{m_dir / "a", "new a"}, {m_dir / "b", "new b"}}));
        EXPECT_EQ(ReadBytes(m_dir / "a"), "old a");
        EXPECT_EQ(Entries(), (std::set<std::string>{"a", "b", "c"}));
    }

    ASSERT_TRUE(WriteFilesAtomically({{m_dir / "a", "new a"}, {m_dir / "b", "new b"}}));
    EXPECT_EQ(ReadBytes(m_dir / "a"), "new a");
    EXPECT_EQ(ReadBytes(m_dir / "b"), "new b");
}

}  // namespace
