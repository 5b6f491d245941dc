// The PDF output drawn on several threads and joined: the same papers, text
// and pixels as on one thread; a cancelled or failed output leaves the file
// it was to replace as it was, and no part of itself anywhere.

#include "paint/PdfOutput.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <filesystem>
#include <set>
#include <string>

#include "core/document/ZilvanDoc.h"
#include "core/output/PrintJob.h"
#include "support/DocTestSupport.h"
#include "support/ExampleMaterials.h"
#include "support/FileBytes.h"
#include "support/Process.h"

namespace fs = std::filesystem;

namespace {

// Points TMPDIR at a folder of the test's own, so a leftover part can be found by listing it, and
// provides a project large enough to be split among threads.
class PdfOutput : public DocTest {
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        // The parts of an output go to the temporary folder: this one, so
        // that what is left there shows.
        fs::create_directories(m_temp);
        // The flag is needed beside the value because qgetenv returns an empty array both for an
        // unset and for an empty variable.
        m_bHadTemp = qEnvironmentVariableIsSet("TMPDIR");
        m_strOldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QByteArray(m_temp.c_str()));
    }
    void TearDown() override
    {
        // The variable outlives the test within the process, so it goes back to its former state,
        // unset included.
        if (m_bHadTemp)
            qputenv("TMPDIR", m_strOldTemp);
        else
            qunsetenv("TMPDIR");
        DocTest::TearDown();
    }

    // nPages calculated walls of varied forces and openings, the header,
    // the rows under the sheets and the summary printed.
    CZilvanDoc& Project(int nPages)
    {
        CZilvanDoc& doc = StartNew();
        AddExampleMaterials(*doc.m_pCnt, 0);
        CPageList pages;
        for (int i = 0; i < nPages; ++i) {
            // Each wall starts as a copy of the new document's page and then differs in mark,
            // force and opening, so swapped or repeated papers would show. Qs runs from 20 to 20 +
            // 9 x 69 = 641 for 70 pages; openings cycle from 400 to 1200.
            auto pPage = std::make_unique<CZilvan>(*doc.GetCurrentPage());
            pPage->m_strMark = "W" + std::to_string(i + 1);
            pPage->m_dQs = 20 + 9 * i;
            pPage->m_dOpeningWidth = pPage->m_dOpeningHeight = 400 + 100 * (i % 9);
            pages.AddTail(std::move(pPage));
        }
        // The pages must be in the document before OnCalcAll, which works on the document's pages.
        doc.ReplacePages(std::move(pages));
        doc.OnCalcAll();
        doc.ApplyBuildingName("第一ビル", "2027/01/15", "");
        CPrintSettings& settings = doc.m_printSettings;
        settings.m_bIsHeader = settings.m_bIsSummary = settings.m_bIsDetail = 1;
        settings.m_nLineMax = 20;
        return doc;
    }
    // Lists one level, folders included. The folder has to exist, or the iterator throws.
    static std::set<std::string> Entries(const fs::path& dir)
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
        return names;
    }
    // Each paper of the PDF as pdftoppm draws it at 40 dpi.
    std::vector<QImage> Pixels(const fs::path& pdf, const std::string& name) const
    {
        const fs::path prefix = m_root / name;
        EXPECT_EQ(RunProcess("pdftoppm -r 40 -gray " + ShellQuoted(pdf) + " " + ShellQuoted(prefix)).nExit, 0);
        std::vector<QImage> papers;
        // pdftoppm pads the paper numbers with zeros to equal length, so sorting by name gives
        // paper order. The dash in the pattern keeps the files of other prefixes out.
        const QStringList files =
            QDir(QString::fromStdString(m_root.string()))
                .entryList({QString::fromStdString(name) + QStringLiteral("-*.pgm")}, QDir::Files, QDir::Name);
        for (const QString& file : files)
            papers.emplace_back(QString::fromStdString((m_root / file.toStdString()).string()));
        return papers;
    }

    const CPdfPaper m_paper{QPageSize(QPageSize::A4), QPageLayout::Portrait, QStringLiteral("walls")};
    // Takes its value when the fixture is constructed, so m_root must be set by the base class's
    // constructor and not by its SetUp.
    const fs::path m_temp = m_root / "tmp";
    bool m_bHadTemp = false;
    QByteArray m_strOldTemp;
};

TEST_F(PdfOutput, PapersOnSeveralThreadsAreThoseOfOneThread)
{
    CZilvanDoc& doc = Project(70);
    CPrintJob job(doc);
    ASSERT_GE(job.GetPaperCount(), 30) << "papers enough for several threads";
    const fs::path one = m_docDir / "one.pdf";
    // The output of a single thread is the reference for all comparisons below.
    ASSERT_EQ(WritePrintJobPdf(job, one, m_paper, {}, 1), EPdfResult::kWritten);
    const std::string text = PdfText(one);
    const std::vector<QImage> pixels = Pixels(one, "one");
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(job.GetPaperCount()));
    // Equal outputs could all be equally incomplete, so the reference itself is searched, with W70
    // as the mark of the last wall.
    for (const char* part : {"第一ビル", "QD/Qa", "W70", "全 70 ページ"})
        EXPECT_NE(text.find(part), std::string::npos) << part;

    for (int nThreads : {2, 4}) {
        SCOPED_TRACE(nThreads);
        const fs::path several = m_docDir / ("several" + std::to_string(nThreads) + ".pdf");
        int nLastTold = 0;
        const PaperProgress progress = [&nLastTold](int nPainted) {
            // The count may repeat between tellings but must not go back, even though several
            // threads paint.
            EXPECT_GE(nPainted, nLastTold);
            nLastTold = nPainted;
            return true;
        };
        ASSERT_EQ(WritePrintJobPdf(job, several, m_paper, progress, nThreads), EPdfResult::kWritten);
        EXPECT_EQ(nLastTold, job.GetPaperCount()) << "the last telling counts every paper";
        EXPECT_EQ(PdfText(several), text);
        const std::vector<QImage> severalPixels = Pixels(several, "several" + std::to_string(nThreads));
        // Guards the indexing in the loop below.
        ASSERT_EQ(severalPixels.size(), pixels.size());
        for (std::size_t i = 0; i < pixels.size(); ++i) EXPECT_EQ(severalPixels[i], pixels[i]) << "paper " << i + 1;
        EXPECT_NE(PdfInfo(several).find("Title:           walls"), std::string::npos) << PdfInfo(several);
    }
    EXPECT_TRUE(Entries(m_temp).empty()) << "no part left";
}

TEST_F(PdfOutput, CancelledOrFailedOutputLeavesNothing)
{
    CZilvanDoc& doc = Project(70);
    CPrintJob job(doc);
    const fs::path target = m_docDir / "old.pdf";
    // Known content under the target's name shows whether a cancelled output touched it.
    WriteBytes(target, "old");
    struct Case {
        const char* what;
        fs::path target;
        int nCancelAt;  // the telling that answers false; 0 none
        EPdfResult result;
    } cases[] = {
        {"cancelled", target, 1, EPdfResult::kCancelled},
        {"a folder that is not there", m_docDir / "none" / "new.pdf", 0, EPdfResult::kFailed},
    };
    for (const Case& c : cases) {
        for (int nThreads : {1, 3}) {
            SCOPED_TRACE(std::string(c.what) + ", threads " + std::to_string(nThreads));
            int nTold = 0;
            // Counts the tellings from 1. With nCancelAt 1 the first one answers false and
            // cancels; with 0 the count never matches, so the output runs until it fails by
            // itself.
            const PaperProgress progress = [&](int) { return ++nTold != c.nCancelAt; };
            EXPECT_EQ(WritePrintJobPdf(job, c.target, m_paper, progress, nThreads), c.result);
            EXPECT_EQ(ReadBytes(target), "old");
            // Comparing the whole folder also catches a partial file under another name and a
            // "none" folder created on the way.
            EXPECT_EQ(Entries(m_docDir), std::set<std::string>{"old.pdf"});
            EXPECT_TRUE(Entries(m_temp).empty()) << "no part left";
        }
    }
}

}  // namespace
