/*
 * Lists each game event with its static TYPE, the type a new instance reports and the one string
 * both must equal, and hands them to the shared checker, so a listener matching on either value
 * sees the same name.
 */
#include "GameEvents.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(GameEventType, EachGameEventCarriesItsExactTypeString) {
    // A default position is enough here, since only the events' types are compared.
    const ql::Vector here;
    testsupport::expectEventTypes({
        {"EventButton", EventButton::TYPE, EventButton(here).getType(), "button"},
        {"EventCubeMove", EventCubeMove::TYPE, EventCubeMove(1.0f).getType(), "cubeMove"},
        {"EventGameOver", EventGameOver::TYPE, EventGameOver().getType(), "first"},
        {"EventNextLevel", EventNextLevel::TYPE, EventNextLevel().getType(), "next"},
        {"EventPlayer", EventPlayer::TYPE, EventPlayer(here).getType(), "eventPlayer"},
        {"EventReload", EventReload::TYPE, EventReload().getType(), "reload"},
        {"EventSpike", EventSpike::TYPE, EventSpike().getType(), "spike"},
    });
}

} // namespace
