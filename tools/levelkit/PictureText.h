#ifndef PICTURE_TEXT_H
#define PICTURE_TEXT_H

#include "CellGrid.h"

#include <string>
#include <vector>

/// A recorded frame as text: 24 rows of 80 characters, or with ANSI colours.
class PictureText {
public:
    /// The 24 rows, each 80 characters (cells never drawn are blanks).
    static std::vector<std::string> rows(const ql::CellGrid& grid);
    /// A row without its trailing blanks: how a level header keeps it.
    static std::string trimmed(const std::string& row);
    /// The 24 rows joined by line feeds, each ended by one.
    static std::string plain(const ql::CellGrid& grid);
    /// The same with an ANSI colour for every drawn cell and a reset at the
    /// end of each row.
    static std::string colored(const ql::CellGrid& grid);
};

#endif
