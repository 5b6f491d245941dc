#include "core/platform/RunInParts.h"

#include <sched.h>

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace {

// Fewer elements than this to a part would cost more in threads than they save.
constexpr std::size_t kMinPart = 32768;
// The program shares the machine: it takes a few processors at most.
constexpr std::size_t kMaxParts = 4;

}  // namespace

int UsableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void RunInParts(std::size_t n, const std::function<void(std::size_t nFrom, std::size_t nTo)>& work)
{
    const auto nCores = static_cast<std::size_t>(UsableProcessors());
    const std::size_t nParts = std::clamp<std::size_t>(n / kMinPart, 1, std::min(kMaxParts, nCores));
    if (nParts == 1) {
        work(0, n);
        return;
    }
    std::vector<std::exception_ptr> failures(nParts);
    auto part = [&](std::size_t i) {
        try {
            work(n * i / nParts, n * (i + 1) / nParts);
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(nParts - 1);
    try {
        for (std::size_t i = 1; i < nParts; ++i) threads.emplace_back(part, i);
    } catch (...) {
        // No thread to be had: what did not start runs here.
        for (std::size_t i = threads.size() + 1; i < nParts; ++i) part(i);
    }
    part(0);
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}
