/*
 * Installs a key-alias source over the window's keys as the input manager's source. The aliases
 * apply only while currentLevel lies in [0, levelCount).
 */
#include "ArrowKeys.h"

#include "InputManager.h"
#include "KeyAliasSource.h"
#include "Keys.h"
#include "LevelParser.h"
#include "WindowInputSource.h"

void playWithArrowKeys() {
    // Static, because the input manager keeps a pointer to these objects after the call.
    static ql::WindowInputSource window;
    static ql::KeyAliasSource arrows(
        window, {{ql::key::LEFT, ql::key::A}, {ql::key::RIGHT, ql::key::D}, {ql::key::UP, ql::key::SPACE}}, [] {
            const LevelParser& sequence = LevelParser::getInstance();
            return sequence.currentLevel >= 0 && sequence.currentLevel < sequence.levelCount;
        });
    ql::InputManager::getInstance().setSource(&arrows);
}
