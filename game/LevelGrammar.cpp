/*
 * Keeps the list of level record kinds, seeded from the built-in kinds on first use, and lets
 * registrations add kinds for as long as they live. Lookups match a whole line against each
 * keyword in list order.
 */
#include "LevelGrammar.h"

#include "RecordKinds.h"
#include "TagReaders.h"

const LevelTag LevelGrammar::SPAWN = {"spawn", LevelTag::VECTOR};
const LevelTag LevelGrammar::FIN = {"fin", LevelTag::VECTOR};

std::list<LevelRecordKind>& LevelGrammar::table() {
    // Function-local, so the built-in kinds are copied in on first use, whatever the order of
    // static initialization.
    static std::list<LevelRecordKind> kinds(RecordKinds::builtIn().begin(), RecordKinds::builtIn().end());
    return kinds;
}

const std::list<LevelRecordKind>& LevelGrammar::records() {
    return table();
}

const LevelRecordKind* LevelGrammar::find(const std::string& line) {
    for (const LevelRecordKind& kind : records())
        if (line == kind.keyword) return &kind;
    return nullptr;
}

LevelGrammar::Registration::Registration(LevelRecordKind kind) {
    // A duplicate keyword returns with added still null, so the destructor finds nothing to erase.
    if (find(kind.keyword)) return;
    table().push_back(std::move(kind));
    added = &table().back();
}

LevelGrammar::Registration::~Registration() {
    std::list<LevelRecordKind>& kinds = table();
    for (auto it = kinds.begin(); it != kinds.end(); ++it)
        if (&*it == added) {
            kinds.erase(it);
            return;
        }
}

const char* LevelGrammar::rejection(LevelTag::Kind kind) {
    switch (kind) {
    case LevelTag::VECTOR: return VECTOR_TAG_REJECTED;
    case LevelTag::REAL: return REAL_TAG_REJECTED;
    case LevelTag::INTEGER:
    case LevelTag::TEXT: break;
    }
    // The resource manager's integer and text readers, shared with sprite files.
    return "NOT RIGHT TAG";
}
