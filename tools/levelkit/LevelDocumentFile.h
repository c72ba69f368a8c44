#ifndef LEVEL_DOCUMENT_FILE_H
#define LEVEL_DOCUMENT_FILE_H

#include "LevelDocument.h"
#include "LintProblem.h"
#include "Session.h"

#include <string>
#include <vector>

/// Level documents and their files: reading one through the tools' one gate
/// for input paths, and writing one as the level tools write levels (the
/// header the preview's own picture, the file ended right after its last
/// line, replaced whole or not at all).
class LevelDocumentFile {
public:
    /// Reads and parses the file. False with the reason in error: "no such
    /// file" for a missing one (an editor starts a new level then), or why a
    /// directory, a FIFO or an unreadable file is refused (RegularFile).
    static bool load(const std::string& path, LevelDocument& document, std::string& error);

    /// The bytes save writes: the document's text with its 24 header lines
    /// drawn by LevelPreview (what quillon-preview --write-header writes)
    /// and no line end after its last line. A document whose line 25 is not
    /// "eol" is written as it stands. Loads the level into the session to
    /// draw it through a scratch copy in the temporary folder, or beside
    /// besidePath when that folder refuses. False when the picture cannot be
    /// made (no scratch copy could be written).
    static bool render(const LevelDocument& document, Session& session, std::string& bytes,
                       std::string& error, const std::string& besidePath = "");

    /// render, then AtomicFile: a failed write leaves the old file whole and
    /// error says why (a read-only folder, a full disk, a directory in the way).
    static bool save(const std::string& path, const LevelDocument& document, Session& session,
                     std::string& error);

    /// What quillon-lint says of the level as save would write it; line
    /// numbers are those of the document's text() (recordAtLine maps them
    /// to records) and file names the given name.
    static std::vector<LintProblem> lint(const LevelDocument& document, Session& session,
                                         const std::string& name = "level");
};

#endif
