#pragma once
// What the tests of zilvan-cli share: running the program as a separate
// process and saving the projects it reads.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/document/TableFile.h"
#include "support/DocTestSupport.h"
#include "support/Process.h"

struct CliResult {
    int nExit = -1;
    std::string out;
    std::string err;
};

// A document test that runs zilvan-cli, in a program directory that holds
// a table file as any program directory does: the built-in bar shapes.
class CliTest : public DocTest {
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        CBarList shapes;
        shapes.AddTail(std::make_unique<CBar>());
        shapes.AddTail(std::make_unique<CBar>("D13", 0, 14, 12.7, 1.27, 4.0));
        ASSERT_TRUE(WriteTableFile(m_progDir / BarShapeTableName(), shapes));
    }

    // Runs "zilvan-cli ARGS" (ARGS already quoted for the shell) with
    // ZILVAN_HOME unset and the user's folder in UserDataDir(); env is put
    // in front, and before it the shell runs prefix (a memory limit, say).
    // The program is ended after a minute: a program that waits forever
    // gives exit 124.
    CliResult RunCli(const std::string& args, const std::string& env = "", const std::string& prefix = "")
    {
        std::filesystem::path errFile = m_root / "stderr.txt";
        std::string command = prefix + " timeout 60 env -u ZILVAN_HOME " + env +
                              " XDG_DATA_HOME=" + Q(m_root / "data-home") + " " + ZILVAN_CLI + " " + args + " 2>'" +
                              errFile.string() + "'";
        CProcessResult run = RunProcess(command);
        return {run.nExit, std::move(run.out), ReadBytes(errFile)};
    }
    static std::string Q(const std::filesystem::path& path) { return ShellQuoted(path); }
    // The user's own folder of the programs RunCli runs.
    std::filesystem::path UserDataDir() const { return m_root / "data-home" / "Vusk" / "Zilvan"; }
    std::string DataDir() const { return " --data-dir " + Q(m_progDir); }

    // A saved project of the given pages, unit system and reduction formula.
    std::filesystem::path SaveProject(const std::string& name, std::vector<CZilvan> pages, int nSI = 0,
                                      int nRateFormula = 0)
    {
        NewProject(std::move(pages), nSI, nRateFormula);
        return SaveAndClose(name);
    }
    // A new, unsaved project of the given pages, unit system and reduction formula.
    CZilvanDoc& NewProject(std::vector<CZilvan> pages, int nSI = 0, int nRateFormula = 0)
    {
        CZilvanDoc& doc = StartNew();
        CPageList list;
        for (CZilvan& p : pages) list.AddTail(std::make_unique<CZilvan>(std::move(p)));
        doc.ReplacePages(std::move(list));
        doc.m_pCnt->m_nRateFormula = nRateFormula;
        g_bSIUnit = nSI;
        return doc;
    }
    // Saves the open project under the name in the documents folder and closes it.
    std::filesystem::path SaveAndClose(const std::string& name)
    {
        std::filesystem::path path = m_docDir / name;
        EXPECT_TRUE(m_pDoc->OnSaveDocument(path));
        m_pDoc.reset();
        return path;
    }
};
