#ifndef OVERLAY_TEXT_H
#define OVERLAY_TEXT_H

#include <string>

namespace ql {
class DisplayManager;
}

/// Text a tool draws over the game (a status line, an author's line): whole
/// rows of cells on a black ground, through the display's own cell drawing,
/// so the window shows them in the game's font and the recorder records them.
class OverlayText {
public:
    /// Blanks row (0..23) of the window and draws text from its first
    /// column in color, cut at the grid's width; the rest of the row is
    /// recorded as spaces.
    static void drawRow(ql::DisplayManager& display, int row, const std::string& text, int color);
};

#endif
