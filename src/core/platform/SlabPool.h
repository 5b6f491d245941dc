#pragma once
// Memory for very many objects of one size, such as the pages of a large
// project: they are cut from slabs of 2 MiB (given to the system's huge
// pages where it has them), without a header of their own, so that a
// million of them take 8 MB less and fill memory with far fewer faults than
// one allocation each. A slab that empties goes back to the system, unless
// it is the only one with room. Safe to use from any thread.
//
// Under the address sanitizer every object is an allocation of its own, so
// that a use after free is still found.

#include <atomic>
#include <cstddef>

class CSlabPool {
public:
    // Objects of nSize bytes (at most a few kilobytes) aligned to nAlign
    // (at most 64).
    CSlabPool(std::size_t nSize, std::size_t nAlign);
    CSlabPool(const CSlabPool&) = delete;
    CSlabPool& operator=(const CSlabPool&) = delete;

    // Room for one object; std::bad_alloc when there is none.
    void* Allocate();
    // Gives back the room of an object from Allocate (nullptr: nothing).
    void Free(void* p) noexcept;

private:
    struct CSlab;
    void Lock() noexcept;
    void Unlock() noexcept { m_lock.clear(std::memory_order_release); }
    static CSlab* NewSlab();
    void Open(CSlab* pSlab) noexcept;
    void Close(CSlab* pSlab) noexcept;

    std::size_t m_nSize;
    std::size_t m_nAlign;
    std::size_t m_nPerSlab;
    std::atomic_flag m_lock = ATOMIC_FLAG_INIT;
    CSlab* m_pOpen = nullptr;  // the slabs with room, most recent first
};
