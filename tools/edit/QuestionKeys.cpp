/*
 * Turns key events into answers to an on-screen question. The caller takes a snapshot of the
 * answer keys that are down when the question is drawn (heldNow) and hands it to the constructor.
 * It then passes each event to read, along with the time since the question appeared.
 */
#include "QuestionKeys.h"

#include <SFML/Window/Keyboard.hpp>

#include <algorithm>

namespace {

const sf::Keyboard::Key ANSWER_KEYS[] = {sf::Keyboard::Y, sf::Keyboard::N, sf::Keyboard::Escape};

} // namespace

QuestionKeys::QuestionKeys(std::vector<sf::Keyboard::Key> held, int reactionMs)
    : held(std::move(held)), reactionMs(reactionMs) {}

std::vector<sf::Keyboard::Key> QuestionKeys::heldNow() {
    std::vector<sf::Keyboard::Key> down;
    for (sf::Keyboard::Key key : ANSWER_KEYS)
        if (sf::Keyboard::isKeyPressed(key)) down.push_back(key);
    return down;
}

QuestionKeys::Answer QuestionKeys::read(const sf::Event& event, int sinceShownMs) {
    if (event.type == sf::Event::KeyReleased) {
        // A release removes the key from the snapshot, so the next real press of that key can
        // answer.
        held.erase(std::remove(held.begin(), held.end(), event.key.code), held.end());
        return NONE;
    }
    if (event.type != sf::Event::KeyPressed) return NONE;
    // The key repeat of a key held since before the question is no answer.
    if (std::find(held.begin(), held.end(), event.key.code) != held.end()) return NONE;
    if (sinceShownMs < reactionMs) return NONE;
    switch (event.key.code) {
    case sf::Keyboard::Y: return YES;
    case sf::Keyboard::N: return NO;
    case sf::Keyboard::Escape: return CANCEL;
    default: return NONE;
    }
}
