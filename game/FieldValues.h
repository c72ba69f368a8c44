#ifndef FIELD_VALUES_H
#define FIELD_VALUES_H

#include <string>

/// A record's values by tag, converted as the loader converts them; a tag
/// the record lacks gives the loader's error value (-1, -1.0). What a record
/// kind's questions (which sprite does it show?) are asked of, so a tool can
/// ask them of a record it holds without making the object.
class FieldValues {
public:
    virtual ~FieldValues() = default;
    virtual int integer(const std::string& tag) const = 0;
    virtual float real(const std::string& tag) const = 0;
};

#endif
