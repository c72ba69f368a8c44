#ifndef LEVEL_DOCUMENT_H
#define LEVEL_DOCUMENT_H

#include "LevelRecord.h"
#include "Vector.h"

#include <cstdint>
#include <string>
#include <vector>

/// A level file as an editor holds it: the 24 header lines, the spawn and
/// the exit, and the records in file order, read with the loader's own
/// grammar and line reading. Whatever the loader skips or cannot read as
/// meant is kept as a record that is not understood, so text() of a parsed
/// file gives its bytes back unchanged; a changed record is written in the
/// loader's format from its fields.
class LevelDocument {
public:
    enum Writing {
        AS_READ,   ///< every line nobody changed exactly as it was read
        REWRITTEN, ///< spawn, fin and every understood record from their values
    };

    /// The lines before "eol": 24 in any level the loader reads (a file
    /// whose line 25 is not "eol" keeps what it had). Saving draws them anew.
    std::vector<std::string> header;
    ql::Vector spawn, exit;
    std::vector<LevelRecord> records;
    /// How lines end where the document writes new ones: the file's first
    /// line end ("\n" or "\r\n").
    std::string lineEnd = "\n";
    /// Whether the file's last line ends with a line end. The writing tools
    /// end a level right after its last end token.
    bool finalLineEnd = false;
    /// False when line 25 is not "eol": the loader reads nothing of the file,
    /// and everything after the header is one record that is not understood.
    bool hasBody = true;

    /// Never fails: what it cannot understand is kept verbatim.
    static LevelDocument parse(const std::string& text);
    /// A new level: a blank 24-line header, the spawn at the left and the
    /// exit at the right of row 18, no records.
    static LevelDocument empty();
    /// What a new level starts from: a floor across the bottom row, a wall
    /// up each side, the spawn resting on the floor at the left and the exit
    /// on it at the right. It loads, plays and lints clean as it stands.
    static LevelDocument newLevel();

    /// The file's bytes in the loader's format (the header as held).
    std::string text(Writing writing = AS_READ) const { return text(writing, finalLineEnd); }
    /// The same, its last line ended or not as asked, and only the first
    /// recordCount records written (the file's beginning, which the loader
    /// reads as it reads the whole file's).
    std::string text(Writing writing, bool endLastLine, size_t recordCount = SIZE_MAX) const;
    /// Index of the record whose lines in text() hold this line (from 1);
    /// -1 for the header, "eol", spawn, fin or past the end.
    int recordAtLine(int line) const;
    /// The line (from 1) of record index's keyword line in text(); 0 when
    /// there is no such record.
    int lineOfRecord(int index) const;
    /// Every record's keyword line, in file order, counted in one pass.
    std::vector<int> recordLines() const;

private:
    struct HeldLine {
        std::string text;
        std::string end; ///< "" where the document's lineEnd goes
    };
    // Lines 25 to 27 as read, so an unchanged file writes them back as they were.
    std::vector<std::string> headerEnds;
    HeldLine eolLine{"eol", ""};
    HeldLine spawnLine, finLine;
    bool spawnRead = false, finRead = false;
    ql::Vector spawnAsRead, exitAsRead;

    /// The lines before the records: the header, "eol", spawn and fin.
    std::vector<HeldLine> lines(Writing writing) const;
    bool finNeeded() const;
    bool spawnNeeded() const;
    int linesBeforeRecords() const;
    static int lineCount(const LevelRecord& record);
};

#endif
