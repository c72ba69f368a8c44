#include "LevelView.h"
#include "EditorFixture.h"
#include "ObjectArray.h"
#include "WorldManager.h"

#include <string>
#include <vector>

namespace {

// What the world holds: each object's type and cell, in the world's order.
std::vector<std::string> world() {
    std::vector<std::string> held;
    const ql::ObjectArray& objects = ql::WorldManager::getInstance().liveObjects();
    for (int i = 0; i < objects.getCount(); ++i)
        held.push_back(objects[i]->getType() + " " +
                       std::to_string(static_cast<int>(objects[i]->getPosition().x)) + "," +
                       std::to_string(static_cast<int>(objects[i]->getPosition().y)));
    return held;
}

// A level with more records than the world holds: the view loads only the
// records up to the one that fills it, and the world is the same as when the
// whole text is loaded.
TEST_F(EditorFixture, TheViewOfABigLevelFillsTheWorldAsTheWholeTextDoes) {
    std::string text = LevelDocument::empty().text();
    for (int i = 0; i < ql::MAX_OBJECTS + 300; ++i)
        text += "\n" + std::string(i % 2 ? "cube\ncpos " : "horizontal\nhlength 2\nhpos ") +
                std::to_string(1 + i % 75) + "," + std::to_string(1 + (i / 75) % 20) +
                (i % 2 ? "\neoc" : "\neoh");
    const LevelDocument document = LevelDocument::parse(text);
    session.previewText(text);
    const std::vector<std::string> whole = world();
    ASSERT_EQ(whole.size(), static_cast<size_t>(ql::MAX_OBJECTS)) << "the fixture fills the world";

    LevelView view(session, "big");
    session.previewText(LevelDocument::empty().text());
    view.show(document, 1);
    EXPECT_EQ(world(), whole);
    EXPECT_FALSE(view.linted());
}

} // namespace
