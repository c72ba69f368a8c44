#include "EngineEvents.h"
#include "Event.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(EventType, EachEngineEventCarriesItsExactTypeString) {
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

} // namespace
