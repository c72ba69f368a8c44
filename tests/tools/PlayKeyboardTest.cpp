#include "PlayKeyboard.h"

#include "Keys.h"
#include "ScriptedInputSource.h"

#include <gtest/gtest.h>

namespace {

using ql::key::D;
using ql::key::L;
using ql::key::SPACE;

sf::Event windowEvent(sf::Event::EventType type) {
    sf::Event event;
    event.type = type;
    return event;
}

TEST(PlayKeyboard, GathersGameKeysAsAReplayHoldsThem) {
    ql::ScriptedInputSource source;
    PlayKeyboard keyboard(source);

    // A tap inside one tick counts for that tick only.
    source.pressKey(SPACE);
    source.releaseKey(SPACE);
    source.pressKey(D);
    EXPECT_EQ(keyboard.read().keys, (std::vector<int>{D, SPACE}));
    // Held keys stay until released; replay order, not press order.
    source.pressKey(ql::key::A);
    EXPECT_EQ(keyboard.read().keys, (std::vector<int>{ql::key::A, D}));
    source.releaseKey(D);
    source.releaseKey(ql::key::A);
    EXPECT_TRUE(keyboard.read().keys.empty());

    // Keys the game does not read, and the test-play's own, are never game keys.
    source.pressKey(sf::Keyboard::B);
    source.pressKey(PlayKeyboard::PAUSE_KEY);
    source.pressKey(PlayKeyboard::STEP_KEY);
    source.pressKey(PlayKeyboard::LINE_KEY);
    source.pressKey(ql::key::ESCAPE);
    const PlayKeyboard::Tick tick = keyboard.read();
    EXPECT_TRUE(tick.keys.empty());
    EXPECT_EQ(tick.pauses, 1);
    EXPECT_EQ(tick.steps, 1);
    EXPECT_EQ(tick.lineToggles, 1);
    EXPECT_TRUE(tick.quit);
    // Held, they are not pressed again in the next tick.
    const PlayKeyboard::Tick next = keyboard.read();
    EXPECT_EQ(next.pauses + next.steps + next.lineToggles, 0);
    EXPECT_FALSE(next.quit);
}

TEST(PlayKeyboard, TwoPressesInATickAreCountedAndAClosedWindowIsSeen) {
    ql::ScriptedInputSource source;
    PlayKeyboard keyboard(source);
    source.pressKey(PlayKeyboard::PAUSE_KEY);
    source.releaseKey(PlayKeyboard::PAUSE_KEY);
    source.pressKey(PlayKeyboard::PAUSE_KEY);
    source.queueEvent(windowEvent(sf::Event::Closed));
    const PlayKeyboard::Tick tick = keyboard.read();
    EXPECT_EQ(tick.pauses, 2);
    EXPECT_TRUE(tick.closed);
}

TEST(PlayKeyboard, LosingTheFocusLetsGoOfEveryKey) {
    ql::ScriptedInputSource source;
    PlayKeyboard keyboard(source);
    source.pressKey(D);
    source.pressKey(L);
    EXPECT_EQ(keyboard.read().keys, (std::vector<int>{D, L}));
    // Their releases go to the window that took the keyboard.
    source.queueEvent(windowEvent(sf::Event::LostFocus));
    EXPECT_TRUE(keyboard.read().keys.empty());
}

} // namespace
