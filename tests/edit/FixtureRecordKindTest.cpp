// A record kind the game does not have, added by this test alone: a lamp,
// with its own class and one descriptor whose sprite file is written here.
// It is read by the real loader, passes the real lint, shows in the preview
// and is placed by an editor script and by its key, though no table but its
// descriptor knows of it.
#include "EditorApp.h"
#include "EditorKeys.h"
#include "EditorOverlay.h"
#include "LevelDocument.h"
#include "LevelDocumentFile.h"
#include "LevelGrammar.h"
#include "LevelParser.h"
#include "LevelPreview.h"
#include "RecordFields.h"
#include "RegularFile.h"
#include "ResourceManager.h"
#include "Session.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// A ghost that only shines: collides with nothing, so no mover's start or
/// fall is checked against it.
class Lamp : public ql::Object {
public:
    explicit Lamp(int glow) : glow(glow) {
        setSpriteCentered(false);
        setSprite(ql::ResourceManager::getInstance().getSprite("lamp"));
        setAltitude(1);
        setType("Lamp");
        setSolidity(ql::GHOST);
    }
    int glow;
};

ql::Object* buildLamp(RecordFields& fields) {
    Lamp* lamp = new Lamp(fields.integer());
    lamp->setPosition(fields.vector());
    return lamp;
}

// The whole of what the lamp adds: one descriptor.
LevelRecordKind lampKind() {
    return LevelRecordKind("lamp", {{"lglow", LevelTag::INTEGER, "2"}, {"lpos", LevelTag::VECTOR, "40,12"}},
                           "eolamp", buildLamp)
        .shows("lamp")
        .adjusts("lglow")
        .placedWith('L')
        .needs("lamp", "lamp-spr.txt");
}

const char* const LAMP_SPRITE = "frames 1\nwidth 3\nheight 1\ncolor yellow\n(*)\nend\neof\n";

std::string readAll(const std::string& path) {
    std::string bytes, reason;
    EXPECT_TRUE(RegularFile::read(path, bytes, reason)) << path << ": " << reason;
    return bytes;
}

std::string show(const std::vector<LintProblem>& problems) {
    std::string text;
    for (const LintProblem& problem : problems)
        text += problem.file + ":" + std::to_string(problem.line) + ": " + problem.message + "\n";
    return text;
}

class FixtureRecordKind : public ::testing::Test {
protected:
    // Registered, and its sprite file written, before any session loads sprites.
    FixtureRecordKind() {
        testsupport::writeFile("lamp-spr.txt", LAMP_SPRITE);
        lamp = std::make_unique<LevelGrammar::Registration>(lampKind());
    }

    std::unique_ptr<LevelGrammar::Registration> lamp;
};

TEST_F(FixtureRecordKind, APlacedLampLoadsLintsCleanAndShowsInThePreview) {
    ASSERT_TRUE(lamp->registered());
    // A new level: the script places a lamp, brightens it once and saves.
    testsupport::writeFile("steps.script", "at 30 10\nplace lamp\nmore\nsave\n");
    EditorApp::Options options;
    options.level = "lit.txt";
    options.script = "steps.script";
    testing::internal::CaptureStdout();
    const int status = EditorApp(options).run();
    const std::string said = testing::internal::GetCapturedStdout();
    // A save that the lint found fault with would have asked first.
    EXPECT_EQ(status, 0) << said;
    EXPECT_EQ(said, "saved lit.txt\n");
    const std::string bytes = readAll("lit.txt");
    EXPECT_NE(bytes.find("\nlamp\nlglow 3\nlpos 30,10\neolamp"), std::string::npos) << bytes;

    Session session;
    ASSERT_NE(ql::ResourceManager::getInstance().getSprite("lamp"), nullptr);
    session.previewLevel("lit.txt");
    // The new level's template walls, and one lamp.
    const ql::ObjectArray& built = LevelParser::getInstance().levelObjects;
    std::vector<Lamp*> lamps;
    for (int i = 0; i < built.getCount(); ++i)
        if (built[i]->getType() == "Lamp") lamps.push_back(static_cast<Lamp*>(built[i]));
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_EQ(lamps[0]->getPosition(), ql::Vector(30, 10));
    EXPECT_EQ(lamps[0]->glow, 3);
    for (const std::string& line : testsupport::logMessages()) {
        EXPECT_EQ(line.find(LevelGrammar::UNKNOWN_LINE), std::string::npos) << line;
        EXPECT_EQ(line.find(LevelGrammar::NO_END_RECORD), std::string::npos) << line;
    }

    // The preview draws its sprite, and the saved header is that picture.
    std::vector<std::string> rows;
    ASSERT_EQ(LevelPreview::picture(session, "lit.txt", rows), 0);
    EXPECT_EQ(rows.at(10).substr(30, 3), "(*)");
    EXPECT_EQ(LevelPreview::headerDifference(bytes, rows), 0);

    const LevelDocument document = LevelDocument::parse(bytes);
    // After the template's three walls.
    ASSERT_EQ(document.records.size(), 4u);
    EXPECT_EQ(document.records[3].keyword, "lamp");
    EXPECT_TRUE(document.records[3].understood) << document.records[3].note;
    const std::vector<LintProblem> clean = LevelDocumentFile::lint(document, session, "lit.txt");
    EXPECT_TRUE(clean.empty()) << show(clean);

    // Without its descriptor the same file is lines the loader cannot place.
    lamp.reset();
    const std::vector<LintProblem> unknown = LevelDocumentFile::lint(document, session, "lit.txt");
    EXPECT_NE(show(unknown).find(LevelGrammar::UNKNOWN_LINE), std::string::npos) << show(unknown);
}

TEST_F(FixtureRecordKind, ItsLetterPlacesItAndTheHelpNamesIt) {
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    event.key = {sf::Keyboard::L, false, false, false, false};
    const EditorKeys::Result result = EditorKeys::fromEvent(event, Editor::EDITING, false);
    EXPECT_EQ(result.command, EditorKeys::ACTION);
    EXPECT_EQ(result.action.type, EditAction::PLACE);
    EXPECT_EQ(result.action.text, "lamp");
    bool named = false;
    for (const EditorKeys::Binding& binding : EditorKeys::bindings())
        named = named || (binding.keys == "L" && binding.does == "lamp");
    EXPECT_TRUE(named);
    // Gone with its registration.
    lamp.reset();
    EXPECT_EQ(EditorKeys::fromEvent(event, Editor::EDITING, false).command, EditorKeys::NOTHING);
}

} // namespace
