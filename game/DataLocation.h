#ifndef DATA_LOCATION_H
#define DATA_LOCATION_H

#include <string>

/// Where the game reads its data and writes its log.
///
/// Run from a folder that holds the data (a "Resources" directory, as the
/// repository root does), the game reads it there and writes "quillon.log"
/// there, as it always has. Run from anywhere else, it reads the installed
/// data directory (QUILLON_DATA_DIR from the environment, else the one fixed
/// at build time) and writes its log in the user's state directory, never in
/// the working directory or the read-only data directory.
class DataLocation {
public:
    /// Environment variable that overrides the installed data directory.
    static constexpr const char* DATA_DIR_VARIABLE = "QUILLON_DATA_DIR";

    struct Choice {
        /// Directory to change into before start-up; empty: stay where we are.
        std::string dataDirectory;
        /// The log's path; empty when there is nowhere to put it (no log).
        std::string logPath;
    };

    /// The decision alone, from the facts: whether the working directory
    /// holds the data, the override (null or empty: none), XDG_STATE_HOME and
    /// HOME (null when unset) and the data directory fixed at build time.
    static Choice choose(bool workingHoldsData, const char* dataOverride, const char* stateHome,
                         const char* home, const std::string& installedData);

    /// "$XDG_STATE_HOME/quillon" when that variable is an absolute path, else
    /// "$HOME/.local/state/quillon"; empty when neither is usable.
    static std::string stateDirectory(const char* stateHome, const char* home);

    /// Whether directory holds the game's data (its "Resources" directory).
    static bool holdsData(const std::string& directory);

    /// Creates path and its missing parents (mode 0700 for the new ones).
    /// 0 when path is a directory afterwards, -1 otherwise.
    static int makeDirectories(const std::string& path);

    /// Chooses from this process's working directory and environment, then
    /// acts on it: creates the state directory, points the log manager at the
    /// log path and changes into the data directory. Call before start-up.
    /// The choice made (a data directory that cannot be entered is left empty).
    static Choice apply();

    /// The data directory fixed at build time.
    static std::string installedDataDirectory();
};

#endif
