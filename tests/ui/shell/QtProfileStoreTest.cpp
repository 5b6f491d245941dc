// The settings file: a file that cannot be written is told to the user once
// a run; a file grown far past what the program writes is read as far as
// its first megabyte and cannot stop the program from starting.

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "ui/support/FrameFixture.h"

namespace {

// Gives the tests the path of the real settings file and a way to replace its content, so each can
// arrange the file on disk before a store reads it.
class SettingsFile : public FrameFixture {
protected:
    static QString Path()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/Vusk/Zilvan.conf");
    }
    // The assertions need a void function, and a failed one leaves only this helper: the calling
    // test goes on.
    static void Write(const QByteArray& text)
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text), text.size());
    }
};

TEST_F(SettingsFile, IsTheFileQtsOwnFormWritesAndReads)
{
    CloseFrame();
    {
        // The inner scope matters: QSettings writes pending values when it is destroyed, so they
        // are on disk before the store below reads them.
        QSettings native(QStringLiteral("Vusk"), QStringLiteral("Zilvan"));
        native.setValue(QStringLiteral("Font/FontName"), QStringLiteral("ＭＳ 明朝"));
        // A leading @, quotes and a semicolon are what the INI form of QSettings must escape, so
        // this value fails to come back if the two sides escape differently.
        native.setValue(QStringLiteral("Print/PageFormat"), QStringLiteral("@%d, \"x\"; y"));
        native.setValue(QStringLiteral("Print/OutputColm"), 2);
    }
    {
        CQtProfileStore store;
        EXPECT_EQ(store.GetProfileString("Font", "FontName", ""), "ＭＳ 明朝");
        EXPECT_EQ(store.GetProfileString("Print", "PageFormat", ""), "@%d, \"x\"; y");
        EXPECT_EQ(store.GetProfileInt("Print", "OutputColm", 3), 2);
        store.WriteProfileString("Recent File List", "File1", "/tmp/壁 1.zlv");
        store.Flush();
    }
    const QSettings native(QStringLiteral("Vusk"), QStringLiteral("Zilvan"));
    EXPECT_EQ(native.value(QStringLiteral("Recent File List/File1")).toString(), QStringLiteral("/tmp/壁 1.zlv"));
    // The store never set this entry itself, so this shows that its flush keeps what was there.
    EXPECT_EQ(native.value(QStringLiteral("Print/PageFormat")).toString(), QStringLiteral("@%d, \"x\"; y"));
    OpenFrame();
}

TEST_F(SettingsFile, OneThatCannotBeWrittenIsToldOnceARun)
{
    CloseFrame();
    // remove() also returns false when there is no file, hence the second condition.
    ASSERT_TRUE(QFile::remove(Path()) || !QFile::exists(Path()));
    ASSERT_TRUE(QDir().mkpath(Path()));  // a folder where the file should be
    OpenFrame();
    const QString message = QStringLiteral("設定を保存できませんでした。\n") + Path();
    m_strNextFileName = FilePath(QStringLiteral("p.zlv"));
    Answer(QMessageBox::Ok);
    Run(QStringLiteral("actionFileSaveAs"));  // the recent files are written
    EXPECT_EQ(m_shown, QStringList{message});
    EXPECT_TRUE(QFile::exists(FilePath(QStringLiteral("p.zlv")))) << "the project is saved all the same";
    Run(QStringLiteral("actionFileSave"));
    // A separate store object fails on the same path without a second message, so the limit holds
    // across stores and not per object.
    CQtProfileStore other;
    other.WriteProfileInt("Print", "OutputColm", 2);
    other.Flush();
    EXPECT_EQ(m_shown.size(), 1) << "once a run";
    CloseFrame();
    // The folder has to go before the frame opens again, or it would still stand in the file's
    // place.
    QDir(Path()).removeRecursively();
    OpenFrame();
}

TEST_F(SettingsFile, OneFarTooLargeIsReadAsFarAsItsFirstMegabyte)
{
    CloseFrame();
    const QByteArray filler = QByteArray("Note=") + QByteArray(1000, 'x') + '\n';
    // Print comes first and so lies inside the bound. Each filler line adds 1006 bytes until three
    // times the bound is reached, which puts Window far outside it.
    QByteArray text = "[Print]\nOutputColm=2\n[Junk]\n";
    while (text.size() < 3 * CQtProfileStore::kMaxBytes) text += filler;
    text += "[Window]\nSeen=1\n";
    Write(text);
    {
        CQtProfileStore store;
        EXPECT_EQ(store.GetProfileInt("Print", "OutputColm", 3), 2);
        EXPECT_EQ(store.GetProfileInt("Window", "Seen", 0), 0) << "beyond the first megabyte: absent";
        store.WriteProfileInt("Print", "OutputRow", 4);
        store.Flush();
    }
    EXPECT_LE(QFileInfo(Path()).size(), CQtProfileStore::kMaxBytes) << "the rest is gone once it is written";
    CQtProfileStore again;
    EXPECT_EQ(again.GetProfileInt("Print", "OutputColm", 3), 2);
    EXPECT_EQ(again.GetProfileInt("Print", "OutputRow", 1), 4);

    // One line longer than the bound: nothing of it is read.
    Write(QByteArray("[Print]\nPageFormat=") + QByteArray(2 * CQtProfileStore::kMaxBytes, 'x') + "\nOutputColm=2\n");
    CQtProfileStore line;
    // The defaults come back for both entries: the overlong line is dropped whole, not cut to a
    // shorter value, and OutputColm behind it lies past the bound.
    EXPECT_EQ(line.GetProfileString("Print", "PageFormat", "-%d-"), "-%d-");
    EXPECT_EQ(line.GetProfileInt("Print", "OutputColm", 3), 3);
    OpenFrame();
}

}  // namespace
