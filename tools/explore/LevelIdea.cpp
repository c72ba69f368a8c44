/*
 * Parses the replay's comment lines into requirements and trap-ok rectangles in one pass. Every
 * problem is collected in errors rather than stopping at the first. Plain comment lines are
 * remembered as the latest words, which a later trap-ok line without words of its own borrows. The
 * lookups then answer which rectangles hold a point.
 */
#include "LevelIdea.h"

#include <algorithm>
#include <sstream>

namespace {

// "X,Y" with decimal numbers.
bool parsePoint(const std::string& text, float& x, float& y) {
    // Both halves must be consumed whole by stof, so "1,2,3" fails because "2,3" leaves ",3". The
    // exceptions stof throws on text with no number become false.
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    try {
        size_t used = 0;
        const std::string first = text.substr(0, comma), second = text.substr(comma + 1);
        x = std::stof(first, &used);
        if (used != first.size()) return false;
        y = std::stof(second, &used);
        return used == second.size();
    } catch (...) {
        return false;
    }
}

// The text after "# <tag>" when the comment starts with it.
bool afterTag(const std::string& comment, const std::string& tag, std::string& rest) {
    // Index 0 is taken to be the '#'. Spaces after it are skipped, so "#requires:" and "#
    // requires:" both match.
    size_t at = 1;
    while (at < comment.size() && comment[at] == ' ') ++at;
    if (comment.compare(at, tag.size(), tag) != 0) return false;
    rest = comment.substr(at + tag.size());
    return true;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

bool LevelIdea::parse(const std::vector<std::string>& comments) {
    *this = LevelIdea();
    // The last comment line that is no declaration: the words of a trap-ok line below it.
    std::string lastWords;
    for (const std::string& comment : comments) {
        std::string rest;
        if (!afterTag(comment, "requires:", rest) && !afterTag(comment, "trap-ok:", rest)) {
            // Drops the leading '#' and keeps the trimmed rest as words for a later trap-ok line.
            // Declarations never replace these words, so one plain line serves several rectangles
            // below it.
            lastWords = trimmed(comment.substr(std::min<size_t>(1, comment.size())));
            continue;
        }
        if (afterTag(comment, "requires:", rest)) {
            std::istringstream words(rest);
            std::string word, extra;
            words >> word;
            Requirement requirement;
            // Defaults to KEY_F, so both "key F" and a bare "F" need no further setting.
            requirement.kind = KEY_F;
            requirement.text = word;
            if (word == "key" || word == "F") {
                std::string key = "F";
                if (word == "key") words >> key;
                requirement.text = "key " + key;
                if (key != "F") errors.push_back("\"" + comment + "\": only \"key F\" can be required");
            } else if (word == "button") {
                std::string point;
                words >> point;
                requirement.kind = BUTTON;
                requirement.text = "button " + point;
                if (!parsePoint(point, requirement.x, requirement.y))
                    errors.push_back("\"" + comment + "\": expected \"button X,Y\"");
            } else if (word == "spring") {
                requirement.kind = SPRING;
            } else if (word == "belt") {
                requirement.kind = BELT;
            } else if (word == "stomp") {
                requirement.kind = STOMP;
            } else {
                errors.push_back("\"" + comment +
                                 "\": unknown requirement (key F, button X,Y, spring, belt, stomp)");
                continue;
            }
            if (words >> extra) errors.push_back("\"" + comment + "\": unexpected \"" + extra + "\"");
            // A requirement with a wrong key or a bad button point still reaches the list. Only an
            // unknown word skips it, and any error makes parse return false.
            requirements.push_back(requirement);
        } else if (afterTag(comment, "trap-ok:", rest)) {
            std::istringstream words(rest);
            std::string first, second, extra;
            words >> first >> second;
            Area area{};
            if (!parsePoint(first, area.x0, area.y0) || !parsePoint(second, area.x1, area.y1)) {
                errors.push_back("\"" + comment + "\": expected \"trap-ok: X0,Y0 X1,Y1 [what the trap is]\"");
                continue;
            }
            // getline keeps every remaining word, so the description may contain spaces.
            std::getline(words, extra);
            area.words = trimmed(extra).empty() ? lastWords : trimmed(extra);
            area.declaration = "trap-ok: " + first + " " + second;
            if (area.words.empty()) {
                errors.push_back("\"" + comment +
                                 "\": says not which trap it means (words after the rectangle, or a comment "
                                 "line above it)");
                continue;
            }
            // Corners may be given in either order: "trap-ok: 20,12 10,5" becomes x0=10, x1=20,
            // y0=5, y1=12, which contains relies on.
            if (area.x0 > area.x1) std::swap(area.x0, area.x1);
            if (area.y0 > area.y1) std::swap(area.y0, area.y1);
            trapAreas.push_back(area);
        }
    }
    return errors.empty();
}

// Indices come in declaration order. Several rectangles hold the point when they overlap, and the
// explorer treats that as a failure.
std::vector<int> LevelIdea::areasAt(float x, float y) const {
    std::vector<int> holding;
    for (size_t i = 0; i < trapAreas.size(); ++i)
        if (trapAreas[i].contains(x, y)) holding.push_back(static_cast<int>(i));
    return holding;
}

bool LevelIdea::trapAllowedAt(float x, float y) const {
    for (const Area& area : trapAreas)
        if (area.contains(x, y)) return true;
    return false;
}
