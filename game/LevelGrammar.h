#ifndef LEVEL_GRAMMAR_H
#define LEVEL_GRAMMAR_H

#include "LevelRecordKind.h"
#include "LevelTag.h"

#include <list>
#include <string>

/// The grammar of a level file's body, read by the loader and by the level
/// tools alike: after the 24 header lines and "eol" (LevelFormat), a "spawn"
/// and a "fin" vector line, then records up to the end of the file. The
/// record kinds are the game's own (RecordKinds) and whatever else has been
/// registered since.
class LevelGrammar {
public:
    /// Where the Player starts and where the Exit stands.
    static const LevelTag SPAWN;
    static const LevelTag FIN;

    /// The loader's own messages.
    static constexpr const char* NO_END_LEVEL = "No end level token.";
    static constexpr const char* UNKNOWN_LINE = "Couldnt determine line.";
    /// Whatever the record, a wrong end line logs these words.
    static constexpr const char* NO_END_RECORD = "No end button token";

    /// Every kind of record, in the order keyword lines are matched. A kind
    /// stays where it is while registered (pointers to it stay good).
    static const std::list<LevelRecordKind>& records();
    /// The kind whose keyword is the whole line (exact, case-sensitive);
    /// nullptr when none is.
    static const LevelRecordKind* find(const std::string& line);

    /// A kind added after the game's own for as long as it lives (a game's
    /// own actor, a test's fixture). A keyword already known is refused:
    /// registered() is then false and the grammar is as it was.
    class Registration {
    public:
        explicit Registration(LevelRecordKind kind);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        bool registered() const { return added != nullptr; }

    private:
        const LevelRecordKind* added = nullptr;
    };

    /// What the reader of this kind of value logs for a line without its tag.
    static const char* rejection(LevelTag::Kind kind);

private:
    static std::list<LevelRecordKind>& table();
};

#endif
