// zilvan-cli calc gives, number for number, the results recorded from an
// earlier build of the program: on the shipped examples and on two projects
// of 10,000 random walls each (gravity units with r = min(r1, r2, r3), SI
// units with r = min(r1, r2)). Numbers are compared by value, bit for bit,
// not by their text.
//
// The records hold a digest of the whole output, one digest a page and the
// full output of a page of each kind (judgements, errors, warnings), the
// wall's verdict and ratio included; and a digest of the bytes of calc
// --csv, which must stay the same byte for byte. They were made with the
// test DISABLED_Record, run with ZILVAN_RECORD_CLI set to the zilvan-cli of
// the build to record:
//   ZILVAN_RECORD_CLI=/path/to/zilvan-cli zilvan_cli_tests
//       --gtest_also_run_disabled_tests --gtest_filter=RecordedResults.DISABLED_Record

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "core/document/ProjectFile.h"
#include "core/platform/FileLayer.h"
#include "support/CliTestSupport.h"
#include "support/JsonTree.h"
#include "support/RandomProject.h"

namespace fs = std::filesystem;

namespace {

struct CProject {
    const char* name;
    // A random project, or (nPages 0) the example of that name.
    int nPages;
    int bSI;
    int nRateFormula;
    std::uint64_t nSeed;
};

const CProject kProjects[] = {
    {"worked-example", 0, 0, 0, 0},     {"office-building", 0, 0, 0, 0}, {"office-building-si", 0, 0, 0, 0},
    {"random-gravity", 10000, 0, 0, 1}, {"random-si", 10000, 1, 1, 2},
};

fs::path RecordPath(const CProject& project)
{
    return fs::path(ZILVAN_TEST_DATA_DIR) / "recorded" / (std::string(project.name) + ".txt");
}

std::string Hex(std::uint64_t n)
{
    char sz[17];
    std::snprintf(sz, sizeof sz, "%016" PRIx64, n);
    return sz;
}

// What a record holds.
struct CRecord {
    std::string strDocument;
    std::string strCsv;  // the digest of calc --csv
    std::vector<std::string> arrPages;
    std::map<std::size_t, std::string> samples;  // page index -> its JSON text
};

std::optional<CRecord> ReadRecord(const fs::path& path)
{
    std::ifstream in(path);
    if (!in) return std::nullopt;
    CRecord record;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "document") {
            words >> record.strDocument;
        } else if (what == "csv") {
            words >> record.strCsv;
        } else if (what == "page") {
            record.arrPages.emplace_back();
            words >> record.arrPages.back();
        } else if (what == "sample") {
            std::size_t nIndex = 0;
            words >> nIndex;
            words.get();
            std::getline(words, record.samples[nIndex]);
        }
    }
    return record;
}

// FNV-1a over the bytes.
std::uint64_t BytesDigest(std::string_view bytes)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ULL;
    return h;
}

// The first page of each kind: judgements, with or without errors and warnings.
std::string MakeRecord(const CJsonTree& output, std::string_view text, std::string_view csv)
{
    std::string record = "document " + Hex(output.Digest()) + "\ncsv " + Hex(BytesDigest(csv)) + "\n";
    const CJsonTree* pPages = output.Find("pages");
    std::map<std::tuple<double, double, bool, bool>, std::size_t> firstOfKind;
    for (std::size_t i = 0; pPages && i < pPages->m_items.size(); ++i) {
        const CJsonTree& page = pPages->m_items[i];
        record += "page " + Hex(page.Digest()) + "\n";
        firstOfKind.emplace(std::tuple(page.Find("m_nJudge1")->m_dNumber, page.Find("m_nJudge2")->m_dNumber,
                                       page.Find("m_arrErrors")->m_items.empty(),
                                       page.Find("m_arrWarnings")->m_items.empty()),
                            i);
    }
    // The text of a page: from its "m_strMark" key to the comma before the
    // next page, or to the end of the page list.
    std::vector<std::size_t> starts;
    for (std::size_t p = text.find("{\"m_strMark\""); p != std::string_view::npos;
         p = text.find("{\"m_strMark\"", p + 1))
        starts.push_back(p);
    starts.push_back(text.rfind("],\"materials\":") + 1);
    std::map<std::size_t, std::string> samples;
    for (const auto& [kind, nIndex] : firstOfKind) {
        const std::size_t nStart = starts.at(nIndex);
        const std::size_t nEnd = starts.at(nIndex + 1) - 1;
        samples[nIndex] = std::string(text.substr(nStart, nEnd - nStart));
    }
    for (const auto& [nIndex, strText] : samples) record += "sample " + std::to_string(nIndex) + " " + strText + "\n";
    return record;
}

class RecordedResults : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        for (const char* name : {"ConcRaw.tbl", "ConcRawSI.tbl", "BarRaw.tbl", "BarRawSI.tbl", "BarShape.tbl"})
            fs::copy_file(fs::path(ZILVAN_PROGRAM_DIR) / name, m_progDir / name, fs::copy_options::overwrite_existing);
    }

    // The project's file: the example, or the random pages saved.
    fs::path ProjectFile(const CProject& project)
    {
        if (project.nPages == 0)
            return fs::path(ZILVAN_DATA_SOURCE_DIR) / "examples" / (std::string(project.name) + ".zlv");
        CZilvanCnt cnt;
        cnt.m_nRateFormula = project.nRateFormula;
        for (CZilvan& page : random_project::RandomPages(project.nPages, project.bSI, project.nSeed))
            cnt.m_listPage.AddTail(std::make_unique<CZilvan>(std::move(page)));
        std::string bytes;
        EXPECT_TRUE(ProjectFileBytes("乱数の壁", "2024/01/01 00:00", "", project.bSI, cnt, bytes));
        const fs::path path = m_docDir / (std::string(project.name) + ".zlv");
        EXPECT_TRUE(WriteFileAtomically(path, bytes));
        return path;
    }
};

TEST_F(RecordedResults, CalcGivesTheRecordedNumbers)
{
    for (const CProject& project : kProjects) {
        SCOPED_TRACE(project.name);
        const std::optional<CRecord> record = ReadRecord(RecordPath(project));
        ASSERT_TRUE(record) << RecordPath(project);
        const CliResult r = RunCli("calc " + Q(ProjectFile(project)) + DataDir());
        ASSERT_EQ(r.nExit, 0) << r.err;
        const std::optional<CJsonTree> output = CJsonReader::Read(r.out);
        ASSERT_TRUE(output) << "not JSON";
        const CJsonTree& pages = *output->Find("pages");
        ASSERT_EQ(pages.m_items.size(), record->arrPages.size());
        for (const auto& [nIndex, strText] : record->samples) {
            const std::optional<CJsonTree> sample = CJsonReader::Read(strText);
            ASSERT_TRUE(sample);
            for (std::size_t i = 0; i < sample->m_keys.size(); ++i) {
                const std::string& key = sample->m_keys[i];
                EXPECT_EQ(*pages.m_items[nIndex].Find(key), sample->m_items[i]) << "page " << nIndex << " " << key;
            }
        }
        std::size_t nDiffering = 0;
        for (std::size_t i = 0; i < pages.m_items.size(); ++i) {
            if (Hex(pages.m_items[i].Digest()) == record->arrPages[i]) continue;
            if (++nDiffering <= 5)
                ADD_FAILURE() << "page " << i << " (" << pages.m_items[i].Find("m_strMark")->m_str << ") differs";
        }
        EXPECT_EQ(nDiffering, 0u);
        EXPECT_EQ(Hex(output->Digest()), record->strDocument)
            << "the document's other members or its message lines differ";
    }
}

TEST_F(RecordedResults, CalcCsvGivesTheRecordedBytes)
{
    for (const CProject& project : kProjects) {
        SCOPED_TRACE(project.name);
        const std::optional<CRecord> record = ReadRecord(RecordPath(project));
        ASSERT_TRUE(record) << RecordPath(project);
        const CliResult r = RunCli("calc " + Q(ProjectFile(project)) + DataDir() + " --csv");
        ASSERT_EQ(r.nExit, 0) << r.err;
        EXPECT_EQ(Hex(BytesDigest(r.out)), record->strCsv);
    }
}

TEST_F(RecordedResults, DISABLED_Record)
{
    const char* cli = std::getenv("ZILVAN_RECORD_CLI");
    ASSERT_TRUE(cli && *cli) << "ZILVAN_RECORD_CLI names the zilvan-cli whose results are recorded";
    for (const CProject& project : kProjects) {
        const CProcessResult run = RunProcess(Q(cli) + " calc " + Q(ProjectFile(project)) + DataDir());
        ASSERT_EQ(run.nExit, 0) << project.name;
        const std::string& text = run.out;
        const std::optional<CJsonTree> output = CJsonReader::Read(text);
        ASSERT_TRUE(output) << project.name;
        const CProcessResult csv = RunProcess(Q(cli) + " calc " + Q(ProjectFile(project)) + DataDir() + " --csv");
        ASSERT_EQ(csv.nExit, 0) << project.name;
        fs::create_directories(RecordPath(project).parent_path());
        std::ofstream(RecordPath(project)) << MakeRecord(*output, text, csv.out);
    }
}

}  // namespace
