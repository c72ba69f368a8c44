#ifndef EDIT_HISTORY_H
#define EDIT_HISTORY_H

#include "LevelDocument.h"

#include <memory>
#include <vector>

/// Undo and redo for the editor, one step per change. A step keeps only what
/// it changed: the spawn, the exit, the selection and the records it touched
/// as they were, never a copy of the whole document, so a step's cost and
/// memory do not grow with the level. Undoing a step swaps those back in
/// and keeps what they replaced for redo; redo swaps again.
///
/// Every change to the records goes through touch, append or erase while a
/// step is open (after open, before the next close or open).
class EditHistory {
public:
    /// Opens a step: the document, selection (selected, and group when
    /// several are) and revision as they stand now are what its undo brings
    /// back. clearsRedo: the redo steps go at once (a drag clears them only
    /// when it ends changed: keep).
    void open(const LevelDocument& document, int selected, const std::vector<int>& group, long long revision,
              bool clearsRedo = true);
    /// Record index is about to change in place.
    LevelRecord& touch(LevelDocument& document, int index);
    /// Adds a record at the end.
    void append(LevelDocument& document, const LevelRecord& record);
    /// Removes record index.
    void erase(LevelDocument& document, int index);
    /// Removes these records (ascending, each once) in one pass over the
    /// document; undo and redo put them back or take them out in one pass too.
    void erase(LevelDocument& document, const std::vector<int>& ascending);
    /// The whole document becomes other (header and all), as the open
    /// step's only change: the step holds the document it replaced.
    void replace(LevelDocument& document, LevelDocument other);
    /// Drops the last step when it changed nothing, putting its revision
    /// back; false then.
    bool close(const LevelDocument& document, long long& revision);
    /// A step that did change something stays, and the redo steps go.
    void keep() { redoSteps.clear(); }
    /// Whether the last step leaves the document as it found it.
    bool lastChangedNothing(const LevelDocument& document) const;

    /// The last step undone, or the last undone step redone; false when
    /// there is none. selected, group and revision swap with the step's.
    bool undo(LevelDocument& document, int& selected, std::vector<int>& group, long long& revision);
    bool redo(LevelDocument& document, int& selected, std::vector<int>& group, long long& revision);

    bool canUndo() const { return !undoSteps.empty(); }
    bool canRedo() const { return !redoSteps.empty(); }
    /// Records held by every step (to show that a step holds only what it changed).
    size_t recordsHeld() const;

    static bool same(const LevelRecord& a, const LevelRecord& b);

private:
    /// Records [at, at + count) of the document stand where removed stood.
    /// Or, when scattered is set (records erased at once), the records at
    /// those indices: held in removed while the document lacks them.
    struct Patch {
        int at = 0;
        int count = 0;
        std::vector<LevelRecord> removed;
        std::vector<int> scattered;
        bool structural() const { return !scattered.empty() || count != static_cast<int>(removed.size()); }
    };
    /// A scattered patch's records taken out of the document or put back.
    static void swapScattered(Patch& patch, std::vector<LevelRecord>& records);
    struct Step {
        ql::Vector spawn, exit;
        int selected = -1;
        std::vector<int> group;
        long long revision = 0;
        std::vector<Patch> patches;
        /// Set by replace: the document as a whole, swapped instead of patches.
        std::unique_ptr<LevelDocument> whole;
    };

    /// Puts the step's state back into the document, keeping what it replaces in the step.
    static void swap(Step& step, LevelDocument& document, int& selected, std::vector<int>& group,
                     long long& revision);

    std::vector<Step> undoSteps;
    std::vector<Step> redoSteps;
};

#endif
