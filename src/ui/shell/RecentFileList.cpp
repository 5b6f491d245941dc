#include "ui/shell/RecentFileList.h"

#include <QDir>
#include <QFileInfo>

#include "core/platform/ProfileStore.h"

namespace {
constexpr const char* kSection = "Recent File List";

std::string EntryKey(int nIndex) { return "File" + std::to_string(nIndex + 1); }

QString Normalized(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }
}  // namespace

void CRecentFileList::Read(const CProfileStore& profile)
{
    m_files.clear();
    for (int i = 0; i < kSize; ++i) {
        QString path = QString::fromStdString(profile.GetProfileString(kSection, EntryKey(i), ""));
        // Empty entries are skipped, so later ones move up: with File1 empty, File2 gets index 0.
        if (!path.isEmpty() && !m_files.contains(path)) m_files.append(path);
    }
}

void CRecentFileList::Write(CProfileStore& profile) const
{
    // All kSize entries are written, the unused ones empty, or a removed file would come back at
    // the next Read.
    for (int i = 0; i < kSize; ++i)
        profile.WriteProfileString(kSection, EntryKey(i), i < m_files.size() ? m_files[i].toStdString() : "");
}

void CRecentFileList::Add(const QString& path)
{
    QString full = Normalized(path);
    m_files.removeAll(full);
    m_files.prepend(full);
    while (m_files.size() > kSize) m_files.removeLast();
}

void CRecentFileList::Remove(const QString& path) { m_files.removeAll(Normalized(path)); }

QString CRecentFileList::MenuText(int nIndex) const
{
    // nIndex must be a valid index. The path goes in last, so a "%1" inside it is not taken for a
    // placeholder.
    return QStringLiteral("&%1 %2").arg(nIndex + 1).arg(Abbreviate(QDir::toNativeSeparators(m_files[nIndex])));
}

QString CRecentFileList::Abbreviate(const QString& path, int nMax)
{
    if (path.size() <= nMax) return path;
    const QChar sep = QDir::separator();
    QStringList parts = path.split(sep);
    QString fileName = parts.takeLast();
    if (parts.size() >= 2) {
        const QString head = parts.takeFirst() + sep + QStringLiteral("...");
        // Folders go from the left until the rest fits: with nMax 30,
        // "/home/work/projects/alpha/data.txt" (34) first gives
        // "/.../work/projects/alpha/data.txt" (33), then "/.../projects/alpha/data.txt" (28),
        // which is returned.
        while (!parts.isEmpty()) {
            parts.removeFirst();
            QString candidate = head;
            for (const QString& part : parts) candidate += sep + part;
            candidate += sep + fileName;
            if (candidate.size() <= nMax) return candidate;
        }
    }
    return fileName;
}
