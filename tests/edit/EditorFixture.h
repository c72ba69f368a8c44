#ifndef EDITOR_FIXTURE_H
#define EDITOR_FIXTURE_H

#include "Editor.h"
#include "LevelDocument.h"
#include "LevelParser.h"
#include "Object.h"
#include "Session.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A headless session, the real footprints and a way to load what an editor
/// holds as the game loads a level, to see which objects the loader builds.
class EditorFixture : public ::testing::Test {
protected:
    Session session;

    /// Applies every action, expecting each to succeed.
    static void apply(Editor& editor, const std::vector<EditAction>& actions) {
        for (const EditAction& action : actions)
            EXPECT_TRUE(editor.apply(action))
                << "action " << action.type << " " << action.text << ": " << editor.message();
    }

    /// Loads the document as a level; the objects its records built.
    std::vector<ql::Object*> load(const LevelDocument& document) {
        session.previewText(document.text());
        std::vector<ql::Object*> objects;
        const ql::ObjectArray& built = LevelParser::getInstance().levelObjects;
        for (int i = 0; i < built.getCount(); ++i) objects.push_back(built[i]);
        return objects;
    }

    /// The level's one object of this type at (x, y), or null.
    ql::Object* objectAt(const LevelDocument& document, const std::string& type, int x, int y) {
        ql::Object* found = nullptr;
        for (ql::Object* object : load(document))
            if (object->getType() == type && object->getPosition() == ql::Vector(x, y)) {
                EXPECT_EQ(found, nullptr) << "two " << type << " at " << x << "," << y;
                found = object;
            }
        return found;
    }
};

inline EditAction act(EditAction::Type type, int x = 0, int y = 0, const std::string& text = "") {
    return EditAction::make(type, x, y, text);
}

#endif
