/*
 * Follows the sprite loader's reading order over the file's lines to predict what it logs and what
 * it drops. It reads four header tags, then frames of height rows of exactly width characters,
 * each followed by an "end" line. Problems are collected rather than thrown, so one run reports
 * everything it finds. Only a negative width or height stops the check before the frames are read.
 * Each LoaderLines read hands back that line's number, and every problem is tied to it.
 */
#include "SpriteLint.h"

#include "LineReader.h"
#include "LoaderLines.h"

namespace {

// Only these eight names are accepted; any other colour is reported as leaving the sprite white.
const char* const COLOR_NAMES[] = {"black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"};

// readIntTag: -1 with "NOT RIGHT TAG" when the line lacks the tag.
int intTag(LoaderLines& lines, const char* tag, const std::string& path, std::vector<LintProblem>& problems) {
    int number;
    const std::string line = lines.read(number);
    std::string value;
    if (!ql::tagValue(line, tag, value)) {
        problems.push_back({path, number,
                            std::string("loader: \"NOT RIGHT TAG\": expected \"") + tag +
                                " <number>\", got \"" + line + "\""});
        return -1;
    }
    return ql::parseInt(value);
}

} // namespace

bool SpriteLint::looksLikeSprite(const std::string& bytes) {
    // Compares the first six bytes only, so "framesX" also matches; input shorter than six bytes
    // does not match.
    return bytes.compare(0, 6, "frames") == 0;
}

std::vector<LintProblem> SpriteLint::check(const std::string& path, const std::string& bytes) {
    std::vector<LintProblem> problems;
    LoaderLines lines(bytes);
    const int declared = intTag(lines, "frames", path, problems);
    const int width = intTag(lines, "width", path, problems);
    const int height = intTag(lines, "height", path, problems);
    int number;
    const std::string colorLine = lines.read(number);
    std::string color;
    if (!ql::tagValue(colorLine, "color", color)) {
        problems.push_back(
            {path, number,
             "loader: \"NOT RIGHT TAG\": expected \"color <name>\", got \"" + colorLine + "\""});
    }
    // A missing tag also leaves color empty, so such a line gets both the tag problem and the
    // no-colour problem.
    if (color.empty()) {
        problems.push_back({path, number, "loader: \"NO COLOR LOADED\": the sprite stays white"});
    } else {
        bool known = false;
        for (const char* name : COLOR_NAMES) known = known || color == name;
        if (!known)
            problems.push_back({path, number,
                                "\"" + color +
                                    "\" is not a colour name (black red green yellow blue magenta cyan "
                                    "white): the sprite is white"});
    }
    if (declared < 0) problems.push_back({path, 1, "the frame count is missing or negative"});
    if (width < 0 || height < 0) {
        problems.push_back({path, width < 0 ? 2 : 3,
                            "width and height must be numbers from 0: the loader rejects this sprite"});
        return problems;
    }

    int frames = 0;
    while (lines.good()) {
        bool closing = false;
        bool rowsRight = true;
        for (int row = 0; row < height; ++row) {
            const std::string line = lines.read(number);
            // The first row of a frame that is "eof", or a read past the end, marks the end of the
            // file, so a width mismatch there is not reported as a bad frame.
            if (row == 0 && (line == "eof" || lines.pastEnd())) closing = true;
            if (static_cast<int>(line.size()) != width) {
                rowsRight = false;
                if (!closing)
                    problems.push_back({path, number,
                                        "row of " + std::to_string(line.size()) + " characters in a sprite " +
                                            std::to_string(width) +
                                            " wide: the loader drops this frame and reads on out of step"});
                break;
            }
        }
        // After the closing line, the first non-blank line that follows is reported once and the
        // check stops.
        if (closing && !rowsRight) {
            while (lines.good()) {
                int extra;
                const std::string rest = lines.read(extra);
                if (rest.empty()) continue;
                problems.push_back({path, extra, "lines after \"eof\": the loader reads them as frames"});
                break;
            }
            break;
        }
        // Like the loader, the next frame starts right after the short or long row, which puts the
        // reading out of step.
        if (!rowsRight) continue;
        const std::string end = lines.read(number);
        if (end == "end") {
            ++frames;
            continue;
        }
        // Example: with width 3 and height 1, "eof" is 3 characters and passes as a row. The next
        // read is then not "end", so number - 1 points back at the "eof" line.
        if (closing)
            problems.push_back({path, number - 1,
                                "loader: \"NO END TOKEN\": a sprite 3 wide and 1 high reads its closing "
                                "\"eof\" line as a row; leave the \"eof\" line out of this file"});
        else
            problems.push_back({path, number,
                                "loader: \"NO END TOKEN\": expected \"end\" after the frame's " +
                                    std::to_string(height) + " rows, got \"" + end + "\""});
        if (closing) break;
    }
    // frames counts only frames closed by "end", so a dropped frame makes the totals differ.
    if (declared >= 0 && frames != declared)
        problems.push_back(
            {path, 1,
             "declares " + std::to_string(declared) + " frames and holds " + std::to_string(frames) +
                 (frames < declared ? " (the rest are empty frames)" : " (the extra ones are dropped)")});
    return problems;
}
