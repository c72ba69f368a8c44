/*
 * Tests that AuthorLine::format turns a State (frame number, waiting and paused flags, buttons and
 * switched objects) into one status line, and that a line longer than AuthorLine::WIDTH is cut
 * with a mark. The state helper builds each State, a table of cases compares whole lines, and a
 * second test fills a line to exactly the width and then adds one more object.
 */
#include "AuthorLine.h"

#include <gtest/gtest.h>

namespace {

using State = AuthorLine::State;

// Builds a State field by field; the button and switch lists are moved in, so each call owns its
// own copies.
State state(int frame, bool waiting, bool paused, std::vector<AuthorLine::ButtonState> buttons,
            std::vector<AuthorLine::SwitchState> switches) {
    State s;
    s.frame = frame;
    s.waiting = waiting;
    s.paused = paused;
    s.buttons = std::move(buttons);
    s.switches = std::move(switches);
    return s;
}

TEST(AuthorLine, FormatsTheFrameButtonsAndSwitchedObjects) {
    struct Case {
        const char* name;
        State state;
        std::string line;
    };
    // A button is a pair of pressed flag and count: not pressed prints "up" whatever the count,
    // pressed with -1 prints "down", and otherwise the count is printed. Each button or object
    // follows two spaces, while the flags follow one.
    const Case cases[] = {
        {"an empty level waiting", state(0, true, false, {}, {}), "f 0 wait"},
        {"paused", state(123, false, true, {}, {}), "f 123 paused"},
        {"waiting and paused", state(0, true, true, {}, {}), "f 0 wait paused"},
        {"a button up, one counting, one down for good",
         state(7, false, false, {{false, 40}, {true, 45}, {true, -1}}, {}), "f 7  b1 up  b2 45  b3 down"},
        {"a pressed button about to come up", state(9, false, false, {{true, 1}}, {}), "f 9  b1 1"},
        {"switched objects by kind and number",
         state(3, false, false, {{true, 12}}, {{'w', 1, false}, {'p', 2, true}, {'s', 1, false}}),
         "f 3  b1 12  w1 off  p2 on  s1 off"},
    };
    for (const Case& c : cases) EXPECT_EQ(AuthorLine::format(c.state), c.line) << c.name;
}

TEST(AuthorLine, ALineTooLongForTheGridIsCutWithAMark) {
    // "f 123456" and w1..w9 on (7 characters each) and "  w10 off": 80.
    State full = state(123456, false, false, {}, {});
    // The condition i < 10 turns w1 to w9 on and leaves w10 off, which gives exactly the 80
    // characters the comment above counts.
    for (int i = 1; i <= 10; ++i) full.switches.push_back({'w', i, i < 10});
    const std::string whole = AuthorLine::format(full);
    ASSERT_EQ(static_cast<int>(whole.size()), AuthorLine::WIDTH);
    EXPECT_EQ(whole.substr(whole.size() - 9), "  w10 off");

    full.switches.push_back({'s', 1, true});
    const std::string cut = AuthorLine::format(full);
    ASSERT_EQ(static_cast<int>(cut.size()), AuthorLine::WIDTH);
    // The extra s1 object no longer fits, so the line stays WIDTH long and its last character
    // becomes '>' where the 'f' of "off" stood.
    EXPECT_EQ(cut.substr(cut.size() - 9), "  w10 of>");
}

} // namespace
