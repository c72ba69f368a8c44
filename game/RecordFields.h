#ifndef RECORD_FIELDS_H
#define RECORD_FIELDS_H

#include "LevelGrammar.h"
#include "Vector.h"

#include <istream>
#include <string>

/// A record reader's view of its record: hands out the body's tag lines in
/// the order the record's row of the LevelGrammar lists them, each read with
/// the reader of its kind (which logs a line without the tag and gives its
/// error value). The reader only says what it needs next, so it can build its
/// object between two reads; the tags themselves live in the grammar alone.
class RecordFields {
public:
    /// The fields of the record that `reader` reads, from the stream just
    /// past the keyword line.
    RecordFields(std::istream& stream, RecordReader reader);

    /// The next tag line, which the grammar must list with that kind; a
    /// reader out of step with its row logs it (and reads one line anyway).
    int integer();
    float real();
    std::string text();
    ql::Vector vector();

    /// Whether the list (the current tag) goes on after `read` of its lines.
    /// A list tag is not left by reading it: every vector() reads it again.
    bool listGoesOn(int read) const;
    /// The token the record's end line must hold.
    const char* endToken() const;

private:
    // The tag to read next as this kind, moving past it unless it is a list.
    const char* next(LevelTag::Kind kind);

    std::istream& stream;
    const LevelRecordKind* kind;
    size_t index = 0;
};

#endif
