#include "LevelDocument.h"

#include "LevelFormat.h"
#include "LevelTextLines.h"
#include "LineReader.h"
#include "TagReaders.h"

#include <algorithm>

namespace {

const ql::Vector EMPTY_SPAWN(5, 18);
const ql::Vector EMPTY_EXIT(72, 18);

bool isEndToken(const std::string& line) {
    for (const LevelRecordKind& kind : LevelGrammar::records())
        if (line == kind.endToken) return true;
    return false;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Reads one record of a known kind as the loader reads it: its keyword line
// has been read. Past the end of the file every read is empty and kept out of
// rawLines, which hold only the file's own lines.
LevelRecord readRecord(LevelTextLines& lines, const LevelRecordKind& kind, const std::string& keyword,
                       const std::string& keywordEnd) {
    LevelRecord record;
    record.keyword = keyword;
    record.rawLines = {keyword};
    record.rawEnds = {keywordEnd};
    auto fault = [&](const std::string& why) {
        if (record.understood) record.note = why;
        record.understood = false;
    };
    std::string text, end;
    auto next = [&]() {
        if (!lines.read(text, end)) {
            fault("the file ends inside the " + keyword + " record");
            return false;
        }
        record.rawLines.push_back(text);
        record.rawEnds.push_back(end);
        return true;
    };
    auto field = [&](const LevelTag& tag) {
        if (!next()) return -1;
        std::string value;
        if (!ql::tagValue(text, tag.tag, value)) {
            fault("line " + std::to_string(lines.lineNumber()) + " should be " +
                  quoted(std::string(tag.tag) + " ...") + " and is " + quoted(text));
            return -1;
        }
        record.fields.push_back({tag.tag, value, text});
        return ql::parseInt(value);
    };

    int length = 0;
    for (const LevelTag& tag : kind.tags) {
        if (!tag.isList()) {
            // A list is as long as the integer just before it says.
            length = field(tag);
            continue;
        }
        for (int i = 0; i < length && tag.listGoesOn(i, lines.good()); ++i) {
            if (i == tag.listLimit)
                fault("more than " + std::to_string(tag.listLimit) + " " + quoted(tag.tag) +
                      " lines: the loader drops the rest");
            field(tag);
        }
    }
    if (next() && text != kind.endToken)
        fault("the end line is " + quoted(text) + ", not " + quoted(kind.endToken));
    record.endToken = record.rawLines.size() > 1 ? record.rawLines.back() : "";
    if (record.understood) record.endToken = kind.endToken;
    return record;
}

// Lines the loader reads as keyword lines and skips: a record that is not
// understood, started or grown by this line.
void keepSkipped(std::vector<LevelRecord>& records, bool& open, const std::string& text,
                 const std::string& end) {
    const bool blank = text.empty();
    LevelRecord* last = open && !records.empty() ? &records.back() : nullptr;
    // Blank lines and other lines do not share a record.
    if (last && last->rawLines.back().empty() != blank) last = nullptr;
    if (!last) {
        records.push_back(LevelRecord());
        last = &records.back();
        last->keyword = text;
        last->understood = false;
        last->note = blank
                         ? "blank line: the loader skips it"
                         : quoted(text) + " is not a record keyword: the loader skips it and the lines up to "
                                          "its end line";
    }
    last->rawLines.push_back(text);
    last->rawEnds.push_back(end);
    // An end line closes what it ends, known or not.
    open = !isEndToken(text);
}

} // namespace

LevelDocument LevelDocument::parse(const std::string& bytes) {
    LevelDocument document;
    document.lineEnd = LevelTextLines::firstLineEnd(bytes);
    document.finalLineEnd = !bytes.empty() && bytes.back() == '\n';
    LevelTextLines lines(bytes);
    std::string text, end;
    for (int i = 0; i < LevelFormat::HEADER_LINES && lines.read(text, end); ++i) {
        document.header.push_back(text);
        document.headerEnds.push_back(end);
    }
    const bool eolRead = lines.read(text, end);
    if (text != LevelFormat::END_OF_HEADER) {
        // The loader reads nothing more: all the rest is kept as it is.
        document.hasBody = false;
        if (!eolRead) return document;
        // No keyword line: the loader makes nothing of these lines, whatever they read.
        LevelRecord rest;
        rest.understood = false;
        rest.note = "line 25 is " + quoted(text) + ", not \"eol\": the loader places nothing of this file";
        do {
            rest.rawLines.push_back(text);
            rest.rawEnds.push_back(end);
        } while (lines.read(text, end));
        document.records.push_back(rest);
        return document;
    }
    document.eolLine = {text, end};

    ql::Vector read;
    document.spawnRead = lines.read(text, end);
    document.spawnLine = {text, end};
    document.spawn = tagVector(text, LevelGrammar::SPAWN.tag, read) ? read : ql::Vector(0, 0);
    document.finRead = lines.read(text, end);
    document.finLine = {text, end};
    document.exit = tagVector(text, LevelGrammar::FIN.tag, read) ? read : ql::Vector(0, 0);
    document.spawnAsRead = document.spawn;
    document.exitAsRead = document.exit;

    bool skippedOpen = false;
    // The loader's loop; its one read past a final line feed is no line of the file.
    while (lines.good() && lines.read(text, end)) {
        if (const LevelRecordKind* kind = LevelGrammar::find(text)) {
            document.records.push_back(readRecord(lines, *kind, text, end));
            skippedOpen = false;
        } else {
            keepSkipped(document.records, skippedOpen, text, end);
        }
    }
    // Line ends that are all the document's own are not held per line: a
    // big level holds a million of them. Nor are an understood record's
    // lines then: they are its keyword, its fields' lines as read and its
    // end token, which is what it writes.
    for (LevelRecord& record : document.records) {
        const bool usual = std::all_of(record.rawEnds.begin(), record.rawEnds.end(),
                                       [&](const std::string& end) { return end == document.lineEnd; });
        if (!usual) continue;
        std::vector<std::string>().swap(record.rawEnds);
        if (record.understood) std::vector<std::string>().swap(record.rawLines);
    }
    return document;
}

LevelDocument LevelDocument::empty() {
    LevelDocument document;
    document.header.assign(LevelFormat::HEADER_LINES, "");
    document.spawn = document.spawnAsRead = EMPTY_SPAWN;
    document.exit = document.exitAsRead = EMPTY_EXIT;
    document.spawnRead = document.finRead = true;
    document.spawnLine = {std::string(LevelGrammar::SPAWN.tag) + " " + LevelRecord::vectorText(EMPTY_SPAWN),
                          ""};
    document.finLine = {std::string(LevelGrammar::FIN.tag) + " " + LevelRecord::vectorText(EMPTY_EXIT), ""};
    return document;
}

LevelDocument LevelDocument::newLevel() {
    // Rows 0 and 1 are left free for the level's title and hint, as in the
    // shipped levels; the spawn and the exit start one row above the floor
    // and drop onto it (touching counts as colliding).
    std::string text(LevelFormat::HEADER_LINES, '\n');
    text += std::string(LevelFormat::END_OF_HEADER) +
            "\n"
            "spawn 4,20\n"
            "fin 72,20\n"
            "horizontal\nhlength 80\nhpos 0,23\neoh\n"
            "vertical\nvlength 20\nvpos 0,3\neov\n"
            "vertical\nvlength 20\nvpos 79,3\neov\n";
    return parse(text);
}

namespace {

// Writes lines straight into the file's bytes, each followed by its line
// end; the last one's is taken back when the file does not end with one.
struct LineWriter {
    std::string& bytes;
    const std::string& lineEnd;
    size_t lastEnd = 0;

    void line(const std::string& text, const std::string& end) {
        bytes += text;
        const std::string& written = end.empty() ? lineEnd : end;
        bytes += written;
        lastEnd = written.size();
    }
};

const std::string NO_END;

// LevelRecord::lineOf without a copy: the line as read while it still reads
// as the field (tagValue's reading), else the field written anew into scratch.
const std::string& fieldLine(const LevelField& field, std::string& scratch) {
    const std::string& line = field.line;
    if (line.size() > field.tag.size() && line.compare(0, field.tag.size(), field.tag) == 0 &&
        line.compare(field.tag.size() + 1, std::string::npos, field.value) == 0)
        return line;
    scratch = field.tag + " " + field.value;
    return scratch;
}

// A record's lines. Lines as read keep their own line ends: written so
// first, and again with the document's line ends when a line turns out changed.
void writeRecord(LineWriter& out, const LevelRecord& record, LevelDocument::Writing writing) {
    const std::vector<std::string>& raw = record.rawLines;
    auto rawEnd = [&](size_t i) -> const std::string& {
        return i < record.rawEnds.size() ? record.rawEnds[i] : NO_END;
    };
    if (!record.understood) {
        for (size_t i = 0; i < raw.size(); ++i) out.line(raw[i], rawEnd(i));
        return;
    }
    const size_t start = out.bytes.size();
    const size_t count = record.fields.size() + 2;
    const bool maybeAsRead = raw.size() == count && (record.rawEnds.empty() || record.rawEnds.size() == count);
    for (int pass = maybeAsRead ? 0 : 1; pass < 2; ++pass) {
        out.bytes.resize(start);
        const bool keepEnds = pass == 0;
        size_t i = 0;
        auto put = [&](const std::string& text) -> bool {
            if (keepEnds && text != raw[i]) return false;
            out.line(text, keepEnds ? rawEnd(i) : NO_END);
            ++i;
            return true;
        };
        bool whole = put(record.keyword);
        std::string scratch;
        for (size_t f = 0; whole && f < record.fields.size(); ++f) {
            const LevelField& field = record.fields[f];
            if (writing == LevelDocument::AS_READ) {
                whole = put(fieldLine(field, scratch));
            } else {
                scratch = field.tag + " " + field.value;
                whole = put(scratch);
            }
        }
        if (whole && put(record.endToken)) return;
    }
}

} // namespace

std::vector<LevelDocument::HeldLine> LevelDocument::lines(Writing writing) const {
    std::vector<HeldLine> out;
    for (size_t i = 0; i < header.size(); ++i)
        out.push_back({header[i], i < headerEnds.size() ? headerEnds[i] : ""});
    if (hasBody) {
        out.push_back(eolLine);
        const bool spawnAsIs = writing == AS_READ && spawnRead && spawn == spawnAsRead;
        const bool finAsIs = writing == AS_READ && finRead && exit == exitAsRead;
        if (spawnNeeded())
            out.push_back({spawnAsIs
                               ? spawnLine.text
                               : std::string(LevelGrammar::SPAWN.tag) + " " + LevelRecord::vectorText(spawn),
                           spawnLine.end});
        if (finNeeded())
            out.push_back({finAsIs ? finLine.text
                                   : std::string(LevelGrammar::FIN.tag) + " " + LevelRecord::vectorText(exit),
                           finLine.end});
    }
    return out;
}

std::string LevelDocument::text(Writing writing, bool endLastLine, size_t recordCount) const {
    std::string bytes;
    const size_t count = std::min(recordCount, records.size());
    // About what the records take as read: one allocation for a big level.
    size_t size = 0;
    for (size_t r = 0; r < count; ++r) {
        const LevelRecord& record = records[r];
        for (const std::string& line : record.rawLines) size += line.size() + 2;
        if (!record.rawLines.empty()) continue;
        size += record.keyword.size() + record.endToken.size() + 4;
        for (const LevelField& field : record.fields) size += field.line.size() + 2;
    }
    bytes.reserve(size + 4096);
    LineWriter out{bytes, lineEnd};
    for (const HeldLine& line : lines(writing)) out.line(line.text, line.end);
    for (size_t r = 0; r < count; ++r) writeRecord(out, records[r], writing);
    if (!endLastLine) bytes.resize(bytes.size() - out.lastEnd);
    return bytes;
}

// A record needs the spawn and fin lines before it, or its keyword line would be read as one.
bool LevelDocument::finNeeded() const {
    return finRead || !(exit == exitAsRead) || !records.empty();
}

bool LevelDocument::spawnNeeded() const {
    return spawnRead || !(spawn == spawnAsRead) || finNeeded();
}

int LevelDocument::linesBeforeRecords() const {
    const int count = static_cast<int>(header.size());
    return hasBody ? count + 1 + (spawnNeeded() ? 1 : 0) + (finNeeded() ? 1 : 0) : count;
}

int LevelDocument::lineCount(const LevelRecord& record) {
    return record.understood ? static_cast<int>(record.fields.size()) + 2
                             : static_cast<int>(record.rawLines.size());
}

// Counted, not written: an editor asks for every frame.
int LevelDocument::recordAtLine(int line) const {
    int last = linesBeforeRecords();
    if (line <= last) return -1;
    for (size_t r = 0; r < records.size(); ++r) {
        last += lineCount(records[r]);
        if (line <= last) return static_cast<int>(r);
    }
    return -1;
}

int LevelDocument::lineOfRecord(int index) const {
    if (index < 0 || index >= static_cast<int>(records.size())) return 0;
    int line = linesBeforeRecords() + 1;
    for (int r = 0; r < index; ++r) line += lineCount(records[static_cast<size_t>(r)]);
    return line;
}

std::vector<int> LevelDocument::recordLines() const {
    std::vector<int> first;
    first.reserve(records.size());
    int line = linesBeforeRecords() + 1;
    for (const LevelRecord& record : records) {
        first.push_back(line);
        line += lineCount(record);
    }
    return first;
}
