#include "EditorApp.h"

#include "DisplayManager.h"
#include "ProofFile.h"

// The test-play half: the document as it stands is played from its
// temporary file, and a clean run is offered as the level's proof.
void EditorApp::testPlay(bool fromCursor) {
    if (!view->show(editor->document(), false)) {
        say("cannot test-play: " + view->error());
        return;
    }
    TestPlay::Options play;
    play.levelPath = view->levelPath();
    play.startAtCell = fromCursor;
    play.start = ql::Vector(static_cast<float>(editor->cursorX()), static_cast<float>(editor->cursorY()));

    sf::RenderWindow* window = ql::DisplayManager::getInstance().getWindow();
    // During the play the game has the keyboard, as it has it in the game.
    if (window) {
        window->setMouseCursorVisible(false);
        window->setKeyRepeatEnabled(false);
    }
    TestPlay::Result result = TestPlay(*session, play).run();
    if (window) {
        // What the play left unread (the Escape that ended it) is not the editor's.
        sf::Event event;
        while (window->pollEvent(event)) {
            if (event.type == sf::Event::Closed) running = false;
        }
        window->setMouseCursorVisible(true);
        window->setKeyRepeatEnabled(true);
    }
    view->reshow();
    if (result.abnormalEnd) {
        say("the test-play ended abnormally: no proof");
        running = false;
        return;
    }
    if (!running) return;
    if (!result.clean()) {
        say(result.exitReached ? "exit reached after a death: no proof (L restarts a clean attempt)"
                               : "test-play over: the exit was not reached");
        return;
    }
    offerProof(result);
}

void EditorApp::offerProof(TestPlay::Result& result) {
    const std::string path = proofPath(options.level);
    std::vector<std::string> lines = {"Clean run: the exit reached with no death.",
                                      "Save the proof as " + path + "?"};
    if (editor->modified()) lines.push_back("(the level has unsaved changes: it is saved first)");
    if (ask(lines, false) != YES) {
        say("proof not saved");
        return;
    }
    if (editor->modified() && !save()) {
        say("the level was not saved, so neither is the proof");
        return;
    }
    // The replay names the level as the author opened it; the hash (of
    // the body the play read) is the saved file's, as the header is not hashed.
    result.proof.level = options.level;
    std::string error;
    ProofFile::Saved saved = ProofFile::save(path, result.proof, false, error);
    if (saved == ProofFile::EXISTS) {
        if (ask({path + " exists already.", "Overwrite it with this run?"}, false) != YES) {
            say("proof not saved: " + path + " kept");
            return;
        }
        saved = ProofFile::save(path, result.proof, true, error);
    }
    if (saved == ProofFile::SAVED)
        say("proof saved: " + path);
    else
        say("PROOF NOT SAVED: " + error);
    draw();
}
