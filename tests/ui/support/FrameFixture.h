#pragma once
// A main frame on the offscreen platform with fresh settings and a program
// folder of its own holding the shipped tables and policy texts. Message
// boxes and file dialogs are answered by the test.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "ui/common/FileNameDlg.h"
#include "ui/common/MsgBox.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtProfileStore.h"
#include "ui/view/ZilvanView.h"

class FrameFixture : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings(QStringLiteral("Vusk"), QStringLiteral("Zilvan")).clear();
        g_bSIUnit = 0;
        g_bConcModified = g_bBarRawModified = g_bBarModified = 0;
        ASSERT_TRUE(m_progDir.isValid());
        const QDir shipped(QStringLiteral(ZILVAN_PROGRAM_DIR));
        for (const QString& name : shipped.entryList({QStringLiteral("*.tbl"), QStringLiteral("*.txt")}, QDir::Files))
            QFile::copy(shipped.filePath(name), QDir(m_progDir.path()).filePath(name));
        CMsgBox::SetHook([this](const QString& text, CMsgBox::Buttons buttons) {
            m_shown.append(text);
            if (m_answers.empty()) {
                ADD_FAILURE() << "unexpected message box: " << text.toStdString();
                return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok;
            }
            CMsgBox::Button answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
        CFileNameDlg::SetHook([this](bool, const QString&) { return m_strNextFileName; });
        OpenFrame();
    }

    void TearDown() override
    {
        CloseFrame();
        CMsgBox::SetHook({});
        CFileNameDlg::SetHook({});
        EXPECT_TRUE(m_answers.empty()) << "answers left for message boxes that never came";
    }

    // A frame as the program starts it: a new document, not yet shown.
    void OpenFrame()
    {
        m_pProfile = std::make_unique<CQtProfileStore>();
        m_pFrame = std::make_unique<CMainFrame>(*m_pProfile, ProgDir());
        m_pFrame->NewDocument();
    }
    void CloseFrame()
    {
        m_pFrame.reset();
        m_pProfile.reset();
    }
    // Closes the window as the user does, then ends the run of the frame.
    void ExitAndReopen()
    {
        m_pFrame->close();
        CloseFrame();
        OpenFrame();
    }

    // The caption as the window shows it: its "[*]" is "*" while the window is modified.
    static QString Caption(const QWidget& window)
    {
        return window.windowTitle().replace(QStringLiteral("[*]"),
                                            window.isWindowModified() ? QStringLiteral("*") : QString());
    }

    CZilvanDoc& Doc() { return m_pFrame->GetDocument(); }
    CZilvanView& View() { return m_pFrame->GetView(); }

    // The command of that object name ("actionPageCopy").
    QAction* Command(const QString& name)
    {
        QAction* pAction = m_pFrame->findChild<QAction*>(name);
        if (!pAction) ADD_FAILURE() << "no command " << name.toStdString();
        return pAction;
    }
    bool IsEnabled(const QString& name)
    {
        m_pFrame->UpdateCommandUI();
        QAction* pAction = Command(name);
        return pAction && pAction->isEnabled();
    }
    // Runs the command as the menu does; it must be offered.
    void Run(const QString& name)
    {
        ASSERT_TRUE(IsEnabled(name)) << name.toStdString() << " is not offered";
        Command(name)->trigger();
    }
    // Runs the command, which must open a modal dialog of class Dlg; act
    // works the dialog while it is open. A dialog still open afterwards is
    // cancelled.
    template <class Dlg>
    void RunModal(const QString& command, const std::function<void(Dlg&)>& act)
    {
        bool bSeen = false;
        QTimer::singleShot(0, [&] {
            auto* pDlg = qobject_cast<Dlg*>(QApplication::activeModalWidget());
            ASSERT_NE(pDlg, nullptr) << command.toStdString();
            bSeen = true;
            act(*pDlg);
            if (pDlg->isVisible()) pDlg->reject();
        });
        Run(command);
        EXPECT_TRUE(bSeen) << command.toStdString();
    }
    // The next message box is answered with answer.
    void Answer(CMsgBox::Button answer) { m_answers.push_back(answer); }
    // The next message box is the program's real one, answered with Enter
    // (its default button); text gets its text.
    void EnterOnTheRealBox(QString& text)
    {
        CMsgBox::SetHook({});
        QTimer::singleShot(0, [&text] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(pBox, nullptr);
            text = pBox->text();
            QTest::keyClick(pBox, Qt::Key_Return);
        });
    }

    // nPages pages marked W1 to Wn replace the project at once (the page
    // commands would take too long for a large project); the first is current.
    void MakeManyPages(int nPages)
    {
        CPageList pages;
        for (int i = 0; i < nPages; ++i) {
            auto pPage = std::make_unique<CZilvan>();
            pPage->m_strMark = std::string("W").append(std::to_string(i + 1));
            pages.AddTail(std::move(pPage));
        }
        Doc().ReplacePages(std::move(pages));
    }

    // Pages with these marks replace the project; the first is current.
    void MakePages(const QStringList& marks)
    {
        CZilvanDoc& doc = Doc();
        while (doc.GetPageCount() > 0) {
            Answer(QMessageBox::Ok);
            doc.OnPageDelete();
        }
        m_shown.clear();
        for (const QString& mark : marks) {
            doc.OnPageInsert();
            doc.GetCurrentPage()->m_strMark = mark.toStdString();
        }
        doc.OnPageFirst();
        doc.SetModifiedFlag(false);
        m_pFrame->UpdateCommandUI();
    }
    QStringList Marks()
    {
        QStringList marks;
        for (const CZilvan& page : Doc().m_pCnt->m_listPage) marks.append(QString::fromStdString(page.m_strMark));
        return marks;
    }
    QString CurrentMark()
    {
        const CZilvan* pPage = Doc().GetCurrentPage();
        return pPage ? QString::fromStdString(pPage->m_strMark) : QString();
    }
    QString FilePath(const QString& name) const { return QDir(m_workDir.path()).filePath(name); }

    // The test's program directory as a native path.
    std::filesystem::path ProgDir() const { return QFile::encodeName(m_progDir.path()).toStdString(); }

    QTemporaryDir m_progDir;
    QTemporaryDir m_workDir;
    std::unique_ptr<CQtProfileStore> m_pProfile;
    std::unique_ptr<CMainFrame> m_pFrame;
    QStringList m_shown;                    // texts of the message boxes shown
    std::deque<CMsgBox::Button> m_answers;  // answers for the next boxes
    QString m_strNextFileName;              // what the file dialogs answer
};
