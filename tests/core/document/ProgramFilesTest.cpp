// The files beside the program: the program folder, or the user's own
// folder when the program folder may not be written.

#include "core/document/ProgramFiles.h"

#include "support/DocTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Checks which folder CProgramFiles picks for reading and for writing a file, given a program
// folder and an optional user folder. The first tests compare paths alone; the last saves a
// document and lets a second one find its unit system. The user folder's path does not exist until
// a test or a write makes it.
class ProgramFiles : public DocTest {
protected:
    fs::path UserDir() const { return m_root / "user"; }
    // A program folder nobody may write: it cannot even be made.
    fs::path LockedProgDir()
    {
        // A plain file takes the place of the parent folder, so making prog below it fails
        // whatever rights the user has.
        WriteBytes(m_root / "plain-file", "x");
        return m_root / "plain-file" / "prog";
    }
};

TEST_F(ProgramFiles, WithoutAUserFolderEverythingIsTheProgramFolders)
{
    CProgramFiles files(LockedProgDir());
    EXPECT_EQ(files.ForReading("Zilvan.def"), LockedProgDir() / "Zilvan.def");
    EXPECT_EQ(files.ForWriting("Zilvan.def"), LockedProgDir() / "Zilvan.def");
}

TEST_F(ProgramFiles, WritableProgramFolderIsUsedUntilTheUserHasACopy)
{
    CProgramFiles files(m_progDir, UserDir());
    EXPECT_EQ(files.ForWriting("ConcRaw.tbl"), m_progDir / "ConcRaw.tbl");
    EXPECT_EQ(files.ForReading("ConcRaw.tbl"), m_progDir / "ConcRaw.tbl");
    // Asking for paths must not make a user folder that is not needed.
    EXPECT_FALSE(fs::exists(UserDir()));

    fs::create_directories(UserDir());
    WriteBytes(UserDir() / "ConcRaw.tbl", std::string(2, '\0'));
    EXPECT_EQ(files.ForReading("ConcRaw.tbl"), UserDir() / "ConcRaw.tbl");
    EXPECT_EQ(files.ForWriting("ConcRaw.tbl"), UserDir() / "ConcRaw.tbl");
    // Other files stay the program folder's.
    EXPECT_EQ(files.ForReading("BarRaw.tbl"), m_progDir / "BarRaw.tbl");
}

TEST_F(ProgramFiles, LockedProgramFolderSendsWritesToTheUserFolder)
{
    CProgramFiles files(LockedProgDir(), UserDir());
    EXPECT_EQ(files.ForReading("Zilvan.def"), LockedProgDir() / "Zilvan.def");
    EXPECT_EQ(files.ForWriting("Zilvan.def"), UserDir() / "Zilvan.def");
    EXPECT_TRUE(fs::is_directory(UserDir()));
}

TEST_F(ProgramFiles, UnitSystemOfTheLastSaveSurvivesALockedProgramFolder)
{
    {
        CZilvanDoc doc(CProgramFiles(LockedProgDir(), UserDir()));
        doc.SetHost(&m_host);
        doc.OnNewDocument();
        ASSERT_TRUE(doc.SwitchToSI());
        ASSERT_TRUE(doc.OnSaveDocument(m_docDir / "si.zlv"));
    }
    EXPECT_TRUE(fs::exists(UserDir() / "Zilvan.def"));
    // Put back to gravity units, so the 1 below can only come from what the second document reads
    // when it is constructed.
    g_bSIUnit = 0;
    CZilvanDoc again(CProgramFiles(LockedProgDir(), UserDir()));
    EXPECT_EQ(g_bSIUnit, 1);
}

}  // namespace
