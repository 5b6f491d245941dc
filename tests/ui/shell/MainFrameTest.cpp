// The main window: enabling rules, caption, file commands with the question
// about unsaved changes, the recent-file list, the bars and the drop of a file.

#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "core/model/PageList.h"
#include "ui/common/FileNameDlg.h"
#include "ui/support/FrameFixture.h"
#include "ui/view/MessageDlg.h"

namespace {

// The position here is the column in EnablingCase::offered, so a command added, removed or moved
// needs the same change in every row of the table and in the size of the array.
const QStringList kPageCommands = {
    QStringLiteral("actionPageFirst"),  QStringLiteral("actionPagePrev"), QStringLiteral("actionPageJump"),
    QStringLiteral("actionPageNext"),   QStringLiteral("actionPageLast"), QStringLiteral("actionPageInsert"),
    QStringLiteral("actionPageDelete"), QStringLiteral("actionCalcPage"), QStringLiteral("actionCalcAll"),
};

// One project size and position with what must be offered there. nCurrent counts from 0 while the
// indicator counts from 1: three pages with nCurrent 1 read 2/3, and no pages read 0/0.
struct EnablingCase {
    int nPages;
    int nCurrent;
    const char* indicator;
    // Offered or not, in the order of kPageCommands.
    std::array<bool, 9> offered;
};

class Enabling : public FrameFixture, public testing::WithParamInterface<EnablingCase> {};

// Builds the pages W1 to Wn, jumps to the current one and compares each command and its toolbar
// button with its column. Of these commands an empty project leaves only the insertion; a single
// page can be calculated and deleted but has nowhere to move; calculating all needs two pages.
TEST_P(Enabling, FollowsPageCountAndPosition)
{
    const EnablingCase& c = GetParam();
    QStringList marks;
    for (int i = 0; i < c.nPages; ++i) marks.append(QStringLiteral("W%1").arg(i + 1));
    MakePages(marks);
    if (c.nPages > 0) Doc().OnJumpPage(c.nCurrent);

    EXPECT_EQ(m_pFrame->PageIndicatorText().toStdString(), c.indicator);
    QToolBar* pToolBar = m_pFrame->findChild<QToolBar*>();
    for (int i = 0; i < kPageCommands.size(); ++i) {
        const QString& text = kPageCommands[i];
        EXPECT_EQ(IsEnabled(text), c.offered[i]) << text.toStdString();
        // Null for a command that has no button, as the calculation of all pages.
        if (QWidget* pButton = pToolBar->widgetForAction(Command(text))) {
            EXPECT_EQ(pButton->isEnabled(), c.offered[i]) << "toolbar " << text.toStdString();
        }
    }
}

//                                      first  prev   jump   next   last   insert delete calc   all
INSTANTIATE_TEST_SUITE_P(
    Pages, Enabling,
    testing::Values(EnablingCase{0, 0, "0/0", {false, false, false, false, false, true, false, false, false}},
                    EnablingCase{1, 0, "1/1", {false, false, false, false, false, true, true, true, false}},
                    EnablingCase{2, 0, "1/2", {false, false, true, true, true, true, true, true, true}},
                    EnablingCase{2, 1, "2/2", {true, true, true, false, false, true, true, true, true}},
                    EnablingCase{3, 1, "2/3", {true, true, true, true, true, true, true, true, true}}));

using MainFrame = FrameFixture;

// A window of its own is needed here to see the pane before NewDocument. The text comes from the
// document, so the window must not fill in something like 0/0 by itself.
TEST_F(MainFrame, PagePaneIsEmptyUntilTheDocumentWritesIt)
{
    CQtProfileStore profile;
    CMainFrame frame(profile, ProgDir());
    EXPECT_TRUE(frame.PageIndicatorText().isEmpty());
    frame.NewDocument();
    EXPECT_EQ(frame.PageIndicatorText(), QStringLiteral("1/1"));
}

// 50 pixels is the least width: the pane grows when a position needs more and goes back
// afterwards. The text is set directly, so no project of 100000 pages has to be built.
TEST_F(MainFrame, PagePaneShowsTheWholePositionOfALargeProject)
{
    QLabel* pPane = nullptr;
    // The pane is told from the other labels by its text, the same as the indicator's at this
    // moment.
    for (QLabel* pLabel : m_pFrame->statusBar()->findChildren<QLabel*>())
        if (pLabel->text() == m_pFrame->PageIndicatorText()) pPane = pLabel;
    ASSERT_NE(pPane, nullptr);
    EXPECT_EQ(pPane->width(), 50);
    m_pFrame->ShowPageIndicator("99999/100000");
    EXPECT_GE(pPane->width(), pPane->fontMetrics().horizontalAdvance(QStringLiteral("99999/100000")));
    m_pFrame->ShowPageIndicator("1/1");
    EXPECT_EQ(pPane->width(), 50);
}

// Writes the bar as one line of text, | for a separator, so that order, grouping and labels are
// compared at once. Entries that are not visible are left out, and every button must have an icon
// at 32 pixels.
TEST_F(MainFrame, ToolbarHoldsTheCommandsInGroups)
{
    QStringList buttons;
    for (QAction* pAction : m_pFrame->findChild<QToolBar*>()->actions()) {
        if (!pAction->isVisible()) continue;
        buttons.append(pAction->isSeparator() ? QStringLiteral("|") : pAction->text().section(QLatin1Char('\t'), 0, 0));
        if (!pAction->isSeparator()) {
            EXPECT_FALSE(pAction->icon().pixmap(32, 32).isNull()) << pAction->text().toStdString();
        }
    }
    EXPECT_EQ(buttons.join(QLatin1Char(' ')).toStdString(),
              "新規作成(&N) 開く(&O)... 上書き保存(&S) | 印刷(&P)... | 挿入(&R) ﾍﾟｰｼﾞの複写(&P) このﾍﾟｰｼﾞを計算(&C) | 先頭(&T) 前頁(&B) 移動(&M) "
              "次頁(&N) 最後(&E) | 壁一覧(&L) | 削除(&D) | ﾊﾞｰｼﾞｮﾝ情報 (&A)... ヘルプの対象");
}

// The menu bar as lines, as the menus show them: two blanks of indent per
// level, a command's text and its key after a tab, "----" for a separator,
// "(off)" after a command that is not offered.
QStringList MenuLines(const QList<QAction*>& actions, int nDepth = 0)
{
    // A submenu is written as its own line followed by its entries one level deeper: 先頭 under 移動
    // in 編集 has depth 2 and so four blanks. Hidden entries are skipped before anything is written.
    QStringList lines;
    for (QAction* pAction : actions) {
        if (!pAction->isVisible()) continue;
        const QString indent(2 * nDepth, QLatin1Char(' '));
        if (pAction->isSeparator()) {
            lines.append(indent + QStringLiteral("----"));
            continue;
        }
        const QString key = pAction->shortcut().toString(QKeySequence::NativeText);
        lines.append(indent + pAction->text() + (key.isEmpty() ? QString() : QLatin1Char('\t') + key) +
                     (pAction->isEnabled() ? QString() : QStringLiteral(" (off)")));
        if (pAction->menu()) lines += MenuLines(pAction->menu()->actions(), nDepth + 1);
    }
    return lines;
}

TEST_F(MainFrame, MenusListEveryCommandInItsPlace)
{
    // Two pages with the first one current decide the marks below: 先頭 and 前頁 are off, 次頁 and 最後
    // on. Nothing has been undone or saved, so やり直し and the recent files are off too.
    MakePages({QStringLiteral("W1"), QStringLiteral("W2")});
    const QStringList expected = {
        "ﾌｧｲﾙ(&F)",
        "  新規作成(&N)\tCtrl+N",
        "  開く(&O)...\tCtrl+O",
        "  上書き保存(&S)\tCtrl+S",
        "  名前を付けて保存(&A)...",
        "  ----",
        "  印刷ﾌｫﾝﾄ設定(&F)",
        "  印刷ﾍﾟｰｼﾞ設定(&T)",
        "  ﾌﾟﾘﾝﾀの設定(&R)...",
        "  印刷ﾌﾟﾚﾋﾞｭｰ(&V)",
        "  印刷(&P)...\tCtrl+P",
        "  PDFに出力(&D)...",
        "  CSVに出力(&E)...",
        "  CSVから入力を取込(&I)...",
        "  ----",
        "  最新のﾌｧｲﾙ (off)",
        "  ----",
        "  ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)",
        "編集(&E)",
        "  元に戻す(&U)\tCtrl+Z",
        "  やり直し(&Y)\tCtrl+Y (off)",
        "  ----",
        "  挿入(&R)",
        "  ﾍﾟｰｼﾞの複写(&P)",
        "  移動(&M)",
        "    先頭(&T)\tCtrl+Home (off)",
        "    前頁(&B)\tCtrl+PgUp (off)",
        "    移動(&M)",
        "    次頁(&N)\tCtrl+PgDown",
        "    最後(&E)\tCtrl+End",
        "  削除(&D)",
        "  ----",
        "  単位変換(&C)",
        "表示(&V)",
        "  ﾂｰﾙ ﾊﾞｰ(&T)",
        "  ｽﾃｰﾀｽ ﾊﾞｰ(&S)",
        "  ----",
        "  ﾒｯｾｰｼﾞ(&M)",
        "  壁一覧(&L)",
        "設定(&S)",
        "  建物名称(&T)",
        "  基本条件(&B)",
        "  入力単位(&U)",
        "    ＳＩ単位(&S)",
        "    重力単位(&G)",
        "  ----",
        "  ｺﾝｸﾘｰﾄ材質(&C)",
        "  鉄筋材質(&B)",
        "  鉄筋形状(&S)",
        "計算(&C)",
        "  このﾍﾟｰｼﾞを計算(&C)\tShift+F9",
        "  全ﾍﾟｰｼﾞを計算(&A)\tF9",
        "ﾍﾙﾌﾟ(&H)",
        "  ﾄﾋﾟｯｸの検索(&H)",
        "  ----",
        "  ﾊﾞｰｼﾞｮﾝ情報 (&A)...",
    };
    EXPECT_EQ(MenuLines(m_pFrame->menuBar()->actions()).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
}

// The tooltip has to be set for each command: Qt would otherwise derive one from the menu text,
// such as ﾍﾟｰｼﾞの複写 where actionPageCopy must show 複写.
TEST_F(MainFrame, ProgramCommandsCarryTheirPromptAndTooltip)
{
    struct {
        const char* command;
        const char* prompt;
        const char* tip;
    } cases[] = {
        {"actionCalcPage", "現在表示されているページを計算します。", "このﾍﾟｰｼﾞを計算"},
        {"actionPageFirst", "先頭のページに移動します。", "先頭"},
        {"actionConcrete", "ｺﾝｸﾘｰﾄの材質を設定します。", "ｺﾝｸﾘｰﾄ材質設定"},
        {"actionBarMaterial", "鉄筋の材質を設定します。", "鉄筋材質設定"},
        {"actionBarShape", "鉄筋形状を設定します。", "鉄筋形状設定"},
        {"actionBasicCondition", "基本条件を設定します。", "基本条件設定"},
        {"actionPageLast", "最後のページに移動します。", "最後"},
        {"actionPageNext", "次のページに移動します。", "次頁"},
        {"actionPagePrev", "前のページに移動します。", "前頁"},
        {"actionPageDelete", "現在のページを削除します。", "削除"},
        {"actionPageInsert", "現在のページの後ろに挿入します。", "挿入"},
        {"actionPrintFont", "印刷用のフォントを設定します。", "印刷用フォント設定"},
        {"actionPrintPageSetup", "印刷時の余白、ﾍﾟｰｼﾞ番号の設定を行います。", "印刷ﾍﾟｰｼﾞ設定"},
        {"actionFilePdf", "計算書をPDFファイルに出力します。", "PDF出力"},
        {"actionFileCsv", "計算結果をCSVファイルに出力します。", "CSV出力"},
        {"actionFileImportCsv", "CSVファイルから壁の入力値を取り込みます。", "入力取込"},
        {"actionCalcAll", "全てのページを計算します。", "全ﾍﾟｰｼﾞを計算"},
        {"actionViewMessage", "ﾒｯｾｰｼﾞﾀﾞｲｱﾛｸﾞを表示します。", "ﾒｯｾｰｼﾞ"},
        {"actionViewWallList", "全ページの判定を一覧表示します。", "壁一覧"},
        {"actionBuildingName", "建物名称を設定します。", "建物名称"},
        {"actionUnitsSI", "入力をＳＩ単位とします。", "SI単位入力"},
        {"actionUnitsGravity", "入力を重力単位とします。", "重力単位入力"},
        {"actionUnitConversion", "重力単位での入力応力をＳＩ単位に変換します。", "単位変換"},
        {"actionEditUndo", "直前の操作を元に戻します。", "元に戻す"},
        {"actionEditRedo", "元に戻した操作をやり直します。", "やり直し"},
        {"actionPageCopy", "現在のページを複写して後ろに挿入します。", "複写"},
    };
    for (const auto& c : cases) {
        QAction* pAction = Command(QString::fromUtf8(c.command));
        ASSERT_NE(pAction, nullptr) << c.command;
        EXPECT_EQ(pAction->statusTip().toStdString(), c.prompt) << c.command;
        EXPECT_EQ(pAction->toolTip().toStdString(), c.tip) << c.command;
    }
    // The jump command shares its text with its submenu.
    QAction* pJump = Command(QStringLiteral("actionPageJump"));
    EXPECT_EQ(pJump->statusTip(), QStringLiteral("符号を指定して移動します。"));
    EXPECT_EQ(pJump->toolTip(), QStringLiteral("移動"));
}

// The bar's buttons take their tooltip and status line from their action, so reading the action
// tells what a button shows.
TEST_F(MainFrame, ButtonsShowTheirTooltipAndPrompt)
{
    QAction* pNext = Command(QStringLiteral("actionPageNext"));
    EXPECT_EQ(pNext->toolTip(), QStringLiteral("次頁"));
    EXPECT_EQ(pNext->statusTip(), QStringLiteral("次のページに移動します。"));
    QAction* pCalc = Command(QStringLiteral("actionCalcPage"));
    EXPECT_EQ(pCalc->toolTip(), QStringLiteral("このﾍﾟｰｼﾞを計算"));
    EXPECT_EQ(pCalc->statusTip(), QStringLiteral("現在表示されているページを計算します。"));
}

// A project without a file is called 無題. A name given without an extension is saved as .zlv and
// the caption shows the full file name; New goes back to 無題.
TEST_F(MainFrame, CaptionNamesTheDocument)
{
    EXPECT_EQ(Caption(*m_pFrame), QStringLiteral("無題 - Zilvan"));
    m_strNextFileName = FilePath(QStringLiteral("壁リスト"));
    Run(QStringLiteral("actionFileSaveAs"));
    EXPECT_TRUE(QFileInfo::exists(FilePath(QStringLiteral("壁リスト.zlv"))));
    EXPECT_EQ(Caption(*m_pFrame), QStringLiteral("壁リスト.zlv - Zilvan"));
    Run(QStringLiteral("actionFileNew"));
    EXPECT_EQ(Caption(*m_pFrame), QStringLiteral("無題 - Zilvan"));
}

// The asterisk follows the state of the project, not the mere fact of a command: undoing the only
// change takes it away, redoing brings back a change for the save to clear.
TEST_F(MainFrame, CaptionShowsWhetherTheProjectIsModified)
{
    Run(QStringLiteral("actionPageInsert"));
    EXPECT_EQ(Caption(*m_pFrame), QStringLiteral("無題* - Zilvan"));
    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(Caption(*m_pFrame), QStringLiteral("無題 - Zilvan")) << "back where it was";
    Run(QStringLiteral("actionEditRedo"));
    m_strNextFileName = FilePath(QStringLiteral("saved.zlv"));
    Run(QStringLiteral("actionFileSave"));
    EXPECT_EQ(Caption(*m_pFrame), QStringLiteral("saved.zlv - Zilvan"));
}

// The two commands act as a pair over the global g_bSIUnit, 1 for SI and 0 for gravity units, and
// exactly one is checked. A real change marks the project modified; choosing the unit in force
// does not.
TEST_F(MainFrame, UnitSwitchesCarryTheirCheckMarks)
{
    QAction* pSI = Command(QStringLiteral("actionUnitsSI"));
    QAction* pGravity = Command(QStringLiteral("actionUnitsGravity"));
    m_pFrame->UpdateCommandUI();
    EXPECT_FALSE(pSI->isChecked());
    EXPECT_TRUE(pGravity->isChecked());

    Run(QStringLiteral("actionUnitsSI"));
    EXPECT_EQ(g_bSIUnit, 1);
    EXPECT_TRUE(pSI->isChecked());
    EXPECT_FALSE(pGravity->isChecked());
    EXPECT_TRUE(Doc().IsModified());

    Doc().SetModifiedFlag(false);
    Run(QStringLiteral("actionUnitsSI"));  // already in force: the check mark stays
    EXPECT_TRUE(pSI->isChecked());
    EXPECT_FALSE(Doc().IsModified());
    // Also puts the global back to 0, the gravity units the test started with.
    Run(QStringLiteral("actionUnitsGravity"));
    EXPECT_EQ(g_bSIUnit, 0);
    EXPECT_TRUE(pGravity->isChecked());
    EXPECT_FALSE(pSI->isChecked());
}

// ---- the question about unsaved changes ----

struct SaveQuestionCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool bModified;
    bool bTitled;                           // the document has a file already
    std::optional<CMsgBox::Button> answer;  // none: no question expected
    bool bSaveDialogAnswers;                // the save dialog gives a name
    bool bClosed;
    bool bSaved;
};

class SaveQuestionOnExit : public FrameFixture, public testing::WithParamInterface<SaveQuestionCase> {};

// Leaves the program with one combination of state and answers. The window may close only when
// nothing would be lost against the user's word: unmodified, No, or a Yes whose save went through.
// Cancel and a Yes without a file name both keep it open.
TEST_P(SaveQuestionOnExit, DecidesWhetherTheWindowCloses)
{
    const SaveQuestionCase& c = GetParam();
    const QString path = FilePath(QStringLiteral("exit.zlv"));
    if (c.bTitled) {
        m_strNextFileName = path;
        Run(QStringLiteral("actionFileSaveAs"));
        // The save was needed only to give the document its name. With the file removed, one found
        // at the end can only come from the exit.
        QFile::remove(path);
    }
    // An empty name stands for a save dialog that was cancelled.
    m_strNextFileName = c.bSaveDialogAnswers ? path : QString();
    if (c.bModified) Run(QStringLiteral("actionPageInsert"));
    // A window never shown is not visible either, so without this the closed cases would pass for
    // nothing.
    m_pFrame->show();
    if (c.answer) Answer(*c.answer);

    Run(QStringLiteral("actionAppExit"));

    if (c.answer)
        EXPECT_EQ(m_shown,
                  QStringList{QStringLiteral("%1 への変更を保存しますか?").arg(c.bTitled ? "exit.zlv" : "無題")});
    else
        EXPECT_TRUE(m_shown.isEmpty());
    EXPECT_EQ(m_pFrame->isVisible(), !c.bClosed);
    EXPECT_EQ(QFileInfo::exists(path), c.bSaved);
}

// YesThenNoName, for example: the page inserted makes the project modified, it has no file, Yes
// asks for a name and gets none, so nothing is saved and the window stays.
INSTANTIATE_TEST_SUITE_P(
    Answers, SaveQuestionOnExit,
    testing::Values(SaveQuestionCase{"Unmodified", false, false, std::nullopt, false, true, false},
                    SaveQuestionCase{"No", true, false, QMessageBox::No, false, true, false},
                    SaveQuestionCase{"Cancel", true, true, QMessageBox::Cancel, false, false, false},
                    SaveQuestionCase{"YesSavesUnderItsName", true, true, QMessageBox::Yes, false, true, true},
                    SaveQuestionCase{"YesAsksForAName", true, false, QMessageBox::Yes, true, true, true},
                    SaveQuestionCase{"YesThenNoName", true, false, QMessageBox::Yes, false, false, false}),
    [](const testing::TestParamInfo<SaveQuestionCase>& info) { return std::string(info.param.name); });

// New asks before it drops a modified project. Cancel must leave both pages as they are; No goes
// on to a fresh project of one page that is not modified.
TEST_F(MainFrame, CancelledQuestionKeepsTheProjectOnNew)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2")});
    Doc().SetModifiedFlag();
    Answer(QMessageBox::Cancel);
    Run(QStringLiteral("actionFileNew"));
    EXPECT_EQ(Marks(), (QStringList{QStringLiteral("W1"), QStringLiteral("W2")}));

    Answer(QMessageBox::No);
    Run(QStringLiteral("actionFileNew"));
    EXPECT_EQ(Doc().GetPageCount(), 1);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("1/1"));
}

// Works through real keys in one round: save to a file, start anew, open it again. The new
// project's single page between them shows that K1 and K2 were read back from the file.
TEST_F(MainFrame, CtrlSSavesAndCtrlOOpens)
{
    m_pFrame->show();
    // Shortcuts only reach the active window, so the keys must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFrame.get()));
    MakePages({QStringLiteral("K1"), QStringLiteral("K2")});
    Doc().SetModifiedFlag();
    m_strNextFileName = FilePath(QStringLiteral("keys.zlv"));
    QTest::keyClick(m_pFrame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Doc().IsModified());
    ASSERT_TRUE(QFileInfo::exists(m_strNextFileName));

    QTest::keyClick(m_pFrame.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Doc().GetPageCount(), 1);
    QTest::keyClick(m_pFrame.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Marks(), (QStringList{QStringLiteral("K1"), QStringLiteral("K2")}));
    EXPECT_EQ(Caption(*m_pFrame), QStringLiteral("keys.zlv - Zilvan"));
}

// A project whose concrete the tables lack: the message window opens on
// the names served from the project; a bar shape of other values brings a box.
TEST_F(MainFrame, OpeningTellsWhatTheProjectsMaterialsCameTo)
{
    m_pFrame->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFrame.get()));
    CZilvanDoc& doc = Doc();
    // Counted before the test adds its own, so the last check fails if the project's concrete is
    // left in the table.
    const std::size_t nConcretes = doc.m_pCnt->m_listConcrete.GetCount();
    auto pConcrete = std::make_unique<CConcreteRaw>();
    pConcrete->m_strName = "Fc24N";
    pConcrete->m_dFc = 240;
    doc.m_pCnt->m_listConcrete.AddTail(std::move(pConcrete));  // in memory only, as another office's table
    // 1.26 goes into the saved file and the table gets 1.27 back afterwards, so at opening the
    // same name has two values.
    doc.m_pCnt->FindBarShape("D13")->m_dArea = 1.26;
    doc.GetCurrentPage()->m_strConcrete = "Fc24N";
    const QString path = FilePath(QStringLiteral("carried.zlv"));
    ASSERT_TRUE(doc.OnSaveDocument(NativePath(path)));
    doc.m_pCnt->FindBarShape("D13")->m_dArea = 1.27;
    ASSERT_FALSE(View().HasMessageWindow());

    Answer(QMessageBox::Ok);
    ASSERT_TRUE(m_pFrame->OpenDocumentFile(path));
    // The file's value stands left of the arrow, the table's right. Fc24N is not in this box: with
    // no value in the table to differ from, it is only told in the message window.
    EXPECT_EQ(m_shown, QStringList{QStringLiteral(
                           "プロジェクトに保存された材質の値が、この表の値と違います。表の値で計算します。\n\n"
                           "D13: 断面積(cm2) 1.26 → 1.27")});
    ASSERT_TRUE(View().HasMessageWindow());
    const CMessageLines& lines = View().GetMessageWindow()->GetLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "表にない材質は、プロジェクトに保存された値を使います:");
    EXPECT_EQ(lines[1], "  コンクリート材質 Fc24N");
    EXPECT_TRUE(Command(QStringLiteral("actionViewMessage"))->isChecked());
    EXPECT_EQ(Doc().m_pCnt->m_listConcrete.GetCount(), nConcretes) << "the table stays as it was";
}

// ---- recent files ----

TEST_F(MainFrame, RecentFileReopensAfterRestart)
{
    MakePages({QStringLiteral("A1")});
    m_strNextFileName = FilePath(QStringLiteral("a.zlv"));
    Run(QStringLiteral("actionFileSaveAs"));
    MakePages({QStringLiteral("B1"), QStringLiteral("B2")});
    m_strNextFileName = FilePath(QStringLiteral("b.zlv"));
    Run(QStringLiteral("actionFileSaveAs"));

    ExitAndReopen();
    QStringList entries;
    // Recent entries are recognised by their text, a number as mnemonic and a .zlv name. Their
    // numbers count from the latest, so b.zlv is 1 and a.zlv 2.
    for (QAction* pAction : m_pFrame->findChildren<QAction*>())
        if (pAction->text().startsWith(QLatin1Char('&')) && pAction->text().endsWith(QStringLiteral(".zlv")))
            entries.append(pAction->text());
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].startsWith(QStringLiteral("&1 ")) && entries[0].endsWith(QStringLiteral("b.zlv")));
    EXPECT_TRUE(entries[1].startsWith(QStringLiteral("&2 ")) && entries[1].endsWith(QStringLiteral("a.zlv")));

    // Opening entry 2 also moves it to the front, which the stored list shows as File1.
    Run(QStringLiteral("actionRecentFile2"));
    EXPECT_EQ(Marks(), QStringList{QStringLiteral("A1")});
    EXPECT_EQ(Caption(*m_pFrame), QStringLiteral("a.zlv - Zilvan"));
    EXPECT_EQ(QSettings().value(QStringLiteral("Recent File List/File1")).toString(),
              FilePath(QStringLiteral("a.zlv")));
}

// Saving puts the file on the list; it is then removed behind the program's back. Choosing it must
// bring one box and drop the entry from the menu and from the stored settings.
TEST_F(MainFrame, RecentFileThatIsGoneIsDropped)
{
    m_strNextFileName = FilePath(QStringLiteral("gone.zlv"));
    Run(QStringLiteral("actionFileSaveAs"));
    ASSERT_TRUE(QFile::remove(m_strNextFileName));
    QAction* pEntry = nullptr;
    for (QAction* pAction : m_pFrame->findChildren<QAction*>())
        if (pAction->text().endsWith(QStringLiteral("gone.zlv"))) pEntry = pAction;
    ASSERT_NE(pEntry, nullptr);
    Answer(QMessageBox::Ok);
    pEntry->trigger();
    EXPECT_EQ(m_shown.size(), 1);
    EXPECT_TRUE(QSettings().value(QStringLiteral("Recent File List/File1")).toString().isEmpty());
    // Looked up afresh, since choosing the entry may have changed or replaced the actions and
    // pEntry is not to be relied on.
    for (QAction* pAction : m_pFrame->findChildren<QAction*>())
        EXPECT_FALSE(pAction->text().endsWith(QStringLiteral("gone.zlv")));
}

// ---- bars and drops ----

TEST_F(MainFrame, BarsHiddenStayHiddenAfterRestart)
{
    m_pFrame->ShowWithPlacement();
    // Both commands are toggles and the bars start shown, so one run each hides them.
    Run(QStringLiteral("actionViewToolBar"));
    Run(QStringLiteral("actionViewStatusBar"));
    EXPECT_FALSE(Command(QStringLiteral("actionViewToolBar"))->isChecked());
    EXPECT_FALSE(Command(QStringLiteral("actionViewStatusBar"))->isChecked());
    ExitAndReopen();
    // A child counts as visible only inside a shown window, so the window is shown in this run
    // too; otherwise the bars would seem hidden whatever was stored.
    m_pFrame->ShowWithPlacement();
    EXPECT_FALSE(m_pFrame->findChild<QToolBar*>()->isVisible());
    EXPECT_FALSE(m_pFrame->statusBar()->isVisible());
    EXPECT_FALSE(Command(QStringLiteral("actionViewToolBar"))->isChecked());
    Run(QStringLiteral("actionViewToolBar"));
    EXPECT_TRUE(m_pFrame->findChild<QToolBar*>()->isVisible());
}

// The status bar shows the current page's verdict and ratio as the pages
// are calculated, changed and passed through; after all pages are
// calculated, its line counts the verdicts.
TEST_F(MainFrame, VerdictPaneAndTheCountsOfAllPages)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("W4")});
    // The pages cover the outcomes: W1 and W4 pass, W2 fails, W3 names a concrete that cannot be
    // found. The later counts follow from this: 4 pages are 2 OK, 1 NG, 1 error and 0 outside the
    // range.
    CPageList& pages = Doc().m_pCnt->m_listPage;
    for (CZilvan* p : {pages.GetAtIndex(0), pages.GetAtIndex(3)}) {
        p->m_dOpeningWidth = p->m_dOpeningHeight = 1000;  // the worked example
        p->m_dQs = 50;
    }
    pages.GetAtIndex(1)->m_dQs = 110;              // Q1 and Q2 NG
    pages.GetAtIndex(2)->m_strConcrete = "Fc999";  // not in the table
    m_pFrame->show();
    QLabel* pPane = m_pFrame->statusBar()->findChild<QLabel*>(QStringLiteral("VerdictPane"));
    ASSERT_NE(pPane, nullptr);
    EXPECT_TRUE(pPane->isVisible());
    EXPECT_EQ(m_pFrame->VerdictPaneText(), QStringLiteral("判定 -"));

    // Calculates W1 alone, a step of its own in the undo history. The end of the test relies on
    // this.
    Run(QStringLiteral("actionCalcPage"));
    EXPECT_EQ(m_pFrame->VerdictPaneText(), QStringLiteral("判定 OK 0.730"));
    Run(QStringLiteral("actionPageNext"));
    EXPECT_EQ(m_pFrame->VerdictPaneText(), QStringLiteral("判定 -")) << "W2 not calculated yet";

    // W2 is current here, so the pane turns to its result. The ratio tells the same as the
    // verdict: 0.730 passes, 1.071 is over 1.
    Run(QStringLiteral("actionCalcAll"));
    EXPECT_EQ(m_pFrame->VerdictPaneText(), QStringLiteral("判定 NG 1.071"));
    EXPECT_EQ(m_pFrame->statusBar()->currentMessage(),
              QStringLiteral("全 4 ページ: OK 2, NG 1, エラー 1, 適用範囲外 0"));
    // The layout after a change of text is done by the event loop, so it must run before the width
    // is measured.
    QCoreApplication::processEvents();
    EXPECT_GE(pPane->width(), pPane->fontMetrics().horizontalAdvance(pPane->text()));
    EXPECT_TRUE(m_pFrame->statusBar()->grab().save(QStringLiteral("VerdictPane.png")));
    Run(QStringLiteral("actionPageNext"));
    EXPECT_EQ(m_pFrame->VerdictPaneText(), QStringLiteral("判定 エラー"));

    // Undone, the calculation of all pages leaves W3 as it was: never calculated.
    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(m_pFrame->VerdictPaneText(), QStringLiteral("判定 -"));
    Run(QStringLiteral("actionPageFirst"));
    EXPECT_EQ(m_pFrame->VerdictPaneText(), QStringLiteral("判定 OK 0.730")) << "its own calculation stays";
}

TEST_F(MainFrame, DroppedDocumentIsOpened)
{
    MakePages({QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3")});
    // The capital extension shows that a file is recognised whatever the case.
    m_strNextFileName = FilePath(QStringLiteral("drop.ZLV"));
    Run(QStringLiteral("actionFileSaveAs"));
    Run(QStringLiteral("actionFileNew"));
    m_pFrame->show();

    // Plays a drag from a file manager: first the enter event, then the drop only if the enter was
    // accepted, as Qt does. sendEvent returns after the event is handled, so data and the events
    // may live on the stack. The result tells whether the window took the file.
    auto drop = [this](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_pFrame.get(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropEvent(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_pFrame.get(), &dropEvent);
        return true;
    };
    // A file of another extension is turned down at the enter event already, and the project
    // stays.
    EXPECT_FALSE(drop(FilePath(QStringLiteral("notes.txt"))));
    EXPECT_EQ(Doc().GetPageCount(), 1);
    EXPECT_TRUE(drop(m_strNextFileName));
    EXPECT_EQ(Marks(), (QStringList{QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3")}));
    EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("1/3"));
}

}  // namespace
