/*
 * Re-reads a level file the way the game's loader does, and turns every complaint the loader would
 * log into a LintProblem with a line number. read() walks past the header, checks the
 * end-of-header token, reads the spawn and fin tags, and then hands the same LoaderLines to
 * readRecords, which reads one record per keyword through the tag helpers. Each helper reads
 * exactly one line, so a missing or extra line shifts every later read, just as it would in the
 * loader. Problems are appended to the caller's vector and records go to the public records list,
 * with their objects left null here.
 */
#include "LevelRecordReader.h"

#include "LevelFormat.h"
#include "LevelPreview.h"
#include "LineReader.h"
#include "LoaderLines.h"
#include "TagReaders.h"

#include <sstream>

void LevelRecordReader::report(int line, const std::string& message) {
    problems.push_back({path, line, message});
}

// Each call starts over by clearing records, but problems are only appended to, so problems from
// earlier calls stay in the vector.
bool LevelRecordReader::read(const std::string& bytes) {
    records.clear();
    LoaderLines lines(bytes);
    int number = 0;
    // The header lines are read and thrown away only to advance the line counter, so the next line
    // must be the end-of-header token.
    for (int i = 0; i < LevelFormat::HEADER_LINES; ++i) lines.read(number);
    const std::string eol = lines.read(number);
    if (eol != LevelFormat::END_OF_HEADER) {
        size_t bodyStart;
        int headerLines;
        if (LevelPreview::findBody(bytes, bodyStart, headerLines))
            report(headerLines + 1, "loader: \"No end level token.\": the header has " +
                                        std::to_string(headerLines) +
                                        " lines, not 24 (quillon-preview --write-header sets it right)");
        else
            report(25, "loader: \"No end level token.\": line 25 must be \"eol\", after 24 header lines; the "
                       "level stays empty");
        // Nothing past the header is read, so records stays empty and spawnLine and finLine keep
        // their defaults of 26 and 27.
        return false;
    }
    // Only the line numbers of these two tags are kept, in spawnLine and finLine; the positions
    // themselves are dropped.
    vectorTag(lines, "spawn", &spawnLine);
    vectorTag(lines, "fin", &finLine);
    readRecords(lines);
    return true;
}

ql::Vector LevelRecordReader::vectorTag(LoaderLines& lines, const char* tag, int* lineNumber) {
    int number;
    const std::string line = lines.read(number);
    if (lineNumber) *lineNumber = number;
    std::string value;
    // On a wrong tag the problem is reported and (0, 0) is returned, while lineNumber still
    // receives the number of the line that was read.
    if (!ql::tagValue(line, tag, value)) {
        report(number, std::string("loader: \"Error parsing sprite file...not right tag.\": expected \"") +
                           tag + " x,y\", got \"" + line + "\"");
        return ql::Vector(0, 0);
    }
    // The loader's own reader, so the position is exactly the loader's.
    std::istringstream one(line + "\n");
    // The line is wrapped in its own one-line stream, ended with a line feed, so readVectorTag
    // reads it as it would inside the file.
    return readVectorTag(one, tag);
}

int LevelRecordReader::intTag(LoaderLines& lines, const char* tag) {
    int number;
    const std::string line = lines.read(number);
    std::string value;
    if (!ql::tagValue(line, tag, value)) {
        report(number, std::string("loader: \"NOT RIGHT TAG\": expected \"") + tag + " <number>\", got \"" +
                           line + "\"");
        // A wrong tag returns -1. The button's trigger loop then runs zero times, so no ptrig
        // lines are read for that record.
        return -1;
    }
    return ql::parseInt(value);
}

void LevelRecordReader::stringTag(LoaderLines& lines, const char* tag, std::string& value) {
    int number;
    const std::string line = lines.read(number);
    if (!ql::tagValue(line, tag, value)) {
        report(number, std::string("loader: \"NOT RIGHT TAG\": expected \"") + tag + " <text>\", got \"" +
                           line + "\"");
        // The value is cleared on a wrong tag, so a words record whose tag is wrong keeps empty
        // text.
        value.clear();
    }
}

void LevelRecordReader::realTag(LoaderLines& lines, const char* tag, LevelRecord& record) {
    int number;
    const std::string line = lines.read(number);
    std::string value;
    if (!ql::tagValue(line, tag, value)) {
        report(number, std::string("loader: \"NOT RIGHT TAG\": expected \"") + tag + " <real>\", got \"" +
                           line + "\"");
        // A wrong tag stores -1 as the intensity in place of a parsed number.
        record.intensity = -1.0f;
        return;
    }
    record.intensity = parseReal(value);
}

void LevelRecordReader::endLine(LoaderLines& lines, const char* token) {
    int number;
    const std::string line = lines.read(number);
    // The whole line must equal the token exactly, so trailing spaces count as a mismatch. A
    // carriage return before the line feed is already gone, because LoaderLines drops it.
    if (line != token)
        report(number, std::string("loader: \"No end button token\": expected \"") + token + "\", got \"" +
                           line + "\"");
}

void LevelRecordReader::readRecords(LoaderLines& lines) {
    // The loop keeps going while the stream is good, as the loader's does. LoaderLines turns bad
    // after reading a last line that has no line feed, or on the first read past the end, so a
    // file ending in a line feed gives one more empty keyword.
    while (lines.good()) {
        int number;
        const std::string keyword = lines.read(number);
        LevelRecord record;
        record.keyword = keyword;
        record.line = number;
        if (keyword == "button") {
            vectorTag(lines, "bpos");
            intTag(lines, "btime");
            // For example, "btrigs 3" makes the loop read three ptrig lines, each stored with its
            // own line number, before "eob" is read.
            const int count = intTag(lines, "btrigs");
            for (int i = 0; i < count; ++i) {
                if (lines.pastEnd()) break; // every further read logs the same
                int triggerLine;
                record.triggers.push_back(vectorTag(lines, "ptrig", &triggerLine));
                record.triggerLines.push_back(triggerLine);
            }
            endLine(lines, "eob");
        } else if (keyword == "spike") {
            const int direction = intTag(lines, "sdir");
            // The sdir line directly follows the keyword line, which is why the report goes on
            // number + 1.
            if (direction < 0 || direction > 2)
                report(number + 1, "spike direction " + std::to_string(direction) +
                                       " has no sprite (0 up, 1 left, 2 right): the spike is invisible");
            vectorTag(lines, "spos");
            endLine(lines, "eos");
        } else if (keyword == "cube") {
            vectorTag(lines, "cpos");
            endLine(lines, "eoc");
        } else if (keyword == "horizontal") {
            intTag(lines, "hlength");
            vectorTag(lines, "hpos");
            endLine(lines, "eoh");
        } else if (keyword == "vertical") {
            intTag(lines, "vlength");
            vectorTag(lines, "vpos");
            endLine(lines, "eov");
        } else if (keyword == "moving" || keyword == "movingp") {
            intTag(lines, "mlength");
            intTag(lines, "minvis");
            intTag(lines, "mtriggers");
            vectorTag(lines, "mpos");
            endLine(lines, "eom");
        } else if (keyword == "spring") {
            realTag(lines, "sinten", record);
            vectorTag(lines, "spos");
            endLine(lines, "eosp");
        } else if (keyword == "belt") {
            realTag(lines, "binten", record);
            vectorTag(lines, "bpos");
            endLine(lines, "eob");
        } else if (keyword == "gun") {
            intTag(lines, "gdir");
            vectorTag(lines, "gpos");
            endLine(lines, "eog");
        } else if (keyword == "words") {
            stringTag(lines, "Wwords", record.words);
            vectorTag(lines, "wpos");
            endLine(lines, "eog");
        } else if (keyword == "twoway") {
            vectorTag(lines, "twpos");
            vectorTag(lines, "twrpos");
            vectorTag(lines, "twlpos");
            endLine(lines, "eotw");
        } else {
            // The extra empty read caused by a trailing line feed is told apart from a real
            // unknown keyword, and is reported against the last line of the file.
            if (keyword.empty() && lines.pastEnd() && lines.endsWithLineFeed())
                report(lines.lineCount(),
                       "loader: \"Couldnt determine line.\": the file ends with a line feed after its last "
                       "record; end it right after the last end token");
            else
                report(number,
                       "loader: \"Couldnt determine line.\": \"" + keyword + "\" is not a record keyword");
            // An unknown keyword makes no record, and the line after it is read as the next
            // keyword.
            continue;
        }
        // A record is kept even when some of its tags were wrong, so later checks still see its
        // keyword and line.
        records.push_back(record);
    }
}
