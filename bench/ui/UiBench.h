#pragma once
// What the desktop program's benchmarks share: a program folder of their
// own, the menu commands found by their text, and a main that runs them on
// the offscreen platform with fresh settings.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>

#include "ui/shell/MainFrame.h"
#include "ui/shell/ZilvanApp.h"

namespace uibench {

inline std::filesystem::path NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A program folder with the shipped tables and policy texts.
class CProgramDir {
public:
    CProgramDir()
    {
        const QDir shipped(QCoreApplication::applicationDirPath());
        for (const QString& name : shipped.entryList({QStringLiteral("*.tbl"), QStringLiteral("*.txt")}, QDir::Files))
            QFile::copy(shipped.filePath(name), m_dir.filePath(name));
    }
    std::filesystem::path Path() const { return NativePath(m_dir.path()); }
    QString File(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// The frame's command of that object name ("actionCalcAll").
inline QAction* FindCommand(CMainFrame& frame, const QString& name) { return frame.findChild<QAction*>(name); }

// The benchmarks of the program, offscreen unless a platform is named,
// with settings in a folder of their own. atEnd lets go of the windows the
// benchmarks kept, while the application still exists.
inline int RunBenchmarks(int argc, char** argv, const std::function<void()>& atEnd = {})
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    CZilvanApp::SetupApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (atEnd) atEnd();
    return 0;
}

}  // namespace uibench
