/*
 * Reads a level document from a regular file, and turns one into the bytes a save writes. render
 * takes the document's text as read, with no line end after its last line, and redraws the header
 * from the level's own preview when an "eol" body is found. save and lint both go through render,
 * so lint checks exactly the bytes save would write. save then replaces the file whole.
 */
#include "LevelDocumentFile.h"

#include "AtomicFile.h"
#include "LevelLint.h"
#include "LevelPreview.h"
#include "RegularFile.h"

bool LevelDocumentFile::load(const std::string& path, LevelDocument& document, std::string& error) {
    std::string bytes;
    if (!RegularFile::read(path, bytes, error)) return false;
    document = LevelDocument::parse(bytes);
    return true;
}

bool LevelDocumentFile::render(const LevelDocument& document, Session& session, std::string& bytes,
                               std::string& error) {
    bytes = document.text(LevelDocument::AS_READ, false);
    size_t bodyStart;
    int headerLines;
    // Nothing the loader would read: no picture to draw, the bytes are kept.
    if (!LevelPreview::findBody(bytes, bodyStart, headerLines)) return true;
    std::vector<std::string> rows;
    if (LevelPreview::pictureOf(session, bytes, rows) != 0) {
        error = "cannot draw the header picture: the level could not be drawn";
        return false;
    }
    bytes = LevelPreview::withHeader(bytes, bodyStart, rows);
    return true;
}

bool LevelDocumentFile::save(const std::string& path, const LevelDocument& document, Session& session,
                             std::string& error) {
    std::string bytes;
    if (!render(document, session, bytes, error)) return false;
    return AtomicFile::replace(path, bytes, error);
}

std::vector<LintProblem> LevelDocumentFile::lint(const LevelDocument& document, Session& session,
                                                 const std::string& name) {
    std::string bytes, error;
    if (!render(document, session, bytes, error)) return {{name, 1, error}};
    return LevelLint(session).check(name, bytes);
}
