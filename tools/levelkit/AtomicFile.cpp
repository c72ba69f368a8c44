/*
 * Replaces a file whole or not at all: new bytes go into a temporary file beside the target, which
 * is renamed over it only on commit. open follows a symbolic link, records the existing file's
 * mode and owner (or the umask's default for a new file) and takes the temporary file. write
 * appends to it; commit syncs it, copies the permissions, renames it and syncs the folder. Every
 * failure and the destructor go through discard, which closes and unlinks whatever temporary file
 * is left. createWith and keepAside save bytes in a new file elsewhere in one call, for when the
 * target cannot be written.
 */
#include "AtomicFile.h"

#include "NameLimit.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folderOf(const std::string& path) {
    return NameLimit::folderOf(path);
}

std::string nameOf(const std::string& path) {
    return NameLimit::nameOf(path);
}

// "<folder>/<name><suffix>", the name shortened when the whole would pass
// the folder's limit on a name's length.
std::string fittedPattern(const std::string& folder, const std::string& name, const std::string& suffix) {
    return folder + "/" + NameLimit::fit(name, suffix.size(), NameLimit::of(folder)) + suffix;
}

// The permission bits a new file gets from open(..., 0666).
unsigned int defaultMode() {
    // The umask can only be read by setting it, so it is set to 0 and put back at once; a mask of
    // 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666u & ~static_cast<unsigned int>(mask);
}

} // namespace

AtomicFile::AtomicFile(const std::string& path) : target(path) {}

bool AtomicFile::createWith(std::string pattern, const std::string& bytes, bool sync, std::string& made,
                            std::string& error) {
    // mkostemp rewrites the trailing XXXXXX in place, which is why pattern is taken by value and
    // made receives the final name.
    const int fd = mkostemp(&pattern[0], O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create " + pattern + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A write interrupted by a signal is retried; a write of zero bytes is reported as a full
        // disk so the message has a reason.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (count == 0) errno = ENOSPC;
            break;
        }
        done += static_cast<size_t>(count);
    }
    // errno is kept here because fsync and close would overwrite the write's error; their own
    // errno is used only when every byte was written.
    const int saved = errno;
    const bool written = done == bytes.size() && (!sync || fsync(fd) == 0);
    if (close(fd) != 0 || !written) {
        error = "cannot write " + pattern + ": " + std::strerror(written ? errno : saved);
        unlink(pattern.c_str());
        return false;
    }
    made = pattern;
    return true;
}

AtomicFile::~AtomicFile() {
    discard();
}

bool AtomicFile::fail(const std::string& what) {
    problem = what + ": " + std::strerror(errno);
    discard();
    return false;
}

bool AtomicFile::open() {
    if (fd >= 0) return true;
    problem.clear();
    struct stat info;
    // lstat sees the link itself; target becomes the resolved file, so the rename replaces that
    // file and the link stays.
    if (lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (!realpath(target.c_str(), resolved)) return fail("cannot follow the link " + target);
        target = resolved;
    }
    hadTarget = stat(target.c_str(), &info) == 0;
    if (hadTarget) {
        if (!S_ISREG(info.st_mode)) {
            problem =
                target + (S_ISDIR(info.st_mode) ? " is a directory, not a file" : " is not a regular file");
            return false;
        }
        // A file the user may not write is not replaced behind their back.
        if (access(target.c_str(), W_OK) != 0) return fail("cannot write " + target);
        mode = info.st_mode & 07777;
        owner = info.st_uid;
        group = info.st_gid;
    } else {
        mode = defaultMode();
    }
    // Named after the target when that fits the folder's limit on a name's
    // length; else a short fixed stem, so any file that opens can be saved.
    const std::string folder = folderOf(target);
    std::string pattern = folder + "/." + nameOf(target) + ".tmp-XXXXXX";
    // 12 is the "." prefix plus ".tmp-XXXXXX"; with a 255-byte limit, a name longer than 243 bytes
    // falls back to the fixed stem.
    if (nameOf(target).size() + 12 > NameLimit::of(folder)) pattern = folder + "/.quillon-tmp-XXXXXX";
    fd = mkostemp(&pattern[0], O_CLOEXEC);
    if (fd < 0) return fail("cannot create a file in the folder " + folderOf(target));
    temporary = pattern;
    return true;
}

bool AtomicFile::write(const std::string& bytes) {
    if (!open()) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (count == 0) errno = ENOSPC;
            return fail("cannot write " + temporary);
        }
        done += static_cast<size_t>(count);
    }
    return true;
}

bool AtomicFile::commit() {
    if (!open()) return false;
    // Ownership only matters to (and only works for) root; a failure is harmless.
    if (hadTarget && fchown(fd, static_cast<uid_t>(owner), static_cast<gid_t>(group)) != 0) errno = 0;
    if (fchmod(fd, static_cast<mode_t>(mode)) != 0) return fail("cannot set the permissions of " + temporary);
    if (fsync(fd) != 0) return fail("cannot flush " + temporary + " to disk");
    // fd is cleared before close, so the discard inside fail never closes the descriptor a second
    // time, whatever close returns.
    const int closing = fd;
    fd = -1;
    if (close(closing) != 0) return fail("cannot close " + temporary);
    if (rename(temporary.c_str(), target.c_str()) != 0)
        return fail("cannot rename " + temporary + " to " + target);
    // Cleared after the rename, so the destructor's discard does not unlink the name the new file
    // now has.
    temporary.clear();
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure to open or sync the folder is ignored: the rename has already taken place.
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

void AtomicFile::discard() {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
    if (!temporary.empty()) {
        // unlink must not change errno, which a caller may still read after a failure.
        const int saved = errno;
        unlink(temporary.c_str());
        errno = saved;
        temporary.clear();
    }
}

bool AtomicFile::replace(const std::string& path, const std::string& bytes, std::string& error) {
    AtomicFile file(path);
    const bool done = file.write(bytes) && file.commit();
    error = file.error();
    return done;
}

bool AtomicFile::keepAside(const std::string& path, const std::string& bytes, std::string& kept,
                           std::string& error) {
    // The file's own name first, so the author finds it; shortened to fit.
    const std::string suffix = ".unsaved-XXXXXX";
    // The first try goes next to the file, synced; when both tries fail, the second one's reason
    // is appended to the first.
    if (createWith(fittedPattern(folderOf(path), nameOf(path), suffix), bytes, true, kept, error)) return true;
    const char* folder = std::getenv("TMPDIR");
    const std::string temporaryFolder = folder && *folder ? folder : "/tmp";
    std::string second;
    if (createWith(fittedPattern(temporaryFolder, nameOf(path), suffix), bytes, true, kept, second))
        return true;
    error += "; " + second;
    return false;
}
