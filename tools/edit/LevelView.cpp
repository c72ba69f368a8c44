#include "LevelView.h"

#include "LevelDocumentFile.h"
#include "NameLimit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unistd.h>

LevelView::LevelView(Session& session, const std::string& levelName) : session(session) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quillon-edit-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) {
        problem = "cannot make a temporary folder: " + std::string(std::strerror(errno));
        return;
    }
    folder = name.data();
    // The level's own name, shortened when it would not fit with ".txt".
    path = folder + "/" + NameLimit::fit(levelName, 4, NameLimit::of(folder)) + ".txt";
}

LevelView::~LevelView() {
    if (folder.empty()) return;
    std::remove(path.c_str());
    rmdir(folder.c_str());
}

bool LevelView::show(const LevelDocument& document, bool lint) {
    if (!ready()) return false;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << document.text();
        if (!out.flush()) {
            problem = "cannot write " + path;
            return false;
        }
    }
    if (lint) found = LevelDocumentFile::lint(document, session);
    reshow();
    return true;
}

void LevelView::reshow() {
    session.previewLevel(path);
}
