/*
 * Replaces a file by writing the bytes to a fresh temporary file in the same folder, setting mode
 * 0600, syncing and closing it, then renaming it over the target and syncing the folder. folderOf
 * picks that folder and writeAll pushes every byte through short writes; any failure before the
 * rename unlinks the temporary file.
 */
#include "WholeFileWrite.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// For example "saves/p.txt" gives "saves", "p.txt" gives "." and "/p.txt" gives "/".
std::string folderOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // A write of nothing would loop forever; it is reported as a full disk so strerror has
            // a reason to give.
            if (count == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace

bool WholeFileWrite::replace(const std::string& path, const std::string& bytes, std::string& error) {
    // A directory or a FIFO in the file's place is not replaced behind the
    // player's back: rename would fail on the one and swallow the other.
    struct stat existing;
    if (stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        error = "cannot write " + path + ": it is not a regular file";
        return false;
    }
    const std::string folder = folderOf(path);
    std::string temporary = folder + "/.quillon-save-XXXXXX";
    const int fd = mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create a file in " + folder + ": " + std::strerror(errno);
        return false;
    }
    const bool written = writeAll(fd, bytes) && fchmod(fd, 0600) == 0 && fsync(fd) == 0;
    // Kept before close, which may overwrite errno; when only close fails, its own errno is
    // reported.
    const int writeError = errno;
    const bool closed = close(fd) == 0;
    if (!written || !closed) {
        error = "cannot write " + temporary + ": " + std::strerror(written ? errno : writeError);
        unlink(temporary.c_str());
        return false;
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temporary + " to " + path + ": " + std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced does not fail the call: the target is already
    // replaced.
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
    return true;
}
