/*
 * Default start-up and shut-down that only set and clear the started flag.
 */
#include "Manager.h"

namespace ql {

Manager::~Manager() = default;

int Manager::startUp() {
    started = true;
    return 0;
}

void Manager::shutDown() {
    started = false;
}

} // namespace ql
