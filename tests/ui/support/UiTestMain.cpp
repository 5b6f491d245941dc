// The test program of the desktop program: one application object on the
// offscreen platform, the settings in a folder of this run only.

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "ui/shell/ZilvanApp.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests of one run may run side by side: each run has its own home.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QApplication app(argc, argv);
    CZilvanApp::SetupApplication();
    return RUN_ALL_TESTS();
}
