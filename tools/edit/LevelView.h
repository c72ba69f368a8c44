#ifndef LEVEL_VIEW_H
#define LEVEL_VIEW_H

#include "LevelDocument.h"
#include "LintProblem.h"
#include "Session.h"

#include <string>
#include <vector>

/// Keeps the world showing the document being edited: the document is
/// written to a level file in a private temporary folder and loaded as the
/// game loads a level (its first picture), and linted. Test-play plays the
/// same file. The folder goes with the view.
class LevelView {
public:
    /// levelName names the temporary file ("<levelName>.txt").
    LevelView(Session& session, const std::string& levelName);
    ~LevelView();
    LevelView(const LevelView&) = delete;
    LevelView& operator=(const LevelView&) = delete;

    /// False when no temporary folder could be made (why in error()).
    bool ready() const { return !folder.empty(); }
    const std::string& error() const { return problem; }

    /// Writes and loads the document; lints it when lint is true (the
    /// problems then stand until the next call with lint). False when the
    /// file cannot be written.
    bool show(const LevelDocument& document, bool lint = true);
    /// Loads the last file shown again (after a test-play, a save or a lint
    /// used the world).
    void reshow();
    /// The private temporary folder (empty when none could be made).
    const std::string& folderPath() const { return folder; }
    /// The temporary level file last written.
    const std::string& levelPath() const { return path; }
    /// The lint's problems of the document last linted.
    const std::vector<LintProblem>& problems() const { return found; }

private:
    Session& session;
    std::string folder;
    std::string path;
    std::string problem;
    std::vector<LintProblem> found;
};

#endif
