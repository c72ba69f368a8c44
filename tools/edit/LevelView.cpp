#include "LevelView.h"

#include "LevelDocumentFile.h"

void LevelView::show(const LevelDocument& document, bool lint) {
    text = document.text();
    if (lint) found = LevelDocumentFile::lint(document, session, name);
    reshow();
}

void LevelView::reshow() {
    session.previewText(text);
}
