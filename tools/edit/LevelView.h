#ifndef LEVEL_VIEW_H
#define LEVEL_VIEW_H

#include "LevelDocument.h"
#include "LintMarks.h"
#include "LintProblem.h"
#include "Session.h"

#include <string>
#include <vector>

/// Keeps the world showing the document being edited: its text is loaded
/// from memory as the game loads a level (its first picture), and linted.
/// The world holds MAX_OBJECTS objects: of a
/// big level, only the records up to the one that fills it are loaded to
/// show it (the loader would build the rest only to drop them). The lint may come after the text is shown
/// (a big level's lint takes seconds): until it has run, linted() is false
/// and its problems are those of an earlier document, not to be shown.
class LevelView {
public:
    /// levelName names the level in the lint's problems.
    LevelView(Session& session, const std::string& levelName) : session(session), name(levelName) {}

    /// Loads the document at this revision (the editor's: the same revision
    /// is the same document, and keeps its lint).
    void show(const LevelDocument& document, long long revision);
    /// Lints the document shown last, then loads it again.
    void lint(const LevelDocument& document);
    /// Loads the text last shown again (after a test-play, a save or a lint
    /// used the world).
    void reshow();
    /// Whether problems() are those of the document shown.
    bool linted() const { return lintedRevision == shownRevision; }
    /// How long the last lint took (whether the next one can keep the
    /// author waiting); negative before the first.
    double lastLintSeconds() const { return lintSeconds; }
    /// The lint's problems of the document last linted.
    const std::vector<LintProblem>& problems() const { return found; }
    /// Those problems found on the map (worked out once per lint, not per frame).
    const std::vector<LintMarks::Mark>& marks() const { return marked; }

private:
    Session& session;
    std::string name;
    /// The beginning of the level's text that fills the world.
    std::string shown;
    long long shownRevision = -1;
    long long lintedRevision = -2;
    std::vector<LintProblem> found;
    double lintSeconds = -1;
    std::vector<LintMarks::Mark> marked;
};

#endif
