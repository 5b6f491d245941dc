#pragma once
// The recent-file list of the File menu: four documents, newest first, kept
// in section "Recent File List" as "File1" to "File4".

#include <QString>
#include <QStringList>

class CProfileStore;

class CRecentFileList {
public:
    static constexpr int kSize = 4;
    static constexpr int kMenuLength = 30;  // longest name shown in the menu

    void Read(const CProfileStore& profile);
    void Write(CProfileStore& profile) const;

    // Puts the document at the top, once, dropping the oldest beyond four.
    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& GetFiles() const { return m_files; }

    // The menu text of entry nIndex (0-based): "&1 " and the shortened path.
    QString MenuText(int nIndex) const;
    // The path shortened to at most nMax characters: the first folder, "..."
    // and as many of the last folders as fit before the file name; the bare
    // file name when not even one folder fits.
    static QString Abbreviate(const QString& path, int nMax = kMenuLength);

private:
    QStringList m_files;
};
