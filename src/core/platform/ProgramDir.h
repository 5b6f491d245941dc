#pragma once
// The program directory: where the tables, the default file and the policy
// texts are read from. One lookup for the desktop program and zilvan-cli.

#include <filesystem>
#include <optional>
#include <string>

// The directory given (zilvan-cli's --data-dir) when there is one, else
// ZILVAN_HOME when set and not empty, else the directory of the running
// executable.
std::filesystem::path ResolveProgramDir(const std::optional<std::string>& dataDir = std::nullopt);
