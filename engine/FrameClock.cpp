/*
 * Backs the system frame clock with std::chrono's steady clock, read in whole milliseconds, and a
 * thread sleep.
 */
#include "FrameClock.h"

#include <chrono>
#include <thread>

namespace ql {

long long SystemFrameClock::nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemFrameClock::sleepMs(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace ql
