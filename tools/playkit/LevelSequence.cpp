/*
 * collect turns the arguments into an ordered list of level paths and stops at the first problem,
 * setting error. On failure, levels keeps whatever was gathered before the problem. A folder
 * contributes its regular .txt files, sorted. start then hands the first path to the Session and
 * the rest to the LevelParser.
 */
#include "LevelSequence.h"

#include "LevelParser.h"
#include "RegularFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

bool LevelSequence::collect(const std::vector<std::string>& arguments, std::vector<std::string>& levels,
                            std::string& error) {
    levels.clear();
    for (const std::string& argument : arguments) {
        std::error_code code;
        // An argument whose type cannot be read falls to the file check here, which reports the
        // reason.
        if (!std::filesystem::is_directory(argument, code)) {
            std::string reason;
            if (!RegularFile::check(argument, reason)) {
                error = argument + ": " + reason;
                return false;
            }
            levels.push_back(argument);
            continue;
        }
        std::vector<std::string> found;
        std::filesystem::directory_iterator entries(argument, code);
        if (code) {
            error = argument + ": cannot list the folder: " + code.message();
            return false;
        }
        for (const auto& entry : entries) {
            if (entry.path().extension() != ".txt") continue;
            std::error_code kind;
            // An entry whose type cannot be read is skipped rather than failing the whole folder.
            if (!entry.is_regular_file(kind)) continue;
            found.push_back(entry.path().string());
        }
        if (found.empty()) {
            error = argument + ": the folder holds no .txt level";
            return false;
        }
        // std::sort orders by bytes, so "Level10.txt" comes before "Level2.txt".
        std::sort(found.begin(), found.end());
        levels.insert(levels.end(), found.begin(), found.end());
    }
    if (levels.empty()) {
        error = "no level to play";
        return false;
    }
    // The limit is checked on the total from every argument, so a file named twice counts twice.
    if (levels.size() > static_cast<size_t>(MAX_LEVELS)) {
        error = std::to_string(levels.size()) + " levels, more than the " + std::to_string(MAX_LEVELS) +
                " a sequence holds";
        return false;
    }
    return true;
}

void LevelSequence::start(Session& session, const std::vector<std::string>& levels) {
    if (levels.empty()) return;
    // The first starts as a level played alone does (the jump sound loaded,
    // the world fresh); the rest follow it in the sequence.
    session.startLevel(levels.front());
    LevelParser& parser = LevelParser::getInstance();
    // Called after startLevel so these levels follow the first one in the parser's sequence.
    for (size_t i = 1; i < levels.size(); ++i) parser.addLevel(levels[i]);
}
