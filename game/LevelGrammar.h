#ifndef LEVEL_GRAMMAR_H
#define LEVEL_GRAMMAR_H

#include <istream>
#include <string>
#include <vector>

class LevelParser;

/// One tag line of a level file: the tag and the kind of its value, which
/// decides the reader (and so the message a line without the tag logs).
struct LevelTag {
    enum Kind {
        INTEGER, ///< readIntTag: -1 when the tag is missing
        REAL,    ///< readRealTag: -1.0
        TEXT,    ///< readStringTag: empty text
        VECTOR,  ///< readVectorTag: (0, 0)
    };

    const char* tag;
    Kind kind;
    /// Above 0, the tag is a list: as many lines as the INTEGER tag just
    /// before it says, of which the reader keeps the first listLimit. Past
    /// the end of the file every read is the same empty line, so the list
    /// stops there once listLimit lines have been read. A list is the last
    /// tag of its record.
    int listLimit = 0;

    bool isList() const { return listLimit > 0; }
};

/// A LevelParser record reader: takes the stream just past the keyword line
/// and leaves it just past the record's end line.
using RecordReader = void (LevelParser::*)(std::istream&);

/// One kind of record: the keyword line that starts it, the tag lines of its
/// body in order, the end line that closes it, and the reader that builds
/// its object.
struct LevelRecordKind {
    const char* keyword;
    std::vector<LevelTag> tags;
    const char* endToken;
    RecordReader reader;
};

/// The grammar of a level file's body, read by the LevelParser and by the
/// level checker alike: after the 24 header lines and "eol" (LevelFormat),
/// a "spawn" and a "fin" vector line, then records up to the end of the
/// file. A new kind of record is one row of records() and its reader.
class LevelGrammar {
public:
    /// Where the Player starts and where the Exit stands.
    static const LevelTag SPAWN;
    static const LevelTag FIN;

    /// The loader's own messages.
    static constexpr const char* NO_END_LEVEL = "No end level token.";
    static constexpr const char* UNKNOWN_LINE = "Couldnt determine line.";
    /// Whatever the record, a wrong end line logs these words.
    static constexpr const char* NO_END_RECORD = "No end button token";

    /// Every kind of record, in the order keyword lines are matched.
    static const std::vector<LevelRecordKind>& records();
    /// The kind whose keyword is the whole line (exact, case-sensitive);
    /// nullptr when none is.
    static const LevelRecordKind* find(const std::string& line);
    /// The kind read by this reader; nullptr when no row names it.
    static const LevelRecordKind* readBy(RecordReader reader);

    /// What the reader of this kind of value logs for a line without its tag.
    static const char* rejection(LevelTag::Kind kind);
    /// Whether a list goes on after `read` of its lines, the stream being
    /// good or not: past the end it stops once the reader keeps no more.
    static bool listGoesOn(const LevelTag& list, int read, bool streamGood) {
        return streamGood || read < list.listLimit;
    }
};

#endif
