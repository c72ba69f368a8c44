#ifndef QL_FRAME_H
#define QL_FRAME_H

#include <string>

namespace ql {

/// One picture of characters: width × height characters, row after row.
/// The empty frame (0 × 0, no characters) stands for no frame and draws nothing.
struct Frame {
    int width = 0;
    int height = 0;
    std::string cells;

    Frame() = default;
    Frame(int width, int height, std::string cells) : width(width), height(height), cells(std::move(cells)) {}

    bool isEmpty() const { return cells.empty(); }
};

} // namespace ql

#endif
