/*
 * Finds the level's proof replay, judges it headless after a save, plays it back in the window,
 * and edits its declarations. Each step asks proofPath for the replay's path again, so after Save
 * As or Open it follows the new level file. Judging and watching both play the level as saved on
 * disk, then clear the parser to its start and reshow the view so the editor's picture returns.
 * Each declaration edit loads the proof, changes one line and writes it whole. The window's own
 * loops (proofView, typeLine, dragRectangle) read events through nextEvent, and a closed window
 * clears running so each caller stops.
 */
#include "EditorApp.h"

#include "DisplayManager.h"
#include "Grid.h"
#include "LevelParser.h"
#include "ProofDeclarations.h"
#include "ProofVerdict.h"
#include "RealTimePacing.h"
#include "ReplayRunner.h"

#include <algorithm>
#include <iostream>
#include <sys/stat.h>

// The proof loop: where the proof lives, its verdict after each save that
// changes the level, watching it, and its declarations edited.

ProofPath::Where EditorApp::proofPath() const {
    // An empty options.proofs leaves the folder to ProofPath's own places; the level is
    // options.level, so a Save As moves the proof's name with it.
    return ProofPath::of(options.level, options.proofs);
}

void EditorApp::judgeProof() {
    const ProofVerdict::Result verdict =
        ProofVerdict::check(*session, proofPath().replay, options.level, PROOF_SECONDS);
    // The verdict's play ran on the shared session, so the parser goes back to its start and the
    // view is reshown before the editor draws again.
    LevelParser::getInstance().clearToStart();
    view->reshow();
    // The save's own news first: the verdict follows it on the status line.
    message = (message.empty() ? "" : message + "; ") + verdict.text;
    // A level without a proof says so on its status line only: a script's output stays the save's.
    if (script && verdict.kind != ProofVerdict::NO_PROOF) std::cout << verdict.text << "\n";
    // Drawn at once, so the verdict is on screen without waiting for the next event.
    draw();
}

bool EditorApp::makeProofFolder(const std::string& replayPath) {
    // For "levels/replays/a.rep" the folder is "levels/replays"; with no slash, or only a leading
    // one as in "/a.rep", there is nothing to make and the answer is true.
    const size_t slash = replayPath.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return true;
    const std::string folder = replayPath.substr(0, slash);
    struct stat info;
    // stat follows links, so a link to an existing folder counts as present; when the parent
    // ("levels") is missing too, mkdir fails and the answer is false.
    if (stat(folder.c_str(), &info) == 0) return true;
    // One level only: a level's folder gets its replays/ beside it.
    return mkdir(folder.c_str(), 0777) == 0;
}

void EditorApp::watchProof() {
    const std::string path = proofPath().replay;
    ReplayFile replay;
    struct stat info;
    // A missing file is "no proof yet", told apart from one that exists but cannot be read below.
    if (lstat(path.c_str(), &info) != 0) {
        say("no proof yet: a clean test-play (F5) makes one");
        draw();
        return;
    }
    if (!replay.read(path)) {
        say("the proof cannot be read: " + (replay.errors.empty() ? path : replay.errors.front()));
        draw();
        return;
    }
    // What is watched is the level as saved, as quillon-replay would play it.
    if (editor->modified()) {
        say("the level has unsaved changes: the proof is watched on the saved file");
        // say has just set message, so the same warning also reaches stderr.
        std::cerr << "quillon-edit: " << message << "\n";
    }
    // Whatever level the file names, this level's path is the one played.
    replay.level = options.level;
    sf::RenderWindow* window = ql::DisplayManager::getInstance().getWindow();
    // Paced to real time only with a window; headless, the frames run as fast as they can.
    std::unique_ptr<RealTimePacing> pacing(window ? new RealTimePacing : nullptr);
    // The input source is switched to the script for the replay's keys and back to the keyboard
    // afterwards only if the keyboard was in use before.
    const bool keyboard = session->keyboardInUse();
    session->useScript();
    ReplayRunner runner(*session, replay);
    bool escaped = false;
    runner.setAfterFrame([&pacing] {
        if (pacing) pacing->endFrame();
    });
    // Called between frames: it drains the window's events; Closed or Escape stops the run, and
    // Closed also clears running so the editor quits below.
    runner.setKeepGoing([&](int) {
        sf::Event event;
        while (window && window->pollEvent(event)) {
            if (event.type == sf::Event::Closed) running = false;
            if (event.type == sf::Event::Closed ||
                (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape))
                escaped = true;
        }
        return !escaped;
    });
    const ReplayRunner::Outcome outcome = runner.run();
    // Reset so that no key the replay was holding stays down for the editor.
    session->input().reset();
    if (keyboard) session->useKeyboard();
    LevelParser::getInstance().clearToStart();
    view->reshow();
    if (!running) {
        quit();
        return;
    }
    // Escape is tested first: a run cut short has no verdict, only the frame it reached.
    if (escaped)
        say("proof watched to frame " + std::to_string(outcome.framesRun) + " (Escape)");
    else if (outcome.passed())
        say("watched: the proof reaches the exit at frame " + std::to_string(outcome.goalFrame));
    else if (outcome.goalReached)
        say("watched: the exit at frame " + std::to_string(outcome.goalFrame) + " after " +
            std::to_string(outcome.deaths) + " death(s)");
    else
        say("watched: the proof does not reach the exit (" + std::to_string(outcome.framesRun) + " frames, " +
            std::to_string(outcome.deaths) + " death(s))");
    draw();
}

// Load, edit, then save: the first failure stops the chain with its error, and the file is written
// only when load and edit both succeeded. index is zero-based; the messages count from 1.
bool EditorApp::declare(DeclarationEdit how, size_t index, const std::string& text) {
    const std::string path = proofPath().replay;
    ProofDeclarations proof;
    std::string error;
    bool done = proof.load(path, error);
    if (done) {
        if (how == ADD)
            done = proof.add(text, error);
        else if (how == CHANGE)
            done = proof.change(index, text, error);
        else
            done = proof.remove(index, error);
    }
    if (done) done = proof.save(path, error);
    if (!done) {
        say("proof unchanged: " + error);
        return false;
    }
    say(how == ADD      ? "declared: " + text
        : how == CHANGE ? "declaration " + std::to_string(index + 1) + " now: " + text
                        : "declaration " + std::to_string(index + 1) + " removed");
    return true;
}

std::vector<std::string> EditorApp::declarationLines(size_t chosen, bool marked) {
    const std::string path = proofPath().replay;
    ProofDeclarations proof;
    std::string error;
    std::vector<std::string> lines = {"Declarations of the proof " + path};
    // A proof that cannot be read shows its error in place of the list, under the title.
    if (!proof.load(path, error)) {
        lines.push_back(error);
        return lines;
    }
    const std::vector<std::string> listed = proof.list();
    if (listed.empty()) lines.push_back("(none)");
    for (size_t i = 0; i < listed.size(); ++i)
        lines.push_back(std::string(marked && i == chosen ? "> " : "  ") + std::to_string(i + 1) + " " +
                        listed[i]);
    return lines;
}

void EditorApp::listDeclarations() {
    // Listed on stdout with no line marked, for the headless side.
    for (const std::string& line : declarationLines(0, false)) std::cout << line << "\n";
}

// ---- in the window ----

bool EditorApp::typeLine(const std::vector<std::string>& question, std::string& text) {
    sf::Event event;
    bool pressed = false; // the key that asked does not type its own letter
    for (;;) {
        std::vector<std::string> lines = question;
        lines.push_back("> " + text + "_");
        lines.push_back("");
        lines.push_back("Enter: done   Esc: cancel");
        draw(lines);
        // A stop signal cancels the typing; a closed window also clears running.
        if (!nextEvent(event)) return false;
        if (event.type == sf::Event::Closed) {
            running = false;
            return false;
        }
        if (event.type == sf::Event::KeyPressed) {
            pressed = true;
            if (event.key.code == sf::Keyboard::Escape) return false;
            if (event.key.code == sf::Keyboard::Enter) return true;
            if (event.key.code == sf::Keyboard::BackSpace && !text.empty()) text.pop_back();
        } else if (event.type == sf::Event::TextEntered && pressed) {
            const sf::Uint32 c = event.text.unicode;
            // Only printable ASCII is typed: a Tab (9) or any non-ASCII character is dropped.
            if (c >= 32 && c < 127) text += static_cast<char>(c);
        }
    }
}

bool EditorApp::dragRectangle(int& x0, int& y0, int& x1, int& y1) {
    // Window pixels go through the picture to grid cells: a point in the middle of a picture
    // WINDOW_WIDTH wide lands in column GRID_COLUMNS/2.
    const auto cell = [](int px, int py) {
        const ql::Vector picture = ql::DisplayManager::getInstance().windowPixelToPicture(px, py);
        return std::make_pair(static_cast<int>(picture.x) * ql::GRID_COLUMNS / ql::WINDOW_WIDTH,
                              static_cast<int>(picture.y) * ql::GRID_ROWS / ql::WINDOW_HEIGHT);
    };
    bool dragging = false;
    // The lambda holds references to the corners and to dragging; every way out of the loop passes
    // the reset to null below, so it never outlives them.
    proofMarks = [&] {
        if (!dragging) return;
        ql::DisplayManager& display = ql::DisplayManager::getInstance();
        // The outline only: top and bottom rows, then left and right columns; the four corners are
        // drawn twice.
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
            for (int y : {y0, y1}) display.drawCell(ql::Vector(x, y), '+', ql::YELLOW);
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            for (int x : {x0, x1}) display.drawCell(ql::Vector(x, y), '+', ql::YELLOW);
    };
    say("trap-ok: drag a rectangle on the map over where being stuck is intended (Esc: cancel)");
    draw();
    sf::Event event;
    bool done = false;
    while (!done && nextEvent(event)) {
        if (event.type == sf::Event::Closed) {
            running = false;
            break;
        }
        if (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape) break;
        // A press sets both corners to one cell, so a click with no movement gives a one-cell
        // rectangle.
        if (event.type == sf::Event::MouseButtonPressed && event.mouseButton.button == sf::Mouse::Left) {
            std::tie(x0, y0) = cell(event.mouseButton.x, event.mouseButton.y);
            x1 = x0;
            y1 = y0;
            dragging = true;
        } else if (event.type == sf::Event::MouseMoved && dragging) {
            std::tie(x1, y1) = cell(event.mouseMove.x, event.mouseMove.y);
        } else if (event.type == sf::Event::MouseButtonReleased && dragging) {
            std::tie(x1, y1) = cell(event.mouseButton.x, event.mouseButton.y);
            done = true;
        } else {
            // Other events change nothing, so the status line and the screen are left as they are.
            continue;
        }
        say("trap-ok: " + std::to_string(std::min(x0, x1)) + "," + std::to_string(std::min(y0, y1)) + " to " +
            std::to_string(std::max(x0, x1)) + "," + std::to_string(std::max(y0, y1)));
        draw();
    }
    proofMarks = nullptr;
    // The press and release handled here never reach handle, which tracks mouseDown, so it is set
    // back to up.
    mouseDown = false;
    return done;
}

std::string EditorApp::requirementToType() const {
    // A selected button is what a requirement most often names.
    const int selected = editor->selection();
    // With no selection, a record that is not a button, or a button without bpos, the typing
    // starts from "requires: " alone; a button whose bpos is "12,3" gives "requires: button 12,3".
    if (selected == Editor::NONE) return "requires: ";
    const LevelRecord& record = editor->document().records[static_cast<size_t>(selected)];
    const std::string* place = Editor::valueOf(record, "bpos");
    return record.keyword == "button" && place ? "requires: button " + *place : "requires: ";
}

void EditorApp::proofView() {
    struct stat info;
    if (lstat(proofPath().replay.c_str(), &info) != 0) {
        say("no proof yet: a clean test-play (F5) makes one");
        return;
    }
    size_t chosen = 0;
    sf::Event event;
    for (;;) {
        ProofDeclarations proof;
        std::string error;
        const std::vector<std::string> listed =
            proof.load(proofPath().replay, error) ? proof.list() : std::vector<std::string>();
        // The list is read again each pass, so after a removal the choice is pulled back in range:
        // with three declarations, the third chosen and removed, chosen goes from 2 to 1. Down can
        // go past the end; this pulls it back.
        if (!listed.empty()) chosen = std::min(chosen, listed.size() - 1);
        std::vector<std::string> lines = declarationLines(chosen, true);
        // The last declare or say shows its news under the list.
        if (!message.empty()) lines.push_back("(" + message + ")");
        lines.push_back("");
        lines.push_back("Up Down: choose   R: add requires   T: add trap-ok (drag it)");
        lines.push_back("Enter: change   Del: remove   Esc: back");
        draw(lines);
        if (!nextEvent(event)) return;
        if (event.type == sf::Event::Closed) {
            running = false;
            return;
        }
        if (event.type != sf::Event::KeyPressed) continue;
        switch (event.key.code) {
        // Cleared so the status line does not keep the view's last news.
        case sf::Keyboard::Escape: message.clear(); return;
        case sf::Keyboard::Up: chosen = chosen > 0 ? chosen - 1 : 0; break;
        case sf::Keyboard::Down: ++chosen; break;
        case sf::Keyboard::Delete:
        case sf::Keyboard::BackSpace:
            if (!listed.empty()) declare(REMOVE, chosen, "");
            break;
        case sf::Keyboard::R: {
            std::string text = requirementToType();
            if (typeLine({"A requirement: key F, button X,Y, spring, belt or stomp"}, text))
                declare(ADD, 0, text);
            break;
        }
        case sf::Keyboard::Enter: {
            if (listed.empty()) break;
            std::string text = listed[chosen];
            if (typeLine({"Declaration " + std::to_string(chosen + 1) + ":"}, text))
                declare(CHANGE, chosen, text);
            break;
        }
        case sf::Keyboard::T: {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            if (!dragRectangle(x0, y0, x1, y1)) break;
            std::string words;
            // The trap-ok line with no words is shown as the question; the words typed are added
            // when it is declared.
            if (typeLine({ProofDeclarations::trapOk(x0, y0, x1, y1, ""),
                          "What trap is it? (the explorer wants it in words)"},
                         words))
                declare(ADD, 0, ProofDeclarations::trapOk(x0, y0, x1, y1, words));
            break;
        }
        default: break;
        }
        // A window closed during typing or dragging ends the view as well.
        if (!running) return;
    }
}
