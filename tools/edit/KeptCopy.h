#ifndef KEPT_COPY_H
#define KEPT_COPY_H

#include <string>

/// The unsaved work an earlier session kept beside a level when it was
/// stopped ("<level>.unsaved-XXXXXX", written by the stop keeper).
class KeptCopy {
public:
    /// The newest such copy beside the level; empty when there is none.
    static std::string newestOf(const std::string& levelPath);
};

#endif
