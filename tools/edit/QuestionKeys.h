#ifndef QUESTION_KEYS_H
#define QUESTION_KEYS_H

#include <SFML/Window/Event.hpp>

#include <vector>

/// Turns the window's events into the answer to a question on screen, taking
/// only deliberate answers: a key already held when the question appeared
/// (a run key, or N held to step a test-play) answers nothing until it has
/// been let go, and with a reaction time set, a press that comes sooner
/// after the question appeared is taken as meant for what came before (the
/// author stepping through a test-play as it reached the exit).
class QuestionKeys {
public:
    enum Answer { NONE, YES, NO, CANCEL };

    /// held: the keys down when the question was drawn; reactionMs: how long
    /// after that presses are ignored (0: none).
    QuestionKeys(std::vector<sf::Keyboard::Key> held, int reactionMs);

    /// The answer an event gives, sinceShownMs after the question appeared.
    /// Escape is CANCEL (the caller reads it as no where nothing can be cancelled).
    Answer read(const sf::Event& event, int sinceShownMs);

    /// The answer keys as they stand on the keyboard now.
    static std::vector<sf::Keyboard::Key> heldNow();

private:
    std::vector<sf::Keyboard::Key> held;
    int reactionMs;
};

#endif
