#ifndef QUILLON_TEST_SUPPORT_H
#define QUILLON_TEST_SUPPORT_H

#include "Box.h"
#include "ScriptedInputSource.h"
#include "Vector.h"

#include <ostream>
#include <string>
#include <vector>

namespace ql {
inline void PrintTo(const Vector& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Box& b, std::ostream* os) {
    *os << "[corner (" << b.corner.x << ", " << b.corner.y << "), " << b.horizontal << " x " << b.vertical
        << "]";
}
} // namespace ql

namespace testsupport {

/// The engine's headless start (the log flushing every line, the world,
/// input from a script emptied here; no window, no recorder). Whatever the
/// world held before is deleted. Returns the script.
ql::ScriptedInputSource& startHeadless();

/// Puts the process back as a test found it at its start: every manager
/// stopped and emptied (the world's objects deleted, no sprites or sounds,
/// no window, input source or recorder, frame 0, no stop signal), in a fresh
/// working directory holding only links to the game's data. Every test case
/// starts so, so a binary passes run whole, in any order.
void resetProcess();

/// Adds a step that resetProcess runs first, while the last case's engine
/// still stands (the game's test binaries release their level there).
void addResetStep(void (*step)());

/// The directory under /tmp that holds every case's working directory.
std::string temporaryDirectory();

/// One event class's type string, written out once more on purpose:
/// receivers compare against the constants, so a typo in one would go unseen.
struct EventTypeCase {
    const char* name;
    const char* constant;
    std::string made; // the type a freshly built event carries
    const char* text;
};

/// Expects each case's constant and freshly built type to read its text.
void expectEventTypes(const std::vector<EventTypeCase>& cases);

/// The log's lines so far, without their time stamps.
std::vector<std::string> logMessages();

/// Writes text to a file in the test's working directory; returns its path.
std::string writeFile(const std::string& name, const std::string& text);

/// Absolute path of a file under the source tree's tests/data folder.
std::string testData(const std::string& relative);

/// Each of the game's own level record keywords with the type of the object
/// the loader makes of it, in the loader's keyword order. Written out here on
/// purpose, not read from the record kinds' descriptors: it is what tests
/// check the builders against. Tests of every registered kind (a new one
/// included) walk LevelGrammar::records() instead.
struct RecordObjectType {
    const char* keyword;
    const char* type;
};
const std::vector<RecordObjectType>& recordObjectTypes();
/// The type the loader gives the object of this keyword's record; "?" for none.
const char* recordObjectType(const std::string& keyword);

} // namespace testsupport

#endif
