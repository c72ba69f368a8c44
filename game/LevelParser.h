#ifndef LEVEL_PARSER_H
#define LEVEL_PARSER_H

#include "Exit.h"
#include "Object.h"
#include "ObjectArray.h"
#include "Player.h"

#include <istream>
#include <string>

/// Room for level paths.
constexpr int MAX_LEVELS = 500;

/// Runs the fixed sequence of levels: reads level files, keeps the objects
/// the current file created so it can queue them for deletion, reloads on
/// "reload", moves on at "next" and ends the program on Escape. It is itself
/// an invisible SOLID 1 × 1 object at (0, 0), first in the world's list.
class LevelParser : public ql::Object {
public:
    /// The one instance; the first call creates it together with the Player
    /// and the Exit, so the sprites must be loaded before. Once the world has
    /// been emptied (its startUp or shutDown, as a test case or a tool starts
    /// afresh), the next call makes the sequence anew, as the first call does. None of the three is owned
    /// by the world.
    static LevelParser& getInstance();

    LevelParser(const LevelParser&) = delete;
    LevelParser& operator=(const LevelParser&) = delete;

    /// Appends a level path. 0, or -1 (path refused) when MAX_LEVELS paths
    /// are already registered.
    int addLevel(const std::string& path);
    /// Clears the level and loads the next one; past the last, puts up a
    /// game-over Splash and parks the Player and the Exit at (-10, -10).
    void nextLevel();
    /// From the title: plays registered level index as Enter plays the first
    /// (the sequence goes on from there as usual).
    void playFrom(int index);
    /// While false, Escape does not end the program: a screen of its own (the
    /// level select) answers it. True at first.
    void setEscapeQuits(bool quits) { escapeQuits = quits; }
    /// Queues every object of levelObjects for deletion and empties it.
    void clearLevel();
    /// Reads a level file (path relative to the working directory): places
    /// the Player (both speeds 0) and the Exit and creates the records'
    /// objects. Every problem goes to the log; nothing is placed when line 25
    /// is not "eol".
    void loadLevel(const std::string& path);
    /// The same from a level's text in a stream.
    void loadLevel(std::istream& stream);

    // Starting afresh, for tools and tests (the game itself moves on through
    // "next" and "reload"). Each resets the Player's whole motion.

    /// Deletes the level's objects (also those that have left the world) and
    /// every other object the world owns (bullets, a game-over screen,
    /// whatever else was made), leaving the sequence's own three and the
    /// objects their makers own. The world's own shutDown cannot see the
    /// level's objects that left it: whoever shuts the world down with a
    /// level loaded calls this first.
    void clearWorld();
    /// Clears the world and parks the Player and the Exit at rest (the
    /// Player standing on its first frame): nothing of a level is left, as
    /// before the first start.
    void clearToStart();
    /// Clears the world, parks the Player and the Exit at rest and moves on
    /// to registered level index as nextLevel does (past the last: the
    /// game-over screen), so the level starts as the game would start it.
    void startLevel(int index);
    /// Forgets the registered levels, registers path alone and starts it.
    void startLevelFile(const std::string& path);
    /// Clears the world, parks the Player and the Exit at rest and loads path
    /// without registering it: the level's first picture, with neither shown
    /// when the file does not load.
    void previewLevel(const std::string& path);
    /// The same from a level's text (a document held in memory).
    void previewLevelText(const std::string& text);
    /// Forgets the registered levels and plays this text as the one level,
    /// reloaded from the same text at each death, as startLevelFile plays a
    /// file; name stands in its place in levels.
    void startLevelText(const std::string& name, const std::string& text);

    /// "next": nextLevel. "reload": the current level again (nothing while
    /// currentLevel is outside 0..MAX_LEVELS-1; once it has been reloaded
    /// in the current frame, only the Player is put back at the spawn
    /// with both speeds 0, so several deaths in one frame read the level
    /// once, and the RestartAware objects that reload built (the
    /// TwoWayEnemies) are told, so that the spikes of those deaths leave them
    /// be). "ql::keyboard": Escape (36)
    /// ends the frame loop after this frame (unless setEscapeQuits(false));
    /// every key counts as handled.
    int eventHandler(const ql::Event* event) override;

    // Record readers, one per kind of the game's records: each takes the
    // stream just past its keyword line, builds the record's object (its
    // kind's builder), remembers it and leaves the stream just past the
    // record's end line.
    void readButton(std::istream& stream);
    void readSpike(std::istream& stream);
    void readCube(std::istream& stream);
    void readHorizontalWall(std::istream& stream);
    void readVerticalWall(std::istream& stream);
    void readMovingWall(std::istream& stream);
    void readMovingPlatform(std::istream& stream);
    void readSpring(std::istream& stream);
    void readBelt(std::istream& stream);
    void readGunEnemy(std::istream& stream);
    void readDisplayWords(std::istream& stream);
    void readTwoWayEnemy(std::istream& stream);

    /// The one Player and the one Exit, reused by every level.
    Player player;
    Exit exit;
    /// Registered level paths, in play order; unused entries are empty.
    std::string levels[MAX_LEVELS];
    int levelCount;
    /// Index in levels of the level being played; -1 on the title screen,
    /// levelCount or more on the game-over screen.
    int currentLevel;
    /// Objects the current level file created (not owned: the world's).
    ql::ObjectArray levelObjects;

private:
    LevelParser();

    /// Remembers an object the loader built as the level's own.
    void keep(ql::Object* object);
    /// Reads one record of the kind with this keyword (a record reader).
    void readRecord(std::istream& stream, const char* keyword);
    /// Loads levels[currentLevel]: the file, or the text startLevelText gave.
    void loadCurrentLevel();
    /// Forgets the registered levels and any level text.
    void forgetLevels();
    /// Puts the Player and the Exit off screen at (-10, -10).
    void park();

    /// The frame (GameManager step count) of the last level read by "reload";
    /// a reload in a later frame, a restart key included, reads the level again.
    int lastReloadFrame = -1;
    /// Where the last loadLevel placed the Player; placed false when it
    /// placed nothing (line 25 was not "eol").
    ql::Vector spawnPoint;
    bool placed = false;
    /// The one level startLevelText plays (levels[0] is its name), while
    /// playingText; otherwise the levels are files.
    std::string levelText;
    bool playingText = false;
    /// The world's reset count when this sequence was made.
    int worldReset;
    bool escapeQuits = true;
};

#endif
