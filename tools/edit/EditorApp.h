#ifndef EDITOR_APP_H
#define EDITOR_APP_H

#include "Editor.h"
#include "EditorScript.h"
#include "FileStamp.h"
#include "LevelDocument.h"
#include "LevelView.h"
#include "ProofPath.h"
#include "Session.h"
#include "StopKeeper.h"
#include "TestPlay.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The quillon-edit program: opens a level, edits it in the window (or
/// runs a script headless), saves it, test-plays it and offers the proof,
/// which it plays again after each save that changes the level.
/// Every question (unsaved changes, lint problems, overwriting a replay) is
/// asked in the window, or answered by the script's next step.
class EditorApp {
public:
    struct Options {
        std::string level;   ///< the level file (a missing one starts a new level)
        std::string script;  ///< when set: run these steps headless instead of the window
        std::string picture; ///< when set: every screen drawn is also written here as text
        /// When set: called with a script step's line before the step runs
        /// (a test stands in for another program touching the files there).
        std::function<void(int line)> beforeStep;
        /// When set: called each time a screen has been drawn (a benchmark
        /// times the editor's answers by it).
        std::function<void()> drawn;
        /// When set: the folder of the proofs (else ProofPath's places).
        std::string proofs;
    };

    /// Wall time the proof is played after a save, at most (a long proof is
    /// left unjudged rather than holding the editor).
    static constexpr double PROOF_SECONDS = 2.0;

    /// Exit statuses besides 0.
    static constexpr int STEP_FAILED = 1; ///< a script step or a save did not succeed
    static constexpr int BAD_INPUT = 2;   ///< the level or the script cannot be read
    static constexpr int NO_WINDOW = 4;   ///< no window could be opened

    explicit EditorApp(const Options& options);
    ~EditorApp();

    /// Runs the program; the exit status.
    int run();

private:
    enum Answer { YES, NO, CANCEL };

    int runScript(const EditorScript& script);
    int runWindow();
    void handle(const sf::Event& event);
    /// The window's next event; false when a stop signal came first. idle:
    /// the lint may run while no event comes.
    bool nextEvent(sf::Event& event, bool idle = false);
    /// Ends the editor after a stop signal, keeping unsaved work aside.
    void stopped();
    bool quit();
    bool save();
    /// Before writing over the level: false when the file changed on disk
    /// since it was read and the author cancels; target is where to write
    /// (the level, or a new file beside it).
    bool checkDisk(std::string& target);
    /// Reads a level to edit; fresh: the file is missing or empty, and the
    /// document is the template. False, with why, when it cannot be read.
    static bool readLevel(const std::string& path, LevelDocument& document, bool& fresh, std::string& error);
    /// Edits that document as the level at path from now on (a new view,
    /// undo history and saved state) and says what was opened.
    void startEditing(const std::string& path, LevelDocument document, bool fresh);
    /// Asks for a file name in the window (initial: the text to start from);
    /// empty when the author cancels.
    std::string askName(const std::string& question, const std::string& initial);
    /// Saves the level under another name, asking before replacing a file.
    bool saveAs(const std::string& target);
    /// Edits another level, asking first about unsaved changes.
    bool open(const std::string& path);
    /// Takes back the unsaved copy an earlier session kept (one undo step).
    bool takeBack();
    /// A free name beside the level for the author's version.
    std::string besideName() const;
    /// The lint of the document as it stands, if the screen does not show it yet.
    void lintIfDue();
    /// keys: the author's keys (headless), as a replay's runs; null: the keyboard.
    void testPlay(bool fromCursor, const ReplayFile* keys = nullptr);
    void offerProof(TestPlay::Result& result);

    /// Asks a question: in the window, or from the script's next step.
    /// deliberate: a question that follows a test-play, where keys were
    /// still flying when it appeared: the first moments' presses are ignored.
    Answer ask(std::vector<std::string> lines, bool cancellable, bool deliberate = false);
    /// How long after a deliberate question appears its keys start to count.
    static constexpr int REACTION_MS = 400;
    void changed();
    /// The world shows the document as it stands (and the keeper keeps it);
    /// a lint that takes long waits until the author pauses.
    void reload();
    /// Before a falling thing is placed: the cursor goes up to where it can
    /// start without being stuck; says so when it moved.
    void placeWhereItRests(const EditAction& action);
    /// Tells the stop keeper what a signal would keep now.
    void publish();
    /// Applies an action (a falling thing placed where it rests), as the stop
    /// keeper allows (a script's failed step is counted).
    void apply(const EditAction& action);
    void draw(const std::vector<std::string>& box = {});
    /// The screen's cells as they stand to the --picture file, if there is one.
    void writePicture();
    void say(const std::string& text);

    // The proof loop (EditorAppProof.cpp).
    enum DeclarationEdit { ADD, CHANGE, REMOVE };
    ProofPath::Where proofPath() const;
    /// Plays the proof headless on the level as saved and says the verdict.
    void judgeProof();
    /// Makes the proof's folder when it is missing (one level); false if it cannot be.
    static bool makeProofFolder(const std::string& replayPath);
    /// Plays the proof in the window (headless: at once) until its end or Escape.
    void watchProof();
    /// Edits the proof's declarations and writes it whole; false with why said.
    bool declare(DeclarationEdit how, size_t index, const std::string& text);
    /// The declarations as the view lists them (a title line first).
    std::vector<std::string> declarationLines(size_t chosen, bool marked);
    void listDeclarations();
    /// The window's view of the declarations (F7).
    void proofView();
    /// What R starts the typing with: a selected button's requirement.
    std::string requirementToType() const;
    bool typeLine(const std::vector<std::string>& question, std::string& text);
    bool dragRectangle(int& x0, int& y0, int& x1, int& y1);
    /// Drawn over the level while a trap-ok rectangle is dragged.
    std::function<void()> proofMarks;

    Options options;
    std::unique_ptr<Session> session;
    std::unique_ptr<LevelView> view;
    std::unique_ptr<Editor> editor;
    std::unique_ptr<StopKeeper> keeper;
    /// The level file as last read or written; a save over anything else asks first.
    FileStamp onDisk;
    /// The newest copy of unsaved work kept beside the level when it was opened.
    std::string keptCopy;
    bool help = false;
    bool running = true;
    bool swallowText = false;
    bool mouseDown = false;
    std::string message;
    /// The editor's revision the world shows.
    long long shownRevision = -1;

    const EditorScript* script = nullptr;
    size_t nextStep = 0;
    int failures = 0;
    bool pictureFailed = false; ///< a --picture write failed (said once)
};

#endif
