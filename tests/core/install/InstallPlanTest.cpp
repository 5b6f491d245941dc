// The install folder typed, the copy plan of a list, the copies, and the
// setup program chosen afterwards.

#include "core/install/InstallPlan.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/DocTestSupport.h"

namespace fs = std::filesystem;

namespace {

TEST(InstallFolder, TypedTextBecomesAnAbsoluteFolder)
{
    const fs::path home = "/home/kozo";
    // A null second value stands for a refusal. Backslashes count as separators, ~ is replaced by
    // the home folder when it stands alone or before a separator, and the result must be absolute
    // and more than the root: "~\apps\" gives /home/kozo/apps, while "~kozo/apps" is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/zilvan", "/opt/zilvan"},
        {"/opt/zilvan/", "/opt/zilvan"},
        {"/opt/zilvan\\\\/", "/opt/zilvan"},
        {"\\opt\\zilvan", "/opt/zilvan"},
        {"/opt//a/./b", "/opt/a/b"},
        {"/opt/構造 計算", "/opt/構造 計算"},
        {"~", "/home/kozo"},
        {"~/", "/home/kozo"},
        {"~/apps/zilvan", "/home/kozo/apps/zilvan"},
        {"~\\apps\\", "/home/kozo/apps"},
        // Refused: "パス名を設定してください".
        {"", nullptr},
        {"/", nullptr},
        {"\\\\", nullptr},
        {"///", nullptr},
        {"apps/zilvan", nullptr},
        {"./apps", nullptr},
        {"   ", nullptr},
        {"C:\\Apps", nullptr},
        {"~kozo/apps", nullptr},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<fs::path> folder = ResolveInstallFolder(text, home);
        if (expected) {
            ASSERT_TRUE(folder.has_value()) << text;
            EXPECT_EQ(folder->string(), expected) << text;
        } else {
            // GoogleTest evaluates the streamed text only when the expectation fails, and then the
            // optional holds a value, so the arrow is not used on an empty one.
            EXPECT_FALSE(folder.has_value()) << text << " gave " << folder->string();
        }
    }
    EXPECT_FALSE(ResolveInstallFolder("~/apps", fs::path()).has_value()) << "no home folder";
}

// The fixture gives the plans a source folder with a subfolder and an empty install folder, both
// under m_root. Making the plan and running it are two steps, so a test can change the disk in
// between.
class InstallPlan : public DocTest {
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        m_source = m_root / "source";
        m_folder = m_root / "dest";
        fs::create_directories(m_source / "sub");
        fs::create_directories(m_folder);
    }
    // The parser takes the first line as the folder, so without this line in front the first entry
    // of the text would be lost.
    static CInstallList List(const std::string& text) { return ParseInstallList("folder\n" + text); }
    std::vector<CInstallStep> Plan(const std::string& text, const std::vector<bool>& ticks)
    {
        return MakeInstallPlan(List(text), ticks, m_source, m_folder);
    }
    fs::path m_source, m_folder;
};

TEST_F(InstallPlan, StatesTicksAndNames)
{
    // This file alone turns ticked.txt from a copy into a replacement. The other targets do not
    // exist, and neither do the sources, so a planned copy does not prove that there is a source
    // to copy.
    WriteBytes(m_folder / "ticked.txt", "an older copy");
    // Counting the listed entries alone, the ticks go to ticked.txt, unticked.txt, fixed.txt,
    // /etc/passwd, ../up.txt and the one without a name. beyond-the-ticks.txt is the seventh and
    // finds no tick, which counts as unticked. Eleven entries minus the two unticked ones give
    // nine steps.
    const std::string text = "0 always.txt\n"
                             "1 ticked.txt\n"
                             "1 unticked.txt\n"
                             "0 sub\\inner.txt\n"  // not listed: the ticks after it are not shifted
                             "2 fixed.txt\n"
                             "1 /etc/passwd\n"
                             "1 ../up.txt\n"
                             "0 sub/../../out.txt\n"
                             "0 .\\sub//deep/file.dat\n"
                             "2\n"
                             "1 beyond-the-ticks.txt\n";
    // One tick per listed entry; the fixed entry's is ignored, the last is missing.
    const std::vector<bool> ticks = {true, false, false, true, true, true};
    using A = CInstallStep;
    struct CExpected {
        const char* pszName;
        A::EAction action;
        const char* pszPath;  // below the source and the install folder
    };
    // Refused entries stay in the plan so that they can be reported, whereas unticked ones are
    // left out. sub/../../out.txt is refused since it climbs above the folder, and
    // .\sub//deep/file.dat is tidied to sub/deep/file.dat, while m_strName keeps the text of the
    // list.
    const CExpected expected[] = {
        {"always.txt", A::kCopy, "always.txt"},
        {"ticked.txt", A::kReplace, "ticked.txt"},
        {"sub\\inner.txt", A::kCopy, "sub/inner.txt"},
        {"fixed.txt", A::kCopy, "fixed.txt"},
        {"/etc/passwd", A::kRefuse, nullptr},
        {"../up.txt", A::kRefuse, nullptr},
        {"sub/../../out.txt", A::kRefuse, nullptr},
        {".\\sub//deep/file.dat", A::kCopy, "sub/deep/file.dat"},
        {"", A::kRefuse, nullptr},
    };
    const std::vector<CInstallStep> plan = Plan(text, ticks);
    ASSERT_EQ(plan.size(), std::size(expected));
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].m_strName, expected[i].pszName) << i;
        EXPECT_EQ(plan[i].m_action, expected[i].action) << expected[i].pszName;
        if (expected[i].pszPath) {
            EXPECT_EQ(plan[i].m_source, m_source / expected[i].pszPath) << expected[i].pszName;
            EXPECT_EQ(plan[i].m_target, m_folder / expected[i].pszPath) << expected[i].pszName;
        }
    }
    EXPECT_EQ(StepNames(plan, A::kReplace), std::vector<std::string>{"ticked.txt"});
    EXPECT_EQ(StepNames(plan, A::kRefuse),
              (std::vector<std::string>{"/etc/passwd", "../up.txt", "sub/../../out.txt", ""}));
}

TEST_F(InstallPlan, CopiesWithFoldersAndPermissionsAndReportsWhatFailed)
{
    WriteBytes(m_source / "always.txt", "new");
    WriteBytes(m_source / "sub" / "inner.txt", "内側");
    WriteBytes(m_source / "setup", "#!/bin/sh\n");
    fs::permissions(m_source / "setup", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    WriteBytes(m_folder / "always.txt", "old");
    // This target has no source, so its copy must fail without touching the old content.
    WriteBytes(m_folder / "missing.txt", "kept");
    const std::vector<CInstallStep> plan =
        Plan("0 always.txt\n0 sub\\inner.txt\n0 setup\n0 missing.txt\n0 sub\n0 ../up.txt\n0 a/b/c.txt\n", {});

    const CInstallResult result = RunInstallPlan(plan, m_folder);
    EXPECT_EQ(ReadBytes(m_folder / "always.txt"), "new");
    EXPECT_EQ(ReadBytes(m_folder / "sub" / "inner.txt"), "内側");
    EXPECT_EQ(fs::status(m_folder / "setup").permissions(), fs::status(m_source / "setup").permissions());
    EXPECT_EQ(ReadBytes(m_folder / "missing.txt"), "kept") << "a failed copy leaves the target as it was";
    EXPECT_FALSE(fs::exists(m_folder / "a")) << "no folder for a file that is not there";
    // missing.txt and a/b/c.txt have no source, sub is a folder in the source and ../up.txt was
    // refused by the plan. One failure does not stop the run, and both result lists keep the order
    // of the plan.
    EXPECT_EQ(result.m_arrNotCopied, (std::vector<std::string>{"missing.txt", "sub", "../up.txt", "a/b/c.txt"}));
    EXPECT_EQ(result.m_installed,
              (std::vector<fs::path>{m_folder / "always.txt", m_folder / "sub/inner.txt", m_folder / "setup"}));
    // No temporary file may remain, neither from the copies that worked nor from those that
    // failed.
    for (const auto& entry : fs::directory_iterator(m_folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

// Links already in the install folder, or in the current directory, never
// take a copy elsewhere: the entry is refused and reported with the others.
TEST_F(InstallPlan, NoCopyIsMadeThroughALink)
{
    const fs::path outside = m_root / "outside";
    fs::create_directories(outside);
    WriteBytes(m_root / "victim", "the victim's own");
    WriteBytes(m_root / "elsewhere.txt", "not the firm's");
    for (const char* name : {"a.txt", "new.txt", "setup", "x.txt", "dangling.txt", "inner.txt"})
        WriteBytes(m_source / name, std::string("new ") + name);
    WriteBytes(m_source / "sub" / "new.txt", "new sub file");
    // A relative link is resolved from the folder it stands in, so this one leads to elsewhere.txt
    // in m_root, outside the source, and the next one to a file beside it.
    fs::create_symlink("../elsewhere.txt", m_source / "out-link.txt");
    fs::create_symlink("inner.txt", m_source / "in-link.txt");
    const struct {
        const char* what;
        std::function<void()> layout;
        const char* name;
        CInstallStep::EAction action;
    } cases[] = {
        {"a file that is a link out", [&] { fs::create_symlink("../victim", m_folder / "a.txt"); }, "a.txt",
         CInstallStep::kRefuse},
        {"a folder that is a link out", [&] { fs::create_directory_symlink("../outside", m_folder / "sub"); },
         "sub/new.txt", CInstallStep::kRefuse},
        {"a planted setup", [&] { fs::create_symlink(m_root / "victim", m_folder / "setup"); }, "setup",
         CInstallStep::kRefuse},
        {"a folder that is a file", [&] { WriteBytes(m_folder / "sub", "a file"); }, "sub/new.txt",
         CInstallStep::kRefuse},
        {"a dangling link", [&] { fs::create_symlink("nowhere", m_folder / "dangling.txt"); }, "dangling.txt",
         CInstallStep::kRefuse},
        {"a file that is a folder", [&] { fs::create_directories(m_folder / "x.txt"); }, "x.txt",
         CInstallStep::kRefuse},
        {"a source that is a link out", [] {}, "out-link.txt", CInstallStep::kRefuse},
        {"a source that is a link in", [] {}, "in-link.txt", CInstallStep::kCopy},
        {"real folders on the way", [&] { fs::create_directories(m_folder / "sub"); }, "sub/new.txt",
         CInstallStep::kCopy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets an empty install folder before its layout runs. remove_all deletes a link
        // itself and not what it points to, so victim and outside survive the clearing.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        c.layout();
        const std::vector<CInstallStep> plan = Plan(std::string("0 ") + c.name + "\n", {});
        ASSERT_EQ(plan.size(), 1u);
        EXPECT_EQ(plan[0].m_action, c.action);
        const CInstallResult result = RunInstallPlan(plan, m_folder);
        // A refused step still goes through RunInstallPlan, which has to report it as not copied.
        EXPECT_EQ(result.m_arrNotCopied.empty(), c.action == CInstallStep::kCopy);
        EXPECT_EQ(ReadBytes(m_root / "victim"), "the victim's own");
        EXPECT_TRUE(fs::is_empty(outside));
        // This holds for the setup case too: the link was there before and the refused step puts
        // nothing in m_installed, so there is no program to run.
        EXPECT_EQ(ChooseSetupProgram(m_folder, result.m_installed).m_how, CSetupProgram::kNone);
    }
    EXPECT_EQ(ReadBytes(m_folder / "sub" / "new.txt"), "new sub file");
    fs::remove_all(m_folder / "sub");
    RunInstallPlan(Plan("0 in-link.txt\n", {}), m_folder);
    EXPECT_EQ(ReadBytes(m_folder / "in-link.txt"), "new inner.txt");
    EXPECT_FALSE(fs::is_symlink(m_folder / "in-link.txt")) << "the file is copied, not the link";

    // Names with line breaks never name a file.
    CInstallList list;
    // The list is built by hand because a line feed in the text would end the entry before the
    // parser could keep it in a name.
    for (const char* name : {"a\rb.txt", "a\nb.txt", "a.txt\r"}) list.m_files.push_back({name, "", kInstallAlways});
    for (const CInstallStep& step : MakeInstallPlan(list, {}, m_source, m_folder))
        EXPECT_EQ(step.m_action, CInstallStep::kRefuse) << step.m_strName;
}

// A link put in the way between the plan and the copy is never followed.
TEST_F(InstallPlan, ALinkPutThereAfterThePlanIsNotFollowed)
{
    WriteBytes(m_source / "a.txt", "new a");
    WriteBytes(m_source / "sub" / "b.txt", "new b");
    WriteBytes(m_root / "victim", "the victim's own");
    fs::create_directories(m_root / "outside");
    // At this moment the install folder is empty, so nothing speaks against either copy. The links
    // come afterwards, which leaves it to RunInstallPlan to check the path again when it copies.
    const std::vector<CInstallStep> plan = Plan("0 a.txt\n0 sub/b.txt\n", {});
    fs::create_symlink("../victim", m_folder / "a.txt");
    fs::create_directory_symlink("../outside", m_folder / "sub");
    const CInstallResult result = RunInstallPlan(plan, m_folder);
    EXPECT_EQ(ReadBytes(m_root / "victim"), "the victim's own");
    EXPECT_TRUE(fs::is_symlink(m_folder / "a.txt")) << "left as it is";
    EXPECT_TRUE(fs::is_empty(m_root / "outside"));
    EXPECT_EQ(result.m_arrNotCopied, (std::vector<std::string>{"a.txt", "sub/b.txt"}));
    EXPECT_TRUE(result.m_installed.empty());
}

TEST_F(InstallPlan, TheCurrentDirectoryAsInstallFolderKeepsItsFiles)
{
    WriteBytes(m_source / "table.tbl", "the only copy");
    // Source and install folder are the same, so a copy would write the file over itself. The step
    // is kInPlace instead, which leaves the file alone but still counts it as installed.
    const std::vector<CInstallStep> plan = MakeInstallPlan(List("0 table.tbl\n"), {}, m_source, m_source);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].m_action, CInstallStep::kInPlace);
    const CInstallResult result = RunInstallPlan(plan, m_source);
    EXPECT_EQ(ReadBytes(m_source / "table.tbl"), "the only copy");
    EXPECT_TRUE(result.m_arrNotCopied.empty());
    EXPECT_EQ(result.m_installed, std::vector<fs::path>{m_source / "table.tbl"});
}

TEST_F(InstallPlan, SetupProgramOnlyWhenThisRunInstalledIt)
{
    const fs::path setup = m_folder / "setup", setupExe = m_folder / "setup.exe";
    WriteBytes(setup, "#!/bin/sh\n");
    WriteBytes(setupExe, "MZ");
    WriteBytes(m_folder / "plain", "");
    fs::create_directories(m_folder / "sub");
    WriteBytes(m_folder / "sub" / "setup", "#!/bin/sh\n");
    // This one is executable and gets into a list of installed files, but it lies one folder too
    // deep: the setup program is looked for in the install folder itself.
    fs::permissions(m_folder / "sub" / "setup", fs::perms::owner_all);
    using H = CSetupProgram;
    struct CCase {
        fs::perms setupPerms;
        std::vector<fs::path> installed;
        H::EHow how;
        fs::path path;
    };
    // setup comes first if it was installed in this run and may be executed. Otherwise setup.exe
    // is opened, if this run installed it. In the fourth row setup is executable but not in the
    // list, so setup.exe is chosen. With neither, the path is empty.
    const CCase cases[] = {
        {fs::perms::owner_all, {setup, setupExe}, H::kRun, setup},
        {fs::perms::owner_read | fs::perms::owner_write, {setup, setupExe}, H::kOpen, setupExe},
        {fs::perms::owner_read | fs::perms::owner_write, {setup}, H::kNone, {}},
        {fs::perms::owner_all, {setupExe}, H::kOpen, setupExe},
        {fs::perms::owner_all, {m_folder / "plain"}, H::kNone, {}},
        {fs::perms::owner_all, {m_folder / "sub" / "setup"}, H::kNone, {}},
    };
    for (const CCase& c : cases) {
        fs::permissions(setup, c.setupPerms);
        const CSetupProgram program = ChooseSetupProgram(m_folder, c.installed);
        EXPECT_EQ(program.m_how, c.how) << c.installed.size();
        EXPECT_EQ(program.m_path, c.path);
    }
}

}  // namespace
