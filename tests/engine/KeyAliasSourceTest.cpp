#include "KeyAliasSource.h"
#include "Keys.h"
#include "ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The events a source gives, as "+A" (press) and "-A" (release) for A, D,
// Space and the arrows, other events as "?".
std::string events(ql::InputSource& source) {
    std::string seen;
    sf::Event event{};
    while (source.pollEvent(event)) {
        if (event.type != sf::Event::KeyPressed && event.type != sf::Event::KeyReleased) {
            seen += "? ";
            continue;
        }
        seen += event.type == sf::Event::KeyPressed ? "+" : "-";
        switch (static_cast<int>(event.key.code)) {
        case ql::key::A: seen += "A "; break;
        case ql::key::LEFT: seen += "Left "; break;
        case ql::key::SPACE: seen += "Space "; break;
        case ql::key::UP: seen += "Up "; break;
        default: seen += std::to_string(event.key.code) + " ";
        }
    }
    return seen;
}

struct Arrows {
    ql::ScriptedInputSource script;
    bool on = true;
    ql::KeyAliasSource source{script, {{ql::key::LEFT, ql::key::A}, {ql::key::UP, ql::key::SPACE}}, [this] { return on; }};
};

TEST(KeyAliasSource, AnArrowReadsAsItsLetterInEventsAndState) {
    Arrows keys;
    keys.script.pressKey(ql::key::LEFT);
    EXPECT_EQ(events(keys.source), "+A ");
    EXPECT_TRUE(keys.source.isKeyPressed(ql::key::A));
    EXPECT_FALSE(keys.source.isKeyPressed(ql::key::LEFT));
    keys.script.releaseKey(ql::key::LEFT);
    EXPECT_EQ(events(keys.source), "-A ");
    EXPECT_FALSE(keys.source.isKeyPressed(ql::key::A));
}

TEST(KeyAliasSource, BothKeysOfAPairHeldAreOneKey) {
    // A held, then Left too, then A let go while Left stays: one press, and
    // the release only when the last of the two goes up.
    Arrows keys;
    keys.script.pressKey(ql::key::A);
    keys.script.pressKey(ql::key::LEFT);
    keys.script.releaseKey(ql::key::A);
    EXPECT_EQ(events(keys.source), "+A ");
    EXPECT_TRUE(keys.source.isKeyPressed(ql::key::A));
    keys.script.releaseKey(ql::key::LEFT);
    EXPECT_EQ(events(keys.source), "-A ");
}

TEST(KeyAliasSource, OffTheKeysAreThemselvesAndOnStartsFromWhatIsHeld) {
    Arrows keys;
    keys.on = false;
    keys.script.pressKey(ql::key::UP);
    EXPECT_EQ(events(keys.source), "+Up ");
    EXPECT_TRUE(keys.source.isKeyPressed(ql::key::UP));
    EXPECT_FALSE(keys.source.isKeyPressed(ql::key::SPACE));
    // Switched on while Up is down: Space is down, and Space's own press
    // and release change nothing until Up goes up too.
    keys.on = true;
    EXPECT_TRUE(keys.source.isKeyPressed(ql::key::SPACE));
    keys.script.pressKey(ql::key::SPACE);
    keys.script.releaseKey(ql::key::SPACE);
    keys.script.pressKey(ql::key::D);
    EXPECT_EQ(events(keys.source), "+3 ");
    keys.script.releaseKey(ql::key::UP);
    EXPECT_EQ(events(keys.source), "-Space ");
}

} // namespace
