#ifndef WHOLE_FILE_WRITE_H
#define WHOLE_FILE_WRITE_H

#include <string>

/// Replaces a small file whole or not at all, for the game's own saved state:
/// the bytes go to a new temporary file in the target's folder (so the rename
/// stays on one file system), are synced to disk and renamed over the target.
/// Any failure leaves the target as it was and removes the temporary file.
/// (The level tools have their own, fuller AtomicFile; the game does not
/// depend on the tools.)
class WholeFileWrite {
public:
    /// False with the reason in error (one line naming the path).
    static bool replace(const std::string& path, const std::string& bytes, std::string& error);
};

#endif
