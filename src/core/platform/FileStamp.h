#pragma once
// What identifies the state of a file on disk: which file it is (device and
// inode), its size and its modification time. A file that another program
// wrote, in place or by replacing it, has another stamp.

#include <cstdint>
#include <cstdio>
#include <filesystem>

struct CFileStamp {
    bool m_bExists = false;
    std::uint64_t m_nDevice = 0;
    std::uint64_t m_nInode = 0;
    std::uint64_t m_nSize = 0;
    std::int64_t m_nModifiedNs = 0;

    bool operator==(const CFileStamp&) const = default;

    // Whether both are there and are the one file, whatever became of its
    // contents: the same device and inode.
    bool IsSameFile(const CFileStamp& other) const
    {
        return m_bExists && other.m_bExists && m_nDevice == other.m_nDevice && m_nInode == other.m_nInode;
    }
};

// The stamp of the regular file at path (a link is followed); a missing
// one, or anything but a regular file, has none (m_bExists false).
CFileStamp StampOfFile(const std::filesystem::path& path);
// The stamp of an open file.
CFileStamp StampOfFile(std::FILE* fp);
