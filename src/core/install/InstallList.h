#pragma once
// The install list "Program.txt": the proposed install folder and the files
// that the install mode copies from the current directory, each with how it
// is offered to the user.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// How an entry is offered.
enum EInstallState : std::uint8_t {
    kInstallAlways = 0,  // not listed, always copied
    kInstallTicked = 1,  // listed with a tick box, initially ticked; copied only if ticked
    kInstallFixed = 2,   // listed greyed in the third tick state, cannot be changed; always copied
};

struct CInstallFile {
    std::string m_strFileName;     // relative to the current directory, and to the install folder
    std::string m_strDescription;  // shown beside the name
    std::uint8_t m_nState = kInstallAlways;

    bool IsListed() const { return m_nState != kInstallAlways; }
};

struct CInstallList {
    std::string m_strFolder;            // the proposed install folder
    std::vector<CInstallFile> m_files;  // in file order
};

// The name of the list in the current directory.
inline constexpr char kInstallListName[] = "Program.txt";

// The list in a file's text (cp932 bytes). Reads of at most 255 bytes, a
// longer line giving several; reads that are empty or begin with ";" are
// skipped, and so are reads after the first that hold only blanks and tabs.
// The first read left is the folder, whole, blanks included. Each further
// one is an entry: tokens at blanks and tabs give the state (read as atoi
// reads it, kept in 8 bits; a state other than 0, 1 and 2 becomes 1), the
// file name and the description; a missing token is empty, further ones
// are ignored.
CInstallList ParseInstallList(std::string_view bytes);

// Reads the list file. False, and the list left empty, when it cannot be
// read (missing, not a regular file, unreadable).
bool ReadInstallList(const std::filesystem::path& path, CInstallList& list);
