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

/// Starts the log (flushing every line), the world (80 × 24) and points the
/// input manager at a script; no window. Returns the script.
ql::ScriptedInputSource& startHeadless();

/// The log's lines so far, without their time stamps.
std::vector<std::string> logMessages();

/// Writes text to a file in the test's working directory; returns its path.
std::string writeFile(const std::string& name, const std::string& text);

/// Absolute path of a file under the source tree's tests/data folder.
std::string testData(const std::string& relative);

} // namespace testsupport

#endif
