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
#include "ui/print/PrintCommands.h"
#include "ui/shell/AboutDlg.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/LockKeyPanes.h"
#include "ui/shell/QtFontSource.h"
#include "ui/shell/WindowPlacement.h"
#include "ui/view/MessageDlg.h"
#include "ui/view/ZilvanView.h"

namespace {
constexpr const char* kBarSection = "Zilvan";
constexpr const char* kRecoverySection = "Recovery";
constexpr int kDefaultAutosaveSeconds = 300;
// The width of the page position pane of the status bar, in pixels.
constexpr int kPagePaneWidth = 50;
// The prompts of undo and redo when they have no change to name.
const QString kUndoPrompt = QStringLiteral("直前の操作を元に戻します。");
const QString kRedoPrompt = QStringLiteral("元に戻した操作をやり直します。");
// The verdict pane's widest usual text.
const QString kWidestVerdictPane = QStringLiteral("判定 適用範囲外 00.000");

bool IsDocumentFile(const QUrl& url)
{
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("zlv"), Qt::CaseInsensitive) == 0;
}
}  // namespace

CMainFrame::CMainFrame(CProfileStore& profile, const CProgramFiles& files)
    : m_profile(profile), m_pFonts(std::make_unique<CQtFontSource>())
{
    setWindowIcon(QIcon(QStringLiteral(":/icons/zilvan.svg")));
    m_pDoc = std::make_unique<CZilvanDoc>(files, &profile, m_pFonts.get());
    m_pDoc->SetHost(this);

    m_pView = new CZilvanView(*m_pDoc, this);
    setCentralWidget(m_pView);
    m_pPrint = std::make_unique<CPrintCommands>(
        *m_pDoc, profile, this, [this] { m_pView->OnUpdate(); }, [this] { m_pView->OnCalcAll(); });
    connect(m_pView, &CZilvanView::CommandStateChanged, this, &CMainFrame::UpdateCommandUI);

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
    // The view and its windows go before the document they show.
    delete m_pView;
    m_pView = nullptr;
    m_pDoc->SetHost(nullptr);
}

QAction* CMainFrame::AddCommand(QMenu* pMenu, const QString& text, const QString& promptAndTip,
                                std::function<void()> run, std::function<bool()> bEnabled,
                                const QString& icon, const QKeySequence& key)
{
    auto* pAction = new QAction(text, this);
    const QString prompt = promptAndTip.section(QLatin1Char('\n'), 0, 0);
    const QString tip = promptAndTip.section(QLatin1Char('\n'), 1);
    pAction->setStatusTip(prompt);
    pAction->setWhatsThis(prompt);
    if (!tip.isEmpty()) pAction->setToolTip(tip);
    if (!icon.isEmpty()) {
        pAction->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
        pAction->setObjectName(icon);   // the toolbar finds its buttons by it
    }
    if (!key.isEmpty()) pAction->setShortcut(key);
    connect(pAction, &QAction::triggered, this, [this, run = std::move(run)] {
        if (run) {
            EndEdit();   // what is being typed is stored first
            RunGuarded(run);
        }
        UpdateCommandUI();
    });
    if (pMenu)
        pMenu->addAction(pAction);
    else
        addAction(pAction);   // reached by its key only
    m_commands.push_back({pAction, std::move(bEnabled)});
    return pAction;
}

void CMainFrame::CreateMenus()
{
    CZilvanDoc& doc = *m_pDoc;
    CZilvanView& view = *m_pView;

    m_pFileMenu = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    AddCommand(m_pFileMenu, QStringLiteral("新規作成(&N)\tCtrl+N"), QStringLiteral("新しい文書を作成します。\n新規作成"),
               [this] { OnFileNew(); }, {}, QStringLiteral("new"), QKeySequence(Qt::CTRL | Qt::Key_N));
    AddCommand(m_pFileMenu, QStringLiteral("開く(&O)...\tCtrl+O"), QStringLiteral("既存の文書を開きます。\n開く"),
               [this] { OnFileOpen(); }, {}, QStringLiteral("open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    AddCommand(m_pFileMenu, QStringLiteral("上書き保存(&S)\tCtrl+S"), QStringLiteral("文書を上書きして保存します。\n上書き保存"),
               [this] { OnFileSave(); }, {}, QStringLiteral("save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    AddCommand(m_pFileMenu, QStringLiteral("名前を付けて保存(&A)..."),
               QStringLiteral("文書に名前を付けて保存します。\n名前を付けて保存"), [this] { OnFileSaveAs(); });
    m_pFileMenu->addSeparator();
    CPrintCommands& print = *m_pPrint;
    AddCommand(m_pFileMenu, QStringLiteral("印刷ﾌｫﾝﾄ設定(&F)"), QStringLiteral("印刷用のフォントを設定します。\n印刷用フォント設定"),
               [&print] { print.OnPrintFont(); });
    AddCommand(m_pFileMenu, QStringLiteral("印刷ﾍﾟｰｼﾞ設定(&T)"),
               QStringLiteral("印刷時の余白、ﾍﾟｰｼﾞ番号の設定を行います。\n印刷ﾍﾟｰｼﾞ設定"), [&print] { print.OnPrintPageSetup(); });
    AddCommand(m_pFileMenu, QStringLiteral("ﾌﾟﾘﾝﾀの設定(&R)..."), QStringLiteral("印刷に使うプリンタとその設定を選びます。\nﾌﾟﾘﾝﾀの設定"),
               [&print] { print.OnFilePrintSetup(); });
    AddCommand(m_pFileMenu, QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ(&V)"), QStringLiteral("印刷される形を画面に表示します。\n印刷ﾌﾟﾚﾋﾞｭｰ"),
               [&print] { print.OnFilePrintPreview(); });
    AddCommand(m_pFileMenu, QStringLiteral("印刷(&P)...\tCtrl+P"), QStringLiteral("文書を印刷します。\n印刷"),
               [&print] { print.OnFilePrint(); }, {}, QStringLiteral("print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    AddCommand(m_pFileMenu, QStringLiteral("PDFに出力(&D)..."), QStringLiteral("計算書をPDFファイルに出力します。\nPDF出力"),
               [&print] { print.OnFilePdf(); });
    AddCommand(m_pFileMenu, QStringLiteral("CSVに出力(&E)..."), QStringLiteral("計算結果をCSVファイルに出力します。\nCSV出力"),
               [&print] { print.OnFileCsv(); });
    m_pFileMenu->addSeparator();
    m_pRecentEmpty = m_pFileMenu->addAction(QStringLiteral("最新のﾌｧｲﾙ"));
    m_pRecentEmpty->setEnabled(false);
    m_pRecentAnchor = m_pFileMenu->addSeparator();
    AddCommand(m_pFileMenu, QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"),
               QStringLiteral("アプリケーションを終了します。変更された文書は保存するか確認します。\n終了"), [this] { close(); });

    QMenu* pEdit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    m_pUndoCmd = AddCommand(pEdit, QStringLiteral("元に戻す(&U)\tCtrl+Z"), QStringLiteral("%1\n元に戻す").arg(kUndoPrompt),
                            [&view] { view.OnEditUndo(); }, [&doc, &view] { return doc.CanUndo() || view.IsEditChanged(); },
                            {}, QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_pRedoCmd = AddCommand(pEdit, QStringLiteral("やり直し(&Y)\tCtrl+Y"), QStringLiteral("%1\nやり直し").arg(kRedoPrompt),
                            [&view] { view.OnEditRedo(); }, [&doc] { return doc.CanRedo(); }, {},
                            QKeySequence(Qt::CTRL | Qt::Key_Y));
    pEdit->addSeparator();
    auto canFirst = [&doc] { return doc.CanGoFirst(); };
    auto canLast = [&doc] { return doc.CanGoLast(); };
    auto canJump = [&doc] { return doc.CanJump(); };
    auto hasPage = [&doc] { return doc.CanDeletePage(); };
    AddCommand(pEdit, QStringLiteral("挿入(&R)"), QStringLiteral("現在のページの後ろに挿入します。\n挿入"),
               [&view] { view.OnPageInsert(); }, {}, QStringLiteral("insert"));
    AddCommand(pEdit, QStringLiteral("ﾍﾟｰｼﾞの複写(&P)"), QStringLiteral("現在のページを複写して後ろに挿入します。\n複写"),
               [&view] { view.OnPageCopy(); }, hasPage, QStringLiteral("copy"));
    QMenu* pMove = pEdit->addMenu(QStringLiteral("移動(&M)"));
    AddCommand(pMove, QStringLiteral("先頭(&T)"), QStringLiteral("先頭のページに移動します。\n先頭"),
               [&view] { view.OnPageFirst(); }, canFirst, QStringLiteral("first"), QKeySequence(Qt::CTRL | Qt::Key_Home));
    AddCommand(pMove, QStringLiteral("前頁(&B)"), QStringLiteral("前のページに移動します。\n前頁"),
               [&view] { view.OnPagePrev(); }, canFirst, QStringLiteral("prev"), QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    AddCommand(pMove, QStringLiteral("移動(&M)"), QStringLiteral("符号を指定して移動します。\n移動"),
               [&view] { view.OnPageJump(); }, canJump, QStringLiteral("jump"));
    AddCommand(pMove, QStringLiteral("次頁(&N)"), QStringLiteral("次のページに移動します。\n次頁"),
               [&view] { view.OnPageNext(); }, canLast, QStringLiteral("next"), QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    AddCommand(pMove, QStringLiteral("最後(&E)"), QStringLiteral("最後のページに移動します。\n最後"),
               [&view] { view.OnPageLast(); }, canLast, QStringLiteral("last"), QKeySequence(Qt::CTRL | Qt::Key_End));
    AddCommand(pEdit, QStringLiteral("削除(&D)"), QStringLiteral("現在のページを削除します。\n削除"),
               [&view] { view.OnPageDelete(); }, hasPage, QStringLiteral("delete"));
    pEdit->addSeparator();
    AddCommand(pEdit, QStringLiteral("単位変換(&C)"), QStringLiteral("重力単位での入力応力をＳＩ単位に変換します。\n単位変換"),
               [this] { CSIConvertDlg::Run(*m_pDoc, this); });
    AddCommand(nullptr, QStringLiteral("次のセル"), QStringLiteral("次の入力欄に移動します。\n次のセル"),
               [&view] { view.OnNextCell(); }, {}, {}, QKeySequence(Qt::Key_Tab));
    AddCommand(nullptr, QStringLiteral("前のセル"), QStringLiteral("前の入力欄に移動します。\n前のセル"),
               [&view] { view.OnPrevCell(); }, {}, {}, QKeySequence(Qt::SHIFT | Qt::Key_Tab));

    QMenu* pViewMenu = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    m_pToolBarCmd = AddCommand(pViewMenu, QStringLiteral("ﾂｰﾙ ﾊﾞｰ(&T)"),
                               QStringLiteral("ツール バーの表示と非表示を切り替えます。\nツール バーの表示/非表示"),
                               [this] { m_pToolBar->setVisible(!m_pToolBar->isVisible()); });
    m_pStatusBarCmd = AddCommand(pViewMenu, QStringLiteral("ｽﾃｰﾀｽ ﾊﾞｰ(&S)"),
                                 QStringLiteral("ステータス バーの表示と非表示を切り替えます。\nステータス バーの表示/非表示"),
                                 [this] { statusBar()->setVisible(!statusBar()->isVisible()); });
    pViewMenu->addSeparator();
    m_pMessageCmd = AddCommand(pViewMenu, QStringLiteral("ﾒｯｾｰｼﾞ(&M)"), QStringLiteral("ﾒｯｾｰｼﾞﾀﾞｲｱﾛｸﾞを表示します。\nﾒｯｾｰｼﾞ"),
                               [&view] { view.OnViewMessage(); });

    QMenu* pSettings = menuBar()->addMenu(QStringLiteral("設定(&S)"));
    AddCommand(pSettings, QStringLiteral("建物名称(&T)"), QStringLiteral("建物名称を設定します。\n建物名称"),
               [this] { CBuildingNameDlg::Run(*m_pDoc, this); });
    AddCommand(pSettings, QStringLiteral("基本条件(&B)"), QStringLiteral("基本条件を設定します。\n基本条件設定"),
               [this] { CBasicConditionDlg::Run(*m_pDoc, this); });
    QMenu* pUnits = pSettings->addMenu(QStringLiteral("入力単位(&U)"));
    m_pSICmd = AddCommand(pUnits, QStringLiteral("ＳＩ単位(&S)"), QStringLiteral("入力をＳＩ単位とします。\nSI単位入力"),
                          [this] { OnInputUnits(1); });
    m_pGravityCmd = AddCommand(pUnits, QStringLiteral("重力単位(&G)"), QStringLiteral("入力を重力単位とします。\n重力単位入力"),
                               [this] { OnInputUnits(0); });
    pSettings->addSeparator();
    AddCommand(pSettings, QStringLiteral("ｺﾝｸﾘｰﾄ材質(&C)"), QStringLiteral("ｺﾝｸﾘｰﾄの材質を設定します。\nｺﾝｸﾘｰﾄ材質設定"),
               [this] { CConcreteRawDlg(*m_pDoc, this).exec(); });
    AddCommand(pSettings, QStringLiteral("鉄筋材質(&B)"), QStringLiteral("鉄筋の材質を設定します。\n鉄筋材質設定"),
               [this] { CBarRawDlg(*m_pDoc, this).exec(); });
    AddCommand(pSettings, QStringLiteral("鉄筋形状(&S)"), QStringLiteral("鉄筋形状を設定します。\n鉄筋形状設定"),
               [this] { CBarDlg(*m_pDoc, this).exec(); });

    QMenu* pCalc = menuBar()->addMenu(QStringLiteral("計算(&C)"));
    AddCommand(pCalc, QStringLiteral("このﾍﾟｰｼﾞを計算(&C)\tShift+F9"),
               QStringLiteral("現在表示されているページを計算します。\nこのﾍﾟｰｼﾞを計算"), [&view] { view.OnCalcPage(); },
               hasPage, QStringLiteral("calc"), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    AddCommand(pCalc, QStringLiteral("全ﾍﾟｰｼﾞを計算(&A)\tF9"), QStringLiteral("全てのページを計算します。\n全ﾍﾟｰｼﾞを計算"),
               [this, &view] {
                   view.OnCalcAll();
                   ShowVerdictCounts();
               },
               canJump, {}, QKeySequence(Qt::Key_F9));

    QMenu* pHelp = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    AddCommand(pHelp, QStringLiteral("ﾄﾋﾟｯｸの検索(&H)"), QStringLiteral("ヘルプの目次を表示します。\nヘルプの目次"),
               [this] { OnHelp(); });
    pHelp->addSeparator();
    AddCommand(pHelp, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報 (&A)..."),
               QStringLiteral("プログラム名、バージョン、制作者を表示します。\nバージョン情報"), [this] { OnAbout(); }, {},
               QStringLiteral("about"));
    AddCommand(nullptr, QStringLiteral("ヘルプ"), QStringLiteral("ヘルプを表示します。\nヘルプ"), [this] { OnHelp(); }, {},
               {}, QKeySequence(Qt::Key_F1));
    AddCommand(nullptr, QStringLiteral("ヘルプの対象"),
               QStringLiteral("ボタンや画面の部分をクリックすると、その説明を表示します。\nヘルプの対象"),
               [] { QWhatsThis::enterWhatsThisMode(); }, {}, QStringLiteral("contexthelp"),
               QKeySequence(Qt::SHIFT | Qt::Key_F1));

    for (QAction* pAction : {m_pToolBarCmd, m_pStatusBarCmd, m_pMessageCmd, m_pSICmd, m_pGravityCmd})
        pAction->setCheckable(true);
    for (QMenu* pMenu : menuBar()->findChildren<QMenu*>())
        connect(pMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
}

void CMainFrame::CreateToolBar()
{
    m_pToolBar = new QToolBar(QStringLiteral("ﾂｰﾙ ﾊﾞｰ"), this);
    m_pToolBar->setObjectName(QStringLiteral("ToolBar"));
    m_pToolBar->setIconSize(QSize(16, 16));
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_pToolBar->toggleViewAction()->setVisible(false);   // the View menu has its own entry

    const char* const groups[][5] = {
        {"new", "open", "save"},
        {"print"},
        {"insert", "copy", "calc"},
        {"first", "prev", "jump", "next", "last"},
        {"delete"},
        {"about", "contexthelp"},
    };
    for (const auto& group : groups) {
        if (!m_pToolBar->actions().isEmpty()) m_pToolBar->addSeparator();
        for (const char* icon : group)
            if (icon) m_pToolBar->addAction(findChild<QAction*>(QLatin1String(icon), Qt::FindDirectChildrenOnly));
    }
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* pBar = statusBar();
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
    new CLockKeyPanes(pBar);
}

void CMainFrame::RebuildRecentMenu()
{
    for (QAction* pAction : m_recentActions) delete pAction;
    m_recentActions.clear();
    const QStringList& files = m_recent.GetFiles();
    m_pRecentEmpty->setVisible(files.isEmpty());
    for (int i = 0; i < files.size(); ++i) {
        auto* pAction = new QAction(m_recent.MenuText(i), this);
        pAction->setStatusTip(QStringLiteral("この文書を開きます。"));
        const QString path = files[i];
        connect(pAction, &QAction::triggered, this, [this, path] { OpenChosenFile(path); });
        m_pFileMenu->insertAction(m_pRecentAnchor, pAction);
        m_recentActions.push_back(pAction);
    }
}

void CMainFrame::UpdateCommandUI()
{
    for (const Command& cmd : m_commands)
        if (cmd.bEnabled) cmd.pAction->setEnabled(cmd.bEnabled());
    m_pToolBarCmd->setChecked(m_pToolBar->isVisibleTo(this));
    m_pStatusBarCmd->setChecked(statusBar()->isVisibleTo(this));
    m_pMessageCmd->setChecked(m_pView->HasMessageWindow());
    m_pSICmd->setChecked(g_bSIUnit == 1);
    m_pGravityCmd->setChecked(g_bSIUnit == 0);
    const std::string strPending = m_pView->PendingChangeName();
    SetStepPrompt(m_pUndoCmd, QStringLiteral("元に戻す"), strPending.empty() ? m_pDoc->GetUndoName() : strPending, kUndoPrompt);
    SetStepPrompt(m_pRedoCmd, QStringLiteral("やり直し"), m_pDoc->GetRedoName(), kRedoPrompt);
    setWindowModified(m_pDoc->IsModified());
    UpdateVerdictPane();
}

void CMainFrame::SetStepPrompt(QAction* pAction, const QString& verb, const std::string& strName, const QString& general)
{
    const QString prompt = strName.empty() ? general : QStringLiteral("%1: %2").arg(verb, QString::fromStdString(strName));
    pAction->setStatusTip(prompt);
    pAction->setWhatsThis(prompt);
}

void CMainFrame::OnInputUnits(int nSI)
{
    const bool bSwitch = g_bSIUnit != nSI;
    const bool bDone = nSI ? m_pDoc->SwitchToSI() : m_pDoc->SwitchToGravity();
    if (bSwitch && bDone && m_pDoc->GetPageCount() > 0)
        statusBar()->showMessage(QStringLiteral("値は変換されていません。単位変換を使ってください。"));
}

void CMainFrame::UpdateVerdictPane()
{
    const CZilvan* pPage = m_pDoc->GetCurrentPage();
    m_pVerdictPane->setText(pPage ? QString::fromStdString(::VerdictPaneText(GetWallVerdict(*pPage))) : QString());
}

void CMainFrame::ShowVerdictCounts()
{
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
}

void CMainFrame::ShowMessage(const std::string& strText)
{
    CMsgBox::Show(this, QString::fromStdString(strText));
}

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
    OnDocumentChanged();
    DropRecoveryWhenSaved();
    return bOk;
}

bool CMainFrame::OpenDocumentFile(const QString& path)
{
    if (m_pProjectLock && m_pProjectLock->IsOpenElsewhere(NativePath(path)) &&
        CMsgBox::Show(this, QStringLiteral("%1 は他のウィンドウで開かれています。開きますか？").arg(path),
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes) != QMessageBox::Yes)
        return false;
    bool bOk = m_pDoc->OnOpenDocument(NativePath(path));
    if (bOk)
        m_recent.Add(path);
    else
        m_recent.Remove(path);
    m_recent.Write(m_profile);
    m_profile.Flush();
    RebuildRecentMenu();
    OnDocumentChanged();
    if (bOk) ShowCarriedNotice();
    DropRecoveryWhenSaved();
    return bOk;
}

void CMainFrame::OnDocumentChanged()
{
    HoldProjectLock();
    UpdateCaption();
    m_pView->OnInitialUpdate();
    UpdateCommandUI();
}

void CMainFrame::ShowCarriedNotice()
{
    if (!m_pDoc->GetCarriedOutcome().HasNotice()) return;
    if (CMessageDlg* pWindow = m_pView->GetMessageWindow())
        pWindow->RefreshText();
    else
        m_pView->OnViewMessage();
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
    if (!SaveModified()) return;
    QString path = CFileNameDlg::AskOpen(this);
    if (!path.isEmpty()) OpenDocumentFile(path);
}

bool CMainFrame::OnFileSave()
{
    const std::filesystem::path& current = m_pDoc->GetPathName();
    if (current.empty()) return OnFileSaveAs();
    return SaveTo(QFile::decodeName(current.c_str()));
}

bool CMainFrame::OnFileSaveAs()
{
    const std::filesystem::path& current = m_pDoc->GetPathName();
    QString suggested = current.empty() ? QString::fromStdString(m_pDoc->GetTitle()) : QFile::decodeName(current.c_str());
    QString path = CFileNameDlg::AskSave(this, suggested);
    return !path.isEmpty() && SaveTo(path);
}

bool CMainFrame::SaveTo(const QString& path)
{
    if (!m_pDoc->OnSaveDocument(NativePath(path))) return false;
    HoldProjectLock();
    m_recent.Add(path);
    m_recent.Write(m_profile);
    m_profile.Flush();
    RebuildRecentMenu();
    UpdateCaption();
    DropRecoveryWhenSaved();
    return true;
}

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
    if (m_pRecovery->IsUsable()) {
        m_pProjectLock = std::make_unique<CProjectLock>(folder);
        HoldProjectLock();
    }
    const int nSeconds = m_profile.GetProfileInt(kRecoverySection, "Interval", kDefaultAutosaveSeconds);
    if (nSeconds <= 0 || !m_pRecovery->IsUsable()) return;
    if (!m_pAutosaveTimer) {
        m_pAutosaveTimer = new QTimer(this);
        connect(m_pAutosaveTimer, &QTimer::timeout, this, &CMainFrame::Autosave);
    }
    m_pAutosaveTimer->start(nSeconds * 1000);
}

void CMainFrame::Autosave()
{
    // During a print job the current page and the sheet hold the print build.
    if (!m_pRecovery || !m_pDoc->IsModified() || m_pDoc->IsPrinting()) return;
    if (m_nRecoveredChanges == m_pDoc->GetChangeCount()) return;   // written as it stands
    RunGuarded([this] { WriteRecovery(); });
}

bool CMainFrame::WriteRecovery()
{
    const std::uint64_t nChanges = m_pDoc->GetChangeCount();
    if (!m_pRecovery->Write(*m_pDoc)) return false;
    m_nRecoveredChanges = nChanges;
    return true;
}

void CMainFrame::HoldProjectLock()
{
    if (m_pProjectLock) m_pProjectLock->Hold(m_pDoc->GetPathName());
}

void CMainFrame::DropRecoveryWhenSaved()
{
    if (!m_pRecovery || m_pDoc->IsModified()) return;
    m_pRecovery->Remove();
    m_nRecoveredChanges.reset();
}

bool CMainFrame::OfferRecovery()
{
    if (!m_pRecovery) return false;
    for (const std::filesystem::path& leftover : m_pRecovery->ClaimLeftovers()) {
        std::string bytes;
        std::filesystem::path original;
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
        WriteRecovery();
        m_pRecovery->Discard(leftover);
        return true;
    }
    return false;
}

bool CMainFrame::SaveModified()
{
    if (!m_pDoc->IsModified()) return true;
    const QString text = QStringLiteral("%1 への変更を保存しますか?").arg(QString::fromStdString(m_pDoc->GetTitle()));
    switch (CMsgBox::Show(this, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question)) {
    case QMessageBox::Yes:
        return OnFileSave();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

// ---- window ----

void CMainFrame::EndEdit()
{
    if (m_pView) m_pView->EndEdit();
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    EndEdit();
    if (!SaveModified()) {
        pEvent->ignore();
        return;
    }
    // Changed tables are written while the window can still ask about them.
    m_pDoc->SaveTables();
    m_pDoc->SaveBarShapes();
    SavePlacement();
    if (m_pHelp) m_pHelp->close();
    // A clean end: nothing to recover at the next start, the project closed.
    m_pRecovery.reset();
    m_pProjectLock.reset();
    pEvent->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* pEvent)
{
    const QList<QUrl> urls = pEvent->mimeData()->urls();
    if (!urls.isEmpty() && IsDocumentFile(urls.first())) pEvent->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* pEvent)
{
    const QList<QUrl> urls = pEvent->mimeData()->urls();
    if (urls.isEmpty() || !IsDocumentFile(urls.first())) return;
    pEvent->acceptProposedAction();
    activateWindow();
    OpenChosenFile(urls.first().toLocalFile());
}

void CMainFrame::ShowWithPlacement()
{
    // The rectangle as stored is the outer one, the window's decorations included.
    CWindowPlacement placement = CWindowPlacement::Read(m_profile);
    move(placement.m_nLeft, placement.m_nTop);
    const QSize outer(placement.m_nRight - placement.m_nLeft, placement.m_nBottom - placement.m_nTop);
    resize(outer);
    QByteArray state = QByteArray::fromBase64(QByteArray::fromStdString(m_profile.GetProfileString(kBarSection, "State", "")));
    if (!state.isEmpty()) restoreState(state);
    statusBar()->setVisible(m_profile.GetProfileInt(kBarSection, "StatusBar", 1) != 0);

    if (placement.m_bIcon)
        setWindowState(placement.m_bMax ? Qt::WindowMinimized | Qt::WindowMaximized : Qt::WindowMinimized);
    else if (placement.m_bMax)
        setWindowState(Qt::WindowMaximized);
    FitOuterSize(*this, outer);
    show();
    UpdateCommandUI();
}

void CMainFrame::SavePlacement()
{
    // The normal rectangle with the window's decorations.
    CWindowPlacement placement;
    const Qt::WindowStates state = windowState();
    QRect rc = (state & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) ? normalGeometry() : geometry();
    if (!rc.isValid()) rc = geometry();
    rc = rc.marginsAdded(windowHandle() ? windowHandle()->frameMargins() : QMargins());
    placement.m_nLeft = rc.left();
    placement.m_nTop = rc.top();
    placement.m_nRight = rc.left() + rc.width();
    placement.m_nBottom = rc.top() + rc.height();
    placement.m_bIcon = state.testFlag(Qt::WindowMinimized);
    placement.m_bMax = state.testFlag(Qt::WindowMaximized);
    placement.Write(m_profile);
    m_profile.WriteProfileString(kBarSection, "State", saveState().toBase64().toStdString());
    m_profile.WriteProfileInt(kBarSection, "StatusBar", statusBar()->isVisibleTo(this) ? 1 : 0);
}

void CMainFrame::OnHelp()
{
    if (!m_pHelp) m_pHelp = new CHelpWindow(this);
    m_pHelp->ShowHelp();
}

void CMainFrame::OnAbout()
{
    CAboutDlg dlg(this);
    dlg.exec();
}
