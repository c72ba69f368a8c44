#include "EditorApp.h"

#include "AtomicFile.h"
#include "DisplayManager.h"
#include "EditorKeys.h"
#include "EditorOverlay.h"
#include "GameManager.h"
#include "LevelDocumentFile.h"
#include "LevelGrammar.h"
#include "LevelParser.h"
#include "NameLimit.h"
#include "ProofDeclarations.h"
#include "ProofFile.h"
#include "QuestionKeys.h"
#include "RecordValues.h"
#include "RegularFile.h"
#include "RestingPlace.h"
#include "SpriteCheck.h"
#include "StatusLine.h"
#include "StopSignal.h"

#include <SFML/System/Clock.hpp>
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
    LevelDocument document;
    bool fresh = false;
    if (!readLevel(options.level, document, fresh, error)) {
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
    keeper.reset(new StopKeeper(options.level));
    // Moved, not copied: a big level is held once.
    startEditing(options.level, std::move(document), fresh);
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
    placeWhereItRests(action);
    if (!editor->apply(action) && script) {
        std::cerr << "quillon-edit: line " << script->steps[nextStep - 1].line << ": " << editor->message() << "\n";
        ++failures;
    }
}

void EditorApp::placeWhereItRests(const EditAction& action) {
    if (action.type != EditAction::PLACE || editor->mode() != Editor::EDITING) return;
    const LevelRecordKind* kind = LevelGrammar::find(action.text);
    const bool player = action.text == "spawn";
    if (!player && !(kind && kind->has(LevelRecordKind::FALLS))) return;
    const int x = editor->cursorX(), y = editor->cursorY();
    CellArea box;
    if (player) {
        box = RecordShape::ofSpawn(ql::Vector(static_cast<float>(x), static_cast<float>(y)));
    } else {
        LevelRecord record = LevelRecord::make(action.text);
        record.set(Editor::positionTag(action.text), RecordValues::cellText(x, y));
        box = RecordShape::of(record);
    }
    // The player is in the world at the old spawn: not in its own way.
    const int row = RestingPlace::rowFor(box, player ? &LevelParser::getInstance().player : nullptr);
    if (row == y) return;
    editor->apply(EditAction::make(EditAction::CURSOR_AT, x, row));
    const std::string what = player ? std::string("the spawn") : std::string("the ") + kind->name;
    const int up = y - row;
    say(what + " placed " + (up == 1 ? "one row" : std::to_string(up) + " rows") + " up, at " +
        std::to_string(x) + "," + std::to_string(row) +
        ": at the cursor it would touch something solid, and touching counts as colliding (stuck)");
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
    static const std::vector<LintMarks::Mark> noMarks;
    std::string status = StatusLine::text(*editor, view->linted() ? view->problems() : notYet);
    if (!view->linted()) status += " | lint running";
    if (editor->message().empty() && !message.empty()) {
        // The program's own news (saved, not saved, ...) stands until the next key.
        status = (editor->modified() ? "*" : "") + message + " | " + std::to_string(editor->cursorX()) + "," +
                 std::to_string(editor->cursorY());
    }
    // A still frame: the level as loaded, no step, sprites not animated.
    session->setOverlay([&](ql::DisplayManager&) {
        EditorOverlay::drawLintMarks(*editor, view->linted() ? view->marks() : noMarks);
        EditorOverlay::draw(*editor, status, help, box);
        if (proofMarks) proofMarks();
    });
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
        case EditorScript::Step::SAVE_AS:
            if (!saveAs(step.file)) ++failures;
            break;
        case EditorScript::Step::OPEN:
            if (!open(step.file)) ++failures;
            break;
        case EditorScript::Step::TAKE_BACK:
            if (!takeBack()) ++failures;
            break;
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
        // The proof's steps.
        case EditorScript::Step::DECLARATIONS: listDeclarations(); break;
        case EditorScript::Step::DECLARE:
        case EditorScript::Step::TRAP_OK:
        case EditorScript::Step::DECLARATION_CHANGE:
        case EditorScript::Step::DECLARATION_REMOVE: {
            const std::vector<int>& n = step.numbers;
            const bool done =
                step.kind == EditorScript::Step::DECLARE ? declare(ADD, 0, step.text)
                : step.kind == EditorScript::Step::TRAP_OK
                    ? declare(ADD, 0, ProofDeclarations::trapOk(n[0], n[1], n[2], n[3], step.text))
                : n[0] < 1 ? (say("proof unchanged: declarations count from 1"), false)
                : step.kind == EditorScript::Step::DECLARATION_CHANGE
                    ? declare(CHANGE, static_cast<size_t>(n[0] - 1), step.text)
                    : declare(REMOVE, static_cast<size_t>(n[0] - 1), "");
            if (!done) {
                std::cerr << "quillon-edit: " << where << message << "\n";
                ++failures;
            }
            break;
        }
        case EditorScript::Step::WATCH_PROOF: watchProof(); break;
        default: std::cerr << "quillon-edit: " << where << "no question to answer\n"; ++failures;
        }
    }
    if (ql::StopSignal::received()) stopped();
    return failures ? STEP_FAILED : 0;
}

EditorApp::Answer EditorApp::ask(std::vector<std::string> lines, bool cancellable, bool deliberate) {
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
    // What was typed before the question was on screen is not its answer.
    sf::RenderWindow* window = ql::DisplayManager::getInstance().getWindow();
    sf::Event event;
    while (window && window->pollEvent(event)) {
        if (event.type == sf::Event::Closed) return cancellable ? CANCEL : NO;
    }
    QuestionKeys keys(QuestionKeys::heldNow(), deliberate ? REACTION_MS : 0);
    lines.push_back("");
    lines.push_back(cancellable ? "Y yes   N no   Esc cancel" : "Y yes   N no");
    draw(lines);
    const sf::Clock shown;
    while (nextEvent(event)) {
        if (event.type == sf::Event::Closed) return cancellable ? CANCEL : NO;
        switch (keys.read(event, shown.getElapsedTime().asMilliseconds())) {
        case QuestionKeys::YES: return YES;
        case QuestionKeys::NO: return NO;
        case QuestionKeys::CANCEL: return cancellable ? CANCEL : NO;
        case QuestionKeys::NONE: break;
        }
        if (event.type != sf::Event::KeyPressed) draw(lines);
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
    const FileStamp before = FileStamp::of(target);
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
        // A save that changed the level tells at once whether its proof still wins.
        if (!before.exists || FileStamp::of(options.level).hash != before.hash) judgeProof();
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
