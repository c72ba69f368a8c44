#ifndef PROOF_PATH_H
#define PROOF_PATH_H

#include <string>

/// Where the editor keeps a level's proof and how the proof names its level,
/// so that quillon-replay finds the level from wherever the game's data is:
///
///   level under <working folder>/Resources/   proof in Resources/levels/replays/,
///                                              level named relative to the working
///                                              folder ("Resources/levels/X.txt")
///   any other level <dir>/X.txt               proof in <dir>/replays/X.replay,
///                                              level named by its absolute path
///   with a proofs folder DIR                  proof in DIR/X.replay, the level
///                                              named as above
///
/// quillon-replay opens a replay's level from its own working folder (the
/// folder that holds the game's data), so only a path under Resources/ may
/// stay relative; any other is absolute, and works from every data folder.
class ProofPath {
public:
    struct Where {
        std::string replay; ///< the proof file (relative when the level's path is)
        std::string level;  ///< what its "level" line says
    };

    /// The proof of levelPath (as the author gave it, relative to
    /// workingFolder or absolute); proofsFolder empty: the places above.
    static Where of(const std::string& levelPath, const std::string& proofsFolder,
                    const std::string& workingFolder);
    /// The same from the process's working folder.
    static Where of(const std::string& levelPath, const std::string& proofsFolder = "");
};

#endif
