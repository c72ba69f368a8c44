#include "EngineEvents.h"
#include "Event.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The engine's type strings, written out once more on purpose: receivers
// elsewhere compare against the constants, so a typo in one would go unseen.
struct TypeCase {
    const char* name;
    const char* constant;
    std::string made; // the type a freshly built event carries
    const char* text;
};

TEST(EventType, EachEngineEventCarriesItsExactTypeString) {
    const ql::Vector here;
    const TypeCase cases[] = {
        {"Event", ql::Event::UNDEFINED_TYPE, ql::Event().getType(), "ql::undefined"},
        {"EventStep", ql::EventStep::TYPE, ql::EventStep(2).getType(), "ql::step"},
        {"EventCollision", ql::EventCollision::TYPE, ql::EventCollision(here, nullptr, nullptr).getType(),
         "ql::collision"},
        {"EventOut", ql::EventOut::TYPE, ql::EventOut().getType(), "ql::out"},
        {"EventKeyboard", ql::EventKeyboard::TYPE, ql::EventKeyboard().getType(), "ql::keyboard"},
        {"EventMouse", ql::EventMouse::TYPE, ql::EventMouse().getType(), "ql::mouse"},
    };
    for (const TypeCase& c : cases) {
        EXPECT_STREQ(c.constant, c.text) << c.name;
        EXPECT_EQ(c.made, c.text) << c.name;
    }
}

} // namespace
