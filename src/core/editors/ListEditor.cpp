/*
 * Edits a private copy of one material table of the document and puts it back on Accept. The
 * constructor fills the working list from the table. Control texts pass through Read into the
 * field values, and Register or Modify carries these into the list after the name check. Show
 * moves values the other way, from a list entry to the field values, when another entry becomes
 * current. Accept compares the table with the working list before overwriting it, then marks the
 * table modified and saves.
 */
#include "core/editors/ListEditor.h"

#include <utility>

#include "core/document/TableCsv.h"
#include "core/editors/MaterialUse.h"

namespace {

// T picks the table, its modified flag and its file through CMaterialKind, and its field
// descriptions through MaterialFields, so the logic here is the same for each record type.
template <class T>
class CMaterialEditor final : public CListEditor {
public:
    explicit CMaterialEditor(CZilvanDoc& doc) : m_doc(doc), m_fields(EmptyRecord<T>())
    {
        for (const T& rec : Table()) m_list.push_back(rec);
        Show(m_list.empty() ? -1 : 0);
    }

    std::size_t GetFieldCount() const override { return Fields().size(); }
    EFieldType GetFieldType(std::size_t nField) const override { return Fields()[nField].type; }
    std::vector<std::string> GetFieldChoices(std::size_t nField) const override
    {
        return {Fields()[nField].choices.begin(), Fields()[nField].choices.end()};
    }
    // The leading :: is needed: inside the class the plain name finds this member, which hides the
    // free function.
    bool IsFieldEnabled(std::size_t nField) const override { return ::IsFieldEnabled(Fields()[nField], m_fields); }
    std::vector<std::string> GetFieldTexts() const override { return FieldTexts(m_fields); }

    CEditOutcome ReadFields(const std::vector<std::string>& texts) override { return Read(texts, m_fields); }

    std::vector<std::string> FollowedTexts(const std::vector<std::string>& texts) const override
    {
        // Starts from the current field values, so a field without a text keeps its value, and
        // m_fields stays untouched even when reading stops halfway.
        T rec = m_fields;
        if (!Read(texts, rec)) return {};
        return FieldTexts(rec);
    }

    std::size_t GetCount() const override { return m_list.size(); }
    const std::string& GetName(std::size_t nIndex) const override { return m_list[nIndex].m_strName; }
    int GetCurrent() const override { return m_nCurrent; }

    CEditOutcome Register(const std::vector<std::string>& texts) override
    {
        if (CEditOutcome read = ReadFields(texts); !read) return read;
        if (CEditOutcome named = CheckName(nullptr); !named) return named;
        // With an empty list m_nCurrent is -1, so the entry goes in at 0; with entry 1 of three
        // current, it goes in at 2 and the old entry 2 moves to 3.
        const int nAt = m_nCurrent + 1;
        m_list.insert(m_list.begin() + nAt, m_fields);
        m_nCurrent = nAt;
        return {};
    }

    CEditOutcome Modify(const std::vector<std::string>& texts) override
    {
        if (m_nCurrent < 0) return {};
        if (CEditOutcome read = ReadFields(texts); !read) return read;
        // A reference into m_list, not a copy: CheckName recognises the entry by its address and
        // leaves it out of the search for duplicates.
        const T& current = m_list[m_nCurrent];
        if (m_fields.m_strName != current.m_strName)
            if (CEditOutcome named = CheckName(&current); !named) return named;
        m_list[m_nCurrent] = m_fields;
        return {};
    }

    bool Delete(const std::function<bool(const std::string&)>& confirm) override
    {
        // The index is tested first, so no question is asked when there is nothing to delete.
        if (m_nCurrent < 0 || !confirm("削除します。")) return false;
        const int nDeleted = m_nCurrent;
        m_list.erase(m_list.begin() + nDeleted);
        // The entry before it; for the first, the one after it (now first).
        Show(m_list.empty() ? -1 : (nDeleted > 0 ? nDeleted - 1 : 0));
        return true;
    }

    void Select(int nIndex) override
    {
        if (nIndex >= 0 && nIndex < static_cast<int>(m_list.size())) Show(nIndex);
    }

    bool MoveUp() override { return Move(-1); }
    bool MoveDown() override { return Move(+1); }

    CEditOutcome Import(std::string_view bytes, std::string_view fileName) override
    {
        // Parsing fills a separate list, so a file that is refused leaves the working list, the
        // current entry and the field values as they were.
        CObjList<T> read;
        CEditOutcome outcome;
        try {
            outcome.m_strMessage = ParseTableCsv(bytes, fileName, g_bSIUnit, read);
        } catch (const CTableCsvException& e) {
            return CEditOutcome::Refused(e.what());
        }
        m_list.clear();
        m_list.reserve(read.GetCount());
        for (const T& rec : read) m_list.push_back(rec);
        Show(m_list.empty() ? -1 : 0);
        return outcome;
    }

    std::string Export() const override
    {
        CObjList<T> copy;
        CopyWorkingListTo(copy);
        return FormatTableCsv(copy, g_bSIUnit);
    }

    std::string GetExportName() const override
    {
        return std::filesystem::path(CMaterialKind<T>::FileName()).replace_extension(".csv").string();
    }

    // The texts are read as a check, but what is copied to the table is m_list: values typed
    // without Register or Modify do not reach the document.
    CEditOutcome Accept(const std::vector<std::string>& texts) override
    {
        // Nothing of the document changes unless the fields read.
        if (CEditOutcome read = ReadFields(texts); !read) return read;
        CObjList<T>& table = Table();
        CEditOutcome outcome;
        // Must run before the table is overwritten, since the names that disappeared are found by
        // comparing the old table with m_list.
        outcome.m_strMessage = MaterialsInUseMessage(table, m_list, m_doc.m_pCnt->m_listPage);
        CObjList<T> copy;
        CopyWorkingListTo(copy);
        // Compared while the table still holds the old records; after the next copy both sides
        // would be equal and OnTableChanged would never be called.
        const bool bChanged = !SameRecords(table, copy);
        CopyWorkingListTo(table);
        CMaterialKind<T>::Modified() = 1;
        if (bChanged) m_doc.OnTableChanged();
        // Written at once, so that a crash after OK loses nothing.
        m_doc.SaveTables();
        m_doc.SaveBarShapes();
        // The flag was set to 1 above whether or not the contents differ; still finding it set
        // after the save is taken as a failed write.
        if (CMaterialKind<T>::Modified()) {
            if (!outcome.m_strMessage.empty()) outcome.m_strMessage += "\n\n";
            outcome.m_strMessage += m_doc.ProgFileForWriting(CMaterialKind<T>::FileName()).string() +
                                    " に書き込めませんでした。プログラムの終了時にもう一度書き込みます。";
        }
        return outcome;
    }

private:
    static std::span<const CMaterialField<T>> Fields() { return MaterialFields<T>(); }
    CObjList<T>& Table() const { return CMaterialKind<T>::Table(*m_doc.m_pCnt); }

    // The entry at nIndex (none: -1) becomes current and is shown.
    void Show(int nIndex)
    {
        m_nCurrent = nIndex;
        m_fields = nIndex < 0 ? EmptyRecord<T>() : m_list[nIndex];
    }

    // Reads texts into rec (see ReadFields).
    static CEditOutcome Read(const std::vector<std::string>& texts, T& rec)
    {
        const auto fields = Fields();
        // Bounded by both sizes: surplus texts are ignored, and fields without a text keep what
        // rec held.
        for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i) {
            std::string refusal = ReadFieldText(fields[i], texts[i], rec);
            if (!refusal.empty()) return CEditOutcome::Refused(std::move(refusal), static_cast<int>(i));
        }
        CompleteRecord(rec, g_bSIUnit);
        return {};
    }

    // The name check of the name field: the name rule, which removes its
    // blanks at the ends, then no other entry than pSelf of that name.
    CEditOutcome CheckName(const T* pSelf)
    {
        ddx::CRead<std::string> name = ReadMaterialName(m_fields.m_strName);
        if (!name) return CEditOutcome::Refused(std::move(name.m_strMessage), 0);
        // The cleaned name is stored before the comparison, so a name differing from an existing
        // one by blanks at its ends counts as a duplicate. It stays in the field values even when
        // refused.
        m_fields.m_strName = std::move(*name.m_value);
        for (const T& rec : m_list)
            if (&rec != pSelf && rec.m_strName == m_fields.m_strName) return CEditOutcome::Refused(kSameNameMessage, 0);
        return {};
    }

    bool Move(int nDelta)
    {
        const int nOther = m_nCurrent + nDelta;
        // The test of m_nCurrent covers the empty list, where -1 + 1 would give 0 as the other
        // index.
        if (m_nCurrent < 0 || nOther < 0 || nOther >= static_cast<int>(m_list.size())) return false;
        std::swap(m_list[m_nCurrent], m_list[nOther]);
        m_nCurrent = nOther;
        return true;
    }

    // The list becomes a copy of the working list.
    void CopyWorkingListTo(CObjList<T>& list) const
    {
        list.RemoveAll();
        for (const T& rec : m_list) list.AddTail(std::make_unique<T>(rec));
    }

    // Whether two tables hold the same records, field for field.
    static bool SameRecords(const CObjList<T>& a, const CObjList<T>& b)
    {
        std::string bytesA, bytesB;
        // A table whose bytes cannot be produced counts as different, so Accept then reports a
        // change rather than missing one.
        return TableBytes(a, bytesA) && TableBytes(b, bytesB) && bytesA == bytesB;
    }

    // Held by reference, so the document must outlive the editor.
    CZilvanDoc& m_doc;
    std::vector<T> m_list;
    int m_nCurrent = -1;
    // May differ from the current entry: ReadFields changes it without touching m_list.
    T m_fields;
};

}  // namespace

template <class T>
std::unique_ptr<CListEditor> MakeListEditor(CZilvanDoc& doc)
{
    return std::make_unique<CMaterialEditor<T>>(doc);
}

// The template's body is in this source file, so other files link against these instantiations; a
// further record type needs its own line here and a CMaterialKind specialisation.
template std::unique_ptr<CListEditor> MakeListEditor<CConcreteRaw>(CZilvanDoc&);
template std::unique_ptr<CListEditor> MakeListEditor<CBarRaw>(CZilvanDoc&);
template std::unique_ptr<CListEditor> MakeListEditor<CBar>(CZilvanDoc&);
