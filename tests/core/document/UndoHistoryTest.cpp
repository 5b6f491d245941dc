// The undo history: changes taken back and made again in order, the saved
// state found again or lost for good, and the bounds of its memory.

#include "core/document/UndoHistory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/DocTestSupport.h"

namespace {

using UndoHistory = DocTest;

// A change that writes down what is done to it, and may refuse to be taken back.
class CLoggedCommand : public CEditCommand {
public:
    // The log is held by reference and has to outlive the command. The name belongs to the base
    // class, so it is assigned in the body and cannot stand in the initialiser list.
    CLoggedCommand(std::string strName, std::vector<std::string>& log, bool bUndoFails = false)
        : m_log(log), m_bUndoFails(bUndoFails)
    {
        m_strName = std::move(strName);
    }
    bool Do(CZilvanDoc&) override
    {
        m_log.push_back("do " + m_strName);
        return true;
    }
    bool Undo(CZilvanDoc&) override
    {
        // Returns before it logs, so a refused undo leaves no entry.
        if (m_bUndoFails) return false;
        m_log.push_back("undo " + m_strName);
        return true;
    }
    std::size_t GetSize() const override { return 1; }

private:
    std::vector<std::string>& m_log;
    bool m_bUndoFails;
};

// Push takes a change that has already been made and does not call Do: the log holds no entry for
// the three pushes, only the two undos and the redo.
TEST_F(UndoHistory, TakesChangesBackAndMakesThemAgainInOrder)
{
    CZilvanDoc& doc = StartNew();
    std::vector<std::string> log;
    CUndoHistory history;
    EXPECT_FALSE(history.CanUndo());
    // With nothing to undo the answer is a null pointer and not an error.
    EXPECT_EQ(history.Undo(doc), nullptr);
    for (const char* name : {"a", "b", "c"}) history.Push(std::make_unique<CLoggedCommand>(name, log));
    EXPECT_EQ(history.NextUndo()->m_strName, "c");
    EXPECT_EQ(history.NextRedo(), nullptr);
    EXPECT_EQ(history.Undo(doc)->m_strName, "c");
    EXPECT_EQ(history.Undo(doc)->m_strName, "b");
    EXPECT_EQ(history.NextRedo()->m_strName, "b");
    EXPECT_EQ(history.Redo(doc)->m_strName, "b");
    EXPECT_EQ(log, (std::vector<std::string>{"undo c", "undo b", "do b"}));
    // A new change: the one undone (c) cannot be made again.
    history.Push(std::make_unique<CLoggedCommand>("d", log));
    EXPECT_FALSE(history.CanRedo());
    // After b is made again the history stands behind a and b. Pushing d drops c, which leaves a,
    // b and d.
    EXPECT_EQ(history.GetCount(), 3u);
    EXPECT_EQ(history.NextUndo()->m_strName, "d");
}

TEST_F(UndoHistory, AChangeThatCannotBeTakenBackLeavesTheHistoryWhereItWas)
{
    CZilvanDoc& doc = StartNew();
    std::vector<std::string> log;
    CUndoHistory history;
    history.Push(std::make_unique<CLoggedCommand>("a", log));
    history.Push(std::make_unique<CLoggedCommand>("b", log, true));
    // A null pointer also reports a change that refuses. b stays the next one to undo and does not
    // move over to the redo side.
    EXPECT_EQ(history.Undo(doc), nullptr);
    EXPECT_EQ(history.NextUndo()->m_strName, "b");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_TRUE(log.empty());
}

TEST_F(UndoHistory, FindsTheSavedStateAgainUntilANewChangeLeavesItBehind)
{
    CZilvanDoc& doc = StartNew();
    std::vector<std::string> log;
    CUndoHistory history;
    EXPECT_TRUE(history.IsAtSaved()) << "an empty history is the project as saved";
    history.Push(std::make_unique<CLoggedCommand>("a", log));
    history.Push(std::make_unique<CLoggedCommand>("b", log));
    EXPECT_FALSE(history.IsAtSaved());
    // Marks the position behind b. Undo moves away from it, and redo comes back to it.
    history.MarkSaved();
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_FALSE(history.IsAtSaved());
    ASSERT_TRUE(history.Redo(doc));
    EXPECT_TRUE(history.IsAtSaved());
    // Saved after b; b undone and c made instead: that state is gone.
    ASSERT_TRUE(history.Undo(doc));
    // The history is as long as before, but its second change is now c. Comparing positions alone
    // would take this for the saved state.
    history.Push(std::make_unique<CLoggedCommand>("c", log));
    ASSERT_TRUE(history.Undo(doc));
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_FALSE(history.IsAtSaved());
    ASSERT_TRUE(history.Redo(doc));
    ASSERT_TRUE(history.Redo(doc));
    // Both ends have been visited, the empty start and the position behind c, and neither counts
    // as saved.
    EXPECT_FALSE(history.IsAtSaved());
    // A recovered project was saved in no state the history reaches.
    history.Clear();
    EXPECT_TRUE(history.IsAtSaved());
    // Needed even for an empty history, which otherwise counts as saved.
    history.MarkNotSaved();
    EXPECT_FALSE(history.IsAtSaved());
}

// Does nothing but report a chosen size, so that the memory bound can be reached without
// allocating that much.
class CSizedCommand : public CEditCommand {
public:
    explicit CSizedCommand(std::size_t nSize) : m_nSize(nSize) {}
    bool Do(CZilvanDoc&) override { return true; }
    bool Undo(CZilvanDoc&) override { return true; }
    std::size_t GetSize() const override { return m_nSize; }

private:
    std::size_t m_nSize;
};

TEST_F(UndoHistory, ForgetsItsOldestChangesBeyondItsBounds)
{
    CZilvanDoc& doc = StartNew();
    CUndoHistory history;
    // Five more than the bound, so the five oldest go and the size counts only those that remain.
    for (std::size_t i = 0; i < CUndoHistory::kMaxSteps + 5; ++i) history.Push(std::make_unique<CSizedCommand>(10));
    EXPECT_EQ(history.GetCount(), CUndoHistory::kMaxSteps);
    EXPECT_EQ(history.GetSize(), 10 * CUndoHistory::kMaxSteps);
    std::size_t nUndone = 0;
    while (history.Undo(doc)) ++nUndone;
    EXPECT_EQ(nUndone, CUndoHistory::kMaxSteps);
    // All that can be undone has been, but the saved state lies before the five forgotten changes
    // and can no longer be reached.
    EXPECT_FALSE(history.IsAtSaved()) << "the first changes are forgotten";

    history.Clear();
    // Either one fits, but two together are just over the bound: with a bound of 100 they would be
    // 51 + 51 = 102. The older one has to go.
    const std::size_t nHalf = CUndoHistory::kMaxBytes / 2 + 1;
    history.Push(std::make_unique<CSizedCommand>(nHalf));
    history.Push(std::make_unique<CSizedCommand>(nHalf));
    EXPECT_EQ(history.GetCount(), 1u);
    history.Push(std::make_unique<CSizedCommand>(3 * CUndoHistory::kMaxBytes));
    EXPECT_EQ(history.GetCount(), 1u) << "the newest stays, however large";
    EXPECT_TRUE(history.CanUndo());

    // Undone changes go when a new one comes, and with them their size.
    history.Clear();
    history.Push(std::make_unique<CSizedCommand>(7));
    history.Push(std::make_unique<CSizedCommand>(9));
    ASSERT_TRUE(history.Undo(doc));
    history.Push(std::make_unique<CSizedCommand>(1));
    EXPECT_EQ(history.GetCount(), 2u);
    // 7 + 9 = 16 before the undo. The undone 9 is dropped when the new change comes, which leaves
    // 7 + 1 = 8.
    EXPECT_EQ(history.GetSize(), 8u);
}

}  // namespace
