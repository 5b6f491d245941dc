#pragma once
// Work over many independent elements split into a few parts that run side
// by side, one on the calling thread and each other on a thread of its own;
// a small amount of work runs in one part, on the calling thread.

#include <cstddef>
#include <functional>

// The processors this program may run on (at least 1).
int UsableProcessors();

// Calls work(nFrom, nTo) for consecutive parts that together cover [0, n),
// and returns when all have ended. Parts run at the same time, so work must
// only read what they share and write what is its own part's. An exception
// from a part (the first one) is thrown again here, after every part ended.
void RunInParts(std::size_t n, const std::function<void(std::size_t nFrom, std::size_t nTo)>& work);
