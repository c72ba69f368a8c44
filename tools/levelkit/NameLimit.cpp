/*
 * Finds a folder's limit on name length through pathconf, cuts names to fit it at UTF-8 character
 * starts, and splits paths at their last slash.
 */
#include "NameLimit.h"

#include <unistd.h>

size_t NameLimit::of(const std::string& folder) {
    const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 on an error or when there is no limit; both fall back to 255.
    return limit > 0 ? static_cast<size_t>(limit) : 255;
}

std::string NameLimit::fit(const std::string& name, size_t extraBytes, size_t limit) {
    if (name.size() + extraBytes <= limit) return name;
    // A 10-byte name with 4 extra bytes and a limit of 8 keeps 4 bytes; when extraBytes reaches
    // limit, nothing is kept. name[keep] stays in range because the name is longer than keep here.
    size_t keep = limit > extraBytes ? limit - extraBytes : 0;
    // Never cut a character in two: back up to a byte that starts one.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return name.substr(0, keep);
}

std::string NameLimit::folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // "/a" gives "/", and "a/b" gives "a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameLimit::nameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
