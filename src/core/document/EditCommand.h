#pragma once
// One change of the project, as the undo history keeps it: it can be taken
// back and made again. Every change the user makes goes through one: cell
// edits, the wall reinforcement, page insert, copy, delete and move, the
// calculations and the settings commands.

#include <cstddef>
#include <string>

class CZilvanDoc;

// Where the current page is, by its index in the page list (bPage false:
// there is none, and the document keeps nIndex all the same).
struct CPagePlace {
    int m_nIndex = 0;
    bool m_bPage = false;
};

class CEditCommand {
public:
    virtual ~CEditCommand() = default;

    // Makes the change the first time. False when it could not be made: the
    // document is as it was and the history keeps nothing.
    virtual bool Do(CZilvanDoc& doc) = 0;
    // Takes the change back; the document is then as before Do. False when
    // it could not be done (the user has been told why).
    virtual bool Undo(CZilvanDoc& doc) = 0;
    // Makes the change again after Undo; by default as the first time.
    virtual bool Redo(CZilvanDoc& doc) { return Do(doc); }
    // The memory the command holds, roughly, for the bound of the history.
    virtual std::size_t GetSize() const = 0;

    // The current page before and after the change; undo and redo come back to it.
    CPagePlace m_placeBefore;
    CPagePlace m_placeAfter;
    // What the change is, as the undo and redo prompts name it ("壁厚の変更");
    // empty: not named.
    std::string m_strName;
    // The document's table changes when it was made (see CZilvanDoc::OnTableChanged).
    int m_nTableChanges = 0;
};
