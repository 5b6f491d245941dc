#include "paint/PdfOutput.h"

#include <unistd.h>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/output/PrintJob.h"
#include "core/platform/FileLayer.h"
#include "core/platform/RunInParts.h"
#include "paint/PdfJoin.h"
#include "paint/QtCanvas.h"

namespace {

// A thread is worth its own PDF (and its own copy of the fonts) from these
// many papers on.
constexpr int kMinPapersPerThread = 8;
// The papers each thread draws between two preparations of the traces, so
// that the traces held at once stay few.
constexpr int kPapersPerRange = 250;
// How often progress is told.
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

// A writer of the PDF output's papers: the whole paper printable.
void SetUpWriter(QPdfWriter& writer, const QPageSize& paper, QPageLayout::Orientation orientation)
{
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(paper, orientation, QMarginsF(0, 0, 0, 0)));
}

// Papers [first, last] of a range; empty when last < first.
using PaperRange = std::pair<int, int>;

// The threads of one PDF output. Each draws the ranges of papers it is
// given, in turn, into a PDF file of its own, which it writes as it goes.
class CPdfThreads {
public:
    CPdfThreads(const CPrintJob& job, const CPdfPaper& paper, const QString& folder, int nThreads)
        : m_job(job), m_paper(paper), m_ranges(static_cast<std::size_t>(nThreads))
    {
        for (int i = 0; i < nThreads; ++i) m_parts.push_back(QStringLiteral("%1/part%2.pdf").arg(folder).arg(i));
        for (std::size_t i = 0; i < m_parts.size(); ++i) m_threads.emplace_back([this, i] { Run(i); });
    }
    ~CPdfThreads() { Finish(); }
    CPdfThreads(const CPdfThreads&) = delete;
    CPdfThreads& operator=(const CPdfThreads&) = delete;

    // Draws range i on thread i, with the traces prepared for them, and
    // tells progress meanwhile; returns when every thread is done. False
    // when progress stopped the output or a thread failed.
    bool Draw(const std::vector<PaperRange>& ranges, const CPaperTraces& traces, const PaperProgress& progress)
    {
        std::unique_lock lock(m_mutex);
        m_ranges = ranges;
        m_pTraces = &traces;
        m_nBusy = static_cast<int>(m_threads.size());
        ++m_nGeneration;
        m_cv.notify_all();
        while (m_nBusy > 0) {
            m_cv.wait_for(lock, kProgressInterval);
            lock.unlock();
            if (progress && !Stopped() && !progress(m_nPainted)) m_bCancelled = true;
            lock.lock();
        }
        return !Stopped();
    }

    // Ends every thread and its PDF; false when one could not be written.
    bool Finish()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bFinished = true;
        }
        m_cv.notify_all();
        for (std::thread& thread : m_threads)
            if (thread.joinable()) thread.join();
        return !m_bFailed;
    }

    bool WasCancelled() const { return m_bCancelled; }
    std::vector<std::string> PartPaths() const
    {
        std::vector<std::string> paths;
        for (const QString& part : m_parts) paths.push_back(QFile::encodeName(part).toStdString());
        return paths;
    }

private:
    void Fail() { m_bFailed = true; }
    bool Stopped() const { return m_bFailed || m_bCancelled; }

    // Thread i: its writer, its fonts and its sheets live on it alone.
    void Run(std::size_t i)
    {
        QFile file(m_parts[i]);
        if (!file.open(QIODevice::WriteOnly)) Fail();
        {
            QPdfWriter writer(&file);
            SetUpWriter(writer, m_paper.size, m_paper.orientation);
            writer.setTitle(m_paper.title);
            writer.setCreator(QStringLiteral("Zilvan"));
            QPainter painter(&writer);
            if (!painter.isActive()) Fail();
            CPaperDrawer drawer(m_job);
            const CPaperTraces* pTraces = nullptr;
            const PaperDraw draw = [&drawer, &pTraces](CCanvas& canvas, int nPaper, CSize area) {
                drawer.PrintPaper(canvas, nPaper, area, *pTraces);
            };
            const PaperProgress painted = [this](int) {
                ++m_nPainted;
                return !Stopped();
            };
            bool bAnyPaper = false;
            unsigned nSeen = 0;
            for (;;) {
                PaperRange range;
                {
                    std::unique_lock lock(m_mutex);
                    m_cv.wait(lock, [&] { return m_nGeneration != nSeen || m_bFinished; });
                    if (m_nGeneration == nSeen) break;
                    nSeen = m_nGeneration;
                    range = m_ranges[i];
                    pTraces = m_pTraces;
                }
                if (range.first <= range.second && !Stopped()) {
                    if (bAnyPaper && !writer.newPage()) Fail();
                    if (!Stopped() && !PaintPapers(draw, writer, painter, range.first, range.second, painted) &&
                        !m_bCancelled)
                        Fail();
                    bAnyPaper = true;
                }
                {
                    std::lock_guard lock(m_mutex);
                    --m_nBusy;
                }
                m_cv.notify_all();
            }
        }
        if (!file.flush() || file.error() != QFileDevice::NoError) Fail();
    }

    const CPrintJob& m_job;
    const CPdfPaper& m_paper;
    std::vector<QString> m_parts;  // the PDF file of each thread
    std::vector<std::thread> m_threads;

    std::mutex m_mutex;  // guards what follows, up to the atomics
    std::condition_variable m_cv;
    std::vector<PaperRange> m_ranges;  // of the batch in hand, one per thread
    const CPaperTraces* m_pTraces = nullptr;
    unsigned m_nGeneration = 0;  // counts the batches handed out
    int m_nBusy = 0;             // threads still drawing the batch in hand
    bool m_bFinished = false;

    std::atomic<int> m_nPainted{0};
    std::atomic<bool> m_bFailed{false};
    std::atomic<bool> m_bCancelled{false};
};

// Papers nFirst to nLast shared out among nThreads as evenly as may be.
std::vector<PaperRange> ShareOut(int nFirst, int nLast, int nThreads)
{
    std::vector<PaperRange> ranges;
    const int nPapers = nLast - nFirst + 1;
    int nNext = nFirst;
    for (int i = 0; i < nThreads; ++i) {
        const int nCount = nPapers / nThreads + (i < nPapers % nThreads ? 1 : 0);
        ranges.emplace_back(nNext, nNext + nCount - 1);
        nNext += nCount;
    }
    return ranges;
}

// Copies the file at path to fd.
bool CopyFileTo(const std::string& path, int fd)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly)) return false;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const qint64 nRead = file.read(buffer.data(), qint64(buffer.size()));
        if (nRead < 0) return false;
        if (nRead == 0) return true;
        for (qint64 nDone = 0; nDone < nRead;) {
            const ssize_t n = ::write(fd, buffer.data() + nDone, static_cast<std::size_t>(nRead - nDone));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            nDone += n;
        }
    }
}

}  // namespace

CPaperFit CheckPdfFit(const CPrintJob& job, const QPageSize& paper, QPageLayout::Orientation orientation)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    SetUpWriter(writer, paper, orientation);
    CQtCanvas canvas(writer, nullptr, QFont());
    return job.CheckFit(canvas, CSize{writer.width(), writer.height()});
}

EPdfResult WritePrintJobPdf(CPrintJob& job, const std::filesystem::path& target, const CPdfPaper& paper,
                            const PaperProgress& progress, int nThreads)
{
    const int nPapers = job.GetPaperCount();
    const int nMost = nThreads > 0 ? nThreads : UsableProcessors();
    const int nUsed = std::clamp((nPapers + kMinPapersPerThread - 1) / kMinPapersPerThread, 1, nMost);
    // The parts go where temporary files go, and with the folder at the end.
    QTemporaryDir folder;
    if (!folder.isValid()) return EPdfResult::kFailed;

    std::vector<std::string> parts;
    {
        // Each thread draws a range of papers of its own, in batches, each
        // batch prepared while the threads wait.
        const std::vector<PaperRange> ranges = ShareOut(1, nPapers, nUsed);
        CPdfThreads threads(job, paper, folder.path(), nUsed);
        bool bDrawn = true;
        for (int nStart = 0; bDrawn && nStart < ranges.front().second - ranges.front().first + 1;
             nStart += kPapersPerRange) {
            std::vector<PaperRange> batch;
            CPaperTraces traces;
            for (const PaperRange& range : ranges) {
                const PaperRange part{range.first + nStart,
                                      std::min(range.second, range.first + nStart + kPapersPerRange - 1)};
                job.PreparePapers(part.first, part.second, traces);
                batch.push_back(part);
            }
            bDrawn = threads.Draw(batch, traces, progress);
        }
        const bool bWritten = threads.Finish();
        if (threads.WasCancelled()) return EPdfResult::kCancelled;
        if (!bDrawn || !bWritten) return EPdfResult::kFailed;
        parts = threads.PartPaths();
    }
    if (progress) progress(nPapers);

    const FileWriter write = [&parts](int fd) {
        // One part is the whole file as it stands.
        if (parts.size() == 1) return CopyFileTo(parts.front(), fd);
        std::FILE* pOut = ::fdopen(::dup(fd), "wb");
        if (!pOut) return false;
        const bool bJoined = JoinPdfs(parts, pOut);
        return std::fclose(pOut) == 0 && bJoined;
    };
    return WriteFileAtomically(target, write) ? EPdfResult::kWritten : EPdfResult::kFailed;
}
