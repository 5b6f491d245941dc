/*
 * Gives a page its memory, its file form and the bulk copying and clearing of its fields.
 * Serialize is one routine for both directions, so the order of its calls is the layout of the
 * page record, and on loading g_strFileVersion must already be set. InheritInputsFrom copies
 * inputs, ClearResults resets what a calculation wrote, and neither they nor Serialize change
 * m_bUncalculated.
 */
#include "core/model/Zilvan.h"

#include "core/model/ResultFields.h"
#include "core/platform/Archive.h"
#include "core/platform/SlabPool.h"

IMPLEMENT_SERIAL(CZilvan, 0)

CZilvan::CZilvan() = default;

namespace {

CSlabPool& PagePool()
{
    // Never destroyed: pages of objects of static duration outlive any order of destruction.
    static CSlabPool* const pPool = new CSlabPool(sizeof(CZilvan), alignof(CZilvan));
    return *pPool;
}

}  // namespace

// The pool's blocks fit exactly one CZilvan, so a derived class of another size goes to the global
// allocator. The delete below makes the same test on the size; the destructor is virtual, so that
// is the size of the complete object and each block returns to where it came from.
void* CZilvan::operator new(std::size_t nSize)
{
    return nSize == sizeof(CZilvan) ? PagePool().Allocate() : ::operator new(nSize);
}

void CZilvan::operator delete(void* p, std::size_t nSize) noexcept
{
    if (nSize == sizeof(CZilvan))
        PagePool().Free(p);
    else
        ::operator delete(p);
}

const CDefaultNames& DefaultNames()
{
    // Built at the first call, so a page made while other static objects are still being
    // initialized already finds its names.
    static const CDefaultNames names;
    return names;
}

namespace {

void SerializeMessages(CArchive& ar, CMessageList& arr)
{
    if (ar.IsStoring()) {
        ar.WriteCount(arr.size());
        for (const std::string& s : arr) ar.WriteString(s);
    } else {
        // kMaxMessages goes in as the bound because n decides both the memory reserved and the
        // number of strings read next.
        const std::uint64_t n = ar.ReadCount(CZilvan::kMaxMessages);
        arr.clear();
        arr.reserve(static_cast<std::size_t>(n));
        for (std::uint64_t i = 0; i < n; ++i) arr.push_back(ar.ReadSharedString());
    }
}

}  // namespace

// Moving, adding or dropping a call shifts every field after it in existing files, so a new field
// needs a version test like that of m_dR3. Storing writes m_dR3 whatever the version.
// m_strWallBarText is not in the record and has to be rebuilt after a load.
void CZilvan::Serialize(CArchive& ar)
{
    ar.StringField(m_strMark);
    for (CSharedString* p : {&m_strConcrete, &m_strWallBarMaterial, &m_strHoopMaterial, &m_strWallBar1, &m_strWallBar2,
                             &m_strVertBar, &m_strHorzBar, &m_strDiagBar, &m_strHoopBar[0], &m_strHoopBar[1]})
        ar.StringField(*p);
    for (double* p : {&m_dThickness, &m_dLength, &m_dHeight, &m_dClearLength, &m_dClearHeight, &m_dOpeningWidth,
                      &m_dOpeningHeight, &m_dR1, &m_dR2})
        ar.DoubleField(*p);
    // The third reduction factor came with format 1.03.
    if (ar.IsStoring() || g_strFileVersion >= "1.03")
        ar.DoubleField(m_dR3);
    else
        m_dR3 = 0;
    // In a file older than 1.03 this word follows m_dR2 directly.
    ar.WordField(m_nArrangement);
    ar.WordField(m_nWallBarPitch);
    for (double* p : {&m_dPs, &m_dQs, &m_dFactorN, &m_dQD, &m_dQ1}) ar.DoubleField(*p);
    ar.WordField(m_nJudge1);
    for (double* p : {&m_dColumnB[0], &m_dColumnB[1], &m_dColumnD[0], &m_dColumnD[1], &m_dColumnDt[0], &m_dColumnDt[1]})
        ar.DoubleField(*p);
    for (int* p : {&m_nHoopCount[0], &m_nHoopCount[1], &m_nHoopPitch[0], &m_nHoopPitch[1]}) ar.WordField(*p);
    for (double* p : {&m_dQc[0], &m_dQc[1], &m_dQw, &m_dQ2}) ar.DoubleField(*p);
    ar.WordField(m_nJudge2);
    for (double* p :
         {&m_dOpeningWidth2, &m_dOpeningHeight2, &m_dTv, &m_dTh, &m_dTd, &m_dAtV, &m_dAtH, &m_dAtD, &m_dAtDPrime})
        ar.DoubleField(*p);
    for (int* p : {&m_nBarCountV, &m_nBarCountH, &m_nBarCountD}) ar.WordField(*p);
    SerializeMessages(ar, m_arrErrors);
    SerializeMessages(ar, m_arrWarnings);
}

// The mark, both pairs of opening sizes, m_dQs, the results and the messages are not copied: they
// keep what this page had, on a new page "W" and zeros.
void CZilvan::InheritInputsFrom(const CZilvan& src)
{
    m_strConcrete = src.m_strConcrete;
    m_strWallBarMaterial = src.m_strWallBarMaterial;
    m_strHoopMaterial = src.m_strHoopMaterial;
    m_strWallBar1 = src.m_strWallBar1;
    m_strWallBar2 = src.m_strWallBar2;
    m_strVertBar = src.m_strVertBar;
    m_strHorzBar = src.m_strHorzBar;
    m_strDiagBar = src.m_strDiagBar;
    m_strHoopBar = src.m_strHoopBar;
    m_dThickness = src.m_dThickness;
    m_dLength = src.m_dLength;
    m_dHeight = src.m_dHeight;
    m_dClearLength = src.m_dClearLength;
    m_dClearHeight = src.m_dClearHeight;
    m_nArrangement = src.m_nArrangement;
    m_nWallBarPitch = src.m_nWallBarPitch;
    m_dFactorN = src.m_dFactorN;
    m_dColumnB = src.m_dColumnB;
    m_dColumnD = src.m_dColumnD;
    m_dColumnDt = src.m_dColumnDt;
    m_nHoopCount = src.m_nHoopCount;
    m_nHoopPitch = src.m_nHoopPitch;
    // Derived from the bars, arrangement and pitch copied above, so it is right here as long as
    // the text of src was up to date.
    m_strWallBarText = src.m_strWallBarText;
}

void CZilvan::ClearResults()
{
    // Covers only the numbers listed in ResultFields.h. A result field added to the class must be
    // listed there too, or it keeps its old value here.
    result_fields::Clear(*this);
    m_arrErrors.clear();
    m_arrWarnings.clear();
}
