#include "ui/shell/ZilvanApp.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/document/ProgramFiles.h"
#include "core/platform/ProgramDir.h"
#include "paint/FontSubstitutes.h"
#include "ui/dialogs/InstallDlg.h"
#include "ui/print/PrintCommands.h"
#include "ui/shell/MainFrame.h"

// The pictures built into the library; outside any namespace, as Qt asks.
static void InitResources() { Q_INIT_RESOURCE(Resources); }

CZilvanApp::CZilvanApp() = default;

CZilvanApp::~CZilvanApp()
{
    // The frame and its document write their settings as they go.
    m_pFrame.reset();
    if (m_pProfile) m_pProfile->Flush();
}

void CZilvanApp::SetupApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Vusk"));
    QCoreApplication::setApplicationName(QStringLiteral("Zilvan"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zilvan"));  // the installed desktop entry
    InitResources();
    RegisterFontSubstitutes();
    QApplication::setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    // Qt's own dialogs (files, printing) speak Japanese too.
    static QTranslator* pQtTexts = [] {
        // The static's initializer runs once, so repeated calls of SetupApplication install one
        // translator. It belongs to qApp, which must exist by then. If the load fails, Qt's texts
        // stay as they are.
        auto* p = new QTranslator(qApp);
        if (p->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(p);
        return p;
    }();
    (void)pQtTexts;
}

std::filesystem::path CZilvanApp::ProgramDir() { return ResolveProgramDir().lexically_normal(); }

void CZilvanApp::RunInstallMode()
{
    CInstallDlg dialog;
    dialog.exec();
}

bool CZilvanApp::InitInstance(const QStringList& args)
{
    SetupApplication();
    // The whole list is compared, so "/install" followed by another argument does not start the
    // install mode.
    if (args == QStringList{QStringLiteral("/install")}) {
        RunInstallMode();
        m_nExitCode = 0;
        return false;
    }
    m_pProfile = std::make_unique<CQtProfileStore>();
    m_pFrame = std::make_unique<CMainFrame>(*m_pProfile, ResolveProgramFiles());
    // Handled before the recovery steps, so a print request neither enables recovery nor offers
    // it. "/p" without a file falls through and is opened as a file name.
    if (args.size() == 2 && args.first() == QLatin1String("/p")) return PrintRequest(args.at(1));
    if (const std::filesystem::path userDir = ResolveUserDataDir(); !userDir.empty())
        m_pFrame->EnableRecovery(userDir / "recovery");
    if (m_pFrame->OfferRecovery()) {
        // The recovered project is open in place of the file or a new one.
    } else if (!args.isEmpty()) {
        if (!m_pFrame->OpenDocumentFile(args.first())) return false;
    } else {
        m_pFrame->NewDocument();
    }
    m_pFrame->ShowWithPlacement();
    return true;
}

bool CZilvanApp::PrintRequest(const QString& path)
{
    // Printing is tried only after the file opened; if either fails, the exit code keeps its
    // initial 1.
    if (m_pFrame->OpenDocumentFile(path) && m_pFrame->GetPrintCommands().OnFilePrintDirect()) m_nExitCode = 0;
    return false;
}
