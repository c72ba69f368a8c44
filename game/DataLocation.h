#ifndef DATA_LOCATION_H
#define DATA_LOCATION_H

#include <string>

/// Where the game reads its data and writes its log.
///
/// QUILLON_DATA_DIR, when set, names the data and nothing else is tried.
/// Otherwise a working directory that holds the data (the font and the
/// start-up sprites, as the repository root does) is used, and the game
/// writes "quillon.log" there, as it always has. Otherwise it reads the data
/// directory fixed at build time. Whenever the data lies elsewhere, the log
/// goes to the user's state directory, never to the working directory or the
/// read-only data directory.
class DataLocation {
public:
    /// Environment variable that overrides the installed data directory.
    static constexpr const char* DATA_DIR_VARIABLE = "QUILLON_DATA_DIR";
    /// The font, which the data must hold besides its sprites.
    static constexpr const char* FONT_FILE = "ql-font.ttf";

    struct Choice {
        /// Directory to change into before start-up; empty: stay where we are.
        std::string dataDirectory;
        /// The log's path; empty when there is nowhere to put it (no log).
        std::string logPath;
        /// Set by apply: why no data was found, as one line naming where it
        /// looked and how to point the game at it; empty when it was found.
        std::string noData;
    };

    /// The decision alone, from the facts: whether the working directory
    /// holds the data, the override (null or empty: none), XDG_STATE_HOME and
    /// HOME (null when unset) and the data directory fixed at build time.
    static Choice choose(bool workingHoldsData, const char* dataOverride, const char* stateHome,
                         const char* home, const std::string& installedData);

    /// "$XDG_STATE_HOME/quillon" when that variable is an absolute path, else
    /// "$HOME/.local/state/quillon"; empty when neither is usable.
    static std::string stateDirectory(const char* stateHome, const char* home);

    /// Whether directory holds the game's data: the font and at least one of
    /// the start-up sprites as a readable regular file. A bare or empty
    /// "Resources" folder does not count.
    static bool holdsData(const std::string& directory);

    /// Creates path and its missing parents (mode 0700 for the new ones).
    /// 0 when path is a directory afterwards, -1 otherwise.
    static int makeDirectories(const std::string& path);

    /// Chooses from this process's working directory and environment, then
    /// acts on it: creates the state directory, points the log manager at the
    /// log path and changes into the data directory. Call before start-up.
    /// No place for the log is said on stderr at once; missing data only in
    /// the result's noData, for the caller to report once the log is open.
    static Choice apply();

    /// The data directory fixed at build time.
    static std::string installedDataDirectory();
};

#endif
