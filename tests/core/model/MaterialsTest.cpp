/*
 * Stores concrete, bar material and bar shape records through the archive and checks their sizes,
 * their bytes and what loads back, so a changed field order or width shows up here.
 */
#include "core/model/Materials.h"

#include <gtest/gtest.h>

#include "core/platform/Archive.h"
#include "support/ArchiveRoundTrip.h"
#include "support/Bytes.h"

namespace {

TEST(MaterialRecords, BodySizesAfterTheName)
{
    CConcreteRaw c;
    c.m_strName = "Fc210";
    CBarRaw b;
    b.m_strName = "SD295";
    CBar s;
    // A name takes a length byte and its characters: 1 + 5 for "Fc210", 1 + 3 for the default
    // "D10".
    EXPECT_EQ(Store(c).size(), 6u + 108);
    EXPECT_EQ(Store(b).size(), 6u + 42);
    EXPECT_EQ(Store(s).size(), 4u + 28);
}

TEST(MaterialRecords, BuiltInShapeBytes)
{
    CBar d10;
    CBar d13("D13", 0, 14, 12.7, 1.27, 4.0);
    auto dbl = [](double d) {
        CArchive ar;
        ar.WriteDouble(d);
        return ar.Bytes();
    };
    // Two little-endian words, then three doubles: 4 + 24 = 28 bytes after the name.
    EXPECT_EQ(Store(d10), Bytes({0x03, 'D', '1', '0', 0, 0, 0x0B, 0}) + dbl(9.53) + dbl(0.71) + dbl(3.0));
    EXPECT_EQ(Store(d13), Bytes({0x03, 'D', '1', '3', 0, 0, 0x0E, 0}) + dbl(12.7) + dbl(1.27) + dbl(4.0));
}

TEST(MaterialRecords, RoundTripBitForBit)
{
    CConcreteRaw c;
    c.m_strName = "普通Fc21";
    c.m_nKind = 3;
    c.m_nDirect = 70000;
    c.m_dFc = 21;
    c.m_dCompL = -0.0;
    c.m_dBondRndS = 1.0 / 3;
    CConcreteRaw c2 = Load<CConcreteRaw>(Store(c));
    // Comparing bytes also catches a lost sign of -0.0, which == on doubles would miss.
    EXPECT_EQ(Store(c2), Store(c));
    EXPECT_EQ(c2.m_nDirect, 70000 & 0xFFFF);
    EXPECT_EQ(c2.m_dBondRndS, 1.0 / 3);

    CBarRaw b;
    b.m_strName = "SD345";
    b.m_nKind = 1;
    b.m_dTens29L = 1950;
    CBarRaw b2 = Load<CBarRaw>(Store(b));
    EXPECT_EQ(b2.m_strName, "SD345");
    EXPECT_EQ(b2.m_dTens29L, 1950);
    EXPECT_EQ(Store(b2), Store(b));
}

TEST(MaterialRecords, TruncatedBodyFails)
{
    CBar s;
    std::string bytes = Store(s);
    // Cuts at every length short of the whole record.
    for (std::size_t n = 0; n < bytes.size(); ++n) EXPECT_THROW(Load<CBar>(bytes.substr(0, n)), CArchiveException) << n;
}

}  // namespace
