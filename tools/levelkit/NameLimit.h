#ifndef NAME_LIMIT_H
#define NAME_LIMIT_H

#include <string>

/// File names made from another file's name (a temporary beside it, work
/// kept aside) must fit the folder's limit on a name's length, or a file
/// that could be opened could never be saved.
class NameLimit {
public:
    /// The longest file name, in bytes, that the folder takes (255 when the
    /// folder cannot say, the limit of the usual Linux file systems).
    static size_t of(const std::string& folder);
    /// name shortened, at a UTF-8 character's start, so that it and
    /// extraBytes more fit in limit bytes; name itself when it fits.
    static std::string fit(const std::string& name, size_t extraBytes, size_t limit);
    /// The folder part of a path ("." without one, "/" for the root).
    static std::string folderOf(const std::string& path);
    /// The file name part of a path.
    static std::string nameOf(const std::string& path);
};

#endif
