// draw_compare: the display's two ways of drawing cells into the window,
// compared pixel by pixel. Each scene is drawn per cell, read back from the
// window, drawn again batched and read back; any pixel that differs fails.
// The scenes: every printable glyph at every column and row (one screen per
// shift of the glyphs, colours cycling), eight screens at fractional
// offsets, and every 8th frame of the whole game's replay (every shipped
// level, the Player and the cubes mid-move, the title and the game-over),
// every 64th also under the tools' overlay rows, and the level editor's
// screens.
//
//   draw_compare <repository root> [--stride N]    compares (every Nth game
//       frame, 8 by default); status 1 on a difference
//   draw_compare <repository root> --font-page F   draws the glyph screens the
//       way QUILLON_DRAW chooses and writes the font's glyph page to F (two
//       runs, one per way, must write the same page)
//
// Run it with a display (tests/draw/pixels_match.sh starts Xvfb).
#include "Editor.h"
#include "EditorOverlay.h"
#include "LevelDocument.h"
#include "OverlayText.h"
#include "ReplayFile.h"
#include "ReplayRunner.h"
#include "Session.h"
#include "WorkDirectory.h"

#include "Color.h"
#include "DisplayManager.h"
#include "Frame.h"
#include "GameManager.h"
#include "Object.h"
#include "WorldManager.h"

#include <SFML/Graphics.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int PRINTABLE = 95;
constexpr int COLORS = 8;
// Every 8th frame of the game's replay by default: about five hundred pictures.
constexpr int FRAME_STRIDE = 8;
// Every 64th with the tools' overlay rows too, which paint their row black
// in the window itself before their cells.
constexpr int OVERLAY_STRIDE = 64;

struct Tally {
    long long scenes = 0;
    long long pixels = 0;
    long long differing = 0;
    int failedScenes = 0;
};

// What the window holds now (its back buffer, before it is shown).
sf::Image readBack(const sf::RenderWindow& window) {
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage();
}

// Draws the scene both ways, each into a cleared window, and counts the
// pixels whose colour differs in any channel.
void compareScene(const std::string& name, const std::function<void()>& drawScene, Tally& tally) {
    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    sf::RenderWindow& window = *display.getWindow();
    // Cells drawn before the scene (a level's preview) would land in it.
    display.flushCells();
    sf::Image pictures[2];
    const ql::CellDrawing ways[2] = {ql::CellDrawing::PER_CELL, ql::CellDrawing::BATCHED};
    for (int way = 0; way < 2; ++way) {
        window.clear(sf::Color::Black);
        display.setCellDrawing(ways[way]);
        drawScene();
        display.flushCells();
        pictures[way] = readBack(window);
    }
    display.presentFrame();

    const sf::Uint8* cells = pictures[0].getPixelsPtr();
    const sf::Uint8* batched = pictures[1].getPixelsPtr();
    const unsigned width = pictures[0].getSize().x;
    const long long count = static_cast<long long>(width) * pictures[0].getSize().y;
    long long differing = 0;
    long long first = -1;
    for (long long i = 0; i < count; ++i) {
        if (std::memcmp(cells + 4 * i, batched + 4 * i, 4) == 0) continue;
        if (first < 0) first = i;
        ++differing;
    }
    ++tally.scenes;
    tally.pixels += count;
    tally.differing += differing;
    if (differing > 0) {
        ++tally.failedScenes;
        std::printf("FAIL %s: %lld pixels differ, the first at (%lld, %lld)\n", name.c_str(), differing,
                    first % width, first / width);
    }
}

// A full screen whose cell i shows printable glyph (i + shift) mod 95.
ql::Frame glyphScreen(int shift) {
    const ql::DisplayManager& display = ql::DisplayManager::getInstance();
    std::string cells;
    for (int i = 0; i < display.getColumns() * display.getRows(); ++i)
        cells += static_cast<char>(' ' + (i + shift) % PRINTABLE);
    return ql::Frame(display.getColumns(), display.getRows(), cells);
}

// The screen drawn row by row, each row in its own colour, the colours
// turning with the shift so that every glyph meets every colour.
void drawGlyphScreen(const ql::Frame& screen, int shift, ql::Vector offset) {
    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    for (int row = 0; row < screen.height; ++row) {
        const std::string cells =
            screen.cells.substr(static_cast<size_t>(row * screen.width), static_cast<size_t>(screen.width));
        display.drawFrame(ql::Vector(offset.x, offset.y + static_cast<float>(row)),
                          ql::Frame(screen.width, 1, cells), false, (row + shift) % COLORS, 0);
    }
}

void compareGlyphScreens(Tally& tally) {
    for (int shift = 0; shift < PRINTABLE; ++shift) {
        const ql::Frame screen = glyphScreen(shift);
        compareScene(
            "glyphs shifted by " + std::to_string(shift),
            [&] { drawGlyphScreen(screen, shift, ql::Vector(0, 0)); }, tally);
    }
    // Positions between cells, as moving objects have them, some past the
    // window's edges.
    for (int k = 1; k <= COLORS; ++k) {
        const ql::Vector offset(static_cast<float>(k) * 0.137f - 0.5f, static_cast<float>(k) * 0.291f - 0.6f);
        const ql::Frame screen = glyphScreen(k * 11);
        compareScene(
            "glyphs at offset " + std::to_string(offset.x) + "," + std::to_string(offset.y),
            [&] { drawGlyphScreen(screen, k, offset); }, tally);
    }
}

// The world as the frame just run left it, drawn again without advancing
// any sprite's animation.
void drawWorldStill() {
    const ql::ObjectArray& objects = ql::WorldManager::getInstance().liveObjects();
    std::vector<int> slowdowns;
    for (int i = 0; i < objects.getCount(); ++i) {
        slowdowns.push_back(objects[i]->getSpriteSlowdown());
        objects[i]->setSpriteSlowdown(0);
    }
    ql::GameManager::getInstance().drawPass();
    for (int i = 0; i < objects.getCount(); ++i)
        objects[i]->setSpriteSlowdown(slowdowns[static_cast<size_t>(i)]);
}

bool compareGameFrames(Session& session, const std::string& root, int stride, Tally& tally) {
    ReplayFile replay;
    if (!replay.read(root + "/Resources/levels/replays/game.replay")) {
        std::printf("FAIL cannot read the game's replay\n");
        return false;
    }
    ReplayRunner runner(session, replay);
    int frame = 0;
    runner.setAfterFrame([&] {
        if (++frame % stride == 0) compareScene("game frame " + std::to_string(frame), drawWorldStill, tally);
        if (frame % OVERLAY_STRIDE != 0) return;
        compareScene(
            "game frame " + std::to_string(frame) + " under overlay rows",
            [] {
                drawWorldStill();
                ql::DisplayManager& display = ql::DisplayManager::getInstance();
                for (int row : {1, 12, 22}) OverlayText::drawRow(display, row, "an overlay row", ql::RED);
            },
            tally);
    });
    const ReplayRunner::Outcome outcome = runner.run();
    if (!outcome.passed()) {
        std::printf("FAIL the game's replay did not reach the game over\n");
        return false;
    }
    return true;
}

// The editor's screens over a level: its cursor's outline and its blanked
// help and question boxes are drawn into the window itself, between cells.
bool compareEditorScreens(Session& session, const std::string& root, Tally& tally) {
    const std::string path = root + "/tests/data/edit/door.txt";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) {
        std::printf("FAIL cannot read %s\n", path.c_str());
        return false;
    }
    Editor editor(LevelDocument::parse(text.str()));
    session.previewLevel(path);
    struct Screen {
        const char* name;
        bool help;
        std::vector<std::string> box;
    };
    const Screen screens[] = {{"the editor", false, {}},
                              {"the editor's help", true, {}},
                              {"the editor's question", false, {"Save anyway?", "", "Y yes   N no"}}};
    for (int selected = 0; selected < 2; ++selected) {
        // The button of door.txt, which marks the door it opens.
        if (selected == 1 && !(editor.apply(EditAction::make(EditAction::CURSOR_AT, 20, 21)) &&
                               editor.apply(EditAction::make(EditAction::SELECT)))) {
            std::printf("FAIL cannot select the button at 20,21: %s\n", editor.message().c_str());
            return false;
        }
        for (const Screen& screen : screens) {
            const std::string name = std::string(screen.name) + (selected ? ", a record selected" : "");
            compareScene(
                name,
                [&] {
                    drawWorldStill();
                    EditorOverlay::draw(editor, "a status line", screen.help, screen.box);
                },
                tally);
            // Over glyphs everywhere but the window's edges (whose glyphs are
            // drawn as texts, which would flush the batch before the overlay).
            compareScene(
                name + " over a screen of glyphs",
                [&] {
                    const ql::Frame full = glyphScreen(selected);
                    drawGlyphScreen(ql::Frame(77, 22, full.cells.substr(0, 77 * 22)), selected,
                                    ql::Vector(1, 1));
                    EditorOverlay::draw(editor, "a status line", screen.help, screen.box);
                },
                tally);
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const bool fontPageRun = argc == 4 && std::strcmp(argv[2], "--font-page") == 0;
    const bool strideRun = argc == 4 && std::strcmp(argv[2], "--stride") == 0;
    const int stride = strideRun ? std::atoi(argv[3]) : FRAME_STRIDE;
    if ((argc != 2 && !fontPageRun && !strideRun) || stride < 1) {
        std::fprintf(stderr,
                     "usage: draw_compare <repository root> [--font-page <png> | --stride <frames>]\n");
        return 2;
    }
    const std::string root = argv[1];
    const std::string fontPage = fontPageRun ? argv[3] : "";
    if (!workdirectory::enter(root)) {
        std::perror("draw_compare: cannot set up a temporary directory");
        return 2;
    }
    Session session(Session::HEADLESS);
    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    if (display.startUp() != 0 || !display.getWindow()) {
        std::fprintf(stderr, "draw_compare: no window (%s)\n", display.getWindowFailure().c_str());
        return 2;
    }
    // Only the window is drawn into.
    display.setRecorder(nullptr);

    if (!fontPage.empty()) {
        for (int shift = 0; shift < PRINTABLE; ++shift) {
            drawGlyphScreen(glyphScreen(shift), shift, ql::Vector(0, 0));
            display.presentFrame();
        }
        const sf::Image page = display.getFont().getTexture(display.characterSize()).copyToImage();
        return page.saveToFile(fontPage) ? 0 : 2;
    }

    Tally tally;
    compareGlyphScreens(tally);
    const bool played =
        compareGameFrames(session, root, stride, tally) && compareEditorScreens(session, root, tally);
    std::printf("%lld scenes, %lld pixels compared, %lld differed\n", tally.scenes, tally.pixels,
                tally.differing);
    std::printf("%lld passed, %d failed\n", tally.scenes - tally.failedScenes, tally.failedScenes);
    return played && tally.failedScenes == 0 ? 0 : 1;
}
