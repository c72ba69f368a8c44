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
        PATROLS = 32,  ///< walks between two limits (its 2nd and 3rd vectors)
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
    const char* positionTag() const {
        for (const LevelTag& tag : tags)
            if (tag.kind == LevelTag::VECTOR && !tag.isList()) return tag.tag;
        return "";
    }

    const char* keyword;
    std::vector<LevelTag> tags;
    const char* endToken;
    Build build;

    const char* spriteName = nullptr;
    SpriteOf spriteOf = nullptr;
    Extent extent = SPRITE;
    const char* sizeTag = "";
    const char* amountTag = "";
    /// An upper-case letter; 0 when the editor has no key for it.
    char editorKey = 0;
    unsigned traits = 0;
    std::vector<std::pair<const char*, const char*>> spriteFiles;
};

#endif
