/*
 * Records, for tests, what a plain engine object receives and when it is drawn. Each event becomes
 * one SeenEvent in a journal the caller owns, and each draw is counted and optionally appended to
 * a shared draw order, so one journal can interleave several receivers.
 */
#include "RecordingObject.h"

#include "EngineEvents.h"

namespace testsupport {

// Only step, keyboard, mouse and collision events fill number, action or the object pointers; any
// other type keeps the -1 and null defaults. The entry is journalled before the reaction runs, and
// every event is reported handled with 1.
int RecordingObject::eventHandler(const ql::Event* event) {
    SeenEvent seen;
    seen.receiver = name;
    seen.type = event->getType();
    if (seen.type == ql::EventStep::TYPE) {
        seen.number = static_cast<const ql::EventStep*>(event)->stepCount;
    } else if (seen.type == ql::EventKeyboard::TYPE) {
        const auto* keyboard = static_cast<const ql::EventKeyboard*>(event);
        seen.number = keyboard->key;
        seen.action = keyboard->action;
    } else if (seen.type == ql::EventMouse::TYPE) {
        const auto* mouse = static_cast<const ql::EventMouse*>(event);
        seen.number = mouse->button;
        seen.action = mouse->action;
    } else if (seen.type == ql::EventCollision::TYPE) {
        const auto* collision = static_cast<const ql::EventCollision*>(event);
        seen.mover = collision->mover;
        seen.other = collision->other;
    }
    if (journal) journal->push_back(seen);
    if (reaction) reaction(*this, *event);
    return 1;
}

// The count and the draw order are updated before the base draw.
void RecordingObject::draw() {
    ++draws;
    if (drawOrder) drawOrder->push_back(name);
    ql::Object::draw();
}

} // namespace testsupport
