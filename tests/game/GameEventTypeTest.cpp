#include "GameEvents.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The game's type strings, written out once more on purpose: receivers
// elsewhere compare against the constants, so a typo in one would go unseen.
struct TypeCase {
    const char* name;
    const char* constant;
    std::string made; // the type a freshly built event carries
    const char* text;
};

TEST(GameEventType, EachGameEventCarriesItsExactTypeString) {
    const ql::Vector here;
    const TypeCase cases[] = {
        {"EventButton", EventButton::TYPE, EventButton(here).getType(), "button"},
        {"EventCubeMove", EventCubeMove::TYPE, EventCubeMove(1.0f).getType(), "cubeMove"},
        {"EventGameOver", EventGameOver::TYPE, EventGameOver().getType(), "first"},
        {"EventNextLevel", EventNextLevel::TYPE, EventNextLevel().getType(), "next"},
        {"EventPlayer", EventPlayer::TYPE, EventPlayer(here).getType(), "eventPlayer"},
        {"EventReload", EventReload::TYPE, EventReload().getType(), "reload"},
        {"EventSpike", EventSpike::TYPE, EventSpike().getType(), "spike"},
    };
    for (const TypeCase& c : cases) {
        EXPECT_STREQ(c.constant, c.text) << c.name;
        EXPECT_EQ(c.made, c.text) << c.name;
    }
}

} // namespace
