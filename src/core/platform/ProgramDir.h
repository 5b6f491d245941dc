#pragma once
// The program directory that the commands read tables and settings from.

#include <filesystem>
#include <optional>
#include <string>

// The --data-dir option when given, else ZILVAN_HOME when set and not empty,
// else the directory of the running executable.
std::filesystem::path ResolveProgramDir(const std::optional<std::string>& dataDir);
