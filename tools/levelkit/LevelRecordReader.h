#ifndef LEVEL_RECORD_READER_H
#define LEVEL_RECORD_READER_H

#include "LevelGrammar.h"
#include "LintProblem.h"
#include "Vector.h"

#include <string>
#include <vector>

namespace ql {
class Object;
}
class LoaderLines;

/// One tag line as the loader reads it: its line and its value converted as
/// the loader converts it, or the reader's error value when the line lacks
/// the tag (-1, -1.0, empty text, (0, 0)).
struct LintField {
    const LevelTag* tag = nullptr;
    int line = 0;
    bool accepted = false;
    int integer = 0;
    float real = 0;
    std::string text;
    ql::Vector vector;
};

/// A record as the file gives it, and the object the loader made of it.
struct LintRecord {
    std::string keyword;
    int line = 0;
    ql::Object* object = nullptr;
    /// The body's tag lines in file order. Of a list, only the lines the
    /// loader keeps, and one for all the reads past the end of the file.
    std::vector<LintField> fields;

    /// The first field of this kind; nullptr when the record has none.
    const LintField* first(LevelTag::Kind kind) const;
};

/// Re-reads a level file as the loader reads it, walking the same grammar
/// (LevelGrammar) with the same line reading, keeping the line each record
/// and value came from, and reports every message the loader would log
/// together with the line to blame.
class LevelRecordReader {
public:
    LevelRecordReader(const std::string& path, std::vector<LintProblem>& problems)
        : path(path),
          problems(problems) {}

    /// Reads the whole file. False, with the problem reported, when the
    /// header does not end with "eol" on line 25: the loader stops there.
    bool read(const std::string& bytes);

    std::vector<LintRecord> records;
    int spawnLine = 26;
    int finLine = 27;

private:
    void readRecords(LoaderLines& lines);
    void readList(LoaderLines& lines, const LevelTag& list, int length, LintRecord& record);
    /// Reads one tag line as the loader's reader of its kind does; reads
    /// above 1 stands for that many reads past the end of the file.
    LintField readField(LoaderLines& lines, const LevelTag& tag, int reads = 1);
    void endLine(LoaderLines& lines, const char* token);
    void report(int line, const std::string& message);

    const std::string& path;
    std::vector<LintProblem>& problems;
};

#endif
