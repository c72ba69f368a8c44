#include "EditorApp.h"

#include "DisplayManager.h"
#include "KeptCopy.h"
#include "LevelDocumentFile.h"
#include "NameLimit.h"

#include <sys/stat.h>

// The files half: which level is edited (opening one, saving it under
// another name) and taking back work kept by a session that was stopped.

bool EditorApp::readLevel(const std::string& path, LevelDocument& document, bool& fresh, std::string& error) {
    fresh = false;
    if (LevelDocumentFile::load(path, document, error)) {
        // An empty file (made with touch, say) is a level still to be made.
        fresh = document.header.empty();
    } else if (error == "no such file") {
        fresh = true;
    } else {
        return false;
    }
    if (fresh) document = LevelDocument::newLevel();
    return true;
}

void EditorApp::startEditing(const std::string& path, LevelDocument opened, bool fresh) {
    options.level = path;
    onDisk = FileStamp::of(path);
    {
        // The keeper's writer reads the editor's document: not while it is replaced.
        std::lock_guard<std::mutex> still(keeper->changing());
        keeper->setLevel(path);
        // Moved, not copied: a big level is held once.
        editor.reset(new Editor(std::move(opened)));
    }
    view.reset(new LevelView(*session, path));
    const LevelDocument& document = editor->document();
    help = false;
    message = "opened " + path;
    if (fresh) {
        editor->markSaved(); // nothing to lose yet
        message = "new level " + path + " from the template: a floor, the spawn and the exit (not saved yet)";
    }
    changed();
    for (const LevelRecord& record : document.records)
        if (!record.understood) {
            message = "some records are not understood: kept as they are (PgDn shows them)";
            break;
        }
    if (!document.hasBody)
        message = "line 25 is not \"eol\": the game loads nothing of this file; it is kept as it stands";
    keptCopy = KeptCopy::newestOf(path);
    if (!keptCopy.empty())
        message = "unsaved work on this level was kept in " + keptCopy + " when an editor was stopped: "
                  "Ctrl+R takes it back | " + message;
    if (script) say(message);
}

bool EditorApp::takeBack() {
    if (keptCopy.empty()) {
        say("no kept copy of this level to take back");
        return false;
    }
    LevelDocument document;
    std::string error;
    if (!LevelDocumentFile::load(keptCopy, document, error)) {
        say("the kept copy " + keptCopy + " cannot be read: " + error);
        return false;
    }
    {
        std::lock_guard<std::mutex> still(keeper->changing());
        editor->replaceDocument(std::move(document));
    }
    changed();
    say("took back " + keptCopy + " (Ctrl+Z undoes it; the copy stays until you delete it)");
    return true;
}

bool EditorApp::saveAs(const std::string& target) {
    if (target == options.level) return save();
    struct stat info;
    if (lstat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            say("not saved: " + target + " is a folder");
            return false;
        }
        if (ask({target + " exists already.", "Replace it with this level?"}, false) != YES) {
            say("not saved: " + target + " kept as it is");
            return false;
        }
    }
    const std::string before = options.level;
    const FileStamp beforeStamp = onDisk;
    // Saved as if it were the file being edited; the answer above settled
    // what becomes of the one there.
    options.level = target;
    onDisk = FileStamp::of(target);
    if (!save()) {
        options.level = before;
        onDisk = beforeStamp;
        return false;
    }
    keeper->setLevel(options.level);
    view.reset(new LevelView(*session, options.level));
    changed();
    return true;
}

bool EditorApp::open(const std::string& path) {
    if (editor->modified()) {
        const Answer answer =
            ask({"The level has unsaved changes. Save them before opening " + path + "?"}, true);
        if (answer == CANCEL) return false;
        if (answer == YES && !save()) return false;
    }
    LevelDocument document;
    bool fresh = false;
    std::string error;
    if (!readLevel(path, document, fresh, error)) {
        say("not opened: " + path + ": " + error + " (still editing " + options.level + ")");
        return false;
    }
    startEditing(path, std::move(document), fresh);
    return true;
}

std::string EditorApp::askName(const std::string& question, const std::string& initial) {
    sf::RenderWindow* window = ql::DisplayManager::getInstance().getWindow();
    std::string name = initial;
    sf::Event event;
    // What was typed before the question was on screen is not its answer.
    while (window && window->pollEvent(event)) {
    }
    for (;;) {
        draw({question, "", name + "_", "", "Enter: this name   Esc: cancel"});
        if (!nextEvent(event)) return "";
        if (event.type == sf::Event::Closed) return "";
        if (event.type == sf::Event::TextEntered) {
            const sf::Uint32 c = event.text.unicode;
            // A path is plain text; control characters are the keys below.
            if (c >= 32 && c < 127) name += static_cast<char>(c);
        } else if (event.type == sf::Event::KeyPressed) {
            if (event.key.code == sf::Keyboard::Escape) return "";
            if (event.key.code == sf::Keyboard::Enter) return name;
            if (event.key.code == sf::Keyboard::BackSpace && !name.empty()) name.pop_back();
        }
    }
}
