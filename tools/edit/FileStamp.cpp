/*
 * Records what a file looked like: stat gives its size and nanosecond modification time, and an
 * FNV-1a hash covers all of its bytes. Two stamps are equal only when every one of these fields
 * matches.
 */
#include "FileStamp.h"

#include "RegularFile.h"

#include <sys/stat.h>

FileStamp FileStamp::of(const std::string& path) {
    FileStamp stamp;
    struct stat info;
    // When stat fails, the stamp stays at its defaults: exists false and every other field zero.
    if (stat(path.c_str(), &info) != 0) return stamp;
    stamp.size = static_cast<uint64_t>(info.st_size);
    stamp.seconds = static_cast<int64_t>(info.st_mtim.tv_sec);
    stamp.nanoseconds = static_cast<int64_t>(info.st_mtim.tv_nsec);
    std::string bytes, reason;
    if (!RegularFile::read(path, bytes, reason)) {
        // There, but not a file that can be read: never the one loaded.
        stamp.hash = ~0ull;
        return stamp;
    }
    stamp.exists = true;
    stamp.hash = hashOf(bytes);
    return stamp;
}

uint64_t FileStamp::hashOf(const std::string& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes) {
        // Each byte is XORed in first, then multiplied, as FNV-1a does.
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

bool FileStamp::operator==(const FileStamp& other) const {
    return exists == other.exists && size == other.size && seconds == other.seconds &&
           nanoseconds == other.nanoseconds && hash == other.hash;
}
