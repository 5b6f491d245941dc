// What a document file carries beyond its pages, by its block's records:
// material records, page digests and records of unknown types, read and
// written in memory, and in a document file after its pages.

#include <gtest/gtest.h>

#include "core/document/ProjectExtras.h"
#include "core/document/ProjectFile.h"
#include "core/model/Globals.h"
#include "support/ArchiveRoundTrip.h"
#include "support/Bytes.h"

namespace {

// Checks that the extras of a project survive being written and read, and that damage to them is
// reported without leaving half of them behind. Fill makes one set with every kind of record,
// BytesOf turns it into a block, and the tests read that block back, take it apart into records,
// spoil it or append it to a document file. The records come in a fixed order, concrete first and
// then steel, so that a test can pick one by its index.
void Fill(CProjectExtras& extras)
{
    auto pConcrete = std::make_unique<CConcreteRaw>();
    pConcrete->m_strName = "Fc24N";
    pConcrete->m_nKind = 1;
    pConcrete->m_dFc = 24;
    pConcrete->m_dShearS = 1.095;
    extras.m_materials.m_listConcrete.AddTail(std::move(pConcrete));
    auto pSteel = std::make_unique<CBarRaw>();
    pSteel->m_strName = "SD490";
    pSteel->m_dTensS = 490;
    pSteel->m_dShearS = 390;
    extras.m_materials.m_listBarRaw.AddTail(std::move(pSteel));
    extras.m_materials.m_listBar.AddTail(std::make_unique<CBar>("D6", 0, 7, 6.35, 0.32, 2.0));
    extras.m_materials.m_listBar.AddTail(std::make_unique<CBar>("鉄筋", 1, 9, 9, 0.64, 2.83));
    extras.m_digests = {0x0123456789ABCDEFull, 0, 0xFFFFFFFFFFFFFFFFull};
    extras.m_others = {{0x7777, "project options of a later version"}};
}

std::string BytesOf(const CProjectExtras& extras)
{
    std::string bytes;
    EXPECT_TRUE(AppendProjectExtras(extras, bytes));
    return bytes;
}

// Keeps the order of the list, so comparing the result checks the order of the records as well as
// their names.
template <class List>
std::vector<std::string> Names(const List& list)
{
    std::vector<std::string> names;
    for (const auto& rec : list) names.push_back(rec.m_strName);
    return names;
}

TEST(ProjectExtras, ReadBackWholeWithTheRecordsOfUnknownTypes)
{
    CProjectExtras extras;
    Fill(extras);
    const std::string bytes = BytesOf(extras);
    CProjectExtras read;
    ASSERT_TRUE(ReadProjectExtras(bytes, read));
    EXPECT_EQ(Names(read.m_materials.m_listConcrete), std::vector<std::string>{"Fc24N"});
    EXPECT_EQ(read.m_materials.m_listConcrete.GetHead()->m_nKind, 1);
    EXPECT_EQ(read.m_materials.m_listConcrete.GetHead()->m_dShearS, 1.095);
    EXPECT_EQ(read.m_materials.m_listBarRaw.GetHead()->m_dShearS, 390);
    EXPECT_EQ(Names(read.m_materials.m_listBar), (std::vector<std::string>{"D6", "鉄筋"}));
    EXPECT_EQ(read.m_materials.m_listBar.GetHead()->m_dArea, 0.32);
    EXPECT_EQ(read.m_digests, extras.m_digests);
    EXPECT_EQ(read.m_others, extras.m_others);
    // Equal bytes also cover what is not compared field by field above, such as the steel's
    // tensile stress and the place of the unknown record.
    EXPECT_EQ(BytesOf(read), bytes) << "written again as it came";
}

TEST(ProjectExtras, EachKnownRecordHasItsType)
{
    CProjectExtras extras;
    extras.m_materials.m_listBar.AddTail(std::make_unique<CBar>());
    extras.m_digests = {5};
    CExtRecords records;
    ASSERT_TRUE(ReadExtensionBlock(BytesOf(extras), records));
    ASSERT_EQ(records.size(), 2u);
    CBar d10;
    EXPECT_EQ(records[0], (CExtRecord{kExtBar, Store(d10)})) << "the body of a table file's record";
    // A digest is eight bytes, low half first: 5 becomes Le32(5) followed by Le32(0).
    EXPECT_EQ(records[1], (CExtRecord{kExtPageDigests, Le32(5) + Le32(0)}));
}

TEST(ProjectExtras, KnownRecordsThatDoNotReadLeaveNothing)
{
    CProjectExtras good;
    Fill(good);
    CExtRecords records;
    ASSERT_TRUE(ReadExtensionBlock(BytesOf(good), records));
    // Seven bytes cannot be divided into 64-bit digests. The eight bytes of the second list could
    // be, but the block already holds a list from Fill.
    const struct Case {
        const char* what;
        CExtRecord bad;
    } cases[] = {
        {"a concrete cut short", {kExtConcrete, records[0].m_bytes.substr(0, 20)}},
        {"a bar shape with bytes left over", {kExtBar, records[2].m_bytes + "x"}},
        {"digests not in eights", {kExtPageDigests, "1234567"}},
        {"a second list of digests", {kExtPageDigests, Le32(1) + Le32(0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CExtRecords damaged = records;
        // The bad record goes after the good ones, so the reader has met valid materials and
        // digests before it fails and must give those up too.
        damaged.push_back(c.bad);
        std::string bytes;
        // The block is written anew around the bad record, so it is the record that fails to read
        // and not the block.
        ASSERT_TRUE(AppendExtensionBlock(damaged, bytes));
        CProjectExtras read;
        CFormatResult result = ReadProjectExtras(bytes, read);
        EXPECT_EQ(result.m_status, CFormatResult::broken);
        EXPECT_EQ(result.m_strMessage, kExtensionUnreadable);
        EXPECT_TRUE(read.IsEmpty());
    }
}

TEST(ProjectExtras, ADocumentFileCarriesThemAfterItsPages)
{
    CZilvanCnt cnt;
    cnt.m_listPage.AddTail(std::make_unique<CZilvan>());
    std::string plain, carrying;
    ASSERT_TRUE(ProjectFileBytes("b", "d", "c", 0, cnt, plain));
    CProjectExtras extras;
    Fill(extras);
    ASSERT_TRUE(ProjectFileBytes("b", "d", "c", 0, cnt, carrying, extras));
    EXPECT_EQ(carrying, plain + BytesOf(extras)) << "the pages as ever, the block after them";

    CProjectFile project;
    ASSERT_TRUE(ReadProjectFile(carrying, project));
    EXPECT_EQ(project.m_cnt.m_listPage.GetCount(), 1u);
    EXPECT_EQ(project.m_extras.m_digests, extras.m_digests);
    EXPECT_EQ(project.m_strExtrasFailure, "");

    // A damaged block costs the extras, never the pages.
    std::string damaged = carrying;
    // The block ends the file, so changing one bit of the last byte damages the block and leaves
    // the bytes of the pages as they were.
    damaged.back() ^= 1;
    CProjectFile read;
    // The read as a whole still succeeds; the loss of the extras is told only by
    // m_strExtrasFailure.
    ASSERT_TRUE(ReadProjectFile(damaged, read));
    EXPECT_EQ(read.m_cnt.m_listPage.GetCount(), 1u);
    EXPECT_TRUE(read.m_extras.IsEmpty());
    EXPECT_EQ(read.m_strExtrasFailure, kExtensionUnreadable);
    // The file version is a global, emptied so that no later test finds a value left from here.
    g_strFileVersion.clear();
}

}  // namespace
