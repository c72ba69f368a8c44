/*
 * Draws the editor's marks over the picture the world has already drawn. recolor draws an item's
 * recorded characters again in a mark colour. blank paints black in the window and records spaces
 * in the cell grid. text writes a string cell by cell. draw layers these in a fixed order, so
 * later layers cover earlier ones: hidden and switched items, the selection, the dragged box's
 * edges, the limits, the cursor, the status rows, the palette or settings panel, then help and the
 * question box. The line-building helpers return plain strings and need no window.
 */
#include "EditorOverlay.h"

#include "CellGrid.h"
#include "DisplayManager.h"
#include "EditorKeys.h"
#include "EditorPalette.h"
#include "LintMarks.h"
#include "SettingsPanel.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <algorithm>

namespace {

// Shorthand for the singleton that every helper here draws through and reads from.
ql::DisplayManager& display() {
    return ql::DisplayManager::getInstance();
}

// What the world drew at a cell; a space when nothing was or no grid records.
char drawnAt(int column, int row) {
    // With no recording grid, every cell reads as a space, so recolor draws only its onEmpty mark
    // and drawLintMarks only its '!'.
    const ql::CellGrid* grid = display().getRecorder();
    return grid ? grid->charAt(column, row) : ' ';
}

// Converts a cell span to pixels with the display's cell size; e.g. column 3, row 2, width 4,
// height 1 with 8x16 cells gives a 32x16 rectangle at (24, 32).
sf::RectangleShape cellRectangle(int column, int row, int width, int height) {
    const float w = display().cellWidth(), h = display().cellHeight();
    sf::RectangleShape shape(sf::Vector2f(width * w, height * h));
    shape.setPosition(column * w, row * h);
    return shape;
}

} // namespace

// The window part runs only when a window exists and the grid part only when a grid records, so a
// headless run still reads the blanked area as spaces.
void EditorOverlay::blank(int column, int row, int width, int height) {
    if (sf::RenderWindow* window = display().getWindow()) {
        // The cells drawn so far go under the blank, not over it.
        display().flushCells();
        sf::RectangleShape shape = cellRectangle(column, row, width, height);
        shape.setFillColor(sf::Color::Black);
        window->draw(shape);
    }
    if (ql::CellGrid* grid = display().getRecorder())
        for (int r = row; r < row + height; ++r)
            for (int c = column; c < column + width; ++c) grid->record(ql::Vector(c, r), ' ', ql::BLACK);
}

void EditorOverlay::text(int column, int row, const std::string& text, int color) {
    // Stops at the grid's right edge instead of wrapping; blanks are skipped and leave what is
    // under them showing, so callers blank first where a clean background matters.
    for (size_t i = 0; i < text.size() && column + static_cast<int>(i) < ql::GRID_COLUMNS; ++i)
        if (text[i] != ' ')
            display().drawCell(ql::Vector(column + static_cast<float>(i), row), text[i], color);
}

void EditorOverlay::recolor(const CellArea& box, int color, char onEmpty) {
    // Wide sums: a wall's length may be any int.
    const long long bottom = std::min<long long>(static_cast<long long>(box.y) + box.height, ql::GRID_ROWS);
    const long long right = std::min<long long>(static_cast<long long>(box.x) + box.width, ql::GRID_COLUMNS);
    // Starting at 0 lets a box that is partly off the left or top still mark its visible part; a
    // box wholly off-screen gives an empty loop.
    for (int r = std::max(box.y, 0); r < bottom; ++r)
        for (int c = std::max(box.x, 0); c < right; ++c) {
            // The same character again in another colour covers the first exactly.
            const char drawn = drawnAt(c, r);
            // An onEmpty of ' ' marks nothing on empty cells: the selection passes it so that only
            // drawn cells change colour.
            if (drawn != ' ')
                display().drawCell(ql::Vector(c, r), drawn, color);
            else if (onEmpty != ' ')
                display().drawCell(ql::Vector(c, r), onEmpty, color);
        }
}

void EditorOverlay::drawCursor(int column, int row) {
    if (sf::RenderWindow* window = display().getWindow()) {
        display().flushCells();
        sf::RectangleShape shape = cellRectangle(column, row, 1, 1);
        shape.setFillColor(sf::Color::Transparent);
        shape.setOutlineColor(sf::Color::Cyan);
        // A negative thickness draws the outline inside the cell. The character is then drawn
        // again in CURSOR's colour, or '+' on an empty cell, so the grid shows the cursor too.
        shape.setOutlineThickness(-2.0f);
        window->draw(shape);
    }
    const char drawn = drawnAt(column, row);
    display().drawCell(ql::Vector(column, row), drawn == ' ' ? '+' : drawn, CURSOR);
}

std::vector<std::string> EditorOverlay::helpLines() {
    std::vector<std::string> lines;
    const std::vector<EditorKeys::Binding>& bindings = EditorKeys::bindings();
    // The first half of the bindings goes down the left column and the rest down the right; e.g.
    // with 7 bindings half is 4, so rows 0 to 2 pair i with i+4 and row 3 holds binding 3 alone.
    const size_t half = (bindings.size() + 1) / 2;
    auto entry = [](const EditorKeys::Binding& binding) {
        std::string keys = binding.keys;
        // Keys are padded or cut to 14 and each entry to 39, so the right column always starts at
        // character 40, after the joining blank.
        keys.resize(14, ' ');
        std::string line = keys + binding.does;
        line.resize(39, ' ');
        return line;
    };
    for (size_t i = 0; i < half; ++i) {
        std::string line = entry(bindings[i]);
        if (i + half < bindings.size()) line += " " + entry(bindings[i + half]);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

namespace {

// The line in rows of at most width characters, cut at the last blank that
// fits (a word longer than a row is cut where the row ends); the rows after
// the first are indented by two.
void wrapInto(std::vector<std::string>& rows, const std::string& line, int width) {
    std::string rest = line;
    // The indent's own blanks are no place to cut: a long word after them
    // would be cut before it, again and again, for ever.
    size_t indent = 0;
    // E.g. width 10 and "aaaa bbbb cccc": the blank at 9 is the cut, so the rows are "aaaa bbbb"
    // and then "  cccc".
    while (rest.size() > static_cast<size_t>(width)) {
        // rfind looks from index width downward, so a blank exactly at width counts: the row is
        // then width characters long and that blank is dropped.
        size_t cut = rest.rfind(' ', static_cast<size_t>(width));
        if (cut == std::string::npos || cut <= indent) cut = static_cast<size_t>(width);
        rows.push_back(rest.substr(0, cut));
        // At a forced cut, rest[cut] is the next letter of the word and is kept; at a blank, the
        // blank itself is dropped.
        rest = "  " + rest.substr(rest[cut] == ' ' ? cut + 1 : cut);
        indent = 2;
    }
    rows.push_back(rest);
}

} // namespace

std::vector<std::string> EditorOverlay::statusLines(const std::string& status) {
    std::vector<std::string> rows;
    wrapInto(rows, status, ql::GRID_COLUMNS);
    if (rows.size() > static_cast<size_t>(STATUS_ROWS)) {
        rows.resize(STATUS_ROWS);
        std::string& last = rows.back();
        // The last kept row is cut to GRID_COLUMNS-3 characters so that it still fits one row once
        // "..." is added.
        last = last.substr(0, std::min(last.size(), static_cast<size_t>(ql::GRID_COLUMNS - 3))) + "...";
    }
    return rows;
}

std::vector<std::string> EditorOverlay::boxLines(const std::vector<std::string>& lines) {
    std::vector<std::string> wrapped;
    for (const std::string& line : lines) wrapInto(wrapped, line, BOX_WIDTH);
    if (wrapped.size() > static_cast<size_t>(BOX_HEIGHT)) {
        // With more than BOX_HEIGHT rows, exactly BOX_HEIGHT are kept; e.g. 25 rows become rows 0
        // to 16, "...", then rows 23 and 24.
        std::vector<std::string> kept(wrapped.begin(), wrapped.begin() + BOX_HEIGHT - 3);
        kept.push_back("...");
        kept.insert(kept.end(), wrapped.end() - 2, wrapped.end());
        wrapped = kept;
    }
    return wrapped;
}

void EditorOverlay::draw(const Editor& editor, const std::string& status, bool help,
                         const std::vector<std::string>& box) {
    const LevelDocument& doc = editor.document();
    // Invisible walls and platforms draw nothing until switched: show where.
    for (int i = 0; i < static_cast<int>(doc.records.size()); ++i) {
        const LevelRecord& record = doc.records[i];
        const std::string* hidden = Editor::valueOf(record, "minvis");
        // Only understood records whose minvis value is exactly "1" are marked, with ':' on their
        // empty cells.
        if (record.understood && hidden && *hidden == "1") recolor(editor.boxOf(i), HIDDEN, ':');
    }
    // These come after the hidden marks and before the selection, so a selected item's colour wins
    // where they overlap.
    for (int switched : editor.switchedBySelection()) recolor(editor.boxOf(switched), SWITCHED, ':');
    for (int item : editor.selectedItems()) recolor(editor.boxOf(item), SELECTED, ' ');
    CellArea dragged;
    if (editor.selectionBox(dragged)) {
        // The box being dragged: its edges dotted where nothing is drawn.
        const CellArea& d = dragged;
        // Top row, bottom row, left column and right column, each one cell thick; every corner
        // falls in two strips.
        const CellArea edges[] = {{d.x, d.y, d.width, 1},
                                  {d.x, d.y + d.height - 1, d.width, 1},
                                  {d.x, d.y, 1, d.height},
                                  {d.x + d.width - 1, d.y, 1, d.height}};
        for (const CellArea& edge : edges) recolor(edge, CURSOR, '.');
    }
    int left, right, row;
    if (editor.limitsOfSelection(left, right, row)) {
        text(left, row, "<", CURSOR);
        text(right, row, ">", CURSOR);
    }

    // The cursor is drawn after the marks, so its colour covers a selected cell, and before the
    // status and panels, whose blanks cover it.
    drawCursor(editor.cursorX(), editor.cursorY());

    // The status line keeps out of the cursor's way: at the top when the
    // cursor is near the bottom.
    const std::vector<std::string> statusRows = statusLines(status);
    const int rows = static_cast<int>(statusRows.size());
    // E.g. with one status row, the status moves to the top once the cursor is on any of the
    // bottom three rows.
    const bool statusOnTop = editor.cursorY() >= ql::GRID_ROWS - 2 - rows;
    const int statusTop = statusOnTop ? 0 : ql::GRID_ROWS - rows;
    blank(0, statusTop, ql::GRID_COLUMNS, rows);
    for (int i = 0; i < rows; ++i) text(0, statusTop + i, statusRows[i], ql::WHITE);

    if (editor.mode() == Editor::PALETTE) drawPalette(editor);
    if (editor.mode() == Editor::SETTINGS) drawSettings(editor);

    if (help) {
        const std::vector<std::string> lines = helpLines();
        const int height = static_cast<int>(lines.size()) + 2;
        // The help sits below the status rows when they are on top, else at row 0; its height
        // counts a title row and one spare row below the lines.
        const int top = statusOnTop ? rows : 0;
        blank(0, top, ql::GRID_COLUMNS, height);
        text(2, top, HELP_TITLE, ql::YELLOW);
        for (size_t i = 0; i < lines.size(); ++i) text(0, top + 1 + static_cast<int>(i), lines[i], ql::WHITE);
    }
    if (!box.empty()) {
        const std::vector<std::string> lines = boxLines(box);
        const int height = static_cast<int>(lines.size());
        // The box is centred vertically; its blank reaches one row above and below the text, and
        // two columns on each side of text that starts at column 4.
        const int top = (ql::GRID_ROWS - height) / 2;
        blank(2, top - 1, BOX_WIDTH + 4, height + 2);
        for (int i = 0; i < height; ++i) text(4, top + i, lines[i], i == 0 ? ql::YELLOW : ql::WHITE);
    }
}

// The lint's marks, the palette and the settings panel.

void EditorOverlay::drawLintMarks(const Editor& editor, const std::vector<LintMarks::Mark>& marks) {
    for (const LintMarks::Mark& mark : marks) {
        const CellArea box = editor.boxOf(mark.item);
        const int color = mark.note ? NOTE : PROBLEM;
        // The same clipping as recolor; the character is drawn again in the mark's colour, so only
        // drawn cells change.
        const long long bottom = std::min<long long>(static_cast<long long>(box.y) + box.height, ql::GRID_ROWS);
        const long long right = std::min<long long>(static_cast<long long>(box.x) + box.width, ql::GRID_COLUMNS);
        bool drew = false;
        for (int r = std::max(box.y, 0); r < bottom; ++r)
            for (int c = std::max(box.x, 0); c < right; ++c)
                if (drawnAt(c, r) != ' ') {
                    display().drawCell(ql::Vector(c, r), drawnAt(c, r), color);
                    drew = true;
                }
        // Nothing of it shows (an empty text, a spike pointing nowhere): its place is marked.
        const bool onScreen = box.x >= 0 && box.x < ql::GRID_COLUMNS && box.y >= 0 && box.y < ql::GRID_ROWS;
        if (!drew && onScreen) display().drawCell(ql::Vector(box.x, box.y), '!', color);
    }
}

void EditorOverlay::drawPalette(const Editor& editor) {
    const std::vector<EditorPalette::Entry> entries = EditorPalette::entries();
    const int left = EditorPalette::LEFT;
    // As many as the screen holds (EditorPalette::entryAt finds no more).
    const int shown = std::min(static_cast<int>(entries.size()), EditorPalette::ROOM);
    // The blank starts one column left of LEFT so that the '>' marker has a background, and it
    // spans the title row plus one row per shown entry.
    blank(left - 1, EditorPalette::TOP, EditorPalette::WIDTH + 1, shown + 1);
    text(left, EditorPalette::TOP, EditorPalette::TITLE, ql::YELLOW);
    for (int i = 0; i < shown; ++i) {
        const EditorPalette::Entry& entry = entries[i];
        const int row = EditorPalette::rowOf(i);
        const bool chosen = i == editor.paletteChoice();
        if (chosen) text(left, row, ">", ql::YELLOW);
        if (entry.letter) text(left + 1, row, std::string(1, entry.letter), ql::CYAN);
        // Columns from LEFT: the '>' marker, the key letter at +1, the sample glyph at +3, and the
        // name at +5, cut to the rest of the width.
        text(left + 3, row, std::string(1, entry.glyph), entry.color);
        text(left + 5, row, entry.name.substr(0, EditorPalette::WIDTH - 5), chosen ? ql::YELLOW : ql::WHITE);
    }
}

void EditorOverlay::drawSettings(const Editor& editor) {
    const std::vector<Editor::Field>& fields = editor.fields();
    const int left = SettingsPanel::LEFT, count = static_cast<int>(fields.size());
    blank(left - 1, SettingsPanel::TOP, SettingsPanel::WIDTH + 2, count + 2);
    const int selected = editor.selection();
    // selected is SPAWN, EXIT or a record index, and in the last case the record's keyword names
    // the panel.
    const std::string what = selected == Editor::SPAWN  ? "spawn"
                             : selected == Editor::EXIT ? "exit"
                                                        : editor.document().records[selected].keyword;
    text(left, SettingsPanel::TOP, "settings: " + what, ql::YELLOW);
    for (int i = 0; i < count; ++i) {
        const bool chosen = i == editor.fieldChoice();
        std::string tag = fields[i].tag;
        // The tag starts two columns in, so it is padded or cut to TAG_WIDTH-2 and every value
        // begins at left+TAG_WIDTH.
        tag.resize(SettingsPanel::TAG_WIDTH - 2, ' ');
        const int row = SettingsPanel::rowOf(i);
        if (chosen) text(left, row, ">", ql::YELLOW);
        text(left + 2, row, tag, ql::CYAN);
        const int room = SettingsPanel::WIDTH - SettingsPanel::TAG_WIDTH - 1;
        // The chosen field gets a '_' as its typing caret; e.g. with room 10, a 15-character value
        // shows only its last 10.
        std::string value = fields[i].text + (chosen ? "_" : "");
        // A long text shows its end, where it is typed.
        if (static_cast<int>(value.size()) > room) value = value.substr(value.size() - room);
        text(left + SettingsPanel::TAG_WIDTH, row, value, chosen ? ql::YELLOW : ql::WHITE);
    }
    // The keys line goes on the row after the last field; the blank above covered count+2 rows:
    // the title, the fields and this line.
    text(left, SettingsPanel::rowOf(count), SettingsPanel::KEYS, ql::WHITE);
}
