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
/// Test-play plays the same text.
class LevelView {
public:
    /// levelName names the level in the lint's problems.
    LevelView(Session& session, const std::string& levelName) : session(session), name(levelName) {}

    /// Loads the document; lints it when lint is true (the problems then
    /// stand until the next call with lint).
    void show(const LevelDocument& document, bool lint = true);
    /// Loads the text last shown again (after a test-play, a save or a lint
    /// used the world).
    void reshow();
    /// The level's text last shown.
    const std::string& levelText() const { return text; }
    /// The lint's problems of the document last linted.
    const std::vector<LintProblem>& problems() const { return found; }
    /// Those problems found on the map (worked out once per lint, not per frame).
    const std::vector<LintMarks::Mark>& marks() const { return marked; }

private:
    Session& session;
    std::string name;
    std::string text;
    std::vector<LintProblem> found;
    std::vector<LintMarks::Mark> marked;
};

#endif
