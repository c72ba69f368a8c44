#include "ContactProbe.h"

#include "EngineEvents.h"

ContactProbe::ContactProbe(const ql::Object& piece) {
    setType("ContactProbe");
    setSolidity(ql::SOFT);
    setAltitude(-1);
    setBox(piece.getBox());
    setPosition(piece.getPosition());
    // The LevelProbe that made it deletes it; fresh starts of the level leave it be.
    setOwnedByWorld(false);
}

int ContactProbe::eventHandler(const ql::Event* event) {
    if (event->getType() != ql::EventCollision::TYPE) return 0;
    const auto* collision = static_cast<const ql::EventCollision*>(event);
    if (collision->mover && collision->mover->getType() == "Player") touched = true;
    return 0;
}
