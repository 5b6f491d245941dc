/*
 * Takes objects from a CSlabPool, fills them with recognisable values, gives some back and takes
 * more, then checks that no two live objects share an address and that their contents are still
 * right. One test does this on a single thread for several sizes and alignments, the other on four
 * threads that share one pool. Both return their remaining objects before the pool goes.
 */
#include "core/platform/SlabPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

// Objects that fill several slabs: each is its own, aligned, and keeps what
// was written into it while others come and go.
TEST(SlabPool, ObjectsAreDistinctAlignedAndKeepTheirBytes)
{
    struct Case {
        std::size_t nSize, nAlign;
    };
    for (const Case& c : {Case{440, 8}, Case{24, 8}, Case{100, 4}, Case{64, 64}}) {
        SCOPED_TRACE(c.nSize);
        CSlabPool pool(c.nSize, c.nAlign);
        const std::size_t n = 20000;
        std::vector<unsigned char*> objects;
        for (std::size_t i = 0; i < n; ++i) {
            auto* p = static_cast<unsigned char*>(pool.Allocate());
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % c.nAlign, 0u);
            // Neighbouring objects get different bytes, so a write that runs from one into the
            // next shows in the check further down.
            std::memset(p, static_cast<int>(i % 251), c.nSize);
            objects.push_back(p);
        }
        EXPECT_EQ(std::set<unsigned char*>(objects.begin(), objects.end()).size(), n);
        // Every other one given back and taken again: the rest stay as written.
        for (std::size_t i = 0; i < n; i += 2) pool.Free(objects[i]);
        for (std::size_t i = 0; i < n; i += 2) {
            objects[i] = static_cast<unsigned char*>(pool.Allocate());
            std::memset(objects[i], static_cast<int>(i % 251), c.nSize);
        }
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_TRUE(std::all_of(objects[i], objects[i] + c.nSize, [i](unsigned char b) { return b == i % 251; }))
                << i;
        EXPECT_EQ(std::set<unsigned char*>(objects.begin(), objects.end()).size(), n);
        for (unsigned char* p : objects) pool.Free(p);
        // Freeing null must be accepted.
        pool.Free(nullptr);
    }
}

TEST(SlabPool, ThreadsTakeAndGiveBackAtTheSameTime)
{
    CSlabPool pool(440, 8);
    constexpr int kThreads = 4;
    constexpr std::size_t kEach = 30000;
    // Sized before the threads start, and each thread pushes into its own inner vector, so the
    // vectors need no lock.
    std::vector<std::vector<std::uint64_t*>> taken(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&pool, &taken, t] {
            for (std::size_t i = 0; i < kEach; ++i) {
                auto* p = static_cast<std::uint64_t*>(pool.Allocate());
                *p = static_cast<std::uint64_t>(t) << 32 | i;
                taken[static_cast<std::size_t>(t)].push_back(p);
                // Some go back at once, to be taken by any thread.
                if (i % 3 == 0) {
                    pool.Free(taken[static_cast<std::size_t>(t)].back());
                    taken[static_cast<std::size_t>(t)].pop_back();
                }
            }
        });
    for (std::thread& thread : threads) thread.join();
    std::set<std::uint64_t*> all;
    for (int t = 0; t < kThreads; ++t)
        for (std::uint64_t* p : taken[static_cast<std::size_t>(t)]) {
            // The upper 32 bits hold the thread that wrote the value and the lower ones its i; a
            // block handed to two threads at once could show the wrong thread here.
            EXPECT_EQ(*p >> 32, static_cast<std::uint64_t>(t));
            all.insert(p);
        }
    // i % 3 == 0 holds for 10000 of the 30000 values, so each thread keeps 20000 and the set must
    // hold 80000; an address held twice would make it smaller.
    EXPECT_EQ(all.size(), kThreads * (kEach - kEach / 3));
    for (std::uint64_t* p : all) pool.Free(p);
}

}  // namespace
