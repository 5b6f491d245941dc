/*
 * Flushes standard output and turns any write failure into exit code 1.
 */
#include <cstdio>

#include "cli/Commands.h"

int FinishStdout(bool bWritten)
{
    if (bWritten && std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fputs("標準出力への書き込みに失敗しました。\n", stderr);
    return 1;
}
