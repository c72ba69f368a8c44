#include "QuestionKeys.h"

#include <gtest/gtest.h>

namespace {

using K = sf::Keyboard;

sf::Event keyEvent(sf::Event::EventType type, K::Key code) {
    sf::Event event;
    event.type = type;
    event.key = {code, false, false, false, false};
    return event;
}

struct Case {
    const char* what;
    std::vector<K::Key> held;
    int reactionMs;
    // Presses (+key) and releases (-key) in order, each at its time.
    std::vector<std::pair<int, int>> events; // {signed key, ms}
    QuestionKeys::Answer answer;
};

QuestionKeys::Answer play(const Case& c) {
    QuestionKeys keys(c.held, c.reactionMs);
    for (const auto& [signedKey, ms] : c.events) {
        const K::Key code = static_cast<K::Key>(signedKey < 0 ? -signedKey - 1 : signedKey);
        const sf::Event event = keyEvent(signedKey < 0 ? sf::Event::KeyReleased : sf::Event::KeyPressed, code);
        const QuestionKeys::Answer answer = keys.read(event, ms);
        if (answer != QuestionKeys::NONE) return answer;
    }
    return QuestionKeys::NONE;
}

int up(K::Key key) { return -static_cast<int>(key) - 1; }

TEST(QuestionKeys, OnlyKeysPressedAfterTheQuestionAppearedAnswerIt) {
    const Case cases[] = {
        {"Y answers yes", {}, 0, {{K::Y, 0}}, QuestionKeys::YES},
        {"N answers no", {}, 0, {{K::N, 5}}, QuestionKeys::NO},
        {"Escape cancels", {}, 0, {{K::Escape, 5}}, QuestionKeys::CANCEL},
        {"other keys answer nothing", {}, 0, {{K::D, 5}, {K::Space, 6}, {K::Enter, 7}}, QuestionKeys::NONE},
        // N held to step the test-play: its key repeat is no answer ...
        {"a held N repeating", {K::N}, 0, {{K::N, 100}, {K::N, 130}, {K::N, 160}}, QuestionKeys::NONE},
        // ... until it is let go and pressed again.
        {"a held N let go, pressed again", {K::N}, 0, {{K::N, 100}, {up(K::N), 200}, {K::N, 900}}, QuestionKeys::NO},
        {"a held N does not block Y", {K::N}, 0, {{K::N, 100}, {K::Y, 120}}, QuestionKeys::YES},
        {"another key's release frees nothing", {K::N}, 0, {{up(K::Y), 10}, {K::N, 900}}, QuestionKeys::NONE},
        // A deliberate question: presses in the first moments were meant for the play.
        {"N at once after a test-play", {}, 400, {{K::N, 50}, {K::N, 399}}, QuestionKeys::NONE},
        {"N after the reaction time", {}, 400, {{K::N, 50}, {K::N, 400}}, QuestionKeys::NO},
        {"Y after the reaction time", {}, 400, {{K::Y, 650}}, QuestionKeys::YES},
    };
    for (const Case& c : cases) EXPECT_EQ(play(c), c.answer) << c.what;
}

} // namespace
