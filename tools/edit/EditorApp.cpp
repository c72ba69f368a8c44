#include "EditorApp.h"

#include "AtomicFile.h"
#include "DisplayManager.h"
#include "EditorKeys.h"
#include "EditorOverlay.h"
#include "GameManager.h"
#include "LevelDocumentFile.h"
#include "NameLimit.h"
#include "ProofFile.h"
#include "RegularFile.h"
#include "SpriteCheck.h"
#include "StatusLine.h"
#include "StopSignal.h"

#include <SFML/System/Sleep.hpp>

#include <iostream>
#include <sys/stat.h>

namespace {

// Problems the save itself mends: the header is drawn afresh and the file
// ends at its last end token.
bool mendedBySaving(const LintProblem& problem) {
    return problem.line <= ql::GRID_ROWS;
}

} // namespace

EditorApp::EditorApp(const Options& options) : options(options) {}

EditorApp::~EditorApp() {
    // The keeper first, then the view and the editor, before the session's world.
    keeper.reset();
    editor.reset();
    view.reset();
    session.reset();
}

void EditorApp::say(const std::string& text) {
    message = text;
    if (script) std::cout << text << "\n";
}

int EditorApp::run() {
    EditorScript steps;
    if (!options.script.empty()) {
        std::string text, reason;
        if (!RegularFile::read(options.script, text, reason)) {
            std::cerr << "quillon-edit: " << options.script << ": " << reason << "\n";
            return BAD_INPUT;
        }
        if (!steps.parse(text)) {
            for (const std::string& error : steps.errors)
                std::cerr << "quillon-edit: " << options.script << ": " << error << "\n";
            return BAD_INPUT;
        }
    }

    std::string error;
    if (LevelDocumentFile::load(options.level, loaded, error)) {
        onDisk = FileStamp::of(options.level);
        message = "opened " + options.level;
    } else if (error == "no such file") {
        loaded = LevelDocument::empty();
        message = "new level " + options.level + " (not saved yet)";
    } else {
        // Nothing is written for a level that cannot be read.
        std::cerr << "quillon-edit: " << options.level << ": " << error << "\n";
        return BAD_INPUT;
    }

    // Without the sprites the Player and the Exit have no size: the header
    // drawn on save would lose them. Refused as the preview and the lint
    // refuse, before a window opens or anything is drawn.
    std::string problem;
    if (!SpriteCheck::filesPresent(problem)) {
        std::cerr << "quillon-edit: " << problem << "\n";
        return BAD_INPUT;
    }
    session.reset(new Session(options.script.empty() ? Session::WINDOW : Session::HEADLESS));
    // A window session without a window has loaded nothing: runWindow says why.
    const bool loads = !session->windowed() || ql::DisplayManager::getInstance().getWindow();
    if (loads && !SpriteCheck::allLoaded(problem)) {
        std::cerr << "quillon-edit: " << problem << "\n";
        return BAD_INPUT;
    }
    view.reset(new LevelView(*session, options.level));
    keeper.reset(new StopKeeper(options.level));
    // Moved, not copied: a big level is held once.
    editor.reset(new Editor(std::move(loaded)));
    loaded = LevelDocument();
    if (error == "no such file") editor->markSaved(); // nothing to lose yet
    changed();
    for (const LevelRecord& record : editor->document().records)
        if (!record.understood) {
            message = "some records are not understood: kept as they are (PgDn shows them)";
            break;
        }
    if (!editor->document().hasBody)
        message = "line 25 is not \"eol\": the game loads nothing of this file; it is kept as it stands";
    return options.script.empty() ? runWindow() : runScript(steps);
}

void EditorApp::publish() {
    // Saved work needs no text; unsaved work is written only if a signal comes.
    keeper->publish(editor->modified(), [this] { return editor->document().text(); });
}

// A lint this quick runs with every change; a slower one once the author
// pauses (the status line says the check is running until then). Before the
// first lint, the level's size tells: the shipped levels have a few dozen records.
static const double QUICK_LINT_SECONDS = 0.02;
static const size_t QUICK_LINT_RECORDS = 1000;

void EditorApp::reload() {
    publish();
    const double took = view->lastLintSeconds();
    const bool quick =
        took < 0 ? editor->document().records.size() < QUICK_LINT_RECORDS : took < QUICK_LINT_SECONDS;
    shownRevision = editor->revision();
    view->show(editor->document(), shownRevision);
    if (quick) view->lint(editor->document());
}

void EditorApp::apply(const EditAction& action) {
    // The keeper's writer reads the document only between changes.
    std::lock_guard<std::mutex> still(keeper->changing());
    if (!editor->apply(action) && script) {
        std::cerr << "quillon-edit: line " << script->steps[nextStep - 1].line << ": " << editor->message() << "\n";
        ++failures;
    }
}

void EditorApp::changed() {
    reload();
    draw();
}

void EditorApp::lintIfDue() {
    if (view->linted()) return;
    view->lint(editor->document());
    draw();
}

void EditorApp::draw(const std::vector<std::string>& box) {
    // Never an earlier text's problems: none until the lint has run.
    static const std::vector<LintProblem> notYet;
    std::string status = StatusLine::text(*editor, view->linted() ? view->problems() : notYet);
    if (!view->linted()) status += " | lint running";
    if (editor->message().empty() && !message.empty()) {
        // The program's own news (saved, not saved, ...) stands until the next key.
        status = (editor->modified() ? "*" : "") + message + " | " + std::to_string(editor->cursorX()) + "," +
                 std::to_string(editor->cursorY());
    }
    // A still frame: the level as loaded, no step, sprites not animated.
    session->setOverlay([&](ql::DisplayManager&) { EditorOverlay::draw(*editor, status, help, box); });
    session->showStill();
    session->setOverlay(nullptr);
    writePicture();
    if (options.drawn) options.drawn();
}

void EditorApp::writePicture() {
    if (!options.picture.empty()) {
        std::string error;
        if (!AtomicFile::replace(options.picture, session->picture().toString() + "\n", error) &&
            !pictureFailed) {
            // Said once; the exit status tells the caller the pictures are not all there.
            std::cerr << "quillon-edit: " << options.picture << ": the picture was not written: " << error
                      << "\n";
            pictureFailed = true;
            ++failures;
        }
    }
}

int EditorApp::runScript(const EditorScript& steps) {
    script = &steps;
    while (running && !ql::StopSignal::received() && nextStep < steps.steps.size()) {
        const EditorScript::Step& step = steps.steps[nextStep++];
        if (options.beforeStep) options.beforeStep(step.line);
        const std::string where = "line " + std::to_string(step.line) + ": ";
        switch (step.kind) {
        case EditorScript::Step::ACTION: {
            message.clear();
            apply(step.action);
            // As in the window: the level is loaded and linted again only when it changed.
            if (editor->revision() != shownRevision)
                changed();
            else
                draw();
            // A script has no pause to wait for: the lint runs before the next step.
            lintIfDue();
            break;
        }
        case EditorScript::Step::SAVE:
            if (!save()) ++failures;
            break;
        case EditorScript::Step::QUIT: quit(); break;
        case EditorScript::Step::PLAY:
        case EditorScript::Step::PLAY_HERE: {
            ReplayFile keys;
            if (!keys.read(step.file)) {
                std::cerr << "quillon-edit: " << where << step.file << ": "
                          << (keys.errors.empty() ? "" : keys.errors.front()) << "\n";
                ++failures;
                break;
            }
            testPlay(step.kind == EditorScript::Step::PLAY_HERE, &keys);
            break;
        }
        default: std::cerr << "quillon-edit: " << where << "no question to answer\n"; ++failures;
        }
    }
    if (ql::StopSignal::received()) stopped();
    return failures ? STEP_FAILED : 0;
}

EditorApp::Answer EditorApp::ask(std::vector<std::string> lines, bool cancellable) {
    if (script) {
        for (const std::string& line : lines) std::cout << line << "\n";
        if (nextStep < script->steps.size()) {
            const EditorScript::Step::Kind kind = script->steps[nextStep].kind;
            if (kind == EditorScript::Step::YES || kind == EditorScript::Step::NO ||
                kind == EditorScript::Step::CANCEL) {
                ++nextStep;
                const Answer answer = kind == EditorScript::Step::YES  ? YES
                                      : kind == EditorScript::Step::NO ? NO
                                                                       : CANCEL;
                return answer == CANCEL && !cancellable ? NO : answer;
            }
        }
        // A script that does not answer says no.
        std::cout << "(no answer in the script: no)\n";
        return cancellable ? CANCEL : NO;
    }
    lines.push_back("");
    lines.push_back(cancellable ? "Y yes   N no   Esc cancel" : "Y yes   N no");
    draw(lines);
    sf::Event event;
    while (nextEvent(event)) {
        if (event.type == sf::Event::Closed) return cancellable ? CANCEL : NO;
        if (event.type != sf::Event::KeyPressed) {
            draw(lines);
            continue;
        }
        if (event.key.code == sf::Keyboard::Y) return YES;
        if (event.key.code == sf::Keyboard::N) return NO;
        if (event.key.code == sf::Keyboard::Escape) return cancellable ? CANCEL : NO;
    }
    return cancellable ? CANCEL : NO;
}

bool EditorApp::save() {
    // The lint's problems are those of the document as it stands.
    view->show(editor->document(), editor->revision());
    view->lint(editor->document());
    std::vector<std::string> listed;
    for (const LintProblem& problem : view->problems())
        if (!mendedBySaving(problem))
            listed.push_back("line " + std::to_string(problem.line) + ": " + problem.message);
    if (!listed.empty()) {
        const size_t count = listed.size();
        if (listed.size() > 14) {
            listed.resize(14);
            listed.push_back("... and " + std::to_string(count - 14) + " more");
        }
        listed.insert(listed.begin(),
                      "The lint finds " + std::to_string(count) + " problem(s). Save anyway?");
        const Answer answer = ask(listed, false);
        if (answer != YES) {
            say("not saved");
            view->reshow();
            draw();
            return false;
        }
    }
    std::string target;
    if (!checkDisk(target)) {
        say("not saved: " + options.level + " changed on disk and is kept as it is");
        view->reshow();
        draw();
        return false;
    }
    std::string error;
    const bool saved = LevelDocumentFile::save(target, editor->document(), *session, error);
    if (saved && target != options.level) {
        // The author's version lives on under its new name; the other file stays theirs.
        say("saved beside it as " + target + ": editing that file now");
        options.level = target;
        keeper->setLevel(target);
    } else if (saved) {
        say("saved " + options.level);
    }
    if (saved) {
        onDisk = FileStamp::of(options.level);
        // The file now holds the header drawn afresh: take it back.
        LevelDocument written;
        std::string reason;
        {
            std::lock_guard<std::mutex> still(keeper->changing());
            if (LevelDocumentFile::load(options.level, written, reason)) editor->saved(written.header);
            editor->markSaved();
        }
        publish();
    } else {
        std::cerr << "quillon-edit: " << options.level << ": not saved: " << error << "\n";
        say("NOT SAVED: " + error + " (the file on disk is as it was)");
    }
    view->reshow();
    draw();
    return saved;
}

bool EditorApp::checkDisk(std::string& target) {
    target = options.level;
    const FileStamp now = FileStamp::of(options.level);
    // A file gone since is no one's work: saving puts the level back.
    if (now == onDisk || (!now.exists && now.hash == 0)) return true;
    target = besideName();
    const Answer answer = ask({options.level + " changed on disk since it was opened",
                               "(another editor or program wrote to it). Saving over it loses that.",
                               "Y: overwrite it with this level",
                               "N: save this level beside it, as " + NameLimit::nameOf(target),
                               "Esc: cancel, nothing is saved"},
                              true);
    if (answer == CANCEL) return false;
    if (answer == YES) target = options.level;
    return true;
}

std::string EditorApp::besideName() const {
    const std::string folder = NameLimit::folderOf(options.level);
    const std::string name = NameLimit::nameOf(options.level);
    const bool txt = name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0;
    const std::string stem = txt ? name.substr(0, name.size() - 4) : name;
    const std::string prefix = options.level.find('/') == std::string::npos ? "" : folder + "/";
    struct stat info;
    for (int copy = 2;; ++copy) {
        const std::string suffix = " (" + std::to_string(copy) + ")" + (txt ? ".txt" : "");
        // Shortened when the whole would not fit the folder's limit on a name.
        const std::string path = prefix + NameLimit::fit(stem, suffix.size(), NameLimit::of(folder)) + suffix;
        if (lstat(path.c_str(), &info) != 0) return path;
    }
}

bool EditorApp::quit() {
    if (editor->modified()) {
        const Answer answer = ask({"The level has unsaved changes. Save them before quitting?"}, true);
        if (answer == CANCEL) {
            draw();
            return false;
        }
        if (answer == YES && !save()) return false;
    }
    running = false;
    return true;
}
