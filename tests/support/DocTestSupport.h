#pragma once
// What the document tests share: a window that records what the document
// shows and answers its questions, a program directory of their own, and
// the process-wide values reset around each test.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/document/DocHost.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/platform/Archive.h"
#include "support/FileBytes.h"
#include "support/TestFolder.h"

class CRecorderHost : public CDocHost {
public:
    void ShowPageIndicator(const std::string& strText) override { m_arrIndicator.push_back(strText); }
    void UpdateAllViews() override { ++m_nUpdates; }
    void ShowMessage(const std::string& strText) override { m_arrMessages.push_back(strText); }
    bool AskOkCancel(const std::string& strText) override
    {
        m_arrQuestions.push_back(strText);
        bool bAnswer = m_answers.empty() ? false : m_answers.front();
        if (!m_answers.empty()) m_answers.pop_front();
        return bAnswer;
    }

    bool AskYesNo(const std::string& strText) override
    {
        m_arrYesNoQuestions.push_back(strText);
        bool bAnswer = !m_yesNoAnswers.empty() && m_yesNoAnswers.front();
        if (!m_yesNoAnswers.empty()) m_yesNoAnswers.pop_front();
        return bAnswer;
    }

    std::string LastIndicator() const { return m_arrIndicator.empty() ? "" : m_arrIndicator.back(); }

    std::vector<std::string> m_arrIndicator;
    std::vector<std::string> m_arrMessages;
    std::vector<std::string> m_arrQuestions;
    std::deque<bool> m_answers;  // the next answers to AskOkCancel; Cancel when none
    std::vector<std::string> m_arrYesNoQuestions;
    std::deque<bool> m_yesNoAnswers;  // the next answers to AskYesNo; いいえ when none
    int m_nUpdates = 0;
};

inline void ResetProcessGlobals()
{
    g_bSIUnit = 0;
    g_strFileVersion.clear();
    g_bConcModified = 0;
    g_bBarRawModified = 0;
    g_bBarModified = 0;
}

// A fresh program directory (and a folder for documents) per test.
class DocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessGlobals();
        std::filesystem::create_directories(m_progDir);
        std::filesystem::create_directories(m_docDir);
    }
    void TearDown() override
    {
        m_pDoc.reset();
        ResetProcessGlobals();
    }

    // Starts the program: a document made in the program directory.
    CZilvanDoc& Start()
    {
        m_pDoc.reset();
        m_pDoc = std::make_unique<CZilvanDoc>(m_progDir);
        m_pDoc->SetHost(&m_host);
        return *m_pDoc;
    }
    // Starts and makes a new project, as the program does without a file.
    CZilvanDoc& StartNew()
    {
        Start().OnNewDocument();
        return *m_pDoc;
    }

    CTestFolder m_folder;
    const std::filesystem::path m_root = m_folder.Path();
    const std::filesystem::path m_progDir = m_root / "prog";
    const std::filesystem::path m_docDir = m_root / "docs";
    CRecorderHost m_host;
    std::unique_ptr<CZilvanDoc> m_pDoc;
};
