#pragma once
// Bytes that an archive reads a piece at a time as it goes on, so that a
// large file never has to be in memory whole.

#include <cstddef>
#include <cstdint>

class CByteSource {
public:
    virtual ~CByteSource() = default;
    // Reads up to n bytes into p; the number read, 0 at the end or when
    // reading failed (Failed() tells which).
    virtual std::size_t Read(void* p, std::size_t n) = 0;
    // The bytes not read yet, as far as the source knows.
    virtual std::uint64_t Remaining() const = 0;
    // Whether a read failed (as opposed to reaching the end).
    virtual bool Failed() const = 0;
};
