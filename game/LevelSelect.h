#ifndef LEVEL_SELECT_H
#define LEVEL_SELECT_H

#include "Object.h"

#include <string>

class ProgressStore;

/// The level select, opened from the title: the levels in play order, each
/// with its name, what it teaches and the player's fewest deaths and best
/// time. The levels reached can be chosen (W / S or Up / Down, then Enter);
/// the chosen one is played and the sequence goes on from it. Escape goes
/// back to the title instead of quitting (on its release, so the title that
/// comes back does not hear the same key).
class LevelSelect : public ql::Object {
public:
    /// Rows of levels shown at once; the list scrolls to keep the choice in view.
    static constexpr int VISIBLE_ROWS = 16;

    /// The store must outlive this object. The choice starts at the furthest
    /// level reached. Escape stops ending the program while it is open.
    explicit LevelSelect(const ProgressStore& store);

    /// Keys, on their press: W / Up and S / Down move the choice among the
    /// levels reached, Enter plays it; Escape's release returns to the title.
    int eventHandler(const ql::Event* event) override;
    /// The whole screen: heading, list, the chosen level's teaching, keys.
    void draw() override;

    /// The index of the level chosen.
    int chosen() const { return choice; }
    /// The last index that may be chosen: the furthest level reached.
    int lastChoosable() const;
    /// The first level shown in the list (it scrolls with the choice).
    int firstShown() const;
    /// "6.3 s" for a time in frames (33 ms each).
    static std::string seconds(int frames);

private:
    void play();
    void backToTitle();

    const ProgressStore& store;
    int choice = 0;
    bool closed = false;
};

#endif
