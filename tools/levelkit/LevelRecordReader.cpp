/*
 * Re-reads a level file through LoaderLines and turns its records into LintRecord entries that
 * keep the line each value came from. read() first checks that the header ends where it should,
 * then reads the spawn and fin fields, then hands the rest to readRecords. readRecords looks each
 * keyword up in LevelGrammar and reads that record's tags with readField, its lists with readList
 * and its closing token with endLine. Every message goes through report into the shared problems
 * vector, tagged with the path. records is cleared on each read; problems is not.
 */
#include "LevelRecordReader.h"

#include "LevelFormat.h"
#include "LevelPreview.h"
#include "LineReader.h"
#include "LoaderLines.h"
#include "NumberCheck.h"
#include "TagReaders.h"

#include <algorithm>

namespace {

// What the loader logs, quoted as the lint quotes it.
std::string loaderSays(const char* message) {
    // Wraps the message in double quotes after a "loader: " prefix.
    return std::string("loader: \"") + message + "\"";
}

// How a value of each kind is written, for "expected" texts.
const char* placeholder(LevelTag::Kind kind) {
    // VECTOR leaves the switch and so gets the "x,y" form returned after it.
    switch (kind) {
    case LevelTag::INTEGER: return "<number>";
    case LevelTag::REAL: return "<real>";
    case LevelTag::TEXT: return "<text>";
    case LevelTag::VECTOR: break;
    }
    return "x,y";
}

// For a VECTOR tag named "spawn" this gives "\"spawn x,y\"".
std::string expected(const LevelTag& tag) {
    return std::string("\"") + tag.tag + " " + placeholder(tag.kind) + "\"";
}

} // namespace

// Scans the fields in file order and returns a pointer into fields, so the pointer is only good
// until fields is changed.
const LintField* LintRecord::first(LevelTag::Kind kind) const {
    for (const LintField& field : fields)
        if (field.tag->kind == kind) return &field;
    return nullptr;
}

void LevelRecordReader::report(int line, const std::string& message) {
    problems.push_back({path, line, message});
}

bool LevelRecordReader::read(const std::string& bytes) {
    records.clear();
    LoaderLines lines(bytes);
    int number = 0;
    // The header lines only move the reader forward; their text is never checked.
    for (int i = 0; i < LevelFormat::HEADER_LINES; ++i) lines.read(number);
    const std::string eol = lines.read(number);
    if (eol != LevelFormat::END_OF_HEADER) {
        size_t bodyStart;
        int headerLines;
        if (LevelPreview::findBody(bytes, bodyStart, headerLines))
            report(headerLines + 1, loaderSays(LevelGrammar::NO_END_LEVEL) + ": the header has " +
                                        std::to_string(headerLines) +
                                        " lines, not 24 (quillon-preview --write-header sets it right)");
        else
            report(25, loaderSays(LevelGrammar::NO_END_LEVEL) +
                           ": line 25 must be \"eol\", after 24 header lines; the level stays empty");
        // Nothing past the header is read, so records stays empty and spawnLine and finLine keep
        // their earlier values.
        return false;
    }
    // Spawn and fin are two fixed fields right after the header, read in that order; only their
    // line numbers are kept.
    spawnLine = readField(lines, LevelGrammar::SPAWN).line;
    finLine = readField(lines, LevelGrammar::FIN).line;
    readRecords(lines);
    return true;
}

LintField LevelRecordReader::readField(LoaderLines& lines, const LevelTag& tag, int reads) {
    LintField field;
    field.tag = &tag;
    // The line is consumed whether or not it carries the tag, so a rejected line never stops the
    // next field from reading the line after it.
    const std::string line = lines.read(field.line);
    std::string value;
    field.accepted = ql::tagValue(line, tag.tag, value);
    const std::string rejected = loaderSays(LevelGrammar::rejection(tag.kind));
    if (!field.accepted && reads == 1)
        report(field.line, rejected + ": expected " + expected(tag) + ", got \"" + line + "\"");
    else if (!field.accepted)
        report(field.line, rejected + " " + std::to_string(reads) + " times: expected " +
                               std::to_string(reads) + " more lines " + expected(tag) +
                               ", got the end of the file");
    // A number the loader reads otherwise than it is written ("btime fast").
    const std::string number = field.accepted ? NumberCheck::problem(tag, line) : std::string();
    if (!number.empty()) report(field.line, number);
    // The loader's own conversions, and its readers' error values.
    switch (tag.kind) {
    // A rejected line gets the error value of its kind; the vector case calls tagVector even on a
    // rejected line and ignores its result.
    case LevelTag::INTEGER: field.integer = field.accepted ? ql::parseInt(value) : -1; break;
    case LevelTag::REAL: field.real = field.accepted ? parseReal(value) : -1.0f; break;
    case LevelTag::TEXT: field.text = field.accepted ? value : std::string(); break;
    case LevelTag::VECTOR: tagVector(line, tag.tag, field.vector); break;
    }
    return field;
}

// The loop is bounded by length and by list.listGoesOn, so a length of zero or less (such as -1
// from a rejected count) reads no lines. Lines beyond listLimit are still read, so the record's
// end token lines up, but they are not stored.
void LevelRecordReader::readList(LoaderLines& lines, const LevelTag& list, int length, LintRecord& record) {
    int dropped = 0;
    int firstDropped = 0;
    for (int i = 0; i < length && list.listGoesOn(i, lines.good()); ++i) {
        if (lines.atEnd()) {
            // Every read from here on is the same empty line past the end of
            // the file, until the list is full: one problem tells them all.
            const LintField field = readField(lines, list, std::max(1, std::min(length, list.listLimit) - i));
            if (i < list.listLimit) record.fields.push_back(field);
            break;
        }
        LintField field = readField(lines, list);
        if (i < list.listLimit) {
            record.fields.push_back(field);
        } else if (dropped++ == 0) {
            firstDropped = field.line;
        }
    }
    if (dropped > 0)
        report(firstDropped, "the " + record.keyword + " keeps the first " + std::to_string(list.listLimit) +
                                 " \"" + list.tag + "\" lines: this one and the " +
                                 std::to_string(dropped - 1) + " after it are dropped");
}

void LevelRecordReader::endLine(LoaderLines& lines, const char* token) {
    int number;
    // Exactly one line is read and compared whole, so a wrong line is consumed and still counts as
    // the end.
    const std::string line = lines.read(number);
    if (line != token)
        report(number, loaderSays(LevelGrammar::NO_END_RECORD) + ": expected \"" + token + "\", got \"" +
                           line + "\"");
}

void LevelRecordReader::readRecords(LoaderLines& lines) {
    // An unknown keyword is reported and skipped one line at a time, so reading picks up again at
    // the next known keyword.
    while (lines.good()) {
        int number;
        const std::string keyword = lines.read(number);
        const LevelRecordKind* kind = LevelGrammar::find(keyword);
        if (!kind) {
            // A file ending with a line feed gives one empty read past its end; this is pushed as
            // a note at the last real line, the flag LintFix::needed looks for.
            if (keyword.empty() && lines.pastEnd() && lines.endsWithLineFeed())
                problems.push_back({path, lines.lineCount(),
                                    loaderSays(LevelGrammar::UNKNOWN_LINE) +
                                        ": the file ends with a line feed after its last line, so the loader "
                                        "reads one more, empty, line (and the level's hash counts it); "
                                        "quillon-lint --fix removes it",
                                    true});
            else
                report(number, loaderSays(LevelGrammar::UNKNOWN_LINE) + ": \"" + keyword +
                                   "\" is not a record keyword");
            continue;
        }
        LintRecord record;
        record.keyword = keyword;
        record.line = number;
        // Starts at 0, so a list before any field reads nothing; a field that is not an integer
        // leaves its integer at 0, giving the list after it a length of 0.
        int length = 0;
        for (const LevelTag& tag : kind->tags) {
            if (tag.isList()) {
                readList(lines, tag, length, record);
                continue;
            }
            record.fields.push_back(readField(lines, tag));
            // A list is as long as the integer just before it says.
            length = record.fields.back().integer;
        }
        // The record is kept even when its fields or end line had problems; object stays null
        // here.
        endLine(lines, kind->endToken);
        records.push_back(record);
    }
}
