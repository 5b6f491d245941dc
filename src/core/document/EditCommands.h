#pragma once
// The changes of the project that the undo history keeps, one class each.
// The document makes them (CZilvanDoc::Execute); each finds its pages again
// by their index in the page list. They change the data only: the document
// shows the result, sets the modified flag and restores the current page.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/MessageLines.h"
#include "core/document/EditCommand.h"
#include "core/document/PageResults.h"
#include "core/document/WallImport.h"

class CZilvan;

// Changes made one after the other as one change of the history: made
// whole or not at all (those made before one that fails are taken back),
// taken back in the reverse order.
class CCommandGroup : public CEditCommand {
public:
    void Add(std::unique_ptr<CEditCommand> pCommand) { m_commands.push_back(std::move(pCommand)); }
    bool Do(CZilvanDoc& doc) override { return Forward(doc, &CEditCommand::Do); }
    bool Undo(CZilvanDoc& doc) override;
    bool Redo(CZilvanDoc& doc) override { return Forward(doc, &CEditCommand::Redo); }
    std::size_t GetSize() const override;

private:
    bool Forward(CZilvanDoc& doc, bool (CEditCommand::*make)(CZilvanDoc&));

    std::vector<std::unique_ptr<CEditCommand>> m_commands;
};

// A change of the current page's inputs (a cell, the wall reinforcement).
// The page becomes uncalculated; undo gives back the whole page as it was.
class CPageEditCommand : public CEditCommand {
public:
    explicit CPageEditCommand(std::function<void(CZilvan&)> change);
    ~CPageEditCommand() override;
    bool Do(CZilvanDoc& doc) override;
    bool Undo(CZilvanDoc& doc) override { return Swap(doc); }
    bool Redo(CZilvanDoc& doc) override { return Swap(doc); }
    std::size_t GetSize() const override;

private:
    bool Swap(CZilvanDoc& doc);

    std::function<void(CZilvan&)> m_change;  // until Do
    int m_nIndex = 0;
    std::unique_ptr<CZilvan> m_pOther;  // the page as it is not now
};

// A page going into the page list or out of it: insert and delete, each
// the other's undo.
class CPageListCommand : public CEditCommand {
public:
    ~CPageListCommand() override;
    std::size_t GetSize() const override;

protected:
    explicit CPageListCommand(std::unique_ptr<CZilvan> pPage = nullptr);
    // The page held goes in at m_nIndex and becomes current.
    bool Put(CZilvanDoc& doc);
    // The page at m_nIndex comes out; the one before it becomes current, or
    // the new first page, or none.
    bool Take(CZilvanDoc& doc);

    std::unique_ptr<CZilvan> m_pPage;  // while it is not in the project
    int m_nIndex = 0;
};

// A page inserted after the current one (at the end when there is none);
// it becomes current. Insert gives a new page, page copy a copy.
class CInsertPageCommand : public CPageListCommand {
public:
    explicit CInsertPageCommand(std::unique_ptr<CZilvan> pPage) : CPageListCommand(std::move(pPage)) {}
    bool Do(CZilvanDoc& doc) override;
    bool Undo(CZilvanDoc& doc) override { return Take(doc); }
    bool Redo(CZilvanDoc& doc) override { return Put(doc); }
};

// The current page deleted.
class CDeletePageCommand : public CPageListCommand {
public:
    bool Do(CZilvanDoc& doc) override;
    bool Undo(CZilvanDoc& doc) override { return Put(doc); }
    bool Redo(CZilvanDoc& doc) override { return Take(doc); }
};

// The page at nIndex trades places with the one before (nDelta -1) or
// after (+1) it and becomes current.
class CMovePageCommand : public CEditCommand {
public:
    CMovePageCommand(int nIndex, int nDelta) : m_nIndex(nIndex), m_nDelta(nDelta) {}
    bool Do(CZilvanDoc& doc) override { return Move(doc, m_nIndex, m_nDelta); }
    bool Undo(CZilvanDoc& doc) override { return Move(doc, m_nIndex + m_nDelta, -m_nDelta); }
    std::size_t GetSize() const override { return sizeof *this; }

private:
    static bool Move(CZilvanDoc& doc, int nIndex, int nDelta);

    int m_nIndex;
    int m_nDelta;
};

// The current page, or every page, calculated; the message lines then hold
// the messages of the pages calculated. Undo gives back each page's results
// and the message lines as they were. Only the pages whose results the
// calculation changed are kept, and those that had the results of a new page
// (as every page of a project never calculated has) only as runs of
// indices, so that calculating a new project of a million pages keeps a few bytes.
class CCalcCommand : public CEditCommand {
public:
    explicit CCalcCommand(bool bAllPages) : m_bAllPages(bAllPages) {}
    bool Do(CZilvanDoc& doc) override;
    bool Undo(CZilvanDoc& doc) override { return Swap(doc); }
    bool Redo(CZilvanDoc& doc) override { return Swap(doc); }
    std::size_t GetSize() const override;

private:
    bool Swap(CZilvanDoc& doc);

    // Pages [m_nFrom, m_nTo) that had the results of a new page before the
    // calculation, all uncalculated or all not.
    struct CNewPageRun {
        int m_nFrom, m_nTo;
        bool m_bUncalculated;
    };
    void AddNewPage(int nIndex, bool bUncalculated);

    bool m_bAllPages;
    bool m_bDone = false;  // the pages have the calculation's results
    // The pages the calculation changed, by index, with the results they do not have now.
    std::vector<std::pair<int, CPageResults>> m_changed;
    std::vector<CNewPageRun> m_newPages;
    // While undone: the calculation's results of the pages of m_newPages, in their order.
    std::vector<CPageResults> m_newPageResults;
    CMessageLines m_arrMessageText;
};

// The accepted rows of a CSV import (core/document/WallImport.h): the
// values they change, in their pages, which become uncalculated, and the
// new pages at the end. Undo and redo trade each value with the page's.
class CWallImportCommand : public CEditCommand {
public:
    CWallImportCommand(std::vector<CFieldChange> changes, CPageList added);
    bool Do(CZilvanDoc& doc) override;
    bool Undo(CZilvanDoc& doc) override;
    std::size_t GetSize() const override;

private:
    void Exchange(CZilvanDoc& doc);

    std::vector<CFieldChange> m_changes;  // the values not in the pages now
    CPageList m_added;                    // while they are not in the project
    std::size_t m_nAdded;
    std::vector<std::uint32_t> m_marked;  // the pages calculated before the import
};

// The building name, date and comment.
class CBuildingNameCommand : public CEditCommand {
public:
    CBuildingNameCommand(std::string strBuilding, std::string strDate, std::string strComment);
    bool Do(CZilvanDoc& doc) override { return Swap(doc); }
    bool Undo(CZilvanDoc& doc) override { return Swap(doc); }
    std::size_t GetSize() const override;

private:
    bool Swap(CZilvanDoc& doc);

    std::string m_strBuilding, m_strDate, m_strComment;
};

// Whether each page is uncalculated, in page order.
using CUncalculatedFlags = std::vector<bool>;

// The choice of the reduction-rate formula; every page becomes uncalculated.
class CRateFormulaCommand : public CEditCommand {
public:
    explicit CRateFormulaCommand(int nRateFormula) : m_nRateFormula(nRateFormula) {}
    bool Do(CZilvanDoc& doc) override;
    bool Undo(CZilvanDoc& doc) override;
    std::size_t GetSize() const override;

private:
    int m_nRateFormula;
    int m_nBefore = 0;
    CUncalculatedFlags m_flagsBefore;
};

// The switch of the input unit system, by the document's own switch
// operation; undo switches back and gives every page its results again.
class CUnitSwitchCommand : public CEditCommand {
public:
    explicit CUnitSwitchCommand(int nSIUnit) : m_nSIUnit(nSIUnit) {}
    bool Do(CZilvanDoc& doc) override;
    bool Undo(CZilvanDoc& doc) override;
    std::size_t GetSize() const override;

private:
    int m_nSIUnit;
    int m_nBefore = 0;
    // What the switch clears: every page's results, and the message lines.
    std::vector<CPageResults> m_resultsBefore;
    CMessageLines m_arrMessageTextBefore;
};

// The conversion of every page's design shear force (and, when asked, its
// concrete name) from gravity to SI numbers; every page becomes uncalculated.
class CUnitConversionCommand : public CEditCommand {
public:
    CUnitConversionCommand(double dFactor, bool bRename) : m_dFactor(dFactor), m_bRename(bRename) {}
    bool Do(CZilvanDoc& doc) override;
    bool Undo(CZilvanDoc& doc) override { return Swap(doc); }
    bool Redo(CZilvanDoc& doc) override { return Swap(doc); }
    std::size_t GetSize() const override;

private:
    struct CConverted {
        CSharedString m_strConcrete;
        double m_dQs;
        bool m_bUncalculated;
    };
    bool Swap(CZilvanDoc& doc);

    double m_dFactor;
    bool m_bRename;
    std::vector<CConverted> m_pages;  // in page order: the values not in the pages now
};
