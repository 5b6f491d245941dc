#include "core/platform/SlabPool.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define ZILVAN_SLABS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZILVAN_SLABS 0
#endif
#endif
#ifndef ZILVAN_SLABS
#define ZILVAN_SLABS 1
#endif

namespace {

constexpr bool kSlabs = ZILVAN_SLABS;
constexpr std::size_t kSlabBytes = std::size_t{2} << 20;

// Each object's room holds the next free one's address while it is free.
std::size_t RoomOf(std::size_t nSize, std::size_t nAlign)
{
    nAlign = std::max(nAlign, alignof(void*));
    return (std::max(nSize, sizeof(void*)) + nAlign - 1) / nAlign * nAlign;
}

}  // namespace

// A slab begins with this header; its objects follow. Its address is a
// multiple of kSlabBytes, so an object finds its slab by its own address.
struct CSlabPool::CSlab {
    CSlab* m_pPrev = nullptr;  // in the list of slabs with room
    CSlab* m_pNext = nullptr;
    bool m_bOpen = false;     // in that list
    void* m_pFree = nullptr;  // objects given back, each holding the next
    std::size_t m_nCut = 0;   // objects cut from the slab so far
    std::size_t m_nLive = 0;  // objects in use

    char* Objects() { return reinterpret_cast<char*>(this) + ObjectsOffset(); }
    static constexpr std::size_t ObjectsOffset() { return (sizeof(CSlab) + 63) / 64 * 64; }
};

CSlabPool::CSlabPool(std::size_t nSize, std::size_t nAlign)
    : m_nSize(RoomOf(nSize, nAlign)), m_nAlign(nAlign), m_nPerSlab((kSlabBytes - CSlab::ObjectsOffset()) / m_nSize)
{
}

void CSlabPool::Lock() noexcept
{
    // Held for a few instructions only: the rare waiter lets others run.
    while (m_lock.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
}

CSlabPool::CSlab* CSlabPool::NewSlab()
{
    // Twice the size, so that a whole slab at a multiple of its size lies
    // within; the rest goes back at once.
    void* pMap = ::mmap(nullptr, 2 * kSlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pMap == MAP_FAILED) throw std::bad_alloc();
    const std::uintptr_t nMap = reinterpret_cast<std::uintptr_t>(pMap);
    const std::uintptr_t nSlab = (nMap + kSlabBytes - 1) & ~(kSlabBytes - 1);
    if (nSlab > nMap) ::munmap(pMap, nSlab - nMap);
    if (nSlab + kSlabBytes < nMap + 2 * kSlabBytes)
        ::munmap(reinterpret_cast<void*>(nSlab + kSlabBytes), nMap + 2 * kSlabBytes - nSlab - kSlabBytes);
    ::madvise(reinterpret_cast<void*>(nSlab), kSlabBytes, MADV_HUGEPAGE);
    return new (reinterpret_cast<void*>(nSlab)) CSlab;
}

void CSlabPool::Open(CSlab* pSlab) noexcept
{
    pSlab->m_bOpen = true;
    pSlab->m_pPrev = nullptr;
    pSlab->m_pNext = m_pOpen;
    if (m_pOpen) m_pOpen->m_pPrev = pSlab;
    m_pOpen = pSlab;
}

void CSlabPool::Close(CSlab* pSlab) noexcept
{
    pSlab->m_bOpen = false;
    if (pSlab->m_pPrev)
        pSlab->m_pPrev->m_pNext = pSlab->m_pNext;
    else
        m_pOpen = pSlab->m_pNext;
    if (pSlab->m_pNext) pSlab->m_pNext->m_pPrev = pSlab->m_pPrev;
}

void* CSlabPool::Allocate()
{
    if constexpr (!kSlabs) return ::operator new (m_nSize, std::align_val_t{m_nAlign});
    Lock();
    if (!m_pOpen) {
        try {
            Open(NewSlab());
        } catch (...) {
            Unlock();
            throw;
        }
    }
    CSlab* pSlab = m_pOpen;
    void* p;
    if (pSlab->m_pFree) {
        p = pSlab->m_pFree;
        pSlab->m_pFree = *static_cast<void**>(p);
    } else {
        p = pSlab->Objects() + pSlab->m_nCut++ * m_nSize;
    }
    if (++pSlab->m_nLive == m_nPerSlab) Close(pSlab);
    Unlock();
    return p;
}

void CSlabPool::Free(void* p) noexcept
{
    if (!p) return;
    if constexpr (!kSlabs) {
        ::operator delete (p, std::align_val_t{m_nAlign});
        return;
    }
    CSlab* pSlab = reinterpret_cast<CSlab*>(reinterpret_cast<std::uintptr_t>(p) & ~(kSlabBytes - 1));
    Lock();
    *static_cast<void**>(p) = pSlab->m_pFree;
    pSlab->m_pFree = p;
    --pSlab->m_nLive;
    if (!pSlab->m_bOpen) Open(pSlab);
    const bool bRelease = pSlab->m_nLive == 0 && (pSlab->m_pPrev || pSlab->m_pNext);
    if (bRelease) Close(pSlab);
    Unlock();
    if (bRelease) {
        pSlab->~CSlab();
        ::munmap(pSlab, kSlabBytes);
    }
}
