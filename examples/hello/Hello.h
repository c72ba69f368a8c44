// What the hello example shows, apart from main.cpp so a headless test can
// run it too: a greeting, the keys held down, and an end on Escape or on the
// window's close button.
#ifndef HELLO_HELLO_H
#define HELLO_HELLO_H

#include <Quillon/DisplayManager.h>
#include <Quillon/EngineEvents.h>
#include <Quillon/GameManager.h>
#include <Quillon/InputManager.h>
#include <Quillon/Keys.h>
#include <Quillon/Object.h>
#include <Quillon/Settings.h>

#include <string>

namespace hello {

// A smaller window than the engine's own, with a grid to match.
inline ql::Settings settings(const std::string& fontFile) {
    ql::Settings chosen;
    chosen.title = "Hello";
    chosen.fontFile = fontFile;
    chosen.columns = 40;
    chosen.rows = 12;
    chosen.windowWidth = 640;
    chosen.windowHeight = 384;
    return chosen;
}

class Hello : public ql::Object {
public:
    Hello() {
        setType("Hello");
        // The close button arrives as an event; the game itself never asks.
        ql::InputReports reports;
        reports.closeRequest = true;
        ql::InputManager::getInstance().setReports(reports);
    }

    // A key's press comes as an event even when it is let go within the
    // frame; isKeyDown only tells what is down at the moment of asking.
    int eventHandler(const ql::Event* event) override {
        bool ending = event->getType() == ql::EventClose::TYPE;
        if (event->getType() == ql::EventKeyboard::TYPE) {
            const auto* key = static_cast<const ql::EventKeyboard*>(event);
            ending = key->action == ql::KEY_PRESS && key->key == ql::key::ESCAPE;
        }
        if (ending) ql::GameManager::getInstance().setGameOver(true);
        return ending ? 1 : 0;
    }

    void draw() override {
        ql::DisplayManager& display = ql::DisplayManager::getInstance();
        std::string held = "keys down:";
        for (int key : ql::InputManager::getInstance().keysDown()) held += " " + std::to_string(key);
        display.drawText(ql::Vector(1, 1), "Hello, world!", ql::TextAlign::LEFT, ql::GREEN);
        display.drawText(ql::Vector(1, 3), held, ql::TextAlign::LEFT, ql::WHITE);
        const float right = static_cast<float>(display.getColumns() - 2);
        const float bottom = static_cast<float>(display.getRows() - 2);
        display.drawText(ql::Vector(right, bottom), "Escape ends", ql::TextAlign::RIGHT, ql::CYAN);
    }
};

} // namespace hello

#endif
