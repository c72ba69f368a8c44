#ifndef SCRATCH_FILE_H
#define SCRATCH_FILE_H

#include <string>

/// A file that exists only while the object does, for handing bytes to code
/// that reads a path (the level loader). Made in the temporary folder
/// ($TMPDIR, else /tmp), or beside a given path when that folder refuses.
class ScratchFile {
public:
    /// Writes bytes to a new file; ok() tells whether it was written whole.
    explicit ScratchFile(const std::string& bytes, const std::string& besidePath = "");
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    /// Where scratch files go from now on instead of the temporary folder
    /// (empty: back to it). A program that must clean up in a hurry keeps
    /// them in one private folder of its own.
    static void setFolder(const std::string& folder);

    bool ok() const { return !made.empty(); }
    const std::string& path() const { return made; }
    /// Why no file could be written.
    const std::string& error() const { return problem; }

private:
    bool tryIn(const std::string& pattern, const std::string& bytes);

    std::string made;
    std::string problem;
};

#endif
