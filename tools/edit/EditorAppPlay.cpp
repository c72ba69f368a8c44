#include "EditorApp.h"

#include "DisplayManager.h"
#include "ProofFile.h"

#include <algorithm>
#include <climits>
#include <iostream>

// The test-play half: the document as it stands is played from memory, and
// a clean run is offered as the level's proof.
void EditorApp::testPlay(bool fromCursor, const ReplayFile* keys) {
    TestPlay::Options play;
    play.levelPath = options.level;
    play.levelText = editor->document().text();
    play.startAtCell = fromCursor;
    play.start = ql::Vector(static_cast<float>(editor->cursorX()), static_cast<float>(editor->cursorY()));
    // The proof names the level so that quillon-replay finds it (ProofPath):
    // the hash is of the body, the same in memory as in the saved file.
    play.proofLevel = proofPath().level;
    play.replayPath = proofPath().replay;
    // The editor's own handling of signals stays: the keeper's.
    play.catchSignals = false;

    sf::RenderWindow* window = ql::DisplayManager::getInstance().getWindow();
    // During the play the game has the keyboard, as it has it in the game.
    if (window) {
        window->setMouseCursorVisible(false);
        window->setKeyRepeatEnabled(false);
    }
    TestPlay test(*session, play);
    // The play's still screens (waiting for the first key, paused) are
    // pictures too; its moving frames are not written, one file a frame.
    std::string still;
    if (!options.picture.empty())
        test.setAfterStill([this, &still] {
            const std::string now = session->picture().toString();
            if (now == still) return;
            still = now;
            writePicture();
        });
    if (keys) {
        // Headless: the keys pressed and released as the runs change.
        ql::ScriptedInputSource& input = session->input();
        test.setBeforeTick([keys, &input](int tick) {
            const std::vector<int> before = tick > 1 ? keys->keysAt(tick - 1) : std::vector<int>();
            const std::vector<int> now = keys->keysAt(tick);
            for (int key : before)
                if (std::find(now.begin(), now.end(), key) == now.end()) input.releaseKey(key);
            for (int key : now)
                if (std::find(before.begin(), before.end(), key) == before.end()) input.pressKey(key);
        });
        // The longest replay (totalFrames holds at INT_MAX) still gets a limit in range.
        test.setTickLimit(static_cast<int>(
            std::min<long long>(INT_MAX, static_cast<long long>(keys->totalFrames()) + TestPlay::LINGER_FRAMES + 1)));
    }
    TestPlay::Result result = test.run();
    if (keys) session->input().reset();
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
        // A closed window or a stop signal ends the editor as well.
        say("test-play ended: " + result.message);
        std::cerr << "quillon-edit: test-play ended: " << result.message << "\n";
        quit();
        return;
    }
    if (!running) return;
    if (!result.message.empty()) {
        say(result.message);
        return;
    }
    if (!result.clean()) {
        if (result.exitReached && !result.fromSpawn)
            say("exit reached from the cursor: a proof starts at the spawn (F5)");
        else if (result.exitReached)
            say("exit reached after a death: no proof (L restarts a clean attempt)");
        else
            say("test-play over: the exit was not reached");
        return;
    }
    offerProof(result);
}

void EditorApp::offerProof(TestPlay::Result& result) {
    const std::string path = proofPath().replay;
    std::vector<std::string> lines = {"Clean run: the exit reached with no death.",
                                      "Save the proof as " + path + "?"};
    if (editor->modified()) lines.push_back("(the level has unsaved changes: it is saved first)");
    if (ask(lines, false, true) != YES) {
        say("proof not saved");
        return;
    }
    if (editor->modified() && !save()) {
        say("the level was not saved, so neither is the proof");
        return;
    }
    std::string error;
    if (!makeProofFolder(path)) {
        say("PROOF NOT SAVED: its folder cannot be made for " + path);
        draw();
        return;
    }
    ProofFile::Saved saved = ProofFile::save(path, result.proof, false, error);
    if (saved == ProofFile::EXISTS) {
        if (ask({path + " exists already.", "Overwrite it with this run?"}, false, true) != YES) {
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
