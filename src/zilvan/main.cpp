// zilvan: the desktop program.

#include <QApplication>

#include "shell/ZilvanApp.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CZilvanApp zilvan;
    if (!zilvan.InitInstance(QApplication::arguments().mid(1))) return 1;
    return app.exec();
}
