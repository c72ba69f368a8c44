#ifndef LEVEL_LINT_H
#define LEVEL_LINT_H

#include "LintProblem.h"
#include "Session.h"

#include <string>
#include <vector>

namespace ql {
class Object;
}
class LoaderLines;

/// Checks a level file: everything the level loader would log (re-read with
/// the loader's own rules and words, with the line to blame), then the
/// level as the real loader builds it, against the pitfalls of level design:
/// a stale header, movers stuck on or in something at their start, the
/// invisible solid cell (0, 0), falls through thin floors, triggers that
/// work nothing, moving walls no button names, objects outside the world,
/// words that run off the screen, a line feed after the last record.
class LevelLint {
public:
    explicit LevelLint(Session& session) : session(session) {}

    std::vector<LintProblem> check(const std::string& path, const std::string& bytes);

    /// A record as the file gives it, and the object the loader made of it.
    struct Record {
        std::string keyword;
        int line = 0;
        ql::Object* object = nullptr;
        /// Button trigger positions and the lines they are on.
        std::vector<ql::Vector> triggers;
        std::vector<int> triggerLines;
        /// Spring or belt intensity; words text.
        float intensity = 0;
        std::string words;
    };

private:
    void readRecords(LoaderLines& lines);
    void checkHeader(const std::string& bytes);
    void checkGeometry();
    void checkMover(const std::string& name, int line, ql::Object* mover, bool player);
    void checkFall(const std::string& name, int line, ql::Object* mover, bool player);
    void checkTriggers();
    void checkWords(const Record& record);
    void checkRealTag(LoaderLines& lines, const char* tag, Record& record);
    /// Reads a vector tag line as the loader does; its number goes to lineNumber.
    ql::Vector vectorTag(LoaderLines& lines, const char* tag, int* lineNumber = nullptr);
    int intTag(LoaderLines& lines, const char* tag);
    void stringTag(LoaderLines& lines, const char* tag, std::string& value);
    void endLine(LoaderLines& lines, const char* token);
    void report(int line, const std::string& message);
    std::string describe(const Record& record) const;

    Session& session;
    std::string path;
    std::vector<LintProblem> problems;
    std::vector<Record> records;
    int spawnLine = 26;
    int finLine = 27;
};

#endif
