#ifndef SETTINGS_PANEL_H
#define SETTINGS_PANEL_H

/// Where the settings panel stands on the screen: a title row, one row per
/// field, then a row of the keys, clear of the status line's rows at the
/// top or the bottom. The model asks it which field a click
/// lands on; the overlay draws there.
class SettingsPanel {
public:
    static constexpr int LEFT = 2;
    static constexpr int TOP = 5;
    static constexpr int WIDTH = 44;
    /// Tags in a column of this width, the value typed after it.
    static constexpr int TAG_WIDTH = 12;
    static constexpr const char* KEYS = "Tab/arrows field  Enter applies  Esc cancels";

    static int rowOf(int field) { return TOP + 1 + field; }
    /// The field drawn at this cell of a panel of count fields; -1 for none.
    static int fieldAt(int column, int row, int count) {
        const int field = row - rowOf(0);
        return column >= LEFT && column < LEFT + WIDTH && field >= 0 && field < count ? field : -1;
    }
};

#endif
