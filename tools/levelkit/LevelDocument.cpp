#include "LevelDocument.h"

#include "LevelFormat.h"
#include "LevelTextLines.h"
#include "LineReader.h"
#include "TagReaders.h"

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

std::vector<LevelDocument::HeldLine> LevelDocument::recordLines(const LevelRecord& record, Writing writing) {
    std::vector<HeldLine> out;
    if (!record.understood) {
        for (size_t i = 0; i < record.rawLines.size(); ++i)
            out.push_back({record.rawLines[i], i < record.rawEnds.size() ? record.rawEnds[i] : ""});
        return out;
    }
    out.push_back({record.keyword, ""});
    for (const LevelField& field : record.fields)
        out.push_back({writing == AS_READ ? LevelRecord::lineOf(field) : field.tag + " " + field.value, ""});
    out.push_back({record.endToken, ""});
    // Lines as read keep their own line ends.
    bool asRead = out.size() == record.rawLines.size() && record.rawEnds.size() == out.size();
    for (size_t i = 0; asRead && i < out.size(); ++i) asRead = out[i].text == record.rawLines[i];
    for (size_t i = 0; asRead && i < out.size(); ++i) out[i].end = record.rawEnds[i];
    return out;
}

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
    for (const LevelRecord& record : records)
        for (const HeldLine& line : recordLines(record, writing)) out.push_back(line);
    return out;
}

std::string LevelDocument::text(Writing writing) const {
    const std::vector<HeldLine> all = lines(writing);
    std::string bytes;
    for (size_t i = 0; i < all.size(); ++i) {
        bytes += all[i].text;
        if (i + 1 < all.size() || finalLineEnd) bytes += all[i].end.empty() ? lineEnd : all[i].end;
    }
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

std::vector<int> LevelDocument::recordLines() const {
    std::vector<int> starts;
    starts.reserve(records.size());
    int line = linesBeforeRecords() + 1;
    for (const LevelRecord& record : records) {
        starts.push_back(line);
        line += lineCount(record);
    }
    return starts;
}

int LevelDocument::lineOfRecord(int index) const {
    if (index < 0 || index >= static_cast<int>(records.size())) return 0;
    int line = linesBeforeRecords() + 1;
    for (int r = 0; r < index; ++r) line += lineCount(records[static_cast<size_t>(r)]);
    return line;
}
