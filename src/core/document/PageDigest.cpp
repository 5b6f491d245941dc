#include "core/document/PageDigest.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "core/model/Globals.h"
#include "core/model/MaterialNames.h"
#include "core/model/RecordMembers.h"
#include "core/model/ZilvanCnt.h"
#include "core/platform/RunInParts.h"

namespace {

// A 64-bit digest fed with words: each is mixed in by the finalizer of
// splitmix64, so that every bit of the input reaches every bit of the result.
class CDigest {
public:
    explicit CDigest(std::uint64_t nSeed = 0) : m_h(nSeed) {}

    void Add(std::uint64_t v)
    {
        std::uint64_t z = m_h + v + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        m_h = z ^ (z >> 31);
    }
    void Add(double d) { Add(std::bit_cast<std::uint64_t>(d)); }
    // Integer fields as the file keeps them: their low 16 bits.
    void AddWord(int n) { Add(std::uint64_t{static_cast<std::uint16_t>(n)}); }
    // A text by its length and its bytes, eight at a time.
    void Add(std::string_view s)
    {
        Add(std::uint64_t{s.size()});
        std::size_t i = 0;
        if constexpr (std::endian::native == std::endian::little)
            for (; i + 8 <= s.size(); i += 8) {
                std::uint64_t w;
                std::memcpy(&w, s.data() + i, 8);
                Add(w);
            }
        for (; i < s.size(); i += 8) {
            std::uint64_t w = 0;
            for (std::size_t k = 0; k < 8 && i + k < s.size(); ++k)
                w |= std::uint64_t{static_cast<unsigned char>(s[i + k])} << (8 * k);
            Add(w);
        }
    }
    std::uint64_t Value() const { return m_h; }

private:
    std::uint64_t m_h;
};

// What a record found for a name stands for; none found is a value of its own.
constexpr std::uint64_t kNoRecord = 1;

// A record, every field of it.
template <class T>
std::uint64_t Of(const T& rec)
{
    CDigest d;
    for (const CRecordMember<T>& member : RecordMembers<T>()) {
        if (member.pStr)
            d.Add(std::string_view(rec.*member.pStr));
        else if (member.pWord)
            d.AddWord(rec.*member.pWord);
        else
            d.Add(rec.*member.pDouble);
    }
    return d.Value();
}

}  // namespace

CPageDigester::CPageDigester(const CZilvanCnt& cnt) : m_cnt(cnt)
{
    CDigest d;
    d.Add(kCalcRulesVersion);
    d.AddWord(cnt.m_nRateFormula);
    d.AddWord(g_bSIUnit);
    m_nSeed = d.Value();
}

template <class T>
std::uint64_t CPageDigester::RecordDigest(const CZilvan& page, std::vector<std::uint64_t>& cache) const
{
    CDigest d;
    ForEachMaterialName<T>(page, [&](const CSharedString& name) {
        const std::uint32_t nId = name.Id();
        if (nId >= cache.size()) cache.resize(std::max<std::size_t>(nId + 1, 2 * cache.size()));
        if (cache[nId] == 0) {
            const T* pRecord = m_cnt.Find<T>(name);
            cache[nId] = pRecord ? Of(*pRecord) | 2 : kNoRecord;
        }
        d.Add(cache[nId]);
    });
    return d.Value();
}

std::uint64_t CPageDigester::Digest(const CZilvan& page)
{
    CDigest d(m_nSeed);
    d.Add(page.m_strMark);
    for (const CSharedString* p : {&page.m_strConcrete, &page.m_strWallBarMaterial, &page.m_strHoopMaterial,
                                   &page.m_strWallBar1, &page.m_strWallBar2, &page.m_strVertBar, &page.m_strHorzBar,
                                   &page.m_strDiagBar, &page.m_strHoopBar[0], &page.m_strHoopBar[1]})
        d.Add(std::string_view(*p));
    for (double v : {page.m_dThickness, page.m_dLength, page.m_dHeight, page.m_dClearLength, page.m_dClearHeight,
                     page.m_dOpeningWidth, page.m_dOpeningHeight, page.m_dQs, page.m_dFactorN, page.m_dColumnB[0],
                     page.m_dColumnB[1], page.m_dColumnD[0], page.m_dColumnD[1], page.m_dColumnDt[0],
                     page.m_dColumnDt[1], page.m_dOpeningWidth2, page.m_dOpeningHeight2})
        d.Add(v);
    for (int n : {page.m_nArrangement, page.m_nWallBarPitch, page.m_nHoopCount[0], page.m_nHoopCount[1],
                  page.m_nHoopPitch[0], page.m_nHoopPitch[1]})
        d.AddWord(n);
    d.Add(RecordDigest<CConcreteRaw>(page, m_concretes));
    d.Add(RecordDigest<CBarRaw>(page, m_steels));
    d.Add(RecordDigest<CBar>(page, m_bars));
    return d.Value() ? d.Value() : 1;
}

std::vector<std::uint64_t> CalculatedDigests(const CZilvanCnt& cnt)
{
    std::vector<std::uint64_t> digests;
    CPageDigester digester(cnt);
    bool bAny = false;
    digests.reserve(cnt.m_listPage.GetCount());
    for (const CZilvan& page : cnt.m_listPage) {
        digests.push_back(page.m_bUncalculated ? 0 : digester.Digest(page));
        bAny = bAny || !page.m_bUncalculated;
    }
    if (!bAny) digests.clear();
    return digests;
}

void MarkChangedPages(CZilvanCnt& cnt, const std::vector<std::uint64_t>& digests)
{
    const bool bOnePerPage = digests.size() == cnt.m_listPage.GetCount();
    // Each page is checked on its own, so the pages are split among a few
    // threads, each with a digester (and its record cache) of its own.
    RunInParts(cnt.m_listPage.GetCount(), [&](std::size_t nFrom, std::size_t nTo) {
        CPageDigester digester(cnt);
        for (std::size_t i = nFrom; i < nTo; ++i) {
            CZilvan& page = *cnt.m_listPage.GetAtIndex(static_cast<std::ptrdiff_t>(i));
            const std::uint64_t nSaved = bOnePerPage ? digests[i] : 0;
            page.m_bUncalculated = nSaved == 0 || nSaved != digester.Digest(page);
        }
    });
}
