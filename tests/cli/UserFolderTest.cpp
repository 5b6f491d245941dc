// zilvan-cli keeps the tables and the default file where the desktop
// program does: in the user's own folder when the program directory may not
// be written, unless --data-dir names the one folder to use.

#include <filesystem>
#include <string>

#include "support/CliTestSupport.h"

namespace fs = std::filesystem;

namespace {

class UserFolder : public CliTest {
protected:
    static std::string Shipped() { return Q(fs::path(ZILVAN_DATA_SOURCE_DIR) / "tables"); }
    static std::string Example() { return Q(fs::path(ZILVAN_DATA_SOURCE_DIR) / "examples" / "office-building.zlv"); }
};

// (Writes that go to the user's folder when the program directory may not
// be written are the core's, tested with CProgramFiles: a program directory
// given on the command line must be a folder.)
TEST_F(UserFolder, UsersTablesCalculateAsTheSameTablesInTheProgramDirectory)
{
    const fs::path empty = m_root / "empty-prog";
    fs::create_directories(empty);
    const std::string home = "ZILVAN_HOME=" + Q(empty);
    CliResult r = RunCli("calc " + Example(), home);
    EXPECT_EQ(r.nExit, 1) << "no table anywhere";

    fs::create_directories(UserDataDir());
    ASSERT_EQ(RunCli("tables import " + Shipped() + " --data-dir " + Q(UserDataDir())).nExit, 0);
    ASSERT_EQ(RunCli("tables import " + Shipped() + DataDir()).nExit, 0);
    const CliResult expected = RunCli("calc " + Example() + DataDir());
    ASSERT_EQ(expected.nExit, 0) << expected.err;
    r = RunCli("calc " + Example() + " -o " + Q(m_docDir / "out.zlv"), home);
    ASSERT_EQ(r.nExit, 0) << r.err;
    EXPECT_EQ(r.out, expected.out);

    // --data-dir is the one folder: the user's copies are not looked at.
    r = RunCli("tables export " + Q(m_root / "out") + " --data-dir " + Q(empty));
    EXPECT_EQ(r.nExit, 1);
    EXPECT_FALSE(fs::exists(m_root / "out"));
}

TEST_F(UserFolder, UsersOwnTableIsWhatExportShows)
{
    ASSERT_EQ(RunCli("tables import " + Shipped() + DataDir()).nExit, 0);
    // The user's concrete table: the shipped one without its first material.
    const fs::path edited = m_root / "edited";
    fs::create_directories(edited);
    std::string concrete = ReadBytes(fs::path(ZILVAN_DATA_SOURCE_DIR) / "tables" / "ConcRaw.tsv");
    const std::size_t nFirst = concrete.find("\nFc");
    ASSERT_NE(nFirst, std::string::npos);
    concrete.erase(nFirst + 1, concrete.find('\n', nFirst + 1) - nFirst);
    WriteBytes(edited / "ConcRaw.tsv", concrete);
    fs::create_directories(UserDataDir());
    CliResult r = RunCli("tables import " + Q(edited) + " --data-dir " + Q(UserDataDir()));
    ASSERT_EQ(r.nExit, 0) << r.err;

    const std::string home = "ZILVAN_HOME=" + Q(m_progDir);
    r = RunCli("tables export " + Q(m_root / "mine"), home);
    ASSERT_EQ(r.nExit, 0) << r.err;
    ASSERT_EQ(RunCli("tables export " + Q(m_root / "shipped") + DataDir()).nExit, 0);
    EXPECT_LT(ReadBytes(m_root / "mine" / "ConcRaw.tsv").size(), ReadBytes(m_root / "shipped" / "ConcRaw.tsv").size());
    EXPECT_EQ(ReadBytes(m_root / "mine" / "BarRaw.tsv"), ReadBytes(m_root / "shipped" / "BarRaw.tsv"));
}

}  // namespace
