#ifndef ATOMIC_FILE_H
#define ATOMIC_FILE_H

#include <string>

/// Replaces a file whole or not at all. The new bytes go to a temporary file
/// in the target's own folder (so the rename stays on one file system;
/// ".<name>.tmp-XXXXXX", or ".quillon-tmp-XXXXXX" when that name would be
/// too long for the folder); on
/// commit it is synced to disk, given the original's permission bits and,
/// where allowed, its owner (a new file gets the bits the umask allows), and
/// renamed over the target. Every failure leaves the target as it was and
/// removes the temporary file; error() then says what went wrong. A symbolic
/// link is followed: the file it names is replaced, the link stays. Other
/// hard links to the old file keep the old bytes.
class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);
    /// Discards the temporary file unless it was committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// Creates the temporary file: proves the folder exists and takes a new
    /// file before any work is done. False with error() set; a target that
    /// exists but is not a writable regular file is refused here too.
    bool open();
    /// Appends bytes to the temporary file (opens it first if needed).
    bool write(const std::string& bytes);
    /// Syncs, sets the permissions and renames over the target.
    bool commit();
    /// Removes the temporary file, leaving the target alone.
    void discard();

    const std::string& error() const { return problem; }
    /// The temporary file's path while it exists, else empty.
    const std::string& temporaryPath() const { return temporary; }

    /// open, write and commit in one call; false with the reason in error.
    static bool replace(const std::string& path, const std::string& bytes, std::string& error);
    /// When path cannot be written: saves bytes in a new file next to it
    /// ("<path>.unsaved-XXXXXX", the name cut short when the whole would not
    /// fit the folder's limit on a name's length), or in the temporary folder ($TMPDIR, else
    /// /tmp) when that fails too (the folder is gone). kept is the file's
    /// path; false with the reason when neither place takes it.
    static bool keepAside(const std::string& path, const std::string& bytes, std::string& kept,
                          std::string& error);

    /// Writes bytes into a new file made from pattern (ending in XXXXXX),
    /// synced to disk when asked; made is its path. False with the reason,
    /// and no file left, when it cannot be written whole.
    static bool createWith(std::string pattern, const std::string& bytes, bool sync, std::string& made,
                           std::string& error);

private:
    bool fail(const std::string& what);

    std::string target;
    std::string temporary;
    std::string problem;
    int fd = -1;
    bool hadTarget = false;
    unsigned int mode = 0;
    unsigned int owner = 0;
    unsigned int group = 0;
};

#endif
