/*
 * Drives one level headlessly through a Session and the LevelParser, frame by frame, and keeps an
 * Outcome for each run. restart resets input and restarts level 0. It also records the session's
 * exit and reload counts, so step can tell a new exit or death by their growth. On the first
 * restart only, it builds contact probes for spring and belt requirements and checks that required
 * buttons exist. step applies the key mask as releases then presses, runs one frame, and marks
 * requirements met. play repeats step over a KeyPlan until the run is over or the limit is
 * reached.
 */
#include "LevelProbe.h"

#include "Belt.h"
#include "Button.h"
#include "ContactProbe.h"
#include "Cube.h"
#include "LevelParser.h"
#include "Spring.h"
#include "TwoWayEnemy.h"
#include "WorldManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Strict half-cell test on both axes: (3.4, 7.0) is near (3, 7), but (3.5, 7) is not.
bool near(const ql::Vector& position, float x, float y) {
    return std::fabs(position.x - x) < 0.5f && std::fabs(position.y - y) < 0.5f;
}

// Scans the parser's current level objects on every call, so the list reflects whatever objects
// the level holds at that moment, in array order.
template <class T>
std::vector<T*> levelObjectsOf() {
    std::vector<T*> found;
    const ql::ObjectArray& objects = LevelParser::getInstance().levelObjects;
    for (int i = 0; i < objects.getCount(); ++i)
        if (T* object = dynamic_cast<T*>(objects[i])) found.push_back(object);
    return found;
}

} // namespace

// probes gets one empty list per requirement, indexed like idea.requirements. The level is only
// added here; nothing plays until restart.
LevelProbe::LevelProbe(const std::string& levelPath, const LevelIdea& idea)
    : idea(idea),
      probes(idea.requirements.size()) {
    // The search reads the world, never the picture.
    session.setRecording(false);
    LevelParser::getInstance().addLevel(levelPath);
}

LevelProbe::~LevelProbe() {
    // The world deletes what is left in it at shut-down; the probes are ours.
    for (auto& list : probes)
        for (ContactProbe* probe : list) delete probe;
}

void LevelProbe::restart() {
    // No key held and no key event pending, as before a level's first frame;
    // the old level, a game-over picture and all go before it.
    session.input().reset();
    // held mirrors the keys the input source has down. After the reset none are, so the next step
    // presses every key in its mask.
    held = 0;
    LevelParser::getInstance().startLevel(0);
    buttonsKnown = false;
    const LevelParser& parser = LevelParser::getInstance();

    // Exit and reload counts are cumulative over the whole session, so step compares against these
    // per-run baselines.
    exitsBefore = session.outcome().exitCount;
    reloadsBefore = session.outcome().reloadCount;
    outcome = Outcome();
    outcome.met.assign(idea.requirements.size(), false);
    // Kept as the outcome's position if no frame runs.
    outcome.position = parser.player.getPosition();

    // Probes and start problems are built once per LevelProbe, so problems() fills only on the
    // first restart.
    if (!started) {
        started = true;
        // Springs and belts never move: one probe each, made once.
        for (size_t r = 0; r < idea.requirements.size(); ++r) {
            const LevelIdea::Requirement& need = idea.requirements[r];
            if (need.kind == LevelIdea::SPRING)
                for (Spring* spring : levelObjectsOf<Spring>())
                    probes[r].push_back(new ContactProbe(*spring));
            if (need.kind == LevelIdea::BELT)
                for (Belt* belt : levelObjectsOf<Belt>()) probes[r].push_back(new ContactProbe(*belt));
            // Checked per requirement, so two spring requirements on a level with no springs give
            // two problems.
            if ((need.kind == LevelIdea::SPRING || need.kind == LevelIdea::BELT) && probes[r].empty())
                startProblems.push_back("requires " + need.text + " but the level has none");
            // A button must lie within half a cell of (need.x, need.y); watchButtons later uses
            // the same test to credit a press.
            if (need.kind == LevelIdea::BUTTON) {
                bool found = false;
                for (Button* button : levelObjectsOf<Button>())
                    found = found || near(button->getPosition(), need.x, need.y);
                if (!found) startProblems.push_back("requires " + need.text + " but no button stands there");
            }
        }
    }
    // Probes outlive restarts, so touched is cleared here, or a contact from an earlier run would
    // meet a requirement.
    for (auto& list : probes)
        for (ContactProbe* probe : list) probe->touched = false;
}

// Called before this frame's keys are applied, so held is still the previous mask. For a cube at
// x=10 with w=1, a player x in [8, 10) or (11, 12) counts.
bool LevelProbe::fPushesACube(KeyPlan::Mask mask) const {
    // The push key acts when pressed, when released, and while held as the
    // lowest held key (only that one is reported held each frame).
    const bool pressed = (mask & KeyPlan::F) && !(held & KeyPlan::F);
    const bool released = !(mask & KeyPlan::F) && (held & KeyPlan::F);
    const bool heldLowest = (mask & KeyPlan::F) && !(mask & (KeyPlan::A | KeyPlan::D));
    if (!pressed && !released && !heldLowest) return false;
    for (Cube* cube : levelObjectsOf<Cube>()) {
        // The cube's own test: the player's column just left or right of it.
        const float p = cube->lastPlayerPosition.x;
        const float x = cube->getPosition().x;
        const float w = cube->getBox().horizontal;
        if ((x - w - 1.0f <= p && p < x) || (x + w < p && p < x + 2.0f * w)) return true;
    }
    return false;
}

// step takes this list before the frame runs, so an enemy that leaves the world during the frame
// can be spotted afterwards.
std::vector<ql::Object*> LevelProbe::liveEnemies() const {
    std::vector<ql::Object*> alive;
    const ql::ObjectArray& live = ql::WorldManager::getInstance().liveObjects();
    for (TwoWayEnemy* enemy : levelObjectsOf<TwoWayEnemy>())
        if (live.contains(enemy)) alive.push_back(enemy);
    return alive;
}

// A changed reload or exit count means the objects may have been made anew, which forces a fresh
// scan. restart clears buttonsKnown for the same reason.
const std::vector<Button*>& LevelProbe::levelButtons() {
    const int reloads = session.outcome().reloadCount;
    const int exits = session.outcome().exitCount;
    if (!buttonsKnown || reloads != buttonsReloads || exits != buttonsExits) {
        buttons = levelObjectsOf<Button>();
        buttonsKnown = true;
        buttonsReloads = reloads;
        buttonsExits = exits;
    }
    return buttons;
}

void LevelProbe::watchButtons() {
    for (size_t r = 0; r < idea.requirements.size(); ++r) {
        const LevelIdea::Requirement& need = idea.requirements[r];
        if (need.kind != LevelIdea::BUTTON || outcome.met[r]) continue;
        for (Button* button : levelButtons())
            if (button->pressed && near(button->getPosition(), need.x, need.y)) outcome.met[r] = true;
    }
}

void LevelProbe::step(KeyPlan::Mask mask) {
    std::vector<ql::Object*> enemies;
    for (size_t r = 0; r < idea.requirements.size(); ++r) {
        if (outcome.met[r]) continue;
        const LevelIdea::Kind kind = idea.requirements[r].kind;
        if (kind == LevelIdea::KEY_F && fPushesACube(mask)) outcome.met[r] = true;
        // Enemies are gathered at most once per frame, and only while an unmet STOMP requirement
        // remains.
        if (kind == LevelIdea::STOMP && enemies.empty()) enemies = liveEnemies();
    }

    // Releases first, then presses, each in key order: as a replay plays.
    ql::ScriptedInputSource& input = session.input();
    // Example: held A|F and mask D|F release A, then press D, leaving F down untouched.
    for (int i = 0; i < ReplayFile::KEY_COUNT; ++i)
        if ((held & (1 << i)) && !(mask & (1 << i))) input.releaseKey(ReplayFile::KEYS[i]);
    for (int i = 0; i < ReplayFile::KEY_COUNT; ++i)
        if (!(held & (1 << i)) && (mask & (1 << i))) input.pressKey(ReplayFile::KEYS[i]);
    held = mask;
    session.frame();
    ++outcome.frames;
    ++framesEver;

    const OutcomeListener& seen = session.outcome();
    // A reload counts as a death even if the exit count also grew, so won() is false.
    if (seen.reloadCount > reloadsBefore) outcome.died = true;
    if (seen.exitCount > exitsBefore) outcome.exited = true;
    // The position stops updating after the exit, so the exit's parking spot is never reported.
    if (!outcome.exited) outcome.position = LevelParser::getInstance().player.getPosition();
    if (idea.requirements.empty()) return;

    watchButtons();
    const ql::ObjectArray& live = ql::WorldManager::getInstance().liveObjects();
    for (size_t r = 0; r < idea.requirements.size(); ++r) {
        if (outcome.met[r]) continue;
        const LevelIdea::Kind kind = idea.requirements[r].kind;
        // Not credited once the run has died. enemies is empty unless a STOMP requirement was
        // unmet before the frame.
        if (kind == LevelIdea::STOMP && !outcome.died) {
            // Gone from the world without a reload: defeated from above.
            for (ql::Object* enemy : enemies)
                if (!live.contains(enemy)) outcome.met[r] = true;
        }
        // Only spring and belt requirements have probes, so any touch meets them.
        for (ContactProbe* probe : probes[r])
            if (probe->touched) outcome.met[r] = true;
    }
}

// frame() counts from the restart, so limit bounds this run alone; frames past the plan hold no
// key.
LevelProbe::Outcome LevelProbe::play(const KeyPlan& plan, int limit) {
    restart();
    while (!over() && frame() < limit) step(frame() < plan.size() ? plan.at(frame()) : 0);
    return outcome;
}

// Also true when there are no requirements.
bool LevelProbe::allMet() const {
    return std::all_of(outcome.met.begin(), outcome.met.end(), [](bool met) { return met; });
}
