#ifndef RECORD_VALUES_H
#define RECORD_VALUES_H

#include "LevelGrammar.h"
#include "LevelRecord.h"

#include <string>

/// The values the editor reads from and writes into records, in the forms
/// the loader reads and the shipped levels write.
class RecordValues {
public:
    /// "x,y".
    static std::string cellText(int x, int y);
    /// Reads "x,y" as the loader does: integers, y after the first comma (0
    /// without one). False for a missing value.
    static bool parseCell(const std::string* value, int& x, int& y);
    /// The tag's value as an integer; 0 without the tag.
    static int intOf(const LevelRecord& record, const char* tag);
    /// A real value in hundredths, so that steps of 0.05 never drift.
    static int hundredthsOf(const LevelRecord& record, const char* tag);
    /// Hundredths written as the shipped levels write reals: "-1.0", "0.3", "0.05".
    static std::string realText(int hundredths);
    /// The tag of a kind's main number, which + and - change (a length, a
    /// release time, a strength: its amountTag); nullptr for kinds without one.
    static const char* mainNumber(const std::string& keyword);
    /// The tag of a kind's length in cells, which a drag of its far end
    /// changes (a kind that reaches along a row or down a column); nullptr
    /// for kinds drawn otherwise.
    static const char* lengthTag(const std::string& keyword);
    /// A sum held within int's range (the files may hold any int).
    static int clamped(long long value);
    /// a + b as an int; false (sum untouched) when it would leave int's range.
    static bool add(int a, int b, int& sum);
    /// Whether a kind's length runs along its row (its extent is ROW; else
    /// down its column).
    static bool runsAlongRow(const std::string& keyword);

    // Typed values (RecordValueChecks.cpp).

    /// Why a value typed for tag of a record of kind (nullptr: the spawn or
    /// the exit) must not be written: the loader would read it as something
    /// else or not at all (a number with letters after it, a whole number
    /// past int's range, a cell without its row), or it is a length below
    /// one cell, or a choice that chooses no sprite. Empty when it may.
    static std::string refusal(const LevelRecordKind* kind, const LevelRecord* record, const LevelTag& tag,
                               const std::string& text);
    /// An accepted value as the file writes it: whole numbers without a
    /// sign or leading zeros to spare ("+05" is "5").
    static std::string written(const LevelTag& tag, const std::string& text);
};

#endif
