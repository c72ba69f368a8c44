/*
 * Accepts an input path only when it opens for reading without blocking and the open descriptor is
 * a regular file. check and read share openRegular, so both refuse a path with the same reason
 * text. check closes the descriptor at once, and read reads it to end of file. The descriptor is
 * closed on every way out. read leaves bytes empty whenever it returns false.
 */
#include "RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens without blocking (a FIFO with no writer would wait for ever) and
// keeps the descriptor only for a regular file; -1 with the reason otherwise.
int openRegular(const std::string& path, std::string& reason) {
    if (path.empty()) {
        reason = "no file name";
        return -1;
    }
    // O_NONBLOCK only keeps the open from waiting; reads of a regular file are not affected by it,
    // so the read loop below still gets all the data.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ENOENT gets the short reason that callers show; any other errno gets the system's text.
        reason = errno == ENOENT ? "no such file" : std::string("cannot open it: ") + std::strerror(errno);
        return -1;
    }
    struct stat info;
    // The type is judged on the open descriptor rather than the path, so the file examined is the
    // one that would be read.
    if (fstat(fd, &info) != 0) {
        reason = std::string("cannot examine it: ") + std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        reason = "is a directory, not a file";
    } else if (!S_ISREG(info.st_mode)) {
        reason = S_ISFIFO(info.st_mode) ? "is a FIFO, not a regular file"
                                        : "is not a regular file (a device or a socket)";
    } else {
        return fd;
    }
    // Each refusal after a successful open ends here, so no descriptor is left open.
    close(fd);
    return -1;
}

} // namespace

bool RegularFile::check(const std::string& path, std::string& reason) {
    const int fd = openRegular(path, reason);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool RegularFile::read(const std::string& path, std::string& bytes, std::string& reason) {
    // Cleared first, so a refusal before any read also leaves bytes empty.
    bytes.clear();
    const int fd = openRegular(path, reason);
    if (fd < 0) return false;
    char buffer[65536];
    for (;;) {
        // Reads in 64 KiB chunks until read returns 0 at end of file; a read cut short by EINTR is
        // simply retried.
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            bytes.append(buffer, static_cast<size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            reason = std::string("cannot read it: ") + std::strerror(errno);
            close(fd);
            // Partial data is dropped so a caller never works on half a file.
            bytes.clear();
            return false;
        }
    }
    close(fd);
    return true;
}
