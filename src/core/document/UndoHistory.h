#pragma once
// The changes made to the project in this program run, in order, with the
// point the user has undone to, and where the project was last saved. New
// and open start it empty. Its memory is bounded: beyond kMaxSteps changes,
// or kMaxBytes held, the oldest changes are forgotten (the newest is always
// kept, however large).

#include <cstddef>
#include <deque>
#include <memory>

#include "core/document/EditCommand.h"

class CUndoHistory {
public:
    static constexpr std::size_t kMaxSteps = 1000;
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

    CUndoHistory() = default;
    CUndoHistory(const CUndoHistory&) = delete;
    CUndoHistory& operator=(const CUndoHistory&) = delete;

    // No changes; the project as it is now counts as saved.
    void Clear();
    // A change just made: the changes undone before it are gone.
    void Push(std::unique_ptr<CEditCommand> pCommand);

    bool CanUndo() const { return m_nDone > 0; }
    bool CanRedo() const { return m_nDone < m_steps.size(); }
    // Takes back the newest change made, or makes again the oldest one
    // undone. Returns it, or nullptr when there is none or it failed (the
    // history then stays where it was).
    CEditCommand* Undo(CZilvanDoc& doc);
    CEditCommand* Redo(CZilvanDoc& doc);
    // The change the next Undo (Redo) takes back (makes again), or nullptr.
    const CEditCommand* NextUndo() const { return CanUndo() ? m_steps[m_nDone - 1].pCommand.get() : nullptr; }
    const CEditCommand* NextRedo() const { return CanRedo() ? m_steps[m_nDone].pCommand.get() : nullptr; }

    // The project as it is now was saved.
    void MarkSaved() { m_nSaved = static_cast<long>(m_nDone); }
    // No state the history reaches was saved (a recovered project).
    void MarkNotSaved() { m_nSaved = -1; }
    // Whether undo and redo have come back to the project as last saved.
    bool IsAtSaved() const { return m_nSaved == static_cast<long>(m_nDone); }

    std::size_t GetCount() const { return m_steps.size(); }
    // What the changes kept hold, as they report it.
    std::size_t GetSize() const { return m_nBytes; }

private:
    void DropOldest();

    struct CStep {
        std::unique_ptr<CEditCommand> pCommand;
        std::size_t nBytes;  // as it reported when it was made
    };
    std::deque<CStep> m_steps;
    std::size_t m_nDone = 0;  // the first m_nDone steps are made, the rest undone
    long m_nSaved = 0;        // m_nDone when saved; -1 when no longer reachable
    std::size_t m_nBytes = 0;
};
