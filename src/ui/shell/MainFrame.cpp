/*
 * Ties the document, its view, the print commands and the menus together in the main window, and
 * acts as the document's host for messages, questions and view updates. Commands run through one
 * runner that ends the edit in progress, guards against lack of memory and then refreshes menus,
 * prompts and verdict. New, open, save and recovery lead through shared steps that keep caption,
 * project lock, recent files and recovery file in line with the document. Closing asks about
 * changes first, then stores tables and placement, and finally lets go of the recovery file and
 * the lock.
 */
#include "ui/shell/MainFrame.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>
#include <QWindow>

#include "core/calc/Verdict.h"
#include "core/document/ProjectLock.h"
#include "core/document/Recovery.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/platform/FileLayer.h"
#include "core/platform/FormatResult.h"
#include "core/platform/ProfileStore.h"
#include "ui/common/FileNameDlg.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/BarDlg.h"
#include "ui/dialogs/BarRawDlg.h"
#include "ui/dialogs/BasicConditionDlg.h"
#include "ui/dialogs/BuildingNameDlg.h"
#include "ui/dialogs/ConcreteRawDlg.h"
#include "ui/dialogs/SIConvertDlg.h"
#include "ui/dialogs/WallImportDlg.h"
#include "ui/print/PrintCommands.h"
#include "ui/shell/AboutDlg.h"
#include "ui/shell/CommandTable.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/LockKeyPanes.h"
#include "ui/shell/QtFontSource.h"
#include "ui/shell/WindowPlacement.h"
#include "ui/view/MessageDlg.h"
#include "ui/view/WallListDlg.h"
#include "ui/view/ZilvanView.h"

namespace {
constexpr const char* kBarSection = "Zilvan";
constexpr const char* kRecoverySection = "Recovery";
constexpr int kDefaultAutosaveSeconds = 300;
// The width of the page position pane of the status bar, in pixels.
constexpr int kPagePaneWidth = 50;
// The prompts of undo and redo when they have no change to name.
constexpr const char* kUndoPrompt = "直前の操作を元に戻します。";
constexpr const char* kRedoPrompt = "元に戻した操作をやり直します。";
// The verdict pane's widest usual text.
const QString kWidestVerdictPane = QStringLiteral("判定 適用範囲外 00.000");

bool IsDocumentFile(const QUrl& url)
{
    // Goes by the last suffix in either case: "Wall.ZLV" passes, "wall.zlv.bak" does not. Whether
    // the file exists is not checked here.
    return url.isLocalFile() &&
           QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("zlv"), Qt::CaseInsensitive) == 0;
}
}  // namespace

// The order of the steps matters. The view and the print commands take references to the document,
// the tool bar looks up actions that CreateMenus makes, the recent files need the placeholder
// action from the File menu, and UpdateCommandUI writes to the panes of the status bar.
CMainFrame::CMainFrame(CProfileStore& profile, const CProgramFiles& files)
    : m_profile(profile), m_pFonts(std::make_unique<CQtFontSource>())
{
    setWindowIcon(QIcon(QStringLiteral(":/icons/zilvan.svg")));
    m_pDoc = std::make_unique<CZilvanDoc>(files, &profile, m_pFonts.get());
    // The document can call back from here on, before the view exists; UpdateAllViews therefore
    // tests the view pointer.
    m_pDoc->SetHost(this);

    m_pView = new CZilvanView(*m_pDoc, this);
    setCentralWidget(m_pView);
    m_pPrint = std::make_unique<CPrintCommands>(
        *m_pDoc, profile, this, [this] { m_pView->OnUpdate(); }, [this] { m_pView->OnCalcAll(); });
    connect(m_pView, &CZilvanView::CommandStateChanged, this, &CMainFrame::UpdateCommandUI);
    connect(m_pView, &CZilvanView::CommandStateChanged, this, &CMainFrame::RefreshWallList);

    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    m_recent.Read(profile);
    RebuildRecentMenu();
    setAcceptDrops(true);
    UpdateCaption();
    UpdateCommandUI();
}

CMainFrame::~CMainFrame()
{
    // The view and the windows go before the document they show.
    delete m_pWallList;
    // The document still has this window as its host until the last line, and UpdateAllViews,
    // RefreshWallList and EndEdit test these pointers before they use them.
    m_pWallList = nullptr;
    delete m_pView;
    m_pView = nullptr;
    // The document is a member and outlives this body, so it must not call a window that is being
    // taken apart.
    m_pDoc->SetHost(nullptr);
}

void CMainFrame::CreateMenus()
{
    // The rows' functions live on in the command table after this method returns. Capturing these
    // references is still valid, as they name the objects themselves and not locals.
    CZilvanDoc& doc = *m_pDoc;
    CZilvanView& view = *m_pView;
    CPrintCommands& print = *m_pPrint;
    // The same rule serves "first" and "previous" below, and canLast serves "next" and "last".
    auto canFirst = [&doc] { return doc.CanGoFirst(); };
    auto canLast = [&doc] { return doc.CanGoLast(); };
    auto canJump = [&doc] { return doc.CanJump(); };
    auto hasPage = [&doc] { return doc.CanDeletePage(); };
    // The table finds a menu by its exact title, so rows of one menu share these constants; a
    // title that differs by one character would open a second menu.
    const char* const kFile = "ﾌｧｲﾙ(&F)";
    const char* const kEdit = "編集(&E)";
    const char* const kMove = "編集(&E)/移動(&M)";
    const char* const kView = "表示(&V)";
    const char* const kSettings = "設定(&S)";
    const char* const kUnits = "設定(&S)/入力単位(&U)";
    const char* const kCalc = "計算(&C)";
    const char* const kHelp = "ﾍﾙﾌﾟ(&H)";
    const char* const kKeyOnly = nullptr;
    const QKeySequence kNoKey;

    // menu, name, text, prompt, tooltip, key, icon, run, offered, checked
    const CCommandRow rows[] = {
        {kFile, "actionFileNew", "新規作成(&N)", "新しい文書を作成します。", "新規作成", Qt::CTRL | Qt::Key_N, "new",
         [this] { OnFileNew(); }},
        {kFile, "actionFileOpen", "開く(&O)...", "既存の文書を開きます。", "開く", Qt::CTRL | Qt::Key_O, "open",
         [this] { OnFileOpen(); }},
        {kFile, "actionFileSave", "上書き保存(&S)", "文書を上書きして保存します。", "上書き保存", Qt::CTRL | Qt::Key_S, "save",
         [this] { OnFileSave(); }},
        {kFile, "actionFileSaveAs", "名前を付けて保存(&A)...", "文書に名前を付けて保存します。", "名前を付けて保存", kNoKey, nullptr,
         [this] { OnFileSaveAs(); }},
        {kFile},
        {kFile, "actionPrintFont", "印刷ﾌｫﾝﾄ設定(&F)", "印刷用のフォントを設定します。", "印刷用フォント設定", kNoKey, nullptr,
         [&print] { print.OnPrintFont(); }},
        {kFile, "actionPrintPageSetup", "印刷ﾍﾟｰｼﾞ設定(&T)", "印刷時の余白、ﾍﾟｰｼﾞ番号の設定を行います。", "印刷ﾍﾟｰｼﾞ設定", kNoKey,
         nullptr, [&print] { print.OnPrintPageSetup(); }},
        {kFile, "actionPrintSetup", "ﾌﾟﾘﾝﾀの設定(&R)...", "印刷に使うプリンタとその設定を選びます。", "ﾌﾟﾘﾝﾀの設定", kNoKey, nullptr,
         [&print] { print.OnFilePrintSetup(); }},
        {kFile, "actionPrintPreview", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "印刷される形を画面に表示します。", "印刷ﾌﾟﾚﾋﾞｭｰ", kNoKey, nullptr,
         [&print] { print.OnFilePrintPreview(); }},
        {kFile, "actionPrint", "印刷(&P)...", "文書を印刷します。", "印刷", Qt::CTRL | Qt::Key_P, "print",
         [&print] { print.OnFilePrint(); }},
        {kFile, "actionFilePdf", "PDFに出力(&D)...", "計算書をPDFファイルに出力します。", "PDF出力", kNoKey, nullptr,
         [&print] { print.OnFilePdf(); }},
        {kFile, "actionFileCsv", "CSVに出力(&E)...", "計算結果をCSVファイルに出力します。", "CSV出力", kNoKey, nullptr,
         [&print] { print.OnFileCsv(); }},
        {kFile, "actionFileImportCsv", "CSVから入力を取込(&I)...", "CSVファイルから壁の入力値を取り込みます。", "入力取込",
         kNoKey, nullptr, [this] { CWallImportDlg::Run(*m_pDoc, this); }},
        {kFile},
        // The place of the recent files, shown while there are none.
        {kFile, "actionNoRecentFile", "最新のﾌｧｲﾙ", "", "", kNoKey, nullptr, nullptr, [] { return false; }},
        {kFile},
        {kFile, "actionAppExit", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)",
         "アプリケーションを終了します。変更された文書は保存するか確認します。", "終了", kNoKey, nullptr, [this] { close(); }},

        {kEdit, "actionEditUndo", "元に戻す(&U)", kUndoPrompt, "元に戻す", Qt::CTRL | Qt::Key_Z, nullptr,
         [&view] { view.OnEditUndo(); }, [&doc, &view] { return doc.CanUndo() || view.IsEditChanged(); }},
        {kEdit, "actionEditRedo", "やり直し(&Y)", kRedoPrompt, "やり直し", Qt::CTRL | Qt::Key_Y, nullptr,
         [&view] { view.OnEditRedo(); }, [&doc] { return doc.CanRedo(); }},
        {kEdit},
        {kEdit, "actionPageInsert", "挿入(&R)", "現在のページの後ろに挿入します。", "挿入", kNoKey, "insert",
         [&view] { view.OnPageInsert(); }},
        {kEdit, "actionPageCopy", "ﾍﾟｰｼﾞの複写(&P)", "現在のページを複写して後ろに挿入します。", "複写", kNoKey, "copy",
         [&view] { view.OnPageCopy(); }, hasPage},
        {kMove, "actionPageFirst", "先頭(&T)", "先頭のページに移動します。", "先頭", Qt::CTRL | Qt::Key_Home, "first",
         [&view] { view.OnPageFirst(); }, canFirst},
        {kMove, "actionPagePrev", "前頁(&B)", "前のページに移動します。", "前頁", Qt::CTRL | Qt::Key_PageUp, "prev",
         [&view] { view.OnPagePrev(); }, canFirst},
        {kMove, "actionPageJump", "移動(&M)", "符号を指定して移動します。", "移動", kNoKey, "jump",
         [&view] { view.OnPageJump(); }, canJump},
        {kMove, "actionPageNext", "次頁(&N)", "次のページに移動します。", "次頁", Qt::CTRL | Qt::Key_PageDown, "next",
         [&view] { view.OnPageNext(); }, canLast},
        {kMove, "actionPageLast", "最後(&E)", "最後のページに移動します。", "最後", Qt::CTRL | Qt::Key_End, "last",
         [&view] { view.OnPageLast(); }, canLast},
        {kEdit, "actionPageDelete", "削除(&D)", "現在のページを削除します。", "削除", kNoKey, "delete",
         [&view] { view.OnPageDelete(); }, hasPage},
        {kEdit},
        {kEdit, "actionUnitConversion", "単位変換(&C)", "重力単位での入力応力をＳＩ単位に変換します。", "単位変換", kNoKey, nullptr,
         [this] { CSIConvertDlg::Run(*m_pDoc, this); }},
        {kKeyOnly, "actionNextCell", "次のセル", "次の入力欄に移動します。", "次のセル", Qt::Key_Tab, nullptr,
         [&view] { view.OnNextCell(); }},
        {kKeyOnly, "actionPrevCell", "前のセル", "前の入力欄に移動します。", "前のセル", Qt::SHIFT | Qt::Key_Tab, nullptr,
         [&view] { view.OnPrevCell(); }},

        {kView, "actionViewToolBar", "ﾂｰﾙ ﾊﾞｰ(&T)", "ツール バーの表示と非表示を切り替えます。",
         "ツール バーの表示/非表示", kNoKey, nullptr, [this] { m_pToolBar->setVisible(!m_pToolBar->isVisible()); }, nullptr,
         [this] { return m_pToolBar->isVisibleTo(this); }},
        {kView, "actionViewStatusBar", "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "ステータス バーの表示と非表示を切り替えます。",
         "ステータス バーの表示/非表示", kNoKey, nullptr, [this] { statusBar()->setVisible(!statusBar()->isVisible()); }, nullptr,
         [this] { return statusBar()->isVisibleTo(this); }},
        {kView},
        {kView, "actionViewMessage", "ﾒｯｾｰｼﾞ(&M)", "ﾒｯｾｰｼﾞﾀﾞｲｱﾛｸﾞを表示します。", "ﾒｯｾｰｼﾞ", kNoKey, nullptr,
         [&view] { view.OnViewMessage(); }, nullptr, [&view] { return view.HasMessageWindow(); }},
        {kView, "actionViewWallList", "壁一覧(&L)", "全ページの判定を一覧表示します。", "壁一覧", kNoKey, "walllist",
         [this] { OnViewWallList(); }, nullptr, [this] { return m_pWallList && m_pWallList->isVisible(); }},

        {kSettings, "actionBuildingName", "建物名称(&T)", "建物名称を設定します。", "建物名称", kNoKey, nullptr,
         [this] { CBuildingNameDlg::Run(*m_pDoc, this); }},
        {kSettings, "actionBasicCondition", "基本条件(&B)", "基本条件を設定します。", "基本条件設定", kNoKey, nullptr,
         [this] { CBasicConditionDlg::Run(*m_pDoc, this); }},
        {kUnits, "actionUnitsSI", "ＳＩ単位(&S)", "入力をＳＩ単位とします。", "SI単位入力", kNoKey, nullptr,
         [this] { OnInputUnits(1); }, nullptr, [] { return g_bSIUnit == 1; }},
        {kUnits, "actionUnitsGravity", "重力単位(&G)", "入力を重力単位とします。", "重力単位入力", kNoKey, nullptr,
         [this] { OnInputUnits(0); }, nullptr, [] { return g_bSIUnit == 0; }},
        {kSettings},
        {kSettings, "actionConcrete", "ｺﾝｸﾘｰﾄ材質(&C)", "ｺﾝｸﾘｰﾄの材質を設定します。", "ｺﾝｸﾘｰﾄ材質設定", kNoKey, nullptr,
         [this] { CConcreteRawDlg(*m_pDoc, this).exec(); }},
        {kSettings, "actionBarMaterial", "鉄筋材質(&B)", "鉄筋の材質を設定します。", "鉄筋材質設定", kNoKey, nullptr,
         [this] { CBarRawDlg(*m_pDoc, this).exec(); }},
        {kSettings, "actionBarShape", "鉄筋形状(&S)", "鉄筋形状を設定します。", "鉄筋形状設定", kNoKey, nullptr,
         [this] { CBarDlg(*m_pDoc, this).exec(); }},

        {kCalc, "actionCalcPage", "このﾍﾟｰｼﾞを計算(&C)", "現在表示されているページを計算します。", "このﾍﾟｰｼﾞを計算",
         Qt::SHIFT | Qt::Key_F9, "calc", [&view] { view.OnCalcPage(); }, hasPage},
        {kCalc, "actionCalcAll", "全ﾍﾟｰｼﾞを計算(&A)", "全てのページを計算します。", "全ﾍﾟｰｼﾞを計算", Qt::Key_F9, nullptr,
         [this, &view] {
             // The counts are taken from the pages' verdicts, so the calculation has to come
             // first.
             view.OnCalcAll();
             ShowVerdictCounts();
         },
         canJump},

        {kHelp, "actionHelpTopics", "ﾄﾋﾟｯｸの検索(&H)", "ヘルプの目次を表示します。", "ヘルプの目次", kNoKey, nullptr,
         [this] { OnHelp(); }},
        {kHelp},
        {kHelp, "actionAbout", "ﾊﾞｰｼﾞｮﾝ情報 (&A)...", "プログラム名、バージョン、制作者を表示します。", "バージョン情報", kNoKey,
         "about", [this] { OnAbout(); }},
        {kKeyOnly, "actionHelp", "ヘルプ", "ヘルプを表示します。", "ヘルプ", Qt::Key_F1, nullptr, [this] { OnHelp(); }},
        {kKeyOnly, "actionContextHelp", "ヘルプの対象",
         "ボタンや画面の部分をクリックすると、その説明を表示します。", "ヘルプの対象", Qt::SHIFT | Qt::Key_F1, "contexthelp",
         [] { QWhatsThis::enterWhatsThisMode(); }},
    };
    // Each triggered command passes through here. The refresh at the end also runs when there was
    // nothing to run or memory ran out, because Qt flips the mark of a checkable action on a
    // click: choosing the unit already in use would clear its mark until UpdateCommandUI sets it
    // again.
    m_pCommands = std::make_unique<CCommandTable>(*this, rows, [this](const std::function<void()>& run) {
        if (run) {
            EndEdit();  // what is being typed is stored first
            RunGuarded(run);
        }
        UpdateCommandUI();
    });
    // These actions are kept because their prompts change with the step they would undo or redo.
    m_pUndoCmd = m_pCommands->Action("actionEditUndo");
    m_pRedoCmd = m_pCommands->Action("actionEditRedo");
    // Kept as the anchor in front of which RebuildRecentMenu inserts the recent files.
    m_pRecentEmpty = m_pCommands->Action("actionNoRecentFile");
    // The first menu of the bar is the File menu because the first row of the table belongs to it;
    // a row of another menu put on top would break this.
    m_pFileMenu = menuBar()->actions().front()->menu();
    // The search is recursive, so submenus are covered too. Refreshing as a menu opens catches
    // state that changed without a command, such as a wall list closed by its own button.
    for (QMenu* pMenu : menuBar()->findChildren<QMenu*>())
        connect(pMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
}

void CMainFrame::CreateToolBar()
{
    m_pToolBar = new QToolBar(QStringLiteral("ﾂｰﾙ ﾊﾞｰ"), this);
    // saveState and restoreState recognise a tool bar by its object name; with another name the
    // stored position would no longer apply.
    m_pToolBar->setObjectName(QStringLiteral("ToolBar"));
    m_pToolBar->setIconSize(QSize(16, 16));
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_pToolBar->toggleViewAction()->setVisible(false);  // the View menu has its own entry

    // Shorter groups are filled up with null pointers, which the loop below skips. A group of more
    // than five needs a larger bound.
    const char* const groups[][5] = {
        {"actionFileNew", "actionFileOpen", "actionFileSave"},
        {"actionPrint"},
        {"actionPageInsert", "actionPageCopy", "actionCalcPage"},
        {"actionPageFirst", "actionPagePrev", "actionPageJump", "actionPageNext", "actionPageLast"},
        {"actionViewWallList"},
        {"actionPageDelete"},
        {"actionAbout", "actionContextHelp"},
    };
    for (const auto& group : groups) {
        // The bar is empty before the first group, so separators stand between groups and not at
        // the start.
        if (!m_pToolBar->actions().isEmpty()) m_pToolBar->addSeparator();
        for (const char* pszName : group)
            if (pszName) m_pToolBar->addAction(m_pCommands->Action(pszName));
    }
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* pBar = statusBar();
    // Temporary messages and prompts cover this label, while the permanent panes added below stay
    // visible.
    pBar->addWidget(new QLabel(QStringLiteral("準備完了")), 1);
    m_pVerdictPane = new QLabel(pBar);
    m_pVerdictPane->setObjectName(QStringLiteral("VerdictPane"));
    m_pVerdictPane->setWhatsThis(QStringLiteral("現在のページの判定と、設計用せん断力と許容せん断力の比 QD/Qa です。"));
    // Wide enough for the longest verdict, so that the bar does not move as the pages change.
    m_pVerdictPane->setMinimumWidth(m_pVerdictPane->fontMetrics().horizontalAdvance(kWidestVerdictPane) + 8);
    pBar->addPermanentWidget(m_pVerdictPane);
    m_pPagePane = new QLabel(pBar);
    m_pPagePane->setFixedWidth(kPagePaneWidth);
    m_pPagePane->setWhatsThis(QStringLiteral("現在のページ番号と全ページ数です。"));
    pBar->addPermanentWidget(m_pPagePane);
    // The object is a child of the bar, which deletes it. It comes last so that its panes stand at
    // the right end.
    new CLockKeyPanes(pBar);
}

void CMainFrame::RebuildRecentMenu()
{
    // Deleting an action also takes it out of the File menu.
    for (QAction* pAction : m_recentActions) delete pAction;
    m_recentActions.clear();
    const QStringList& files = m_recent.GetFiles();
    // Hidden, the placeholder still keeps its position in the menu, so the insertion below works
    // either way.
    m_pRecentEmpty->setVisible(files.isEmpty());
    for (int i = 0; i < files.size(); ++i) {
        auto* pAction = new QAction(m_recent.MenuText(i), this);
        // The names count from 1: the newest entry at index 0 is "actionRecentFile1" if the list
        // holds it first.
        pAction->setObjectName(QStringLiteral("actionRecentFile%1").arg(i + 1));
        pAction->setStatusTip(QStringLiteral("この文書を開きます。"));
        // The action keeps its own copy of the path, so it does not depend on the index staying
        // the same in the list.
        const QString path = files[i];
        connect(pAction, &QAction::triggered, this, [this, path] { OpenChosenFile(path); });
        // Each entry goes directly before the placeholder and so after the one inserted before it,
        // which keeps the order of the list.
        m_pFileMenu->insertAction(m_pRecentEmpty, pAction);
        m_recentActions.push_back(pAction);
    }
}

// Brings everything that depends on the document's state up to date: enabled and checked actions,
// the undo and redo prompts, the modified mark and the verdict. It runs after commands, before a
// menu opens, on the view's signal and after a change of document.
void CMainFrame::UpdateCommandUI()
{
    m_pCommands->Update();
    const std::string strPending = m_pView->PendingChangeName();
    // A change still being typed comes before the document's last step, as undo is offered for it
    // even when the document itself has nothing to undo.
    SetStepPrompt(m_pUndoCmd, QStringLiteral("元に戻す"), strPending.empty() ? m_pDoc->GetUndoName() : strPending,
                  QString::fromUtf8(kUndoPrompt));
    SetStepPrompt(m_pRedoCmd, QStringLiteral("やり直し"), m_pDoc->GetRedoName(), QString::fromUtf8(kRedoPrompt));
    setWindowModified(m_pDoc->IsModified());
    UpdateVerdictPane();
}

void CMainFrame::SetStepPrompt(QAction* pAction, const QString& verb, const std::string& strName,
                               const QString& general)
{
    // A step named "挿入" gives "元に戻す: 挿入"; without a name the general prompt stands. Both values go
    // into one arg call, so a percent sign followed by a digit in the name is not taken for a
    // placeholder.
    const QString prompt =
        strName.empty() ? general : QStringLiteral("%1: %2").arg(verb, QString::fromStdString(strName));
    pAction->setStatusTip(prompt);
    pAction->setWhatsThis(prompt);
}

void CMainFrame::OnInputUnits(int nSI)
{
    // Compared before the switch, because afterwards a real change could not be told from choosing
    // the current unit again.
    const bool bSwitch = g_bSIUnit != nSI;
    const bool bDone = nSI ? m_pDoc->SwitchToSI() : m_pDoc->SwitchToGravity();
    // The notice that values were not converted appears just when the unit really changed, the
    // switch succeeded and there are pages whose values it could concern.
    if (bSwitch && bDone && m_pDoc->GetPageCount() > 0)
        statusBar()->showMessage(QStringLiteral("値は変換されていません。単位変換を使ってください。"));
}

void CMainFrame::UpdateVerdictPane()
{
    const CZilvan* pPage = m_pDoc->GetCurrentPage();
    // Without a current page the pane is emptied, so no verdict of an earlier page is left
    // standing.
    m_pVerdictPane->setText(pPage ? QString::fromStdString(::VerdictPaneText(GetWallVerdict(*pPage))) : QString());
}

void CMainFrame::ShowVerdictCounts()
{
    // No timeout is given, so the counts stay until another message or prompt replaces them.
    statusBar()->showMessage(QString::fromStdString(VerdictCountsText(CountVerdicts(m_pDoc->m_pCnt->m_listPage))));
}

QString CMainFrame::PageIndicatorText() const { return m_pPagePane->text(); }

QString CMainFrame::VerdictPaneText() const { return m_pVerdictPane->text(); }

// ---- the document's host ----

void CMainFrame::ShowPageIndicator(const std::string& strText)
{
    const QString text = QString::fromStdString(strText);
    m_pPagePane->setText(text);
    // 50 pixels, wider when a project of many pages needs it to show the whole text.
    m_pPagePane->setFixedWidth(std::max(kPagePaneWidth, m_pPagePane->fontMetrics().horizontalAdvance(text) + 8));
}

void CMainFrame::UpdateAllViews()
{
    if (m_pView) m_pView->OnUpdate();
    RefreshWallList();
}

void CMainFrame::ShowMessage(const std::string& strText) { CMsgBox::Show(this, QString::fromStdString(strText)); }

bool CMainFrame::AskOkCancel(const std::string& strText)
{
    return CMsgBox::AskOkCancel(this, QString::fromStdString(strText));
}

bool CMainFrame::AskYesNo(const std::string& strText)
{
    return CMsgBox::Show(this, QString::fromStdString(strText), QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::Question) == QMessageBox::Yes;
}

// ---- documents ----

bool CMainFrame::NewDocument()
{
    bool bOk = m_pDoc->OnNewDocument();
    // This runs whatever the result was, so the window shows what the document holds now even
    // after a failure.
    OnDocumentChanged();
    DropRecoveryWhenSaved();
    return bOk;
}

bool CMainFrame::OpenDocumentFile(const QString& path)
{
    // There is no lock object until EnableRecovery has made one, and then the question is skipped.
    // Answering no returns before the document or the recent files are touched.
    if (m_pProjectLock && m_pProjectLock->IsOpenElsewhere(NativePath(path)) &&
        CMsgBox::Show(this, QStringLiteral("%1 は他のウィンドウで開かれています。開きますか？").arg(path),
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes) != QMessageBox::Yes)
        return false;
    bool bOk = m_pDoc->OnOpenDocument(NativePath(path));
    // A file that opened is added to the list, and one that failed is dropped from it, so a path
    // that no longer works does not stay on offer.
    if (bOk)
        m_recent.Add(path);
    else
        m_recent.Remove(path);
    // The list is written right here and does not wait for the program to close.
    m_recent.Write(m_profile);
    m_profile.Flush();
    RebuildRecentMenu();
    OnDocumentChanged();
    if (bOk) ShowCarriedNotice();
    // Comes after the document has been replaced: the recovery file goes only if the project now
    // open has no changes of its own.
    DropRecoveryWhenSaved();
    return bOk;
}

// The common step after the document was replaced by new, open or recovery. The lock and the
// caption take the new path and title, then view, wall list and commands are refreshed from the
// new content.
void CMainFrame::OnDocumentChanged()
{
    HoldProjectLock();
    UpdateCaption();
    m_pView->OnInitialUpdate();
    RefreshWallList();
    UpdateCommandUI();
}

void CMainFrame::ShowCarriedNotice()
{
    if (!m_pDoc->GetCarriedOutcome().HasNotice()) return;
    // An open message window just gets its text renewed; otherwise the view's command is used to
    // bring one up.
    if (CMessageDlg* pWindow = m_pView->GetMessageWindow())
        pWindow->RefreshText();
    else
        m_pView->OnViewMessage();
    // The check mark of the message command depends on whether that window exists, which may just
    // have changed.
    UpdateCommandUI();
}

void CMainFrame::UpdateCaption()
{
    // "[*]" shows whether the project is modified.
    setWindowTitle(QString::fromStdString(m_pDoc->GetTitle()) + QStringLiteral("[*] - Zilvan"));
    setWindowModified(m_pDoc->IsModified());
}

void CMainFrame::OnFileNew()
{
    if (SaveModified()) NewDocument();
}

void CMainFrame::OnFileOpen()
{
    // Changes are dealt with before a name is asked for, so cancelling there leaves the current
    // document as it is and no file dialog appears.
    if (!SaveModified()) return;
    QString path = CFileNameDlg::AskOpen(this);
    if (!path.isEmpty()) OpenDocumentFile(path);
}

bool CMainFrame::OnFileSave()
{
    const std::filesystem::path& current = m_pDoc->GetPathName();
    // A document that has never been given a file has an empty path and is sent on to be named.
    if (current.empty()) return OnFileSaveAs();
    return SaveTo(QFile::decodeName(current.c_str()));
}

bool CMainFrame::OnFileSaveAs()
{
    const std::filesystem::path& current = m_pDoc->GetPathName();
    // An unnamed document suggests its title, a named one its full path, so the dialog starts from
    // the present file.
    QString suggested =
        current.empty() ? QString::fromStdString(m_pDoc->GetTitle()) : QFile::decodeName(current.c_str());
    QString path = CFileNameDlg::AskSave(this, suggested);
    // A cancelled dialog counts as not saved. SaveModified passes this false on, which stops the
    // closing or opening that asked for the save.
    return !path.isEmpty() && SaveTo(path);
}

bool CMainFrame::SaveTo(const QString& path)
{
    // On failure nothing below runs: the lock, the recent files, the caption and the recovery file
    // stay as they were.
    if (!m_pDoc->OnSaveDocument(NativePath(path))) return false;
    // Saving under another name gives the project a new path, so the lock is taken again for the
    // path the document has now.
    HoldProjectLock();
    m_recent.Add(path);
    m_recent.Write(m_profile);
    m_profile.Flush();
    RebuildRecentMenu();
    UpdateCaption();
    DropRecoveryWhenSaved();
    return true;
}

// Recent files and dropped files do not come through the command table, so this repeats what its
// runner does: end the edit, run guarded, refresh. The edit has to end before SaveModified, or a
// value still being typed would not count as a change.
void CMainFrame::OpenChosenFile(const QString& path)
{
    EndEdit();
    RunGuarded([this, &path] {
        if (SaveModified()) OpenDocumentFile(path);
    });
    UpdateCommandUI();
}

void CMainFrame::RunGuarded(const std::function<void()>& run)
{
    // Just the lack of memory is caught and reported; other exceptions pass through to the caller.
    try {
        run();
    } catch (const std::bad_alloc&) {
        ShowMessage(kNoMemoryMessage);
    }
}

// ---- autosave and recovery ----

void CMainFrame::EnableRecovery(const std::filesystem::path& folder)
{
    m_pRecovery = std::make_unique<CRecoveryFolder>(folder);
    // An unusable folder gets neither a lock nor a timer, and the program works on without them.
    if (m_pRecovery->IsUsable()) {
        m_pProjectLock = std::make_unique<CProjectLock>(folder);
        HoldProjectLock();
    }
    // An interval of zero or less turns off the timed writing, while the lock and the offer to
    // recover remain.
    const int nSeconds = m_profile.GetProfileInt(kRecoverySection, "Interval", kDefaultAutosaveSeconds);
    if (nSeconds <= 0 || !m_pRecovery->IsUsable()) return;
    // A second call starts the same timer anew and does not connect it twice, which would save
    // twice per tick.
    if (!m_pAutosaveTimer) {
        m_pAutosaveTimer = new QTimer(this);
        connect(m_pAutosaveTimer, &QTimer::timeout, this, &CMainFrame::Autosave);
    }
    // The timer counts in milliseconds: the default of 300 seconds becomes 300000.
    m_pAutosaveTimer->start(nSeconds * 1000);
}

void CMainFrame::Autosave()
{
    // During a print job the current page and the sheet hold the print build.
    if (!m_pRecovery || !m_pDoc->IsModified() || m_pDoc->IsPrinting()) return;
    // While nothing has been written yet the remembered number is empty and equals no count, so
    // the first tick with changes writes.
    if (m_nRecoveredChanges == m_pDoc->GetChangeCount()) return;  // written as it stands
    RunGuarded([this] { WriteRecovery(); });
}

bool CMainFrame::WriteRecovery()
{
    // Read before the write, so that the remembered number belongs to the state that went into the
    // file.
    const std::uint64_t nChanges = m_pDoc->GetChangeCount();
    // After a failure the old number stays, and the next tick tries again.
    if (!m_pRecovery->Write(*m_pDoc)) return false;
    m_nRecoveredChanges = nChanges;
    return true;
}

void CMainFrame::HoldProjectLock()
{
    // There is no lock before EnableRecovery, with an unusable folder or after closing; the call
    // then does nothing.
    if (m_pProjectLock) m_pProjectLock->Hold(m_pDoc->GetPathName());
}

void CMainFrame::DropRecoveryWhenSaved()
{
    if (!m_pRecovery || m_pDoc->IsModified()) return;
    m_pRecovery->Remove();
    // Without this, a later change count equal to the remembered one would make Autosave skip a
    // write although the file has been removed.
    m_nRecoveredChanges.reset();
}

// Goes through the files left by earlier runs and stops at the first one restored. Unreadable
// files are discarded without a question, refused ones after it. True means that the window now
// shows a recovered project.
bool CMainFrame::OfferRecovery()
{
    if (!m_pRecovery) return false;
    for (const std::filesystem::path& leftover : m_pRecovery->ClaimLeftovers()) {
        std::string bytes;
        std::filesystem::path original;
        // A string_view owns no text, so the bytes it is read from must stay in scope and
        // unchanged until the document has been opened.
        std::string_view document;
        if (!ReadFileBytes(leftover, bytes) || !ReadRecoveryFile(bytes, original, document)) {
            m_pRecovery->Discard(leftover);
            continue;
        }
        const CMsgBox::Button answer =
            CMsgBox::Show(this, QStringLiteral("前回、保存されずに終了した編集内容があります。復元しますか？"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes);
        if (answer != QMessageBox::Yes) {
            m_pRecovery->Discard(leftover);
            continue;
        }
        // A project that does not open stays in its file for the next start.
        if (!m_pDoc->OpenDocumentBytes(document, original, true)) return false;
        OnDocumentChanged();
        ShowCarriedNotice();
        // Written before the leftover is discarded; in the reverse order there would be a moment
        // without a copy on disk.
        WriteRecovery();
        m_pRecovery->Discard(leftover);
        return true;
    }
    return false;
}

// True means the caller may replace or close the document: it has no changes, they were saved, or
// the user gave them up. Cancel, or a save that failed or was itself cancelled, gives false.
bool CMainFrame::SaveModified()
{
    if (!m_pDoc->IsModified()) return true;
    const QString text = QStringLiteral("%1 への変更を保存しますか?").arg(QString::fromStdString(m_pDoc->GetTitle()));
    switch (
        CMsgBox::Show(this, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question)) {
    case QMessageBox::Yes: return OnFileSave();
    case QMessageBox::No: return true;
    default: return false;
    }
}

// ---- window ----

void CMainFrame::EndEdit()
{
    if (m_pView) m_pView->EndEdit();
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    // Comes first, so that a value still being typed is part of what SaveModified asks about.
    EndEdit();
    if (!SaveModified()) {
        // Up to here nothing has been stored or closed, so the window simply goes on as before.
        pEvent->ignore();
        return;
    }
    // Changed tables are written while the window can still ask about them.
    m_pDoc->SaveTables();
    m_pDoc->SaveBarShapes();
    // Done while the window is still on screen, since geometry, frame margins and state are read
    // from the live window.
    SavePlacement();
    if (m_pHelp) m_pHelp->close();
    if (m_pWallList) m_pWallList->close();  // its place is kept as it closes
    // A clean end: nothing to recover at the next start, the project closed.
    m_pRecovery.reset();
    // With the recovery object gone as well, a late tick of the autosave timer returns at its
    // first test.
    m_pProjectLock.reset();
    pEvent->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* pEvent)
{
    const QList<QUrl> urls = pEvent->mimeData()->urls();
    // Just the first of several files counts, here and in dropEvent. Other drags are not accepted,
    // so the pointer shows that they cannot be dropped.
    if (!urls.isEmpty() && IsDocumentFile(urls.first())) pEvent->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* pEvent)
{
    const QList<QUrl> urls = pEvent->mimeData()->urls();
    if (urls.isEmpty() || !IsDocumentFile(urls.first())) return;
    // The drop is accepted before opening, which may stop at a question to the user.
    pEvent->acceptProposedAction();
    // The program the file was dragged from is usually the active one, and questions about unsaved
    // changes should appear in front.
    activateWindow();
    OpenChosenFile(urls.first().toLocalFile());
}

void CMainFrame::ShowWithPlacement()
{
    // The rectangle as stored is the outer one, the window's decorations included.
    CWindowPlacement placement = CWindowPlacement::Read(m_profile);
    move(placement.m_nLeft, placement.m_nTop);
    // Right and bottom lie just outside the rectangle: left 100 and right 900 give a width of 800.
    const QSize outer(placement.m_nRight - placement.m_nLeft, placement.m_nBottom - placement.m_nTop);
    // resize sets the size without the frame, so this is provisional; FitOuterSize gets the same
    // outer size further down.
    resize(outer);
    QByteArray state =
        QByteArray::fromBase64(QByteArray::fromStdString(m_profile.GetProfileString(kBarSection, "State", "")));
    // Needs the tool bar to exist under its object name, which the constructor has seen to.
    // Without a stored state the bar stays at the top.
    if (!state.isEmpty()) restoreState(state);
    statusBar()->setVisible(m_profile.GetProfileInt(kBarSection, "StatusBar", 1) != 0);

    if (placement.m_bIcon)
        setWindowState(placement.m_bMax ? Qt::WindowMinimized | Qt::WindowMaximized : Qt::WindowMinimized);
    else if (placement.m_bMax)
        setWindowState(Qt::WindowMaximized);
    FitOuterSize(*this, outer);
    show();
    // The bars were shown or hidden here without a command, so their check marks are brought in
    // line.
    UpdateCommandUI();
}

void CMainFrame::SavePlacement()
{
    // The normal rectangle with the window's decorations.
    CWindowPlacement placement;
    const Qt::WindowStates state = windowState();
    // A maximized, full-screen or minimized window stores the rectangle it would return to, not
    // the one it fills at the moment.
    QRect rc =
        (state & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) ? normalGeometry() : geometry();
    // normalGeometry can be invalid, for instance when no normal size is known; the present
    // rectangle then has to do.
    if (!rc.isValid()) rc = geometry();
    // Without a native window there are no frame margins to ask for, and the rectangle is stored
    // as it is.
    rc = rc.marginsAdded(windowHandle() ? windowHandle()->frameMargins() : QMargins());
    placement.m_nLeft = rc.left();
    placement.m_nTop = rc.top();
    // QRect::right() is one less than left plus width: left 100 and width 800 give 899. Storing
    // that would make the window a pixel narrower at each start, as ShowWithPlacement subtracts
    // left from right.
    placement.m_nRight = rc.left() + rc.width();
    placement.m_nBottom = rc.top() + rc.height();
    placement.m_bIcon = state.testFlag(Qt::WindowMinimized);
    placement.m_bMax = state.testFlag(Qt::WindowMaximized);
    placement.Write(m_profile);
    // The state is binary, so it is stored as Base64 text; ShowWithPlacement decodes it.
    m_profile.WriteProfileString(kBarSection, "State", saveState().toBase64().toStdString());
    // isVisibleTo asks whether the bar would show if the window did, so a hidden window does not
    // store the bar as switched off.
    m_profile.WriteProfileInt(kBarSection, "StatusBar", statusBar()->isVisibleTo(this) ? 1 : 0);
}

void CMainFrame::OnHelp()
{
    // Made at the first request and used again afterwards, as a child of this window.
    if (!m_pHelp) m_pHelp = new CHelpWindow(this);
    m_pHelp->ShowHelp();
}

void CMainFrame::OnViewWallList()
{
    // The command is a switch: with the list on screen it closes it, which matches the check mark
    // in the View menu.
    if (m_pWallList && m_pWallList->isVisible()) {
        m_pWallList->close();
        return;
    }
    if (!m_pWallList) {
        m_pWallList = new CWallListDlg(*m_pDoc, m_profile, this);
        // Queued: the page is shown after the list's own handling of the key or click.
        connect(m_pWallList, &CWallListDlg::JumpRequested, m_pView, &CZilvanView::OnJumpPage, Qt::QueuedConnection);
    } else {
        // RefreshWallList passes over a hidden list, so it catches up here before it is shown
        // again.
        m_pWallList->Refresh();
    }
    m_pWallList->show();
    m_pWallList->raise();
    m_pWallList->activateWindow();
}

void CMainFrame::RefreshWallList()
{
    // Rebuilding is skipped while nobody sees the list; OnViewWallList makes up for it.
    if (m_pWallList && m_pWallList->isVisible()) m_pWallList->Refresh();
}

void CMainFrame::OnAbout()
{
    CAboutDlg dlg(this);
    dlg.exec();
}
