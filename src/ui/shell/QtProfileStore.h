#pragma once
// The per-user settings store of the desktop program: the settings file of
// company "Vusk", application "Zilvan".

#include <QSettings>

#include "platform/ProfileStore.h"

class CQtProfileStore : public CProfileStore {
public:
    CQtProfileStore();

    int GetProfileInt(std::string_view section, std::string_view key, int nDefault) const override;
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view strDefault) const override;
    void WriteProfileInt(std::string_view section, std::string_view key, int nValue) override;
    void WriteProfileString(std::string_view section, std::string_view key,
                            std::string_view value) override;

    // Writes what is pending to the file.
    void Flush() { m_settings.sync(); }

private:
    mutable QSettings m_settings;
};
