/*
 * Hashes level bodies with 64-bit FNV-1a, leaving out the header lines so that only what follows
 * them counts. ofLevel hashes one file. ofGame chains every level in StartupResources::LEVELS by
 * seeding each file's hash with the one before it, so the list's order changes the result. toHex
 * and fromHex convert a hash to and from hex digits.
 */
#include "LevelHash.h"

#include "LevelFormat.h"
#include "RegularFile.h"
#include "StartupResources.h"

#include <cstdio>

uint64_t LevelHash::fnv1a(const std::string& bytes, uint64_t seed) {
    uint64_t hash = seed;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= PRIME;
    }
    return hash;
}

bool LevelHash::readBody(const std::string& path, std::string& body, std::string& reason) {
    std::string bytes;
    if (!RegularFile::read(path, bytes, reason)) return false;
    body = bodyOf(bytes);
    return true;
}

// A file with fewer line feeds than there are header lines gives an empty body. A header line
// ending in "\r\n" still ends at its '\n'.
std::string LevelHash::bodyOf(const std::string& bytes) {
    size_t start = 0;
    for (int line = 0; line < LevelFormat::HEADER_LINES; ++line) {
        const size_t feed = bytes.find('\n', start);
        if (feed == std::string::npos) {
            start = bytes.size();
            break;
        }
        start = feed + 1;
    }
    return bytes.substr(start);
}

bool LevelHash::ofLevel(const std::string& path, uint64_t& hash, std::string& reason) {
    std::string body;
    if (!readBody(path, body, reason)) return false;
    hash = fnv1a(body);
    return true;
}

bool LevelHash::ofGame(uint64_t& hash, std::string& problem) {
    hash = OFFSET_BASIS;
    for (const char* path : StartupResources::LEVELS) {
        std::string body, reason;
        if (!readBody(path, body, reason)) {
            problem = std::string(path) + ": " + reason;
            return false;
        }
        hash = fnv1a(body, hash);
    }
    return true;
}

std::string LevelHash::toHex(uint64_t hash) {
    char text[17];
    // The text is always 16 lowercase digits, padded with zeros; the 17th byte holds the
    // terminator.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool LevelHash::fromHex(const std::string& text, uint64_t& hash) {
    // At most 16 digits fit in 64 bits, so no shift loses a digit. A shorter text reads as if
    // zero-padded on the left: "ff" gives 255.
    if (text.empty() || text.size() > 16) return false;
    hash = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        hash = (hash << 4) | static_cast<uint64_t>(digit);
    }
    return true;
}
