// zilvan-screenshot: the main window with an example project calculated,
// saved as a PNG picture for the documentation. Run it under a virtual X
// server (xvfb-run) for a real window; elsewhere it draws the window offscreen.
//
//   zilvan-screenshot OUT.png [PROJECT.zlv]

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>

#include "document/ZilvanDoc.h"
#include "model/Zilvan.h"
#include "shell/MainFrame.h"
#include "shell/QtProfileStore.h"
#include "shell/ZilvanApp.h"
#include "view/MessageDlg.h"
#include "view/ZilvanView.h"

namespace {

// Four walls of a small office building, the last one too weak; the first
// takes the one page of the new document.
void MakeExample(CZilvanDoc& doc)
{
    struct Wall {
        const char* mark;
        double dThickness, dLength, dHeight, dClearLength, dClearHeight, dOpeningWidth, dOpeningHeight, dQs;
    } walls[] = {
        {"W1", 180, 6000, 3500, 5300, 2900, 900, 2000, 25},
        {"W2", 180, 6000, 3500, 5300, 2900, 0, 0, 40},
        {"W3", 200, 7200, 3500, 6500, 2900, 1200, 2100, 35},
        {"W4", 150, 4500, 3500, 3800, 2900, 1500, 2400, 160},
    };
    doc.SetHost(nullptr);
    doc.m_strBuilding = "事務所棟";
    for (const Wall& w : walls) {
        if (&w != walls) doc.OnPageInsert();
        CZilvan& page = *doc.GetCurrentPage();
        page.m_strMark = w.mark;
        page.m_dThickness = w.dThickness;
        page.m_dLength = w.dLength;
        page.m_dHeight = w.dHeight;
        page.m_dClearLength = w.dClearLength;
        page.m_dClearHeight = w.dClearHeight;
        page.m_dOpeningWidth = w.dOpeningWidth;
        page.m_dOpeningHeight = w.dOpeningHeight;
        page.m_dQs = w.dQs;
        page.m_nWallBarPitch = 150;
        page.FormatWallBarText();
    }
}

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
    if (argc < 2) {
        std::fputs("usage: zilvan-screenshot OUT.png [PROJECT.zlv]\n", stderr);
        return 2;
    }
    QTemporaryDir home;   // the picture never touches the user's settings
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    CZilvanApp::SetupApplication();

    CQtProfileStore profile;
    CMainFrame frame(profile, CZilvanApp::ProgramDir());
    if (argc > 2) {
        if (!frame.OpenDocumentFile(QString::fromLocal8Bit(argv[2]))) return 1;
    } else {
        frame.NewDocument();
        MakeExample(frame.GetDocument());
        frame.GetDocument().SetHost(&frame);
        frame.GetDocument().OnPageFirst();
        frame.UpdateCommandUI();
    }
    frame.setGeometry(0, 0, 1040, 720);
    frame.show();
    FindCommand(frame, QStringLiteral("全ﾍﾟｰｼﾞを計算(&A)"))->trigger();
    if (CMessageDlg* pMessages = frame.GetView().GetMessageWindow())
        pMessages->move(frame.geometry().right() - pMessages->width() - 24, frame.geometry().bottom() - pMessages->height() - 40);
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
