#include "ScratchFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

ScratchFile::ScratchFile(const std::string& bytes, const std::string& besidePath) {
    const char* folder = std::getenv("TMPDIR");
    if (tryIn(std::string(folder && *folder ? folder : "/tmp") + "/quillon-scratch-XXXXXX", bytes)) return;
    if (besidePath.empty()) return;
    const size_t slash = besidePath.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "./" : besidePath.substr(0, slash + 1);
    const std::string first = problem;
    if (!tryIn(dir + ".quillon-scratch-XXXXXX", bytes)) problem = first + "; " + problem;
}

ScratchFile::~ScratchFile() {
    if (!made.empty()) unlink(made.c_str());
}

bool ScratchFile::tryIn(const std::string& pattern, const std::string& bytes) {
    std::string name = pattern;
    const int fd = mkostemp(&name[0], O_CLOEXEC);
    if (fd < 0) {
        problem = "cannot create " + pattern + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (count == 0) errno = ENOSPC;
            break;
        }
        done += static_cast<size_t>(count);
    }
    const int saved = errno;
    const bool whole = done == bytes.size();
    if (close(fd) != 0 || !whole) {
        problem = "cannot write " + name + ": " + std::strerror(whole ? errno : saved);
        unlink(name.c_str());
        return false;
    }
    made = name;
    return true;
}
