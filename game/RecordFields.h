#ifndef RECORD_FIELDS_H
#define RECORD_FIELDS_H

#include "LevelRecordKind.h"
#include "Vector.h"

#include <istream>
#include <string>

/// A record builder's view of its record: hands out the body's tag lines in
/// the order the record's kind lists them, each read with the tag reader of
/// its value's kind (which logs a line without the tag and gives its error
/// value). The builder only says what it needs next, so it can build its
/// object between two reads; the tags themselves live in the kind alone.
class RecordFields {
public:
    /// The fields of a record of this kind, from the stream just past the
    /// keyword line.
    RecordFields(std::istream& stream, const LevelRecordKind& kind);

    /// The next tag line, which the kind must list with that value kind; a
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
    const LevelRecordKind& kind;
    size_t index = 0;
};

#endif
