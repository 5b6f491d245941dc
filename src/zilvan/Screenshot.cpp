// zilvan-screenshot: the main window with an example project calculated,
// saved as a PNG picture for the documentation. Run it under a virtual X
// server (xvfb-run) for a real window; elsewhere it draws the window offscreen.
//
//   zilvan-screenshot OUT.png PROJECT.zlv

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>

#include "core/document/ZilvanDoc.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtProfileStore.h"
#include "ui/shell/ZilvanApp.h"
#include "ui/view/MessageDlg.h"
#include "ui/view/ZilvanView.h"

namespace {

QAction* FindCommand(CMainFrame& frame, const QString& text)
{
    for (QAction* pAction : frame.findChildren<QAction*>())
        if (pAction->text() == text) return pAction;
    return nullptr;
}

// Lets the window system show what was asked for.
void Settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: zilvan-screenshot OUT.png PROJECT.zlv\n", stderr);
        return 2;
    }
    QTemporaryDir home;  // the picture never touches the user's settings
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    CZilvanApp::SetupApplication();

    CQtProfileStore profile;
    CMainFrame frame(profile, CZilvanApp::ProgramDir());
    if (!frame.OpenDocumentFile(QString::fromLocal8Bit(argv[2]))) return 1;
    frame.setGeometry(0, 0, 1040, 720);
    frame.show();
    FindCommand(frame, QStringLiteral("全ﾍﾟｰｼﾞを計算(&A)"))->trigger();
    if (CMessageDlg* pMessages = frame.GetView().GetMessageWindow())
        pMessages->move(frame.geometry().right() - pMessages->width() - 24,
                        frame.geometry().bottom() - pMessages->height() - 40);
    Settle();

    QPixmap picture;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QRect area = frame.frameGeometry();
        if (CMessageDlg* pMessages = frame.GetView().GetMessageWindow()) area |= pMessages->frameGeometry();
        picture = frame.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    } else {
        picture = frame.grab();
    }
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "zilvan-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    frame.GetDocument().SetModifiedFlag(false);
    return 0;
}
