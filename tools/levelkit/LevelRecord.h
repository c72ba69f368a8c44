#ifndef LEVEL_RECORD_H
#define LEVEL_RECORD_H

#include "FieldValues.h"
#include "LevelGrammar.h"
#include "Vector.h"

#include <string>
#include <vector>

/// One tag line of a record: "<tag> <value>". A list tag (ptrig) has one
/// field per line.
struct LevelField {
    std::string tag;
    /// The text after the tag and its one separator character, as the
    /// loader's readers see it ("10,13", "200", "-1.0", "Hello").
    std::string value;
    /// The line it was read from; empty for a field made here. Written back
    /// as it stands while it still reads as this tag and value, so a field
    /// nobody changed keeps its separator and spacing.
    std::string line;
};

/// A record of a level file: the keyword line, the body's tag lines and the
/// end line. A record the loader reads as meant is understood and edited
/// through its fields; anything else (an unknown keyword, a blank line, a
/// tag missing, a wrong end line) is kept exactly as read in rawLines and
/// written back byte for byte. Its kind's questions (which sprite?) are
/// asked of it as of the loader's fields (FieldValues).
struct LevelRecord : FieldValues {
    std::string keyword;
    std::vector<LevelField> fields;
    std::string endToken;
    bool understood = true;
    /// The record's lines as the loader read them (keyword and end line
    /// included), and each one's line end as it stood in the file ("\n",
    /// "\r\n", or "" for a last line without one). Both empty for an
    /// understood record whose line ends are all the document's: its
    /// keyword, fields and end token write those lines again.
    std::vector<std::string> rawLines;
    /// Empty when every line ends with the document's line end.
    std::vector<std::string> rawEnds;
    /// Why it is not understood, for the editor's status line.
    std::string note;

    /// The value of the first field with this tag, or nullptr.
    const std::string* value(const std::string& tag) const;
    /// The first field with this tag, or nullptr.
    const LevelField* field(const std::string& tag) const;
    /// Replaces the first field with this tag; adds it in grammar order when
    /// the record has none.
    void set(const std::string& tag, const std::string& value);
    /// Every field with this tag, in order (a list tag: ptrig).
    std::vector<std::string> values(const std::string& tag) const;
    /// Sets the count field (btrigs) to values.size() and the list fields
    /// (ptrig) to values, in order, after it.
    void setList(const std::string& countTag, const std::string& listTag,
                 const std::vector<std::string>& values);

    /// A new well-formed record of that kind, in grammar order with its end
    /// token, each tag holding its grammar row's initial value (a list
    /// none), which loads as a visible object (a button with no triggers, a
    /// door present that switches at every press, a spring throwing upward
    /// at -1.0...); an unknown keyword gives a record that is not understood.
    static LevelRecord make(const std::string& keyword);

    /// The grammar row of the keyword; nullptr for a line the loader skips.
    const LevelRecordKind* kind() const { return LevelGrammar::find(keyword); }
    /// True when the loader makes an object of it (a known keyword), whether
    /// or not the record is understood.
    bool makesObject() const { return kind() != nullptr; }

    // Values as the loader converts them; without the tag, the loader's
    // error values: -1, -1.0, (0, 0).
    int integer(const std::string& tag) const override;
    float real(const std::string& tag) const override;
    ql::Vector vector(const std::string& tag) const;
    /// Where the object stands: the kind's first vector tag (bpos, hpos, twpos...).
    std::string positionTag() const;
    ql::Vector position() const { return vector(positionTag()); }
    void setPosition(const ql::Vector& position) { set(positionTag(), vectorText(position)); }

    /// "x,y" in whole cells, as the loader reads positions.
    static std::string vectorText(const ql::Vector& vector);
    /// A real as a level writes it: at least one decimal ("-1.0", "0.25").
    static std::string realText(float value);
    /// The line as written from the field (its own line while that still
    /// reads as the field's tag and value).
    static std::string lineOf(const LevelField& field);
};

#endif
