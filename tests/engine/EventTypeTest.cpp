/*
 * Checks that each engine event reports its exact type string, both through an instance's getType
 * and the class's static constant, and that hasType gives the same answer as comparing strings.
 * The first test passes testsupport::expectEventTypes one row per event class. The second sets
 * types by hand on a plain ql::Event.
 */
#include "EngineEvents.h"
#include "Event.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each row gives the class name for messages, the declared constant, the type a freshly built
// instance reports, and the literal expected.
TEST(EventType, EachEngineEventCarriesItsExactTypeString) {
    // EventCollision needs a position; a default Vector is enough, since only the type is read.
    const ql::Vector here;
    testsupport::expectEventTypes({
        {"Event", ql::Event::UNDEFINED_TYPE, ql::Event().getType(), "ql::undefined"},
        {"EventStep", ql::EventStep::TYPE, ql::EventStep(2).getType(), "ql::step"},
        {"EventCollision", ql::EventCollision::TYPE, ql::EventCollision(here, nullptr, nullptr).getType(),
         "ql::collision"},
        {"EventOut", ql::EventOut::TYPE, ql::EventOut().getType(), "ql::out"},
        {"EventKeyboard", ql::EventKeyboard::TYPE, ql::EventKeyboard().getType(), "ql::keyboard"},
        {"EventMouse", ql::EventMouse::TYPE, ql::EventMouse().getType(), "ql::mouse"},
    });
}

// Handlers ask hasType instead of comparing strings: it must answer exactly
// what getType() == name would, prefixes and longer names included.
TEST(EventType, HasTypeIsExactlyEqualityOfTheTypeString) {
    struct Case {
        const char* set;
        const char* asked;
        bool expected;
    };
    // The empty type matches the empty question, and case counts: "Spike" is not "spike".
    const Case cases[] = {
        {"ql::step", "ql::step", true},
        {"ql::step", "ql::ste", false},
        {"ql::step", "ql::stepx", false},
        {"ql::step", "ql::stop", false},
        {"ql::step", "", false},
        {"", "", true},
        {"ql::collision", "ql::step", false},
        {"Spike", "spike", false},
    };
    for (const Case& c : cases) {
        ql::Event event;
        event.setType(c.set);
        EXPECT_EQ(event.hasType(c.asked), c.expected)
            << "type \"" << c.set << "\" asked \"" << c.asked << "\"";
        // Ties hasType directly to getType() == asked, so the expected column cannot drift from
        // the equality rule.
        EXPECT_EQ(event.hasType(c.asked), event.getType() == c.asked);
    }
    // The static constants work as arguments too: a collision has its own type, and a step does
    // not have the collision type.
    EXPECT_TRUE(ql::EventCollision(ql::Vector(), nullptr, nullptr).hasType(ql::EventCollision::TYPE));
    EXPECT_FALSE(ql::EventStep(1).hasType(ql::EventCollision::TYPE));
}

} // namespace
