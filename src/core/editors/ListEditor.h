#pragma once
// The working-copy list editor behind the three material dialogs. It works
// on a copy of one of the document's tables: a working list with a current
// entry, the field values the dialog's controls show, register, modify and
// delete, the moves, import and export as CSV; only OK puts the copy back.
// The dialog hands over its controls' texts and shows what comes back.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/MaterialFields.h"

class CZilvanDoc;

// What an operation came to: done, or refused with the program's message
// and the field the focus goes to.
struct CEditOutcome {
    bool m_bDone = true;
    std::string m_strMessage;  // refused: why; OK done: the notice to show, if any
    int m_nField = -1;         // the field to put the focus on; -1 none

    explicit operator bool() const { return m_bDone; }
    static CEditOutcome Refused(std::string strMessage, int nField = -1)
    {
        return {false, std::move(strMessage), nField};
    }
};

class CListEditor {
public:
    virtual ~CListEditor() = default;

    // ---- the field values ----

    virtual std::size_t GetFieldCount() const = 0;
    virtual EFieldType GetFieldType(std::size_t nField) const = 0;
    // A drop-down list's entries, by index.
    virtual std::vector<std::string> GetFieldChoices(std::size_t nField) const = 0;
    // Whether the field's control is enabled for the field values.
    virtual bool IsFieldEnabled(std::size_t nField) const = 0;
    // The texts the controls show for the field values ("write fields").
    virtual std::vector<std::string> GetFieldTexts() const = 0;
    // Takes the controls' texts (one per field, in field order) into the
    // field values ("read fields"); what a record derives from them (a
    // concrete's stresses without direct input) becomes field values too.
    // Stops at the first that cannot be read, with the fields before it
    // changed.
    virtual CEditOutcome ReadFields(const std::vector<std::string>& texts) = 0;
    // The texts the controls show for texts read as ReadFields reads them,
    // derived values included, while the field values stay as they are;
    // empty when one cannot be read. The dialog shows what its disabled
    // fields derive as the user types.
    virtual std::vector<std::string> FollowedTexts(const std::vector<std::string>& texts) const = 0;

    // ---- the working list ----

    // The entries' names, in list order, for a view that reads only the
    // lines it shows.
    virtual std::size_t GetCount() const = 0;
    virtual const std::string& GetName(std::size_t nIndex) const = 0;
    // The index of the current entry; -1 exactly when the list is empty.
    virtual int GetCurrent() const = 0;
    // Reads the fields and adds them as a new entry after the current one,
    // which it becomes. Refused for a field that cannot be read and by the
    // name check: the name rule (ReadMaterialName, whose blanks at the ends
    // it removes), then a name already in the list.
    virtual CEditOutcome Register(const std::vector<std::string>& texts) = 0;
    // Reads the fields into the current entry; the name check only for a
    // changed name. Nothing without a current entry.
    virtual CEditOutcome Modify(const std::vector<std::string>& texts) = 0;
    // Deletes the current entry when confirm, asked "削除します。", says
    // yes; the one before it becomes current (after it, for the first).
    // False when nothing was deleted.
    virtual bool Delete(const std::function<bool(const std::string& strQuestion)>& confirm) = 0;
    // The entry at nIndex becomes current and its values the field values;
    // what was typed and not registered is dropped. Nothing out of range.
    virtual void Select(int nIndex) = 0;
    // The current entry trades places with the one before (after) it and
    // stays current; the field values stay. False at the end of the list.
    virtual bool MoveUp() = 0;
    virtual bool MoveDown() = 0;

    // ---- CSV ----

    // Replaces the working list by a CSV file's records, only when all of
    // it reads; the first becomes current. Done with the notice of the
    // stresses the file gave and the import did not use, if any.
    virtual CEditOutcome Import(std::string_view bytes, std::string_view fileName) = 0;
    virtual std::string Export() const = 0;
    // The file name an export suggests: the table file's, as CSV.
    virtual std::string GetExportName() const = 0;

    // ---- OK ----

    // Reads the fields; only when they read, the document's table becomes a
    // copy of the working list and is written to its file at once (a file
    // changed by another program only when the user says so), and pages are
    // marked for recalculation when its contents changed. Done with a notice
    // when names that pages use are gone from the table, or when the file
    // could not be written (the table stays marked changed, to be written at
    // the next save moment).
    virtual CEditOutcome Accept(const std::vector<std::string>& texts) = 0;
};

// The editor of the document's table of T (CConcreteRaw, CBarRaw, CBar).
template <class T>
std::unique_ptr<CListEditor> MakeListEditor(CZilvanDoc& doc);
