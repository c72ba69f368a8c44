/*
 * Draws its words at its position through the display manager.
 */
#include "DisplayWords.h"

#include "DisplayManager.h"

DisplayWords::DisplayWords(const std::string& words) : words(words) {}

void DisplayWords::draw() {
    ql::DisplayManager::getInstance().drawString(getPosition(), words);
}
