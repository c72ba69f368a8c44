#ifndef QL_START_RESULT_H
#define QL_START_RESULT_H

#include <string>

namespace ql {

/// What a checked start-up (or a settings check) came to: ok, or failed with
/// one line that says why, naming the file or setting at fault.
struct StartResult {
    bool ok = true;
    std::string reason; // empty when ok

    static StartResult success() { return StartResult(); }
    static StartResult failure(std::string why) {
        StartResult result;
        result.ok = false;
        result.reason = std::move(why);
        return result;
    }
    explicit operator bool() const { return ok; }
};

} // namespace ql

#endif
