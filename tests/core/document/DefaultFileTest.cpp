// The default file: the unit system of the last saved document carried into
// the next start.

#include <gtest/gtest.h>

#include "support/Bytes.h"
#include "support/DocTestSupport.h"
#include "support/NamedTables.h"

namespace fs = std::filesystem;

namespace {

// Builds default files byte by byte and checks what the next start takes from them: the unit
// system, the rate formula and, through the unit system, the concrete table that is loaded. The
// unit system is a process global, so a case clears it before each further start; otherwise a
// value left over could pass for one read from the file.
std::string Tag(const std::string& tag) { return Bytes({static_cast<int>(tag.size())}) + tag; }

// 17 bytes: the tag with its length takes 0 to 11, an empty text is byte 12, the unit word takes
// 13 and 14, the formula word 15 and 16.
const std::string kSIFormula1 = Tag("Zilvan 1.03") + Bytes({0}) + Le16(1) + Le16(1);

class DefaultFile : public DocTest {
protected:
    void PutConcreteTables()
    {
        // Each table holds one record named after its own file, so the name of the first record
        // tells which file was loaded.
        for (const char* name : {"ConcRaw.tbl", "ConcRawSI.tbl"}) PutTable<CConcreteRaw>(m_progDir / name, {name});
    }
    std::string LoadedConcrete() const { return m_pDoc->m_pCnt->m_listConcrete.GetHead()->m_strName; }
};

TEST_F(DefaultFile, EveryLayoutGivesItsUnitSystemAndFormula)
{
    struct Case {
        const char* name;
        std::string bytes;
        int nSI, nFormula;
    };
    // The files all end in two words, but 1.01 takes neither and 1.02 only the unit system.
    const Case cases[] = {
        {"older than 1.02", Tag("Zilvan 1.01") + Bytes({0}) + Le16(1) + Le16(1), 0, 0},
        {"1.02", Tag("Zilvan 1.02") + Bytes({0}) + Le16(1) + Le16(1), 1, 0},
        {"1.03", kSIFormula1, 1, 1},
        {"newer, read as 1.03", Tag("Zilvan 1.1") + Bytes({0}) + Le16(1) + Le16(1), 1, 1},
        {"another signature", Tag("Other 1.03") + Bytes({0}) + Le16(1) + Le16(1), 1, 1},
        {"reserved text", Tag("Zilvan 1.03") + Tag("abc") + Le16(1) + Le16(1), 1, 1},
        {"gravity", Tag("Zilvan 1.03") + Bytes({0}) + Le16(0) + Le16(1), 0, 1},
    };
    PutConcreteTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcessGlobals();
        WriteBytes(m_progDir / "Zilvan.def", c.bytes);
        CZilvanDoc& doc = Start();
        EXPECT_EQ(g_bSIUnit, c.nSI);
        EXPECT_EQ(doc.m_pCnt->m_nRateFormula, c.nFormula);
        EXPECT_EQ(LoadedConcrete(), c.nSI ? "ConcRawSI.tbl" : "ConcRaw.tbl");
    }
}

TEST_F(DefaultFile, FileThatBreaksOffStartsWithWhatWasRead)
{
    for (std::size_t n = 0; n < kSIFormula1.size(); ++n) {
        SCOPED_TRACE(n);
        ResetProcessGlobals();
        WriteBytes(m_progDir / "Zilvan.def", kSIFormula1.substr(0, n));
        CZilvanDoc& doc = Start();
        // The unit word is complete from 15 bytes on. The formula word would need all 17, which
        // the loop never reaches, so the formula stays 0.
        EXPECT_EQ(g_bSIUnit, n >= 15 ? 1 : 0);
        EXPECT_EQ(doc.m_pCnt->m_nRateFormula, 0);
        EXPECT_EQ(doc.m_pCnt->m_listBar.GetCount(), 2u) << "the start goes on";
    }
}

TEST_F(DefaultFile, SavedUnitSystemIsTheNextStartsAndASwitchAloneIsNot)
{
    PutConcreteTables();
    CZilvanDoc& doc = StartNew();
    ASSERT_TRUE(doc.SwitchToSI());
    ASSERT_TRUE(doc.OnSaveDocument(m_docDir / "si.zlv"));
    m_pDoc.reset();
    // Cleared by hand, so the 1 expected after the next start can only come from the default file.
    g_bSIUnit = 0;

    StartNew();
    EXPECT_EQ(g_bSIUnit, 1);
    EXPECT_EQ(LoadedConcrete(), "ConcRawSI.tbl");
    EXPECT_EQ(m_pDoc->GetCurrentPage()->m_strConcrete, "Fc21");

    // Switching back without saving leaves the next start in SI units.
    ASSERT_TRUE(m_pDoc->SwitchToGravity());
    m_pDoc.reset();
    g_bSIUnit = 0;
    Start();
    EXPECT_EQ(g_bSIUnit, 1);
}

TEST_F(DefaultFile, DefaultFileThatCannotBeWrittenDoesNotFailTheSave)
{
    // A folder at the default file's path makes writing that file fail, even for root.
    fs::create_directories(m_progDir / "Zilvan.def");
    CZilvanDoc& doc = StartNew();
    EXPECT_TRUE(doc.OnSaveDocument(m_docDir / "a.zlv"));
    EXPECT_TRUE(m_host.m_arrMessages.empty());
    EXPECT_TRUE(fs::is_directory(m_progDir / "Zilvan.def"));
}

}  // namespace
