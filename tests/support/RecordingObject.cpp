#include "RecordingObject.h"

namespace testsupport {

int RecordingObject::eventHandler(const ql::Event* event) {
    SeenEvent seen;
    seen.receiver = name;
    seen.type = event->getType();
    if (seen.type == "ql::step") {
        seen.number = static_cast<const ql::EventStep*>(event)->stepCount;
    } else if (seen.type == "ql::keyboard") {
        const auto* keyboard = static_cast<const ql::EventKeyboard*>(event);
        seen.number = keyboard->key;
        seen.action = keyboard->action;
    } else if (seen.type == "ql::mouse") {
        const auto* mouse = static_cast<const ql::EventMouse*>(event);
        seen.number = mouse->button;
        seen.action = mouse->action;
    } else if (seen.type == "ql::collision") {
        const auto* collision = static_cast<const ql::EventCollision*>(event);
        seen.mover = collision->mover;
        seen.other = collision->other;
    }
    if (journal) journal->push_back(seen);
    if (reaction) reaction(*this, *event);
    return 1;
}

void RecordingObject::draw() {
    ++draws;
    if (drawOrder) drawOrder->push_back(name);
    ql::Object::draw();
}

} // namespace testsupport
