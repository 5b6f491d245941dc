#pragma once
// The per-user settings store of the desktop program: the settings file of
// company "Vusk", application "Zilvan", in the usual form of such files. At
// most the first megabyte of the file is read: a file grown far past what
// the program writes is read as far as that, the rest taken as absent (and
// gone at the next write), so that it cannot stop the program from starting.

#include <QSettings>

#include "core/platform/ProfileStore.h"

class CQtProfileStore : public CProfileStore {
public:
    CQtProfileStore();

    int GetProfileInt(std::string_view section, std::string_view key, int nDefault) const override;
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view strDefault) const override;
    void WriteProfileInt(std::string_view section, std::string_view key, int nValue) override;
    void WriteProfileString(std::string_view section, std::string_view key, std::string_view value) override;

    // Writes what is pending to the file. The first time in a run that the
    // file cannot be written (a folder in its place, a file that may not
    // be written), the user is told once: "設定を保存できませんでした。" and
    // the file's path.
    void Flush() override;

    // The most of the file that is read, in bytes.
    static constexpr qint64 kMaxBytes = qint64{1} << 20;

private:
    mutable QSettings m_settings;
};
