#ifndef LEVEL_RECORD_KIND_H
#define LEVEL_RECORD_KIND_H

#include "FieldValues.h"
#include "LevelTag.h"

#include <string>
#include <utility>
#include <vector>

namespace ql {
class Object;
}
class RecordFields;

/// Everything the game and the level tools know of one kind of record: the
/// keyword line that starts it, the tag lines of its body in order (with the
/// values a new one holds), the end line that closes it, the function that
/// builds its object, and what the tools ask of it (its sprite, how far it
/// reaches, its editor key, what the lint checks). A new kind of object in a
/// level is its class and one of these, registered with the LevelGrammar.
class LevelRecordKind {
public:
    /// Builds the object from the record's fields, reading them in the
    /// order of tags; the loader reads the end line after it.
    using Build = ql::Object* (*)(RecordFields& fields);
    /// The sprite the object shows first, from the record's values; empty
    /// when those values give it none (a spike pointing nowhere).
    using SpriteOf = std::string (*)(const FieldValues& values);

    /// The cells the object covers on screen, for the tools' selection.
    enum Extent {
        SPRITE,       ///< its sprite's box from its position
        ROW,          ///< sizeTag cells to the right of its position
        COLUMN,       ///< sizeTag cells down from its position
        CENTRED_TEXT, ///< the sizeTag text, centred on its position
    };

    /// What the tools check or offer for a kind (flags).
    enum Trait {
        SWITCHED = 1,  ///< a button's triggers (ptrig) switch it at its position
        FALLS = 2,     ///< gravity moves it: it must not start inside anything
        LAUNCHES = 4,  ///< throws the Player upward by its REAL value
        SHOOTS = 8,    ///< fires bullets, which count against the world's room
        TRIGGERS = 16, ///< presses switch the records at its list's positions
        PATROLS = 32,  ///< walks between two limits: its 2nd vector the right, its 3rd the left
        IDLE_UNTIL_SWITCHED = 64, ///< does nothing until a trigger switches it: one must name it
        MOVES_RIDERS = 128, ///< speeds up the player and cubes that overlap it, so they share its cells by design
    };

    /// A sprite chosen by one value, for a kind whose values may choose
    /// none: the lint names the value and the choices then ("direction",
    /// "0 up, 1 left, 2 right").
    struct SpriteChoice {
        const char* tag = nullptr;
        const char* what = "";
        const char* choices = "";
    };

    LevelRecordKind(const char* keyword, std::vector<LevelTag> tags, const char* endToken, Build build)
        : keyword(keyword),
          tags(std::move(tags)),
          endToken(endToken),
          build(build) {}

    // Set-up, chained after the constructor in the kind's table row.

    /// Always shows this sprite.
    LevelRecordKind& shows(const char* sprite) {
        spriteName = sprite;
        return *this;
    }
    /// Shows the sprite its values choose.
    LevelRecordKind& shows(SpriteOf choose) {
        spriteOf = choose;
        return *this;
    }
    /// Shows the sprite the value of tag chooses; the lint warns of a value
    /// that chooses none, naming it what and listing the choices.
    LevelRecordKind& shows(SpriteOf choose, const char* tag, const char* what, const char* choices) {
        spriteOf = choose;
        spriteChoice = {tag, what, choices};
        return *this;
    }
    /// What people call it, for the editor's help ("two-way enemy"); the
    /// keyword until set.
    LevelRecordKind& called(const char* words) {
        name = words;
        return *this;
    }
    LevelRecordKind& reaches(Extent how, const char* tag) {
        extent = how;
        sizeTag = tag;
        return *this;
    }
    /// The number the editor's step keys change (a length, a time, a strength).
    LevelRecordKind& adjusts(const char* tag) {
        amountTag = tag;
        return *this;
    }
    /// The letter the editor places it with.
    LevelRecordKind& placedWith(char letter) {
        editorKey = letter;
        return *this;
    }
    LevelRecordKind& is(Trait trait) {
        traits |= trait;
        return *this;
    }
    /// A sprite file its objects need that the start-up manifest does not
    /// load: loaded by name after the manifest.
    LevelRecordKind& needs(const char* sprite, const char* path) {
        spriteFiles.emplace_back(sprite, path);
        return *this;
    }

    /// The sprite a record of this kind with these values shows first; empty
    /// for a kind that draws cells (walls, words) or values that give none.
    std::string spriteFor(const FieldValues& values) const {
        if (spriteOf) return spriteOf(values);
        return spriteName ? spriteName : "";
    }
    bool has(Trait trait) const { return (traits & trait) != 0; }
    /// The tag of the record's place: its first vector that is not a list.
    const char* positionTag() const { return vectorTag(0); }
    /// The tag of its nth vector that is not a list (0 is the position);
    /// empty when it has fewer.
    const char* vectorTag(size_t n) const {
        for (const LevelTag& tag : tags)
            if (tag.kind == LevelTag::VECTOR && !tag.isList() && n-- == 0) return tag.tag;
        return "";
    }
    /// The tag line of that name; nullptr when the kind has none.
    const LevelTag* find(const std::string& tag) const {
        for (const LevelTag& one : tags)
            if (tag == one.tag) return &one;
        return nullptr;
    }
    /// Its list tag (a button's triggers) and the INTEGER tag before it that
    /// counts the list; nullptr when it has no list.
    const LevelTag* list() const { return !tags.empty() && tags.back().isList() ? &tags.back() : nullptr; }
    const LevelTag* listCount() const { return list() && tags.size() > 1 ? &tags[tags.size() - 2] : nullptr; }
    /// Its first TEXT tag, what the editor types into; empty without one.
    const char* textTag() const {
        for (const LevelTag& tag : tags)
            if (tag.kind == LevelTag::TEXT) return tag.tag;
        return "";
    }

    const char* keyword;
    std::vector<LevelTag> tags;
    const char* endToken;
    Build build;

    /// What people call it; the keyword until called() says otherwise.
    const char* name = keyword;
    const char* spriteName = nullptr;
    SpriteOf spriteOf = nullptr;
    SpriteChoice spriteChoice;
    Extent extent = SPRITE;
    const char* sizeTag = "";
    const char* amountTag = "";
    /// An upper-case letter; 0 when the editor has no key for it.
    char editorKey = 0;
    unsigned traits = 0;
    std::vector<std::pair<const char*, const char*>> spriteFiles;
};

#endif
