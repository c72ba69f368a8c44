#ifndef TITLE_MENU_H
#define TITLE_MENU_H

#include "Keys.h"
#include "Object.h"

namespace ql {
class Splash;
}
class ProgressStore;

/// The title's offers to a player with progress, in words under the title
/// picture: a key to continue at the furthest level reached and a key to
/// open the level select. Enter still starts the first level (the Splash's
/// own key). Made only by putUp, after its Splash, so every key reaches the
/// Splash first.
class TitleMenu : public ql::Object {
public:
    /// Continue at the furthest level; open the level select. Neither is a key
    /// of the game's (A, D, F, L, Space, Enter, Escape).
    static constexpr int CONTINUE_KEY = ql::key::C;
    static constexpr int SELECT_KEY = ql::key::S;

    /// Puts up the title: a Splash and, when store holds progress, the offers
    /// beside it. With no store (or nothing played) it is exactly the Splash.
    static void putUp(const ProgressStore* store);

    /// The store must outlive this object; title is the Splash it stands beside.
    TitleMenu(ql::Splash* title, const ProgressStore& store);

    /// Enter: the Splash has started the first level and gone; this goes too.
    /// CONTINUE_KEY (pressed): plays the furthest level reached.
    /// SELECT_KEY (pressed): opens the level select. Both take the title away.
    int eventHandler(const ql::Event* event) override;
    /// The two offers, centred on rows 20 and 21, under the title picture.
    void draw() override;

    /// The level CONTINUE_KEY plays (an index in the sequence).
    int continueLevel() const;

private:
    /// Takes the title picture and this object away (at once and at the end
    /// of the frame): nothing answers keys on the title any more.
    void leave();

    ql::Splash* title;
    const ProgressStore& store;
};

#endif
