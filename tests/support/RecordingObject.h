#ifndef QUILLON_RECORDING_OBJECT_H
#define QUILLON_RECORDING_OBJECT_H

#include "EngineEvents.h"
#include "Object.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

/// One event as an object saw it.
struct SeenEvent {
    std::string receiver;
    std::string type;
    int number = -1;                   // step count, key or mouse button
    int action = -1;                   // key or mouse action
    const ql::Object* mover = nullptr; // collisions only
    const ql::Object* other = nullptr;
};

/// A plain object that writes every event it receives into a shared journal
/// and can run a test's reaction inside its handler.
class RecordingObject : public ql::Object {
public:
    RecordingObject(std::string name, std::vector<SeenEvent>* journal)
        : name(std::move(name)),
          journal(journal) {}

    int eventHandler(const ql::Event* event) override;
    void draw() override;

    std::string name;
    std::vector<SeenEvent>* journal;
    std::function<void(RecordingObject&, const ql::Event&)> reaction;
    int draws = 0;
    std::vector<std::string>* drawOrder = nullptr;
};

} // namespace testsupport

#endif
