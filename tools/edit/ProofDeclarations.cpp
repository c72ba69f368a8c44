/*
 * Holds a proof's text as lines, so declarations can be listed, added, changed and removed while
 * every other line stays as read. load or parse fills those lines, but only after ReplayFile
 * accepts the text. parse also records whether the text had a final line end, so that text can
 * rebuild the same bytes. Declarations are looked for only above the first run line. Each new or
 * changed declaration is checked by problem, through LevelIdea, before it is written.
 */
#include "ProofDeclarations.h"

#include "AtomicFile.h"
#include "LevelIdea.h"
#include "RegularFile.h"
#include "ReplayFile.h"

#include <algorithm>
#include <cctype>

namespace {

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    // For example, " requires: key F \r" becomes "requires: key F".
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The line's declaration ("requires: ..." or "trap-ok: ..."), empty for any other line.
std::string declarationOf(const std::string& line) {
    if (line.empty() || line[0] != '#') return "";
    const std::string rest = trimmed(line.substr(1));
    // rfind at position 0 tests only for the prefix.
    return rest.rfind("requires:", 0) == 0 || rest.rfind("trap-ok:", 0) == 0 ? rest : "";
}

// A run line starts with its frame count: no comment below it is the proof's.
bool isRun(const std::string& line) {
    return !line.empty() && std::isdigit(static_cast<unsigned char>(line[0]));
}

} // namespace

bool ProofDeclarations::load(const std::string& path, std::string& error) {
    std::string text;
    if (!RegularFile::read(path, text, error)) {
        error = path + ": " + error;
        return false;
    }
    if (!parse(text, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool ProofDeclarations::parse(const std::string& text, std::string& error) {
    ReplayFile replay;
    if (!replay.parse(text)) {
        // On failure the replay's first error is used, or "not a replay" when it gives none.
        error = replay.errors.empty() ? "not a replay" : replay.errors.front();
        return false;
    }
    lines.clear();
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // "a\nb\n" and "a\nb" both give the lines "a" and "b"; only finalNewline tells them apart.
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    finalNewline = !text.empty() && text.back() == '\n';
    return true;
}

std::vector<size_t> ProofDeclarations::declarations() const {
    std::vector<size_t> found;
    // The search stops at the first run line, so comments among the runs are never listed.
    for (size_t i = 0; i < lines.size() && !isRun(lines[i]); ++i)
        if (!declarationOf(lines[i]).empty()) found.push_back(i);
    return found;
}

std::vector<std::string> ProofDeclarations::list() const {
    std::vector<std::string> listed;
    for (size_t index : declarations()) listed.push_back(declarationOf(lines[index]));
    return listed;
}

std::string ProofDeclarations::problem(const std::string& declaration) {
    const std::string line = trimmed(declaration);
    if (line.rfind("requires:", 0) != 0 && line.rfind("trap-ok:", 0) != 0)
        return "a declaration starts \"requires:\" or \"trap-ok:\"";
    // Read alone, a trap-ok line without words of its own names no trap: refused.
    LevelIdea idea;
    // The declaration is checked by parsing it as a one-line comment, the way it will be stored.
    if (!idea.parse({"# " + line})) return idea.errors.front();
    return "";
}

std::string ProofDeclarations::trapOk(int x0, int y0, int x1, int y1, const std::string& words) {
    // The corners are put in order. For example, (5,2) and (1,7) give "trap-ok: 1,2 5,7 " followed
    // by the words.
    return "trap-ok: " + std::to_string(std::min(x0, x1)) + "," + std::to_string(std::min(y0, y1)) + " " +
           std::to_string(std::max(x0, x1)) + "," + std::to_string(std::max(y0, y1)) + " " + trimmed(words);
}

bool ProofDeclarations::add(const std::string& declaration, std::string& error) {
    error = problem(declaration);
    if (!error.empty()) return false;
    const std::vector<size_t> found = declarations();
    size_t at = 0;
    if (!found.empty()) {
        // A new declaration goes directly below the last existing one.
        at = found.back() + 1;
    } else {
        // Above the "level" line: with the proof's other comments.
        while (at < lines.size() && (lines[at].empty() || lines[at][0] == '#')) ++at;
    }
    // Stored trimmed with "# ", the form declarationOf reads back.
    lines.insert(lines.begin() + static_cast<long>(at), "# " + trimmed(declaration));
    return true;
}

bool ProofDeclarations::change(size_t index, const std::string& declaration, std::string& error) {
    const std::vector<size_t> found = declarations();
    if (index >= found.size()) {
        error = "no declaration " + std::to_string(index + 1);
        return false;
    }
    error = problem(declaration);
    if (!error.empty()) return false;
    // The declaration is replaced in place, so it keeps its line.
    lines[found[index]] = "# " + trimmed(declaration);
    return true;
}

bool ProofDeclarations::remove(size_t index, std::string& error) {
    const std::vector<size_t> found = declarations();
    if (index >= found.size()) {
        error = "no declaration " + std::to_string(index + 1);
        return false;
    }
    lines.erase(lines.begin() + static_cast<long>(found[index]));
    return true;
}

std::string ProofDeclarations::text() const {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        // Line ends go between lines, and after the last line only if the text read had one.
        if (i + 1 < lines.size() || finalNewline) text += "\n";
    }
    return text;
}

bool ProofDeclarations::save(const std::string& path, std::string& error) const {
    return AtomicFile::replace(path, text(), error);
}
