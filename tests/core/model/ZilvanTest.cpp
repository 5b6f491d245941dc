/*
 * Checks one page's record: its defaults, its stored size, the round trip, older versions, and
 * what a new page takes over from another. Pages go through an archive and come back as new
 * objects, and a second store is compared byte for byte where every stored field matters. The
 * fixture sets the file version to 1.03, and a test on older files changes it just before loading.
 */
#include "core/model/Zilvan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/ZilvanCnt.h"
#include "core/platform/Archive.h"
#include "support/ArchiveRoundTrip.h"
#include "support/Pages.h"

namespace {

class PageRecord : public ::testing::Test {
protected:
    void SetUp() override { g_strFileVersion = "1.03"; }
    void TearDown() override { g_strFileVersion.clear(); }
};

TEST_F(PageRecord, DefaultsAndStoredSize)
{
    CZilvan p;
    EXPECT_EQ(p.m_strMark, "W");
    EXPECT_EQ(p.m_strConcrete, "Fc210");
    EXPECT_EQ(p.m_nJudge1, 0);
    EXPECT_EQ(p.m_dFactorN, 2.0);
    EXPECT_TRUE(p.m_strWallBarText.empty());
    // 11 strings, 34 doubles, 11 words, two empty message counts.
    std::size_t nStrings = 2 + 6 + 6 + 6 + 4 + 1 + 4 + 4 + 4 + 4 + 4;
    // The strings come to 45 bytes, a length byte and the characters each, so the page takes 45 +
    // 272 + 22 + 4 = 343 bytes.
    EXPECT_EQ(Store(p).size(), nStrings + 34 * 8 + 11 * 2 + 4);
}

TEST_F(PageRecord, RoundTripKeepsEveryFieldButTheDerivedText)
{
    CZilvan p = FilledPage(3);
    p.m_dR3 = -0.0;  // the sign of a zero goes through
    // Filled in to show that it is not stored: q has it empty, and yet both pages store the same
    // bytes.
    p.m_strWallBarText = "D10@200(D)";
    std::string bytes = Store(p);
    CZilvan q = Load<CZilvan>(bytes);
    EXPECT_EQ(Store(q), bytes);
    EXPECT_EQ(q.m_strMark, "W3壁");
    EXPECT_EQ(q.m_strHoopBar[1], "D16");
    EXPECT_TRUE(std::signbit(q.m_dR3));
    EXPECT_EQ(q.m_dQ1, 1e300);
    EXPECT_EQ(q.m_arrErrors, p.m_arrErrors);
    EXPECT_EQ(q.m_arrWarnings, p.m_arrWarnings);
    EXPECT_TRUE(q.m_strWallBarText.empty());
}

TEST_F(PageRecord, IntegerFieldsWrapToSixteenBits)
{
    struct Case {
        int stored;
        int loaded;
    } cases[] = {{-1, 65535}, {65536, 0}, {65537, 1}, {70000, 4464}, {65535, 65535}};
    // Words are read back unsigned: -1 gives 65535, and 70000 gives 70000 - 65536 = 4464.
    for (const Case& c : cases) {
        CZilvan p;
        p.m_nHoopPitch[1] = c.stored;
        p.m_nBarCountD = c.stored;
        CZilvan q = Load<CZilvan>(Store(p));
        EXPECT_EQ(q.m_nHoopPitch[1], c.loaded) << c.stored;
        EXPECT_EQ(q.m_nBarCountD, c.loaded) << c.stored;
    }
}

TEST_F(PageRecord, OlderVersionsHaveNoThirdFactor)
{
    CZilvan p = FilledPage(3);
    p.m_dR3 = 0.5;
    std::string bytes = Store(p);
    // Drop m_dR3: after 11 strings and 9 doubles.
    std::size_t strings = 0;
    {
        CArchive in(bytes, ZilvanClasses());
        for (int i = 0; i < 11; ++i) in.ReadString();
        // What has been read after 11 strings is their length in bytes, which depends on the texts
        // in the page.
        strings = bytes.size() - in.BytesLeft();
    }
    // Keeps the strings and nine doubles, skips the 8 bytes of the tenth, and keeps everything
    // after it.
    std::string old = bytes.substr(0, strings + 9 * 8) + bytes.substr(strings + 10 * 8);
    for (const char* version : {"1.02", "1.01", "1.0", ""}) {
        // An empty version counts as an old one too.
        g_strFileVersion = version;
        CZilvan q = Load<CZilvan>(old);
        EXPECT_EQ(q.m_dR3, 0) << version;
        // The factor just before the gap and fields well behind it are checked, as a load out of
        // step by 8 bytes would spoil the later ones.
        EXPECT_EQ(q.m_dR2, 0.75) << version;
        EXPECT_EQ(q.m_nArrangement, 2) << version;
        EXPECT_EQ(q.m_arrWarnings, p.m_arrWarnings) << version;
    }
    g_strFileVersion = "1.1";  // compares above 1.03
    EXPECT_EQ(Load<CZilvan>(bytes).m_dR3, 0.5);
}

TEST_F(PageRecord, InheritedInputs)
{
    // The values set here differ from a new page's "Fc210", 2.0 and empty text, so a field that
    // was not taken over shows.
    CZilvan src = FilledPage(0);
    src.m_strConcrete = "Fc240";
    src.m_dFactorN = 1.5;
    src.m_strWallBarText = "D13@150(T)";
    CZilvan p;
    p.InheritInputsFrom(src);
    EXPECT_EQ(p.m_strConcrete, "Fc240");
    EXPECT_EQ(p.m_dThickness, 180);
    EXPECT_EQ(p.m_nArrangement, 2);
    EXPECT_EQ(p.m_dFactorN, 1.5);
    EXPECT_EQ(p.m_dColumnB[1], 650);
    EXPECT_EQ(p.m_nHoopPitch[0], 75);
    // The derived text is not stored in a file but is taken over from page to page.
    EXPECT_EQ(p.m_strWallBarText, "D13@150(T)");
    // Not taken over: mark, openings, shear force, results, messages.
    EXPECT_EQ(p.m_strMark, "W");
    EXPECT_EQ(p.m_dOpeningWidth, 0);
    EXPECT_EQ(p.m_dQs, 0);
    EXPECT_EQ(p.m_dR1, 0);
    EXPECT_EQ(p.m_dQc[0], 0);
    EXPECT_EQ(p.m_nJudge2, 0);
    EXPECT_TRUE(p.m_arrErrors.empty());
}

TEST_F(PageRecord, MoreMessagesThanACalculationRaisesIsADamagedFile)
{
    // A calculation raises far fewer: a page holds at most 100 of each kind.
    for (std::uint64_t n : {CZilvan::kMaxMessages, CZilvan::kMaxMessages + 1}) {
        CZilvan page;
        // Empty texts will do, as the limit is on their number. Storing takes one too many without
        // complaint; only the load refuses it.
        for (std::uint64_t i = 0; i < n; ++i) page.m_arrWarnings.push_back("");
        const std::string bytes = Store(page);
        CZilvan back;
        CArchive in(bytes, ZilvanClasses());
        if (n <= CZilvan::kMaxMessages) {
            back.Serialize(in);
            EXPECT_EQ(back.m_arrWarnings.size(), n);
            EXPECT_EQ(back.m_arrWarnings.capacity(), n) << "exactly what the count needs";
        } else {
            // All the bytes are there, so it is the count that fails and not the end of the data.
            EXPECT_THROW(back.Serialize(in), CArchiveException);
        }
    }
}

}  // namespace
