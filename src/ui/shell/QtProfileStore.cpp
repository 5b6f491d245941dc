#include "ui/shell/QtProfileStore.h"

#include <QFile>
#include <QString>
#include <QTemporaryFile>

#include "ui/common/MsgBox.h"

namespace {

QString KeyOf(std::string_view section, std::string_view key)
{
    return QString::fromUtf8(section.data(), qsizetype(section.size())) + QLatin1Char('/') +
           QString::fromUtf8(key.data(), qsizetype(key.size()));
}

// The settings of an ini text, as Qt's own ini form reads it.
bool ReadIniText(const QByteArray& text, QSettings::SettingsMap& map)
{
    QTemporaryFile file;
    if (!file.open() || file.write(text) != text.size() || !file.flush()) return false;
    const QSettings ini(file.fileName(), QSettings::IniFormat);
    for (const QString& key : ini.allKeys()) map.insert(key, ini.value(key));
    return true;
}

// The first kMaxBytes of the file, as far as its last whole line.
bool ReadBounded(QIODevice& device, QSettings::SettingsMap& map)
{
    constexpr qint64 kMax = CQtProfileStore::kMaxBytes;
    QByteArray text = device.read(kMax + 1);
    if (text.size() > kMax) text.truncate(text.lastIndexOf('\n', kMax - 1) + 1);
    return ReadIniText(text, map);
}

// The settings in Qt's own ini form.
bool WriteIni(QIODevice& device, const QSettings::SettingsMap& map)
{
    QTemporaryFile file;
    if (!file.open()) return false;
    {
        QSettings ini(file.fileName(), QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it) ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError) return false;
    }
    // (The ini file was written anew under that name.)
    QFile written(file.fileName());
    if (!written.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = written.readAll();
    return device.write(text) == text.size();
}

QSettings::Format BoundedIniFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("conf"), ReadBounded, WriteIni);
    return format;
}

}  // namespace

CQtProfileStore::CQtProfileStore()
    : m_settings(BoundedIniFormat(), QSettings::UserScope, QStringLiteral("Vusk"), QStringLiteral("Zilvan"))
{
}

int CQtProfileStore::GetProfileInt(std::string_view section, std::string_view key, int nDefault) const
{
    QVariant value = m_settings.value(KeyOf(section, key));
    bool bOk = false;
    int n = value.toInt(&bOk);
    // A missing entry and a text that is no number both fail the conversion and give the default.
    return bOk ? n : nDefault;
}

std::string CQtProfileStore::GetProfileString(std::string_view section, std::string_view key,
                                              std::string_view strDefault) const
{
    QVariant value = m_settings.value(KeyOf(section, key));
    // Only a missing entry gives the default; one stored as an empty string comes back empty.
    if (!value.isValid()) return std::string(strDefault);
    return value.toString().toStdString();
}

void CQtProfileStore::WriteProfileInt(std::string_view section, std::string_view key, int nValue)
{
    m_settings.setValue(KeyOf(section, key), nValue);
}

void CQtProfileStore::WriteProfileString(std::string_view section, std::string_view key, std::string_view value)
{
    m_settings.setValue(KeyOf(section, key), QString::fromUtf8(value.data(), qsizetype(value.size())));
}

void CQtProfileStore::Flush()
{
    m_settings.sync();
    static bool bReported = false;  // once a run
    if (m_settings.status() == QSettings::NoError || bReported) return;
    bReported = true;
    CMsgBox::Show(nullptr, QStringLiteral("設定を保存できませんでした。\n%1").arg(m_settings.fileName()));
}
