#include "LevelView.h"

#include "LevelDocumentFile.h"
#include "ObjectArray.h"

#include <chrono>

namespace {

// The first records that make at most MAX_OBJECTS objects between them, and
// the one after (a record makes one object; past the world's limit nothing
// the loader builds enters the world).
std::string filling(const LevelDocument& document) {
    size_t count = 0, objects = 0;
    while (count < document.records.size() && objects <= static_cast<size_t>(ql::MAX_OBJECTS))
        objects += document.records[count++].makesObject() ? 1 : 0;
    return document.text(LevelDocument::AS_READ, document.finalLineEnd, count);
}

} // namespace

void LevelView::show(const LevelDocument& document, long long revision) {
    shownRevision = revision;
    shown = filling(document);
    reshow();
}

void LevelView::lint(const LevelDocument& document) {
    const auto start = std::chrono::steady_clock::now();
    found = LevelDocumentFile::lint(document, session, name);
    marked = LintMarks::of(document, found);
    lintSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    lintedRevision = shownRevision;
    reshow();
}

void LevelView::reshow() {
    session.previewText(shown);
}
