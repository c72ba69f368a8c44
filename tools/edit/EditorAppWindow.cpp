#include "EditorApp.h"

#include "AtomicFile.h"
#include "DisplayManager.h"
#include "EditorKeys.h"
#include "NameLimit.h"
#include "StopSignal.h"

#include <SFML/System/Sleep.hpp>

#include <iostream>
#include <unistd.h>

namespace {

// Where typed paths start from, as the author sees it.
std::string workingFolder() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? buffer : "the working folder";
}

} // namespace

namespace {

// How long no event comes before a slow lint runs.
const int PAUSE_BEFORE_LINT_MS = 400;

} // namespace

// The editor's half of the window: its events, mapped by EditorKeys, and a
// fresh picture whenever something changed. The game's frames do not run
// here; the world only shows the document.
int EditorApp::runWindow() {
    sf::RenderWindow* window = ql::DisplayManager::getInstance().getWindow();
    if (!window) {
        std::cerr << "quillon-edit: " << ql::DisplayManager::getInstance().getWindowFailure() << "\n";
        return NO_WINDOW;
    }
    // The game hides the pointer and turns key repeat off; the editor wants both.
    window->setMouseCursorVisible(true);
    window->setKeyRepeatEnabled(true);
    // Ctrl+C, a logout or a closed terminal: unsaved work is kept aside (the keeper).
    draw();
    sf::Event event;
    while (running && nextEvent(event, true)) {
        handle(event);
        while (running && window->pollEvent(event)) handle(event);
        if (running) draw();
    }
    if (ql::StopSignal::received()) stopped();
    return failures ? STEP_FAILED : 0;
}

bool EditorApp::nextEvent(sf::Event& event, bool idle) {
    sf::RenderWindow* window = ql::DisplayManager::getInstance().getWindow();
    // Polled, not waited for, so that a stop signal is seen at once.
    sf::Clock quiet;
    while (!ql::StopSignal::received()) {
        if (window->pollEvent(event)) return true;
        // A pause of the author's: a slow lint runs now, not between two keys.
        if (idle && !view->linted() && quiet.getElapsedTime() > sf::milliseconds(PAUSE_BEFORE_LINT_MS)) lintIfDue();
        sf::sleep(sf::milliseconds(10));
    }
    return false;
}

void EditorApp::stopped() {
    running = false;
    ++failures;
    // The keeper kept the work at the signal itself; this keeps a change
    // that ended after it as well.
    keeper->finish(editor->modified(), editor->document().text());
}

void EditorApp::handle(const sf::Event& event) {
    if (event.type == sf::Event::KeyPressed) {
        // A key's character follows its press: the one that started typing
        // (W places a text) must not be typed as well.
        swallowText = editor->mode() != Editor::TYPING && editor->mode() != Editor::SETTINGS;
    }
    if (event.type == sf::Event::TextEntered && swallowText) return;
    // Escape closes the help before it does anything else.
    if (help && event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape) {
        help = false;
        return;
    }
    if ((event.type == sf::Event::MouseButtonPressed || event.type == sf::Event::MouseButtonReleased) &&
        event.mouseButton.button == sf::Mouse::Left)
        mouseDown = event.type == sf::Event::MouseButtonPressed;
    // The mouse event does not say whether Shift is held: the keyboard does.
    const bool shift = event.type == sf::Event::MouseButtonPressed &&
                       (sf::Keyboard::isKeyPressed(sf::Keyboard::LShift) ||
                        sf::Keyboard::isKeyPressed(sf::Keyboard::RShift));
    // A brush, like a selection, is something Escape steps back from before quitting.
    const bool held = editor->selection() != Editor::NONE || !editor->brush().empty();
    const EditorKeys::Result result = EditorKeys::fromEvent(event, editor->mode(), held, mouseDown, shift);
    switch (result.command) {
    case EditorKeys::NOTHING: return;
    case EditorKeys::ACTION: {
        message.clear();
        apply(result.action);
        if (event.type == sf::Event::KeyPressed && editor->mode() == Editor::TYPING) swallowText = true;
        // Loading and linting the level again only when the document changed.
        if (editor->revision() != shownRevision) reload();
        return;
    }
    case EditorKeys::SAVE: save(); return;
    case EditorKeys::SAVE_AS: {
        const std::string name = askName("Save the level as (a path from " + workingFolder() + "):", options.level);
        if (!name.empty()) saveAs(name);
        return;
    }
    case EditorKeys::OPEN: {
        const std::string folder = NameLimit::folderOf(options.level);
        const std::string name = askName("Open the level (a path from " + workingFolder() + "; a new name starts a new level):",
                                         options.level.find('/') == std::string::npos ? "" : folder + "/");
        if (!name.empty()) open(name);
        return;
    }
    case EditorKeys::TAKE_BACK: takeBack(); return;
    case EditorKeys::HELP: help = !help; return;
    case EditorKeys::QUIT: quit(); return;
    case EditorKeys::PLAY: testPlay(false); return;
    case EditorKeys::PLAY_HERE: testPlay(true); return;
    case EditorKeys::PROOF_DECLARATIONS: proofView(); return;
    case EditorKeys::PROOF_WATCH: watchProof(); return;
    }
}
