/*
 * Moves material records between a project file and the container, once for each of the three
 * kinds of record. On saving, the pages are walked for the names they use, and a copy of each
 * record found is listed. On opening, each record brought is held against the table of its kind
 * and is ignored, reported as differing, refused or carried. The texts gathered on the way become
 * the message lines and the one box. The tables must already be in the unit system of the records,
 * or values that differ only by their unit would be reported.
 */
#include "core/document/CarriedMaterials.h"

#include <charconv>
#include <memory>
#include <unordered_set>

#include "core/document/MaterialFields.h"
#include "core/model/MaterialNames.h"
#include "core/model/ZilvanCnt.h"

namespace {

// The longest list a box shows; the rest are counted.
constexpr std::size_t kMaxBoxLines = 20;

// What the user calls each kind of record.
template <class T>
struct CKind;

// CKind has no general body, so Take for a kind of record without a label does not compile.
template <>
struct CKind<CConcreteRaw> {
    static constexpr const char* kLabel = "コンクリート材質";
};

template <>
struct CKind<CBarRaw> {
    static constexpr const char* kLabel = "鉄筋材質";
};

template <>
struct CKind<CBar> {
    static constexpr const char* kLabel = "鉄筋形状";
};

template <class T>
void CollectUsed(const CZilvanCnt& cnt, CObjList<T>& used)
{
    std::vector<bool> seen;  // by the name's id
    for (const CZilvan& page : cnt.m_listPage) {
        ForEachMaterialName<T>(page, [&](const CSharedString& name) {
            const std::uint32_t nId = name.Id();
            // Grows at least to the id and at least doubles, so rising ids do not resize every
            // time: with 8 entries, id 9 gives max(10, 16) = 16.
            if (nId >= seen.size()) seen.resize(std::max<std::size_t>(nId + 1, 2 * seen.size()));
            if (seen[nId]) return;
            // Marked before the lookup, so a name without a record is searched for only once as
            // well.
            seen[nId] = true;
            if (const T* p = cnt.Find<T>(name)) used.AddTail(std::make_unique<T>(*p));
        });
    }
}

// "label a → b" for each field in which the project's record differs from the table's.
template <class T>
std::string Differences(const T& project, const T& table)
{
    std::string text;
    for (const CMaterialField<T>& field : MaterialFields<T>()) {
        if (field.type == EFieldType::Name) continue;
        std::string a = FieldText(field, project), b = FieldText(field, table);
        if (field.type == EFieldType::Real) {
            const double dA = project.*field.pDouble, dB = table.*field.pDouble;
            if (dA == dB) continue;
            // Values that differ beyond the digits the editor shows: as each reads back exactly.
            if (a == b) {
                // The shortest text that reads back to the same double has at most 24 characters,
                // so it fits.
                char sz[2][32];
                a.assign(sz[0], std::to_chars(sz[0], sz[0] + sizeof sz[0], dA).ptr);
                b.assign(sz[1], std::to_chars(sz[1], sz[1] + sizeof sz[1], dB).ptr);
            }
        } else if (project.*field.pInt == table.*field.pInt) {
            continue;
        }
        text += (text.empty() ? "" : ", ") + std::string(field.pszLabel) + " " + a + " → " + b;
    }
    return text;
}

// Empties brought from its head. A record that is not carried is destroyed with p at the end of
// its round.
template <class T>
void Take(CObjList<T>& brought, const CObjList<T>& table, CObjList<T>& carried, CCarriedOutcome& outcome)
{
    std::unordered_set<std::string> seen;  // the first record of a name is the one
    while (!brought.IsEmpty()) {
        std::unique_ptr<T> p = brought.Detach(brought.GetHeadPosition());
        // A later record of the name is dropped even when the first was refused or gave way to the
        // table, so a name has at most one outcome per kind.
        if (!seen.insert(p->m_strName).second) continue;
        const std::string strName = std::string(CKind<T>::kLabel) + " " + p->m_strName;
        const T* pTable = nullptr;
        for (const T& rec : table) {
            if (rec.m_strName == p->m_strName) {
                pTable = &rec;
                break;
            }
        }
        if (pTable) {
            if (std::string diff = Differences(*p, *pTable); !diff.empty())
                outcome.m_arrDiffering.push_back(p->m_strName + ": " + diff);
        } else if (std::string refusal = RecordRefusal(*p); !refusal.empty()) {
            outcome.m_arrRefused.push_back(strName + ": " + refusal);
        } else {
            outcome.m_arrTaken.push_back(strName);
            carried.AddTail(std::move(p));
        }
    }
}

}  // namespace

void CollectUsedMaterials(const CZilvanCnt& cnt, CMaterialLists& used)
{
    used.Clear();
    CollectUsed(cnt, used.m_listConcrete);
    CollectUsed(cnt, used.m_listBarRaw);
    CollectUsed(cnt, used.m_listBar);
}

CCarriedOutcome TakeCarriedMaterials(CMaterialLists& brought, int bSIUnit, CZilvanCnt& cnt)
{
    CCarriedOutcome outcome;
    // Cleared first, so that records carried for the project open before do not serve this one.
    cnt.m_carried.Clear();
    cnt.m_carried.m_bSIUnit = bSIUnit;
    Take(brought.m_listConcrete, cnt.m_listConcrete, cnt.m_carried.m_listConcrete, outcome);
    Take(brought.m_listBarRaw, cnt.m_listBarRaw, cnt.m_carried.m_listBarRaw, outcome);
    Take(brought.m_listBar, cnt.m_listBar, cnt.m_carried.m_listBar, outcome);
    return outcome;
}

std::vector<std::string> CCarriedOutcome::NoticeLines() const
{
    std::vector<std::string> lines;
    auto add = [&lines](const char* pszHeader, const std::vector<std::string>& items) {
        if (items.empty()) return;
        lines.push_back(pszHeader);
        for (const std::string& item : items) lines.push_back("  " + item);
    };
    add("表にない材質は、プロジェクトに保存された値を使います:", m_arrTaken);
    add("プロジェクトに保存された材質のうち、編集画面で受け付けない値のため使わないもの:", m_arrRefused);
    return lines;
}

std::string CCarriedOutcome::DifferenceMessage() const
{
    if (m_arrDiffering.empty()) return {};
    std::string text = "プロジェクトに保存された材質の値が、この表の値と違います。表の値で計算します。\n";
    // With 25 differing records the box lists 20 and ends with "ほか 5 件"; with exactly 20 there is
    // no closing line.
    for (std::size_t i = 0; i < m_arrDiffering.size() && i < kMaxBoxLines; ++i) text += "\n" + m_arrDiffering[i];
    if (m_arrDiffering.size() > kMaxBoxLines)
        text += "\nほか " + std::to_string(m_arrDiffering.size() - kMaxBoxLines) + " 件";
    return text;
}
