#ifndef REGULAR_FILE_H
#define REGULAR_FILE_H

#include <string>

/// The tools' one gate for input paths: a path is read only when it names a
/// regular file that can be opened for reading. A directory, a FIFO (which
/// would block the reader), a device or a socket is refused with a reason
/// instead of reaching a stream that throws or waits for ever.
class RegularFile {
public:
    /// True when path is a readable regular file; otherwise reason says why
    /// ("no such file", "is a directory", ...).
    static bool check(const std::string& path, std::string& reason);
    /// Reads the whole file into bytes; false with the reason when check
    /// fails or the read does.
    static bool read(const std::string& path, std::string& bytes, std::string& reason);
};

#endif
