#include "LevelView.h"

#include "LevelDocumentFile.h"

#include <chrono>

void LevelView::show(const LevelDocument& document, bool lint) {
    const std::string shown = document.text();
    // The same text keeps its lint.
    lintCurrent = lintCurrent && shown == text;
    text = shown;
    // The lint loads the text again when it is done.
    if (lint)
        this->lint(document);
    else
        reshow();
}

void LevelView::show(const std::string& levelText) {
    lintCurrent = lintCurrent && levelText == text;
    text = levelText;
    reshow();
}

void LevelView::lint(const LevelDocument& document) {
    const auto start = std::chrono::steady_clock::now();
    found = LevelDocumentFile::lint(document, session, name);
    lintSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    lintCurrent = true;
    reshow();
}

void LevelView::reshow() {
    session.previewText(text);
}
