#ifndef LEVEL_EXPLORER_H
#define LEVEL_EXPLORER_H

#include "ExploreOptions.h"

#include <ostream>
#include <string>

/// Explores one replay's level as the options ask and writes "file: message"
/// lines. Runs in the calling process (one level per process).
class LevelExplorer {
public:
    /// 0 nothing found, ExploreOptions::FOUND, or ExploreOptions::BAD_INPUT.
    static int exploreFile(const std::string& path, const ExploreOptions& options, std::ostream& out);
};

#endif
