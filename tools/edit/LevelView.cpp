#include "LevelView.h"

#include "LevelDocumentFile.h"

void LevelView::show(const LevelDocument& document, bool lint) {
    text = document.text();
    if (lint) {
        found = LevelDocumentFile::lint(document, session, name);
        marked = LintMarks::of(document, found);
    }
    reshow();
}

void LevelView::reshow() {
    session.previewText(text);
}
