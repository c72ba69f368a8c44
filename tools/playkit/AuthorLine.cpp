/*
 * Builds the author's status line in two steps: observe reads the level now loaded by LevelParser,
 * plus the WorldManager's live objects, into a State, and format turns that State into text no
 * wider than WIDTH. observe walks the level's objects twice. The first pass gathers each button's
 * state and every trigger position. The second keeps only walls, platforms and spikes standing
 * exactly on one of those positions.
 */
#include "AuthorLine.h"

#include "Button.h"
#include "LevelParser.h"
#include "Spike.h"
#include "SwitchedWall.h"
#include "WorldManager.h"

#include <algorithm>

std::string AuthorLine::format(const State& state) {
    std::string line = "f " + std::to_string(state.frame);
    if (state.waiting) line += " wait";
    if (state.paused) line += " paused";
    for (size_t i = 0; i < state.buttons.size(); ++i) {
        const ButtonState& button = state.buttons[i];
        // Buttons are numbered from 1 by their place in state.buttons, and every entry is set off
        // by two spaces.
        line += "  b" + std::to_string(i + 1) + " ";
        if (!button.pressed)
            line += "up";
        else if (button.countdown < 0)
            line += "down";
        else
            line += std::to_string(button.countdown);
    }
    for (const SwitchState& object : state.switches)
        line += std::string("  ") + object.kind + std::to_string(object.number) +
                (object.present ? " on" : " off");
    // Only a line longer than WIDTH is cut: a 95-character line becomes its first 79 characters
    // plus ">", 80 in all.
    if (static_cast<int>(line.size()) > WIDTH) line = line.substr(0, WIDTH - 1) + ">";
    return line;
}

namespace {

// Example: releaseDelay 3 gives countdown 3 at stepsSinceContact 1 and 1 at count 3, meaning it
// comes up in the next step; count 4 gives -1. A negative delay or count also gives -1.
int countdownOf(const Button& button) {
    // The button comes up in the step where its count of steps without
    // contact equals its delay, and the count grows after that test.
    if (button.releaseDelay < 0 || button.stepsSinceContact < 0 ||
        button.stepsSinceContact > button.releaseDelay)
        return -1;
    return button.releaseDelay - button.stepsSinceContact + 1;
}

// A linear scan of every gathered trigger; called once per wall, platform or spike in the level.
bool triggered(const std::vector<ql::Vector>& triggers, const ql::Vector& position) {
    // Buttons find what they switch by exact position, as the game does.
    return std::any_of(triggers.begin(), triggers.end(), [&position](const ql::Vector& trigger) {
        return trigger.x == position.x && trigger.y == position.y;
    });
}

} // namespace

AuthorLine::State AuthorLine::observe(int frame, bool waiting, bool paused) {
    State state;
    state.frame = frame;
    state.waiting = waiting;
    state.paused = paused;
    const ql::ObjectArray& objects = LevelParser::getInstance().levelObjects;
    std::vector<ql::Vector> triggers;
    for (int i = 0; i < objects.getCount(); ++i)
        if (const auto* button = dynamic_cast<const Button*>(objects[i])) {
            state.buttons.push_back(ButtonState{button->pressed, countdownOf(*button)});
            triggers.insert(triggers.end(), button->triggers.begin(), button->triggers.end());
        }
    // Each counter moves for every object of its kind, shown or not, so a number is the object's
    // place among all of that kind in the level.
    int walls = 0, platforms = 0, spikes = 0;
    const ql::ObjectArray& live = ql::WorldManager::getInstance().liveObjects();
    for (int i = 0; i < objects.getCount(); ++i) {
        ql::Object* object = objects[i];
        SwitchState entry;
        if (const auto* wall = dynamic_cast<const SwitchedWall*>(object)) {
            // The object's type name alone tells a platform from a wall; both are SwitchedWall
            // objects.
            const bool platform = wall->getType() == "MovingPlatform";
            entry.kind = platform ? 'p' : 'w';
            entry.number = platform ? ++platforms : ++walls;
            entry.present = !wall->invisible;
        } else if (dynamic_cast<const Spike*>(object)) {
            entry.kind = 's';
            entry.number = ++spikes;
            // A button takes a spike out of the world for good.
            entry.present = live.contains(object);
        } else {
            continue;
        }
        // Walls, platforms and spikes that no trigger names were numbered above but are left out
        // here.
        if (triggered(triggers, object->getPosition())) state.switches.push_back(entry);
    }
    return state;
}
