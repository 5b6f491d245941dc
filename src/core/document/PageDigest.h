#pragma once
// A page's input digest: 64 bits over everything a calculation of the page
// reads (its inputs, the material records its names stand for, the
// reduction formula, the unit system) and the version of the calculation's
// rules. A page whose digest is the one taken when it was calculated would
// give the same results again; the extension block keeps the digest from
// one program run to the next.

#include <cstdint>
#include <vector>

class CZilvan;
class CZilvanCnt;

// The version of the calculation's rules: a change of any formula or of
// what a calculation writes raises it, so that results of an earlier
// version ask for a new calculation.
inline constexpr std::uint64_t kCalcRulesVersion = 1;

class CPageDigester {
public:
    // Digests for pages of cnt, with its tables, carried records and formula
    // and the unit system in force, none of which may change while it is used.
    explicit CPageDigester(const CZilvanCnt& cnt);

    // Never 0, which stands for a page without a digest.
    std::uint64_t Digest(const CZilvan& page);

private:
    template <class T>
    std::uint64_t RecordDigest(const CZilvan& page, std::vector<std::uint64_t>& cache) const;

    const CZilvanCnt& m_cnt;
    std::uint64_t m_nSeed;  // the formula, the unit system and the rules
    // The digests of the records found for each name so far, by the name's id (0: not yet).
    std::vector<std::uint64_t> m_concretes, m_steels, m_bars;
};

// The digest of every page calculated since its inputs last changed (0 for
// the others), in page order; empty when no page is calculated.
std::vector<std::uint64_t> CalculatedDigests(const CZilvanCnt& cnt);

// After an open: a page is uncalculated unless its digest in the file is
// the one it has now. Digests that are not one per page stand for none.
void MarkChangedPages(CZilvanCnt& cnt, const std::vector<std::uint64_t>& digests);
