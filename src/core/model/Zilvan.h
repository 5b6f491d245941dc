#pragma once
// One wall page: inputs, results and the messages of its last calculation.

#include <array>
#include <cstdint>
#include <string>

#include "core/model/MessageList.h"
#include "core/platform/Object.h"
#include "core/platform/SharedString.h"

// The codes of the page record, by the numbers its file holds. The wall
// bars' arrangement (m_nArrangement), single (S), double (D) or staggered (T):
enum EArrangement : int { kSingleBars = 0, kDoubleBars = 1, kStaggeredBars = 2 };
// The judgement of Q1 and of Q2 against QD (m_nJudge1, m_nJudge2), shown
// "-", "OK" and "NG":
enum EJudge : int { kNotJudged = 0, kJudgeOK = 1, kJudgeNG = 2 };

// The names a new page starts with, made once: a page copies them without
// looking them up.
struct CDefaultNames {
    CSharedString m_strConcrete{"Fc210"};
    CSharedString m_strConcreteSI{"Fc21"};  // the concrete of a new page in SI units
    CSharedString m_strSteel{"SD295"};
    CSharedString m_strD10{"D10"};
    CSharedString m_strD13{"D13"};
};
const CDefaultNames& DefaultNames();

// The written form of the wall reinforcement, such as D10･D13@150(T): the
// sign between two bar sizes, and the suffix of each arrangement.
inline constexpr const char* kWallBarDot = "･";
const char* ArrangementSuffix(int nArrangement);


class CZilvan : public CObject {
    DECLARE_SERIAL(CZilvan)
public:
    // Every field from its initializer below (defined out of line, so that
    // making a page for a file does not zero it first).
    CZilvan();
    // A page with the defaults of a new page in unit system bSI.
    explicit CZilvan(int bSI)
    {
        if (bSI) m_strConcrete = DefaultNames().m_strConcreteSI;
    }
    // Pages are cut from slabs (see CSlabPool): a million of them are many
    // allocations of one size.
    static void* operator new(std::size_t nSize);
    static void operator delete(void* p, std::size_t nSize) noexcept;
    void Serialize(CArchive& ar) override;

    // Rebuilds m_strWallBarText from the wall bars, arrangement and pitch.
    void FormatWallBarText();
    // The same text, appended to out (the page is not changed).
    void AppendWallBarText(std::string& out) const;

    // Copies the inputs a newly inserted page takes over from the current one.
    void InheritInputsFrom(const CZilvan& src);

    // Every result, judgement and message back to its default; the inputs
    // (the opening sizes of the reinforcement design among them) stay.
    void ClearResults();

    // A calculation raises far fewer messages of each kind; a file holding
    // more is damaged.
    static constexpr std::uint64_t kMaxMessages = 100;

    // The names of materials and bars (and the written wall reinforcement)
    // repeat from page to page: each is a shared text.
    std::string m_strMark = "W";
    CSharedString m_strConcrete = DefaultNames().m_strConcrete;
    CSharedString m_strWallBarMaterial = DefaultNames().m_strSteel;
    CSharedString m_strHoopMaterial = DefaultNames().m_strSteel;
    CSharedString m_strWallBar1 = DefaultNames().m_strD10;
    CSharedString m_strWallBar2;
    CSharedString m_strVertBar = DefaultNames().m_strD13;
    CSharedString m_strHorzBar = DefaultNames().m_strD13;
    CSharedString m_strDiagBar = DefaultNames().m_strD13;
    std::array<CSharedString, 2> m_strHoopBar = {DefaultNames().m_strD10, DefaultNames().m_strD10};
    double m_dThickness = 150;
    double m_dLength = 7000;
    double m_dHeight = 3000;
    double m_dClearLength = 6500;
    double m_dClearHeight = 2500;
    double m_dOpeningWidth = 0;
    double m_dOpeningHeight = 0;
    double m_dR1 = 0;
    double m_dR2 = 0;
    double m_dR3 = 0;
    int m_nArrangement = kDoubleBars;  // EArrangement
    int m_nWallBarPitch = 200;
    double m_dPs = 0;
    double m_dQs = 0;
    double m_dFactorN = 2.0;
    double m_dQD = 0;
    double m_dQ1 = 0;
    int m_nJudge1 = kNotJudged;  // EJudge
    // The inputs changed (or the page is new) since it was last calculated,
    // so its results may be stale. Not a field of the page record: a file
    // keeps it through the page's input digest. (Placed here, where the
    // numbers around it leave room, a million pages take 16 MB less.)
    bool m_bUncalculated = true;
    std::array<double, 2> m_dColumnB = {500, 500};
    std::array<double, 2> m_dColumnD = {500, 500};
    std::array<double, 2> m_dColumnDt = {50, 50};
    std::array<int, 2> m_nHoopCount = {2, 2};
    std::array<int, 2> m_nHoopPitch = {100, 100};
    std::array<double, 2> m_dQc = {0, 0};
    double m_dQw = 0;
    double m_dQ2 = 0;
    int m_nJudge2 = kNotJudged;
    double m_dOpeningWidth2 = 0;
    double m_dOpeningHeight2 = 0;
    double m_dTv = 0;
    double m_dTh = 0;
    double m_dTd = 0;
    double m_dAtV = 0;
    double m_dAtH = 0;
    double m_dAtD = 0;
    double m_dAtDPrime = 0;
    int m_nBarCountV = 0;
    int m_nBarCountH = 0;
    int m_nBarCountD = 0;
    CSharedString m_strWallBarText;  // derived, never stored
    CMessageList m_arrErrors;
    CMessageList m_arrWarnings;
};
