/*
 * Keeps each setting in QSettings under one name joined from section and key, strings going in and
 * out as UTF-8.
 */
#include "shell/QtProfileStore.h"

#include <QString>

namespace {
// "WindowSize" and "Icon" become "WindowSize/Icon". The sizes are passed along because a
// string_view need not end in a null.
QString KeyOf(std::string_view section, std::string_view key)
{
    return QString::fromUtf8(section.data(), qsizetype(section.size())) + QLatin1Char('/') +
           QString::fromUtf8(key.data(), qsizetype(key.size()));
}
}  // namespace

CQtProfileStore::CQtProfileStore() : m_settings(QStringLiteral("Vusk"), QStringLiteral("Zilvan")) {}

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
