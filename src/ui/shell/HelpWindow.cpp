/*
 * Shows the local help pages in a text browser that fills the window. ShowHelp can be called again
 * and again on the same window: it looks for the first page, loads it and brings the window to the
 * front.
 */
#include "ui/shell/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/platform/ProgramDir.h"
#include "ui/common/MsgBox.h"

CHelpWindow::CHelpWindow(QWidget* pParent) : QDialog(pParent), m_pBrowser(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Zilvan ヘルプ"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pBrowser);
    resize(560, 520);
}

QString CHelpWindow::IndexPath() { return QFile::decodeName((ResolveProgramDir() / "help" / "index.html").c_str()); }

void CHelpWindow::ShowHelp()
{
    const QString path = IndexPath();
    if (!QFileInfo::exists(path)) {
        // The message belongs to the parent, since this window may not be on screen yet.
        CMsgBox::Show(parentWidget(),
                      QStringLiteral("ヘルプ ファイル %1 が見つかりません。").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Setting the source at each call takes an already open window back to the first page.
    m_pBrowser->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
}
