#pragma once
// What the benchmarks of whole zilvan-cli runs share: the folder of the
// built programs, a folder of the bench's own for its files, and a shell
// command run and timed as the user's processor time, and their main.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

// The folder of this program, with zilvan-cli and the shipped tables beside it.
inline std::filesystem::path ProgramDir()
{
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

// The folder named by ZILVAN_BENCH_DIR, which is kept for timing the
// command by hand; otherwise a new one of this process in the temporary folder.
inline const std::filesystem::path& BenchDir()
{
    static const std::filesystem::path dir = [] {
        if (const char* keep = std::getenv("ZILVAN_BENCH_DIR"); keep && *keep) return std::filesystem::path(keep);
        std::string strName = "zilvan-bench-";
        strName.append(std::to_string(::getpid()));
        return std::filesystem::temp_directory_path() / strName;
    }();
    return dir;
}

// Removes the bench's folder unless ZILVAN_BENCH_DIR keeps it.
inline void RemoveBenchDir()
{
    if (std::getenv("ZILVAN_BENCH_DIR")) return;
    std::error_code ec;
    std::filesystem::remove_all(BenchDir(), ec);
}

// The main of such a benchmark program: the benchmarks, then the folder removed.
inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RemoveBenchDir();
    return 0;
}

// Runs the command through the shell; the processor time it took (user
// and system, in seconds), or a negative number when it failed.
inline double RunTimed(const std::string& command)
{
    rusage before{};
    rusage after{};
    getrusage(RUSAGE_CHILDREN, &before);
    if (std::system(command.c_str()) != 0) return -1;
    getrusage(RUSAGE_CHILDREN, &after);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_stime);
}

// Runs the command once an iteration: its processor time is the counter
// cpu_s, the peak memory of the programs run so far peak_MiB. A run that
// fails stops the benchmark with what.
inline void TimeCommand(benchmark::State& state, const std::string& command, const char* what)
{
    double dCpu = 0;
    for (auto _ : state) {
        const double d = RunTimed(command);
        if (d < 0) state.SkipWithError(what);
        dCpu += d;
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["cpu_s"] = benchmark::Counter(dCpu, benchmark::Counter::kAvgIterations);
    state.counters["peak_MiB"] = static_cast<double>(children.ru_maxrss) / 1024.0;
}

// A path quoted for the shell (the bench's own paths hold no quote).
inline std::string Quoted(const std::filesystem::path& path)
{
    std::string strQuoted = "'";
    return strQuoted.append(path.string()).append("'");
}

}  // namespace bench
