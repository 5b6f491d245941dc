#pragma once
// What the two outputs share, the CSV file of the results and the PDF file
// of the calculation sheets, written by the desktop program and zilvan-cli.

#include <filesystem>
#include <string>

// The message for an output file that could not be written.
std::string OutputWriteFailedMessage(const std::filesystem::path& path);
