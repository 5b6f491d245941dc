// Opening a project of 1,000,000 random walls (about 350 MB) into a fresh
// document, side by side with its peer: a flat parser over the mapped file
// that puts the same pages into memory with a last-value cache for names,
// and nothing else of the program's open (no archive, no extension block,
// no message lines). Each runs on the file as the benchmarks' projects are
// written (the /0 runs) and on the same project calculated and saved, with
// its extension block of materials and page digests (the /1 runs), which
// the program's open reads and checks. Bytes per second are the file's.
// ZILVAN_BENCH_DIR keeps the files in that folder.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "BenchFiles.h"
#include "BenchProject.h"
#include "core/document/ProjectFile.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/platform/Cp932.h"
#include "core/platform/FileLayer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPages = 1000000;

using bench::BenchDir;
using bench::ProgramDir;

// The project of kPages random walls, as saved (bCalculated: after
// "calculate all pages", with its extension block).
fs::path ProjectPath(bool bCalculated)
{
    const fs::path path = BenchDir() / (bCalculated ? "open-calculated.zlv" : "open.zlv");
    if (fs::exists(path)) return path;
    fs::create_directories(BenchDir());
    g_bSIUnit = 0;
    if (!bCalculated) {
        CZilvanCnt cnt;
        bench::FillPages(cnt.m_listPage, kPages);
        std::string bytes;
        ProjectFileBytes("建物", "2024/05/01 09:30", "", 0, cnt, bytes);
        WriteFileAtomically(path, bytes);
        return path;
    }
    CZilvanDoc doc(ProgramDir());
    doc.OnOpenDocument(ProjectPath(false));
    doc.OnCalcAll();
    doc.OnSaveDocument(path);
    return path;
}

// ---- the peer ----

// The last text read into one field, by its bytes in the file.
struct CLastText {
    std::string_view m_raw;
    CSharedString m_text;

    const CSharedString& Of(std::string_view raw)
    {
        if (raw != m_raw || !m_raw.data()) {
            m_text = CSharedString(cp932::IsAscii(raw) ? std::string(raw) : cp932::ToUtf8(raw));
            m_raw = raw;
        }
        return m_text;
    }
};

// A document file read straight from its bytes: format 1.03, plain strings,
// pages only. False when the bytes are no such file.
class CFlatParser {
public:
    CFlatParser(const std::uint8_t* p, std::size_t n) : m_p(p), m_pEnd(p + n) {}

    bool Read(CPageList& pages)
    {
        std::string_view tag;
        if (!Text(tag) || tag != "Zilvan 1.03") return false;
        for (int i = 0; i < 3; ++i) {
            std::string_view header;
            if (!Text(header)) return false;
        }
        if (!Need(6)) return false;
        m_p += 4;  // unit system, formula
        std::uint64_t nPages = Word();
        if (nPages == 0xFFFF) {
            if (!Need(4)) return false;
            nPages = DWord();
        }
        for (std::uint64_t i = 0; i < nPages; ++i) {
            auto pPage = std::make_unique<CZilvan>();
            if (!Page(*pPage, i == 0)) return false;
            pages.AddTail(std::move(pPage));
        }
        return true;
    }

private:
    bool Need(std::size_t n) const { return static_cast<std::size_t>(m_pEnd - m_p) >= n; }
    std::uint16_t Word()
    {
        std::uint16_t w;
        std::memcpy(&w, m_p, 2);
        m_p += 2;
        return w;
    }
    std::uint32_t DWord()
    {
        std::uint32_t dw;
        std::memcpy(&dw, m_p, 4);
        m_p += 4;
        return dw;
    }
    bool Text(std::string_view& s)
    {
        if (!Need(1)) return false;
        std::size_t n = *m_p++;
        if (n == 0xFF) {
            if (!Need(2)) return false;
            n = Word();
            if (n == 0xFFFE) return false;
            if (n == 0xFFFF) {
                if (!Need(4)) return false;
                n = DWord();
            }
        }
        if (!Need(n)) return false;
        s = std::string_view(reinterpret_cast<const char*>(m_p), n);
        m_p += n;
        return true;
    }
    bool Name(CSharedString& s, CLastText& last)
    {
        std::string_view raw;
        if (!Text(raw)) return false;
        s = last.Of(raw);
        return true;
    }
    bool Messages(CMessageList& list, CLastText* pLast)
    {
        if (!Need(2)) return false;
        const std::uint16_t n = Word();
        if (n > CZilvan::kMaxMessages) return false;
        list.reserve(n);
        for (std::uint16_t i = 0; i < n; ++i) {
            std::string_view raw;
            if (!Text(raw)) return false;
            list.push_back(pLast[i % kMessageSlots].Of(raw));
        }
        return true;
    }
    void Doubles(std::initializer_list<double*> fields)
    {
        for (double* p : fields) {
            std::memcpy(p, m_p, 8);
            m_p += 8;
        }
    }
    void Words(std::initializer_list<int*> fields)
    {
        for (int* p : fields) *p = Word();
    }
    bool Page(CZilvan& p, bool bFirst)
    {
        constexpr std::string_view kNewClass("\xFF\xFF\x00\x00\x07\x00"
                                             "CZilvan",
                                             13);
        const std::size_t nTag = bFirst ? kNewClass.size() : 2;
        if (!Need(nTag)) return false;
        if (std::memcmp(m_p, bFirst ? kNewClass.data() : "\x01\x80", nTag) != 0) return false;
        m_p += nTag;
        std::string_view mark;
        if (!Text(mark)) return false;
        p.m_strMark = cp932::IsAscii(mark) ? std::string(mark) : cp932::ToUtf8(mark);
        CSharedString* const names[] = {&p.m_strConcrete,  &p.m_strWallBarMaterial, &p.m_strHoopMaterial,
                                        &p.m_strWallBar1,  &p.m_strWallBar2,        &p.m_strVertBar,
                                        &p.m_strHorzBar,   &p.m_strDiagBar,         &p.m_strHoopBar[0],
                                        &p.m_strHoopBar[1]};
        for (std::size_t i = 0; i < std::size(names); ++i)
            if (!Name(*names[i], m_lastNames[i])) return false;
        // The numbers: 34 doubles and 11 words.
        if (!Need(34 * 8 + 11 * 2)) return false;
        Doubles({&p.m_dThickness, &p.m_dLength, &p.m_dHeight, &p.m_dClearLength, &p.m_dClearHeight, &p.m_dOpeningWidth,
                 &p.m_dOpeningHeight, &p.m_dR1, &p.m_dR2, &p.m_dR3});
        Words({&p.m_nArrangement, &p.m_nWallBarPitch});
        Doubles({&p.m_dPs, &p.m_dQs, &p.m_dFactorN, &p.m_dQD, &p.m_dQ1});
        Words({&p.m_nJudge1});
        Doubles({&p.m_dColumnB[0], &p.m_dColumnB[1], &p.m_dColumnD[0], &p.m_dColumnD[1], &p.m_dColumnDt[0],
                 &p.m_dColumnDt[1]});
        Words({&p.m_nHoopCount[0], &p.m_nHoopCount[1], &p.m_nHoopPitch[0], &p.m_nHoopPitch[1]});
        Doubles({&p.m_dQc[0], &p.m_dQc[1], &p.m_dQw, &p.m_dQ2});
        Words({&p.m_nJudge2});
        Doubles({&p.m_dOpeningWidth2, &p.m_dOpeningHeight2, &p.m_dTv, &p.m_dTh, &p.m_dTd, &p.m_dAtV, &p.m_dAtH,
                 &p.m_dAtD, &p.m_dAtDPrime});
        Words({&p.m_nBarCountV, &p.m_nBarCountH, &p.m_nBarCountD});
        return Messages(p.m_arrErrors, m_lastErrors) && Messages(p.m_arrWarnings, m_lastWarnings);
    }

    static constexpr std::size_t kMessageSlots = 4;
    const std::uint8_t* m_p;
    const std::uint8_t* m_pEnd;
    CLastText m_lastNames[10];
    CLastText m_lastErrors[kMessageSlots];
    CLastText m_lastWarnings[kMessageSlots];
};

// The pages of the file at path, as the peer reads them.
bool ReadFlat(const fs::path& path, CPageList& pages)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return false;
    const std::size_t nSize = static_cast<std::size_t>(st.st_size);
    void* pMap = ::mmap(nullptr, nSize, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    ::close(fd);
    if (pMap == MAP_FAILED) return false;
    const bool bRead = CFlatParser(static_cast<const std::uint8_t*>(pMap), nSize).Read(pages);
    ::munmap(pMap, nSize);
    return bRead;
}

// ---- the benchmarks ----

// Runs read in a child process, as at a program's start: its heap holds
// nothing yet, so every page is new memory. The seconds it took, or a
// negative number when it failed.
double TimedInChild(const std::function<bool()>& read)
{
    malloc_trim(0);
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const auto start = std::chrono::steady_clock::now();
        const bool bRead = read();
        const double dSeconds =
            bRead ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() : -1;
        ssize_t nWritten = ::write(fds[1], &dSeconds, sizeof dSeconds);
        ::_exit(nWritten == sizeof dSeconds ? 0 : 1);
    }
    ::close(fds[1]);
    double dSeconds = -1;
    if (::read(fds[0], &dSeconds, sizeof dSeconds) != sizeof dSeconds) dSeconds = -1;
    ::close(fds[0]);
    int nStatus = 0;
    ::waitpid(pid, &nStatus, 0);
    return dSeconds;
}

void RunTimed(benchmark::State& state, const fs::path& path, const std::function<bool()>& read)
{
    for (auto _ : state) {
        const double dSeconds = TimedInChild(read);
        if (dSeconds < 0) {
            state.SkipWithError("open failed");
            return;
        }
        state.SetIterationTime(dSeconds);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}

void BM_OpenProject(benchmark::State& state)
{
    const fs::path path = ProjectPath(state.range(0) != 0);
    RunTimed(state, path, [&path] {
        g_bSIUnit = 0;
        CZilvanDoc doc(ProgramDir());
        return doc.OnOpenDocument(path);
    });
}

void BM_FlatParserPeer(benchmark::State& state)
{
    const fs::path path = ProjectPath(state.range(0) != 0);
    RunTimed(state, path, [&path] {
        CPageList pages;
        return ReadFlat(path, pages);
    });
}

BENCHMARK(BM_OpenProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_FlatParserPeer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
