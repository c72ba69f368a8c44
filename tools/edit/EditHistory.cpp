/*
 * Keeps undo and redo as two stacks of steps. Each step holds the spawn, exit, selection and
 * revision from when it opened, plus patches: slices of records as they stood before a change.
 * touch, append and both forms of erase add a patch to the newest step while they change the
 * document, so open must come first; replace instead keeps the whole earlier document. close drops
 * a step that changed nothing. undo and redo move a step between the stacks and swap its contents
 * with the document, so one step serves both directions.
 */
#include "EditHistory.h"

#include <algorithm>
#include <iterator>

// Every part is compared, including raw lines, line endings, the note and each field's source
// line. A record that differs only in its raw text or in a field's line therefore counts as
// changed.
bool EditHistory::same(const LevelRecord& a, const LevelRecord& b) {
    if (a.keyword != b.keyword || a.understood != b.understood || a.endToken != b.endToken ||
        a.rawLines != b.rawLines || a.rawEnds != b.rawEnds || a.note != b.note ||
        a.fields.size() != b.fields.size())
        return false;
    for (size_t i = 0; i < a.fields.size(); ++i)
        if (a.fields[i].tag != b.fields[i].tag || a.fields[i].value != b.fields[i].value ||
            a.fields[i].line != b.fields[i].line)
            return false;
    return true;
}

void EditHistory::open(const LevelDocument& document, int selected, const std::vector<int>& group,
                       long long revision, bool clearsRedo) {
    Step step;
    step.revision = revision;
    step.spawn = document.spawn;
    step.exit = document.exit;
    step.selected = selected;
    step.group = group;
    // The step stays open at the back of undoSteps; every later touch, append or erase writes its
    // patches there.
    undoSteps.push_back(std::move(step));
    if (clearsRedo) redoSteps.clear();
}

LevelRecord& EditHistory::touch(LevelDocument& document, int index) {
    // The search runs newest first. A patch that already covers index holds the record as it was
    // before this step, and a second copy would hold a later state. The search stops at a
    // structural patch, because older patches name places that it has since shifted.
    std::vector<Patch>& patches = undoSteps.back().patches;
    // Already kept by a patch of this step whose records nothing has shifted since.
    for (auto patch = patches.rbegin(); patch != patches.rend(); ++patch) {
        if (index >= patch->at && index < patch->at + patch->count)
            return document.records[static_cast<size_t>(index)];
        if (patch->structural()) break;
    }
    // A new in-place patch: count equals the size of removed, so it is not structural, and swap
    // exchanges it one for one.
    Patch patch;
    patch.at = index;
    patch.count = 1;
    patch.removed.push_back(document.records[static_cast<size_t>(index)]);
    patches.push_back(std::move(patch));
    return document.records[static_cast<size_t>(index)];
}

void EditHistory::append(LevelDocument& document, const LevelRecord& record) {
    Patch patch;
    // An append is one record over nothing: at is the old size, count is 1 and removed is empty,
    // so undo takes the record out and keeps it for redo.
    patch.at = static_cast<int>(document.records.size());
    patch.count = 1;
    undoSteps.back().patches.push_back(patch);
    document.records.push_back(record);
}

void EditHistory::erase(LevelDocument& document, int index) {
    // count stays 0 and removed holds the record, so undo inserts it back at index. The record is
    // moved out first, which leaves only an empty record for the erase.
    Patch patch;
    patch.at = index;
    patch.removed.push_back(std::move(document.records[static_cast<size_t>(index)]));
    undoSteps.back().patches.push_back(std::move(patch));
    document.records.erase(document.records.begin() + index);
}

void EditHistory::erase(LevelDocument& document, const std::vector<int>& ascending) {
    // An empty list adds no patch.
    if (ascending.empty()) return;
    Patch patch;
    patch.at = ascending.front();
    patch.scattered = ascending;
    swapScattered(patch, document.records);
    undoSteps.back().patches.push_back(std::move(patch));
}

void EditHistory::swapScattered(Patch& patch, std::vector<LevelRecord>& records) {
    const std::vector<int>& at = patch.scattered;
    // removed tells the direction: when it is empty the records are still in the document and are
    // taken out; otherwise they are held here and go back in.
    if (patch.removed.empty()) {
        // Taken out, the others closing up behind them.
        patch.removed.reserve(at.size());
        // to is the next slot for a kept record and next the next index in scattered. For example,
        // scattered {1, 3} over A B C D E moves B and D into removed, closes A C E up into slots 0
        // to 2, and resizes to 3.
        size_t to = 0, next = 0;
        for (size_t from = 0; from < records.size(); ++from) {
            if (next < at.size() && static_cast<size_t>(at[next]) == from) {
                patch.removed.push_back(std::move(records[from]));
                ++next;
                continue;
            }
            // Never moved onto itself: a record moved from is left empty.
            if (to != from) records[to] = std::move(records[from]);
            ++to;
        }
        records.resize(to);
        return;
    }
    // Put back, each at its index among the others.
    std::vector<LevelRecord> merged;
    merged.reserve(records.size() + patch.removed.size());
    size_t from = 0;
    for (size_t i = 0; i < at.size(); ++i) {
        while (merged.size() < static_cast<size_t>(at[i])) merged.push_back(std::move(records[from++]));
        merged.push_back(std::move(patch.removed[i]));
    }
    while (from < records.size()) merged.push_back(std::move(records[from++]));
    records.swap(merged);
    // removed is emptied so the next swap takes the records out again.
    patch.removed.clear();
}

void EditHistory::replace(LevelDocument& document, LevelDocument other) {
    // The step must already be open. Once whole is set, swap and lastChangedNothing use it instead
    // of the patches.
    Step& step = undoSteps.back();
    step.whole.reset(new LevelDocument(std::move(document)));
    document = std::move(other);
}

bool EditHistory::lastChangedNothing(const LevelDocument& document) const {
    if (undoSteps.empty()) return false;
    const Step& step = undoSteps.back();
    if (step.whole) return false;
    // A moved spawn or exit is a change on its own.
    if (!(step.spawn == document.spawn) || !(step.exit == document.exit)) return false;
    // Patches at different places, none adding or removing: each is compared
    // with what stands there now. Anything else counts as a change (and is
    // seen before any comparison: after an erase the places have shifted).
    for (const Patch& patch : step.patches)
        if (patch.structural() ||
            static_cast<size_t>(patch.at) + static_cast<size_t>(patch.count) > document.records.size())
            return false;
    // A second patch at the same index holds a state from within the step, not the original, so it
    // is counted as a change.
    for (size_t i = 0; i < step.patches.size(); ++i) {
        const Patch& patch = step.patches[i];
        for (size_t j = 0; j < i; ++j)
            if (step.patches[j].at == patch.at) return false;
        for (int k = 0; k < patch.count; ++k)
            if (!same(patch.removed[static_cast<size_t>(k)],
                      document.records[static_cast<size_t>(patch.at + k)]))
                return false;
    }
    return true;
}

bool EditHistory::close(const LevelDocument& document, long long& revision) {
    // A step that changed something stays and close returns true; the caller then calls keep to
    // drop the redo steps.
    if (!lastChangedNothing(document)) return true;
    // The caller's revision goes back to the value it had when the step opened.
    revision = undoSteps.back().revision;
    undoSteps.pop_back();
    return false;
}

void EditHistory::swap(Step& step, LevelDocument& document, int& selected, std::vector<int>& group,
                       long long& revision) {
    // These are swapped, not copied: after undo the step holds the state that undo replaced, and
    // redo brings that state back.
    std::swap(step.selected, selected);
    std::swap(step.group, group);
    std::swap(step.revision, revision);
    if (step.whole) {
        // The spawn and the exit travel with their document.
        std::swap(*step.whole, document);
        return;
    }
    std::swap(step.spawn, document.spawn);
    std::swap(step.exit, document.exit);
    // Backwards, so that each patch finds the records as it left them; the
    // patches then run forwards to swap them in again.
    std::reverse(step.patches.begin(), step.patches.end());
    std::vector<LevelRecord>& records = document.records;
    for (Patch& patch : step.patches) {
        if (!patch.scattered.empty()) {
            swapScattered(patch, records);
            continue;
        }
        // An in-place patch: the kept records and the current ones change places one for one.
        if (patch.count == static_cast<int>(patch.removed.size())) {
            std::swap_ranges(patch.removed.begin(), patch.removed.end(), records.begin() + patch.at);
            continue;
        }
        // A structural patch: the count records at at are taken out and removed goes in their
        // place, and count and removed then describe the reverse change. For example, an append
        // patch (count 1, removed empty) takes the record into removed and sets count to 0; the
        // next swap inserts it again.
        const auto first = records.begin() + patch.at;
        std::vector<LevelRecord> taken(std::make_move_iterator(first),
                                       std::make_move_iterator(first + patch.count));
        const auto from = records.erase(first, first + patch.count);
        records.insert(from, std::make_move_iterator(patch.removed.begin()),
                       std::make_move_iterator(patch.removed.end()));
        patch.count = static_cast<int>(patch.removed.size());
        patch.removed = std::move(taken);
    }
}

bool EditHistory::undo(LevelDocument& document, int& selected, std::vector<int>& group, long long& revision) {
    if (undoSteps.empty()) return false;
    // Undo and redo differ only in which stack gives up the step and which receives it.
    redoSteps.push_back(std::move(undoSteps.back()));
    undoSteps.pop_back();
    swap(redoSteps.back(), document, selected, group, revision);
    return true;
}

bool EditHistory::redo(LevelDocument& document, int& selected, std::vector<int>& group, long long& revision) {
    if (redoSteps.empty()) return false;
    undoSteps.push_back(std::move(redoSteps.back()));
    redoSteps.pop_back();
    swap(undoSteps.back(), document, selected, group, revision);
    return true;
}

size_t EditHistory::recordsHeld() const {
    size_t held = 0;
    // Counts the records held in patches and in whole documents on both stacks; the spawn, exit
    // and selections are not counted.
    for (const std::vector<Step>* steps : {&undoSteps, &redoSteps})
        for (const Step& step : *steps) {
            for (const Patch& patch : step.patches) held += patch.removed.size();
            if (step.whole) held += step.whole->records.size();
        }
    return held;
}
