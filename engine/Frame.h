#ifndef QL_FRAME_H
#define QL_FRAME_H

#include <string>

namespace ql {

/// One picture of characters: width × height characters, row after row.
/// The empty frame (0 × 0, no characters) stands for no frame and draws nothing.
struct Frame {
    /// Characters in each row.
    int width = 0;
    /// Number of rows.
    int height = 0;
    /// The characters, the top row first: width × height of them in a well-formed frame.
    std::string cells;

    Frame() = default;
    /// A frame of these sizes and characters; the caller keeps cells the right length.
    Frame(int width, int height, std::string cells) : width(width), height(height), cells(std::move(cells)) {}

    /// True for a frame without characters, which draws nothing.
    bool isEmpty() const { return cells.empty(); }
};

} // namespace ql

#endif
