#pragma once
// The recovery files of autosave: while the project is modified, the
// desktop program writes it now and then to a file of its own run in the
// per-user data folder, never to the user's file. A run that ends cleanly
// removes its file; one that did not leaves it for the next start to offer.
//
// Each run holds a lock on a file of its own ("run-XXXXXX.lock", beside its
// "run-XXXXXX.zlv") for as long as it lives, so two runs never share a file,
// and only the files of runs that are gone (their lock free) are offered.
// The folder and its files are for the user alone (0700 and 0600).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/FileLock.h"
#include "core/platform/FormatResult.h"

class CZilvanDoc;

// A recovery file: the name of the file the project came from (empty for a
// new one), then the document file.
std::string RecoveryFileBytes(const std::filesystem::path& original, std::string_view documentBytes);
// documentBytes points into bytes.
CFormatResult ReadRecoveryFile(std::string_view bytes, std::filesystem::path& original,
                               std::string_view& documentBytes);

class CRecoveryFolder {
public:
    // Takes this run's own file in folder (made when missing, for the user
    // alone), and removes the lock files that no running program holds and
    // no recovery file needs. Without a folder that can be used, nothing is
    // ever written or offered.
    explicit CRecoveryFolder(std::filesystem::path folder);
    // A clean end: this run's files go, and the claims on left ones end.
    ~CRecoveryFolder();
    CRecoveryFolder(const CRecoveryFolder&) = delete;
    CRecoveryFolder& operator=(const CRecoveryFolder&) = delete;

    bool IsUsable() const { return m_ownLock.IsHeld(); }
    // This run's recovery file.
    const std::filesystem::path& OwnFile() const { return m_own; }

    // Writes the project as it stands to this run's file (through the file
    // layer: the previous recovery file stays whole when that fails),
    // readable by its owner only.
    bool Write(const CZilvanDoc& doc);
    // Removes this run's recovery file (after a save, new or open).
    void Remove();

    // The recovery files of runs that are gone, newest first. Each is
    // claimed by this run (no other run offers it) until Discard or the end.
    std::vector<std::filesystem::path> ClaimLeftovers();
    // Removes a claimed file, what a write of it killed halfway left, and its lock.
    void Discard(const std::filesystem::path& leftover);

private:
    struct CClaim {
        std::filesystem::path m_file;
        CFileLock m_lock;
    };

    std::filesystem::path m_folder;
    CFileLock m_ownLock;
    std::filesystem::path m_own;
    std::vector<CClaim> m_claims;
};
