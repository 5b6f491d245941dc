#pragma once
// The folders the program finds by itself: the program directory, where the
// tables, the default file, the policy texts and the help are read from (one
// lookup for the desktop program and zilvan-cli), the user's own folder for
// the files the program writes, and the home folder.

#include <filesystem>
#include <optional>
#include <string>

// The directory given (zilvan-cli's --data-dir) when there is one, else
// ZILVAN_HOME when set and not empty, else ProgramDirOfExecutable of the
// running executable's directory.
std::filesystem::path ResolveProgramDir(const std::optional<std::string>& dataDir = std::nullopt);
// The first two of these, which a user typed; none when the program
// directory is the executable's.
std::optional<std::filesystem::path> GivenProgramDir(const std::optional<std::string>& dataDir);

// The running executable's directory; "." when it cannot be told.
std::filesystem::path ExecutableDir();

// The program directory of an executable in exeDir: the installed data
// folder P/share/zilvan when exeDir is P/bin of an installed program (that
// folder exists), else exeDir itself.
std::filesystem::path ProgramDirOfExecutable(const std::filesystem::path& exeDir);

// The user's home folder: HOME when set and not empty, else the user
// database's; empty when neither is known.
std::filesystem::path ResolveHomeDir();

// The user's own folder for the tables and the default file:
// XDG_DATA_HOME/Vusk/Zilvan when XDG_DATA_HOME is an absolute path, else
// ~/.local/share/Vusk/Zilvan; empty without a home folder. It need not exist.
std::filesystem::path ResolveUserDataDir();
