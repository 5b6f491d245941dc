/*
 * Builds the Japanese text that names an output file that failed.
 */
#include "core/output/OutputFile.h"

std::string OutputWriteFailedMessage(const std::filesystem::path& path)
{
    return path.string() + " に書き込めませんでした。";
}
