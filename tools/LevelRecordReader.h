#ifndef LEVEL_RECORD_READER_H
#define LEVEL_RECORD_READER_H

#include "LintProblem.h"
#include "Vector.h"

#include <string>
#include <vector>

namespace ql {
class Object;
}
class LoaderLines;

/// A record as the file gives it, and the object the loader made of it.
struct LevelRecord {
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

/// Re-reads a level file with the loader's own rules and words, keeping the
/// line each record and position came from, and reports every message the
/// loader would log together with the line to blame.
class LevelRecordReader {
public:
    LevelRecordReader(const std::string& path, std::vector<LintProblem>& problems)
        : path(path),
          problems(problems) {}

    /// Reads the whole file. False, with the problem reported, when the
    /// header does not end with "eol" on line 25: the loader stops there.
    bool read(const std::string& bytes);

    std::vector<LevelRecord> records;
    int spawnLine = 26;
    int finLine = 27;

private:
    void readRecords(LoaderLines& lines);
    void realTag(LoaderLines& lines, const char* tag, LevelRecord& record);
    /// Reads a vector tag line as the loader does; its number goes to lineNumber.
    ql::Vector vectorTag(LoaderLines& lines, const char* tag, int* lineNumber = nullptr);
    int intTag(LoaderLines& lines, const char* tag);
    void stringTag(LoaderLines& lines, const char* tag, std::string& value);
    void endLine(LoaderLines& lines, const char* token);
    void report(int line, const std::string& message);

    const std::string& path;
    std::vector<LintProblem>& problems;
};

#endif
