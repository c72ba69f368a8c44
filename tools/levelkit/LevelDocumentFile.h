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
    /// drawn by LevelPreview (what quillon-preview --write-header writes: a
    /// header a few lines short is set right too) and no line end after its
    /// last line; a file with no "eol" to find is written as it stands.
    /// Draws from memory, loaded into the session with Session::previewText:
    /// the world is cleared first (objects the world owns are deleted) and
    /// the level stays loaded. False when the level could not be drawn.
    static bool render(const LevelDocument& document, Session& session, std::string& bytes,
                       std::string& error);

    /// render, then AtomicFile: a failed write leaves the old file whole and
    /// error says why (a read-only folder, a full disk, a directory in the way).
    static bool save(const std::string& path, const LevelDocument& document, Session& session,
                     std::string& error);

    /// What quillon-lint says of the level as save would write it (loaded
    /// into the session as render loads it). Line numbers are those of the
    /// document's text(), which recordAtLine maps to records; the file name
    /// in each problem is the given name.
    static std::vector<LintProblem> lint(const LevelDocument& document, Session& session,
                                         const std::string& name = "level");
};

#endif
