// zilvan: the desktop program.

#include <QApplication>

#include <clocale>

#include "ui/shell/ZilvanApp.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Numbers are written and read with a point, whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    CZilvanApp zilvan;
    if (!zilvan.InitInstance(QApplication::arguments().mid(1))) return zilvan.ExitCode();
    return app.exec();
}
