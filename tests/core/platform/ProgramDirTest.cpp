// The folders the program finds by itself: the program directory of a build
// and of an installed program, and the user's own folder.

#include "core/platform/ProgramDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/DocTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Sets (or, given nullptr, removes) an environment variable for one scope.
class CScopedEnv {
public:
    // Keeps the old value as a string of its own before setting the new one, since the pointer
    // from getenv may not survive setenv.
    CScopedEnv(const char* pszName, const char* pszValue) : m_strName(pszName)
    {
        if (const char* old = std::getenv(pszName)) m_old = old;
        Set(pszValue);
    }
    // An m_old without a value means the variable did not exist, so it is removed again rather
    // than set to an empty string.
    ~CScopedEnv() { Set(m_old ? m_old->c_str() : nullptr); }

private:
    void Set(const char* pszValue)
    {
        if (pszValue)
            ::setenv(m_strName.c_str(), pszValue, 1);
        else
            ::unsetenv(m_strName.c_str());
    }
    std::string m_strName;
    std::optional<std::string> m_old;
};

using ProgramDir = DocTest;

TEST_F(ProgramDir, InstalledProgramReadsItsShareFolder)
{
    fs::create_directories(m_root / "usr" / "bin");
    fs::create_directories(m_root / "usr" / "share" / "zilvan");
    fs::create_directories(m_root / "build" / "bin");
    fs::create_directories(m_root / "odd" / "bin");
    // share exists here as a plain file, so there can be no share/zilvan below it and the
    // executable's own folder is the answer.
    WriteBytes(m_root / "odd" / "share", "a file, not the data folder");
    const std::pair<fs::path, fs::path> cases[] = {
        {m_root / "usr" / "bin", m_root / "usr" / "share" / "zilvan"},
        {m_root / "build" / "bin", m_root / "build" / "bin"},
        {m_root / "odd" / "bin", m_root / "odd" / "bin"},
    };
    for (const auto& [exeDir, expected] : cases) EXPECT_EQ(ProgramDirOfExecutable(exeDir), expected) << exeDir;
}

TEST_F(ProgramDir, GivenFolderThenZilvanHomeThenTheProgramsOwn)
{
    CScopedEnv home("ZILVAN_HOME", (m_root / "home-env").c_str());
    // ZILVAN_HOME is set at this point, so the given folder is shown to win over it.
    EXPECT_EQ(ResolveProgramDir(std::string("given")), fs::path("given"));
    EXPECT_EQ(ResolveProgramDir(), m_root / "home-env");
    // An empty value counts as not set. This object is destroyed before home, so the two restore
    // the variable in reverse order and end at the value from before the test.
    CScopedEnv empty("ZILVAN_HOME", "");
    EXPECT_EQ(ResolveProgramDir(), fs::path(ZILVAN_CLI).parent_path()) << "the test runs beside zilvan-cli";
}

TEST_F(ProgramDir, UserFolderFollowsTheDataHome)
{
    const std::string home = (m_root / "kozo").string();
    CScopedEnv homeEnv("HOME", home.c_str());
    // Unset, empty and relative values of XDG_DATA_HOME fall back to .local/share below HOME; the
    // absolute path is used as it is.
    const std::pair<const char*, fs::path> cases[] = {
        {nullptr, m_root / "kozo" / ".local/share/Vusk/Zilvan"},
        {"", m_root / "kozo" / ".local/share/Vusk/Zilvan"},
        {"relative/data", m_root / "kozo" / ".local/share/Vusk/Zilvan"},
        {"/srv/data", "/srv/data/Vusk/Zilvan"},
    };
    for (const auto& [xdg, expected] : cases) {
        CScopedEnv dataHome("XDG_DATA_HOME", xdg);
        EXPECT_EQ(ResolveUserDataDir(), expected) << (xdg ? xdg : "unset");
    }
    EXPECT_EQ(ResolveHomeDir(), m_root / "kozo");
}

}  // namespace
