// The install mode's OK from the folder typed to the setup program: the
// questions in their order, what each answer leaves, and the reports.

#include "core/install/Installer.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/Bytes.h"
#include "support/DocTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Records what the installer shows and starts; answers questions in turn.
class CRecordingHost : public CInstallHost {
public:
    // Messages and questions share one list, so a test checks their order against each other as
    // well as their texts.
    void ShowMessage(const std::string& strText) override { m_shown.push_back(strText); }
    bool AskOkCancel(const std::string& strText) override
    {
        // The question is recorded before an answer is looked for, so one nobody expected still
        // shows up in m_shown.
        m_shown.push_back(strText);
        EXPECT_FALSE(m_answers.empty()) << "unexpected question: " << strText;
        // The expectation above marks the test failed but lets it run on. Returning Cancel here
        // keeps front() from being called on an empty deque, which is undefined.
        if (m_answers.empty()) return false;
        const bool bOk = m_answers.front();
        m_answers.pop_front();
        return bOk;
    }
    // Notes the path and starts nothing. The "run " prefix tells these entries from the "open "
    // ones of OpenFile, since both go into m_started.
    bool RunProgram(const fs::path& program) override
    {
        m_started.push_back("run " + program.string());
        return m_bStartWorks;
    }
    bool OpenFile(const fs::path& file) override
    {
        m_started.push_back("open " + file.string());
        return m_bStartWorks;
    }

    std::vector<std::string> m_shown;    // messages and questions, in order
    std::deque<bool> m_answers;          // OK (true) or Cancel for the next questions
    std::vector<std::string> m_started;  // the setup programs started
    bool m_bStartWorks = true;
};

// Gives each test a source folder with a program list and three files to ship, an empty home
// folder, and an installer that has already read the list. A test that rewrites Program.txt has to
// call ReadList again before the change counts.
class Installer : public DocTest {
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        m_source = m_root / "source";
        m_home = m_root / "home";
        fs::create_directories(m_source / "tables");
        fs::create_directories(m_home);
        // The first line proposes the folder and each later one names a file after a digit. The
        // list is in code page 932, its subfolders are written with a backslash, and the last
        // entry climbs out of the folder, so a full install reports it as not copied.
        WriteBytes(m_source / "Program.txt", Cp932("~/構造/zilvan\n"
                                                   "0 zilvan.bin\n"
                                                   "1 tables\\ConcRaw.tbl ｺﾝｸﾘｰﾄ材質\n"
                                                   "2 setup セットアップ\n"
                                                   "1 ../secret.txt\n"));
        WriteBytes(m_source / "zilvan.bin", "program");
        WriteBytes(m_source / "tables" / "ConcRaw.tbl", "shipped table");
        WriteBytes(m_source / "setup", "#!/bin/sh\n");
        fs::permissions(m_source / "setup", fs::perms::owner_all);
        m_pInstaller = std::make_unique<CInstaller>(m_host, m_source, m_home);
        m_pInstaller->ReadList();
    }
    // Where "~/構造/zilvan" must end up: the tilde stands for m_home, not for the home of the user
    // running the tests.
    fs::path Target() const { return m_home / "構造" / "zilvan"; }
    std::string Shown() const { return Target().string(); }
    // OK with the tick list as it opens: both ticks set.
    bool Ok(const std::string& strFolder = "~/構造/zilvan")
    {
        return m_pInstaller->Install(strFolder, {true, true, true});
    }

    fs::path m_source, m_home;
    // Declared before m_pInstaller, which is given this host: members are destroyed in reverse
    // order, so the installer goes first.
    CRecordingHost m_host;
    std::unique_ptr<CInstaller> m_pInstaller;
};

TEST_F(Installer, FreshInstallAsksTwiceCopiesReportsAndStartsSetup)
{
    // One answer for making the folder and one for starting. The report on ../secret.txt is a
    // plain message and takes no answer; a third question would fail in the host.
    m_host.m_answers = {true, true};
    ASSERT_TRUE(Ok());
    EXPECT_EQ(m_host.m_shown, (std::vector<std::string>{
                                  Shown() + "\nディレクトリを作成します",
                                  Shown() + "\nインストールを開始します",
                                  "次のファイルをコピーできませんでした。\n../secret.txt",
                              }));
    EXPECT_EQ(ReadBytes(Target() / "zilvan.bin"), "program");
    EXPECT_EQ(ReadBytes(Target() / "tables" / "ConcRaw.tbl"), "shipped table");
    EXPECT_FALSE(fs::exists(m_root / "secret.txt"));
    // Setup is started from its installed copy in the target, not from the source folder.
    EXPECT_EQ(m_host.m_started, std::vector<std::string>{"run " + (Target() / "setup").string()});
}

TEST_F(Installer, CancelAtAnyQuestionCopiesNothingAndKeepsTheDialog)
{
    // The target exists beforehand, so the question about making it falls away. The table in it
    // brings up the question about overwriting instead.
    fs::create_directories(Target() / "tables");
    WriteBytes(Target() / "tables" / "ConcRaw.tbl", "the firm's own table");
    // The first run cancels at the start question, the second accepts that and cancels at the
    // overwrite question.
    const std::deque<bool> answers[] = {{false}, {true, false}};
    for (const std::deque<bool>& a : answers) {
        m_host.m_shown.clear();
        m_host.m_answers = a;
        EXPECT_FALSE(Ok());
        // As many texts as answers: nothing more is asked or reported after a Cancel.
        EXPECT_EQ(m_host.m_shown.size(), a.size());
        // zilvan.bin replaces nothing, yet it is missing even after the second run. The overwrite
        // question therefore comes before the first copy, not between copies.
        EXPECT_FALSE(fs::exists(Target() / "zilvan.bin"));
        EXPECT_EQ(ReadBytes(Target() / "tables" / "ConcRaw.tbl"), "the firm's own table");
        EXPECT_TRUE(m_host.m_started.empty());
    }
    EXPECT_EQ(m_host.m_shown.back(), "次のファイルを上書きします。\ntables\\ConcRaw.tbl");

    // Unticking the table leaves nothing to replace: no third question.
    m_host.m_shown.clear();
    m_host.m_answers = {true};
    EXPECT_TRUE(m_pInstaller->Install("~/構造/zilvan", {false, true, false}));
    // The exact match also shows that ../secret.txt was not tried with these ticks, or a report
    // would follow.
    EXPECT_EQ(m_host.m_shown, std::vector<std::string>{Shown() + "\nインストールを開始します"});
    EXPECT_EQ(ReadBytes(Target() / "tables" / "ConcRaw.tbl"), "the firm's own table");
    EXPECT_EQ(ReadBytes(Target() / "zilvan.bin"), "program");
}

TEST_F(Installer, FolderRefusedOrNotMade)
{
    // No answers are queued, so a question asked before the folder is refused would fail the test
    // as well.
    for (const char* text : {"", "relative/folder", "/", "\\\\"}) {
        m_host.m_shown.clear();
        EXPECT_FALSE(Ok(text)) << text;
        EXPECT_EQ(m_host.m_shown, std::vector<std::string>{"パス名を設定してください"}) << text;
    }
    // A plain file stands where a parent folder is needed, so making "sub" fails after the user
    // has agreed to it.
    WriteBytes(m_root / "a-file", "");
    m_host.m_shown.clear();
    m_host.m_answers = {true};
    EXPECT_FALSE(Ok((m_root / "a-file" / "sub").string()));
    EXPECT_EQ(m_host.m_shown.back(), "ディレクトリが作成できませんでした");
    EXPECT_TRUE(m_host.m_started.empty());
}

TEST_F(Installer, FailedCopiesAndAFailedStartAreReported)
{
    fs::remove(m_source / "zilvan.bin");
    m_host.m_bStartWorks = false;
    m_host.m_answers = {true, true};
    // Failed copies and a failed start are only reported; Install still returns true.
    ASSERT_TRUE(Ok());
    ASSERT_EQ(m_host.m_shown.size(), 4u);
    // One box names both failures in the order of the list. Entries 0 and 1 are the two questions.
    EXPECT_EQ(m_host.m_shown[2], "次のファイルをコピーできませんでした。\nzilvan.bin\n../secret.txt");
    EXPECT_EQ(m_host.m_shown[3], (Target() / "setup").string() + "\nセットアッププログラムを起動できませんでした");
}

TEST_F(Installer, ABoxNamesAtMostTwentyFilesAndCutsLongNames)
{
    std::string list = "/x\n";
    // 25 missing files, one long name and one name with a carriage return make 27 failures. The
    // box names 20 and counts the other 27 - 20 = 7.
    for (int i = 0; i < 25; ++i) list += "0 missing-" + std::to_string(100 + i) + ".txt\n";
    list += "0 " + std::string(200, 'n') + "\n";
    list += "0 line\rbreak.txt\n";
    WriteBytes(m_source / "Program.txt", list);
    m_pInstaller->ReadList();
    // The "/x" of the new list is not used: Ok passes its own folder, which does not exist yet and
    // so costs a second question.
    m_host.m_answers = {true, true};
    ASSERT_TRUE(Ok());
    ASSERT_EQ(m_host.m_shown.size(), 3u);
    std::string expected = "次のファイルをコピーできませんでした。";
    for (int i = 0; i < 20; ++i) expected += "\nmissing-" + std::to_string(100 + i) + ".txt";
    EXPECT_EQ(m_host.m_shown[2], expected + "\nほか 7 件");

    // A long name is shown as far as a box holds it.
    list = "/x\n0 " + std::string(200, 'n') + "\n";
    WriteBytes(m_source / "Program.txt", list);
    m_pInstaller->ReadList();
    m_host.m_shown.clear();
    // One answer is enough now, because the install above has already made the folder.
    m_host.m_answers = {true};
    ASSERT_TRUE(Ok());
    // Of the 200 letters 100 are shown, then an ellipsis.
    EXPECT_EQ(m_host.m_shown.back(), "次のファイルをコピーできませんでした。\n" + std::string(100, 'n') + "…");
}

TEST_F(Installer, SetupLeftFromBeforeIsNotStarted)
{
    fs::create_directories(Target());
    WriteBytes(Target() / "setup", "#!/bin/sh\n");
    fs::permissions(Target() / "setup", fs::perms::owner_all);
    // The new list does not name setup. A startable one lies in the target, but only a listed one
    // may be started.
    WriteBytes(m_source / "Program.txt", "/x\n0 zilvan.bin\n");
    m_pInstaller->ReadList();
    m_host.m_answers = {true};
    // The trailing slash is gone from the path shown below, and an empty tick list is accepted.
    ASSERT_TRUE(m_pInstaller->Install(Target().string() + "/", {}));
    EXPECT_EQ(m_host.m_shown, std::vector<std::string>{Shown() + "\nインストールを開始します"});
    EXPECT_TRUE(m_host.m_started.empty());
}

TEST_F(Installer, WithoutAListOnlyTheFolderIsMade)
{
    fs::remove(m_source / "Program.txt");
    // SetUp has already read a full list. Reading again without the file must report that and drop
    // the earlier entries, or the install below would still copy them.
    m_pInstaller->ReadList();
    EXPECT_EQ(m_host.m_shown, std::vector<std::string>{"プログラムリストがありません"});
    EXPECT_TRUE(m_pInstaller->GetList().m_strFolder.empty());
    m_host.m_answers = {true, true};
    ASSERT_TRUE(Ok());
    EXPECT_TRUE(fs::is_directory(Target()));
    EXPECT_TRUE(fs::is_empty(Target()));
    EXPECT_TRUE(m_host.m_started.empty());
}

}  // namespace
