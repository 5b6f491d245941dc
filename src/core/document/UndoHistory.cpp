/*
 * Keeps the edit commands in one deque, split by m_nDone into steps made and steps undone. Push
 * cuts off the undone part, while Undo and Redo only move the split, and only after the command
 * succeeded.
 */
#include "core/document/UndoHistory.h"

void CUndoHistory::Clear()
{
    m_steps.clear();
    m_nDone = 0;
    m_nSaved = 0;
    m_nBytes = 0;
}

void CUndoHistory::Push(std::unique_ptr<CEditCommand> pCommand)
{
    // The saved project may lie among the undone changes dropped here.
    if (m_nSaved > static_cast<long>(m_nDone)) m_nSaved = -1;
    while (m_steps.size() > m_nDone) {
        m_nBytes -= m_steps.back().nBytes;
        m_steps.pop_back();
    }
    // Asked once and stored with the step, so that dropping it subtracts exactly what was added.
    const std::size_t nBytes = pCommand->GetSize();
    m_nBytes += nBytes;
    m_steps.push_back({std::move(pCommand), nBytes});
    ++m_nDone;
    while (m_steps.size() > 1 && (m_steps.size() > kMaxSteps || m_nBytes > kMaxBytes)) DropOldest();
}

// All positions shift down by one: m_nSaved 3 becomes 2, while 0 becomes -1.
void CUndoHistory::DropOldest()
{
    m_nBytes -= m_steps.front().nBytes;
    m_steps.pop_front();
    --m_nDone;
    // The project before the oldest change kept can no longer be reached.
    m_nSaved = m_nSaved > 0 ? m_nSaved - 1 : -1;
}

CEditCommand* CUndoHistory::Undo(CZilvanDoc& doc)
{
    if (!CanUndo()) return nullptr;
    CEditCommand* pCommand = m_steps[m_nDone - 1].pCommand.get();
    if (!pCommand->Undo(doc)) return nullptr;
    --m_nDone;
    return pCommand;
}

CEditCommand* CUndoHistory::Redo(CZilvanDoc& doc)
{
    if (!CanRedo()) return nullptr;
    CEditCommand* pCommand = m_steps[m_nDone].pCommand.get();
    if (!pCommand->Redo(doc)) return nullptr;
    ++m_nDone;
    return pCommand;
}
