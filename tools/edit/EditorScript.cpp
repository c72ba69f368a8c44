/*
 * Parses an editor script, one step per line, into steps and error messages. Empty lines and lines
 * whose first word starts with '#' are skipped. A few words become whole-script steps such as
 * save, open or test-play, and proofStep handles the declaration forms. A few more take free text,
 * and the rest are looked up in WORDS and turned into EditActions with their integers. A bad line
 * adds a message carrying its line number and is left out of steps while parsing goes on, so one
 * pass reports every bad line, and parse returns true only when none were found.
 */
#include "EditorScript.h"

#include <sstream>

namespace {

struct Word {
    const char* name;
    EditAction::Type type;
    int numbers; ///< how many integers follow (optional ones count as 0 here)
};

// Names must match exactly, so "pick" and "pick-mode" never clash. A count of 2 reads x and y, 4
// also reads toX and toY, and 1 reads x alone.
const Word WORDS[] = {
    {"cursor", EditAction::CURSOR_BY, 2},
    {"at", EditAction::CURSOR_AT, 2},
    {"select", EditAction::SELECT, 0},
    {"deselect", EditAction::DESELECT, 0},
    {"delete", EditAction::DELETE, 0},
    {"move", EditAction::MOVE_BY, 2},
    {"turn", EditAction::TURN, 0},
    {"visible", EditAction::TOGGLE_VISIBLE, 0},
    {"once", EditAction::TOGGLE_ONCE, 0},
    {"pick-mode", EditAction::PICK_MODE, 0},
    {"pick", EditAction::PICK, 0},
    {"left-limit", EditAction::LEFT_LIMIT, 0},
    {"right-limit", EditAction::RIGHT_LIMIT, 0},
    {"edit-text", EditAction::EDIT_TEXT, 0},
    {"erase", EditAction::ERASE, 0},
    {"undo", EditAction::UNDO, 0},
    {"redo", EditAction::REDO, 0},
    {"press", EditAction::PRESS, 2},
    {"drag", EditAction::DRAG, 2},
    {"release", EditAction::RELEASE, 0},
    {"add-select", EditAction::ADD_SELECT, 0},
    {"add-press", EditAction::ADD_PRESS, 2},
    {"box", EditAction::BOX_SELECT, 4},
    {"copy", EditAction::COPY, 0},
    {"paste", EditAction::PASTE, 0},
    {"duplicate", EditAction::DUPLICATE, 0},
    // The palette, the brush and the settings panel.
    {"palette", EditAction::PALETTE, 0},
    {"palette-move", EditAction::PALETTE_MOVE, 1},
    {"palette-pick", EditAction::PALETTE_PICK, 0},
    {"right-click", EditAction::RIGHT_PRESS, 2},
    {"settings", EditAction::SETTINGS, 0},
    {"field", EditAction::FIELD, 1},
    {"apply", EditAction::APPLY, 0},
};

// The rest of the line after the words read so far, blanks around it dropped.
std::string restOf(std::istringstream& words) {
    std::string rest;
    std::getline(words, rest);
    // E.g. "  hello world \t" becomes "hello world"; a rest made only of blanks gives "".
    const size_t first = rest.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return rest.substr(first, rest.find_last_not_of(" \t") - first + 1);
}

} // namespace

// It returns false only when the word is none of FORMS, so parse can try its other words. Once
// matched it returns true even for a bad line, leaving step.kind unset as the sign for parse to
// drop the step.
bool EditorScript::proofStep(const std::string& word, std::istringstream& words, Step& step,
                             const std::string& where) {
    struct Form {
        const char* name;
        Step::Kind kind;
        int numbers;
        bool text;
    };
    static const Form FORMS[] = {
        {"declarations", Step::DECLARATIONS, 0, false},
        {"declare", Step::DECLARE, 0, true},
        {"trap-ok", Step::TRAP_OK, 4, true},
        {"declaration-change", Step::DECLARATION_CHANGE, 1, true},
        {"declaration-remove", Step::DECLARATION_REMOVE, 1, false},
        {"watch-proof", Step::WATCH_PROOF, 0, false},
    };
    const Form* form = nullptr;
    for (const Form& candidate : FORMS)
        if (word == candidate.name) form = &candidate;
    if (!form) return false;
    // The numbers are read first and the text is whatever follows them; e.g. "trap-ok 1 2 3 4
    // spikes" gives numbers 1, 2, 3, 4 and the text "spikes".
    for (int i = 0; i < form->numbers; ++i) {
        int number = 0;
        if (!(words >> number)) {
            errors.push_back(where + word + " needs " + std::to_string(form->numbers) + " whole number(s)");
            return true; // step.kind stays ACTION: not kept
        }
        step.numbers.push_back(number);
    }
    step.text = restOf(words);
    if (form->text && step.text.empty()) {
        errors.push_back(where + word + " needs its text");
        return true;
    }
    // Forms without text refuse anything left over, so a mistyped extra word is reported instead
    // of being ignored.
    if (!form->text && !step.text.empty()) {
        errors.push_back(where + word + ": unexpected \"" + step.text + "\"");
        return true;
    }
    step.kind = form->kind;
    return true;
}

bool EditorScript::parse(const std::string& text) {
    steps.clear();
    errors.clear();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Drops the carriage return of a CRLF file, which would otherwise stick to the last word
        // or file name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        Step step;
        step.line = number;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (word == "take-back") {
            step.kind = Step::TAKE_BACK;
        } else if (word == "save-as" || word == "open") {
            step.kind = word == "open" ? Step::OPEN : Step::SAVE_AS;
            // The name is the rest of the line: level names have blanks in them.
            const size_t start = line.find_first_not_of(" \t", line.find(word) + word.size());
            // The name runs from the first non-blank after the word to the line's end, trailing
            // blanks included.
            if (start != std::string::npos) step.file = line.substr(start);
            if (step.file.empty()) {
                errors.push_back(where + word + " needs a level file");
                continue;
            }
        } else if (word == "save" || word == "quit" || word == "yes" || word == "no" || word == "cancel") {
            step.kind = word == "save"   ? Step::SAVE
                        : word == "quit" ? Step::QUIT
                        : word == "yes"  ? Step::YES
                        : word == "no"   ? Step::NO
                                         : Step::CANCEL;
        } else if (word == "test-play" || word == "test-play-here") {
            step.kind = word == "test-play" ? Step::PLAY : Step::PLAY_HERE;
            // The path is the rest of the line: replay names have blanks in them.
            const size_t start = line.find_first_not_of(" \t", line.find(word) + word.size());
            if (start != std::string::npos) step.file = line.substr(start);
            if (step.file.empty()) {
                errors.push_back(where + word + " needs the replay file of its keys");
                continue;
            }
        } else if (proofStep(word, words, step, where)) {
            if (step.kind == Step::ACTION) continue; // not understood: said in errors
        } else if (word == "place") {
            std::string what;
            if (!(words >> what)) {
                errors.push_back(where + "place what?");
                continue;
            }
            step.action = EditAction::make(EditAction::PLACE, 0, 0, what);
        } else if (word == "brush") {
            std::string what;
            if (!(words >> what)) {
                errors.push_back(where + "brush of what?");
                continue;
            }
            step.action = EditAction::make(EditAction::BRUSH, 0, 0, what);
        } else if (word == "set") {
            // The value is the rest of the line after the tag (a text has blanks in it).
            std::string tag;
            if (!(words >> tag)) {
                errors.push_back(where + "set needs a tag and a value");
                continue;
            }
            // The value is everything after the one character that follows the tag; e.g. "set text
            // hello  world" gives "text hello  world", and a tag that ends the line gives "text ".
            const size_t after = line.find(tag, line.find("set") + 3) + tag.size();
            step.action = EditAction::make(EditAction::SET_VALUE, 0, 0,
                                           tag + " " + (after < line.size() ? line.substr(after + 1) : ""));
        } else if (word == "type") {
            // The text is the rest of the line after one blank, blanks kept.
            const size_t start = line.find("type") + 4;
            // Exactly one character after "type" is skipped and the rest is kept, so "type  ab"
            // types " ab".
            step.action =
                EditAction::make(EditAction::TYPE, 0, 0, start < line.size() ? line.substr(start + 1) : "");
        } else if (word == "next" || word == "previous") {
            // next steps the selection by 1 and previous by -1.
            step.action = EditAction::make(EditAction::SELECT_NEXT, word == "next" ? 1 : -1);
        } else if (word == "more" || word == "less") {
            int steps = 1;
            // A missing or non-numeric count falls back to 1.
            if (!(words >> steps)) steps = 1;
            step.action = EditAction::make(word == "more" ? EditAction::MORE : EditAction::LESS, steps);
        } else {
            const Word* known = nullptr;
            for (const Word& candidate : WORDS)
                if (word == candidate.name) known = &candidate;
            if (!known) {
                errors.push_back(where + "unknown step \"" + word + "\"");
                continue;
            }
            int x = 0, y = 0, toX = 0, toY = 0;
            // Words taking two or four numbers read x and y here first, so the error message names
            // the count the word needs.
            if (known->numbers >= 2 && !(words >> x >> y)) {
                errors.push_back(where + word + " needs " + (known->numbers == 4 ? "four" : "two") +
                                 " whole numbers");
                continue;
            }
            if (known->numbers == 4 && !(words >> toX >> toY)) {
                errors.push_back(where + word + " needs four whole numbers");
                continue;
            }
            if (known->numbers == 1 && !(words >> x)) {
                errors.push_back(where + word + " needs a whole number");
                continue;
            }
            // Words that take fewer numbers leave the rest at 0; words after the needed numbers
            // are not read.
            step.action = EditAction::make(known->type, x, y);
            step.action.toX = toX;
            step.action.toY = toY;
        }
        steps.push_back(step);
    }
    return errors.empty();
}
