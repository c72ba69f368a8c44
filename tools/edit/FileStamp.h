#ifndef FILE_STAMP_H
#define FILE_STAMP_H

#include <cstdint>
#include <string>

/// What a file on disk was when it was read or written: whether it existed,
/// its size, its modification time and a hash of its bytes. Two stamps that
/// differ mean another program (or another editor) changed the file.
struct FileStamp {
    bool exists = false;
    uint64_t size = 0;
    int64_t seconds = 0;
    int64_t nanoseconds = 0;
    uint64_t hash = 0;

    /// The file as it is now; a missing or unreadable file has exists false
    /// (an unreadable one also a size, so it differs from a missing one).
    static FileStamp of(const std::string& path);
    /// FNV-1a over the bytes: a change of the same size in the same second shows.
    static uint64_t hashOf(const std::string& bytes);

    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

#endif
