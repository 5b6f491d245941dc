// The printing commands of the main window: the print dialog and the job,
// the preview going back and forth, printer setup, PDF and CSV output, the
// question about pages not calculated, the print font, and the shell's print
// request. The printer prints into a PDF file, which pdftotext reads back.
// With ZILVAN_TEST_SCREENSHOTS set to a folder the dialogs are saved there.

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "support/Process.h"
#include "ui/common/FileNameDlg.h"
#include "ui/print/PrintCommands.h"
#include "ui/print/PrintPageDlg.h"
#include "ui/shell/ZilvanApp.h"
#include "ui/support/FrameFixture.h"

namespace {

// Keeps a picture of the widget for a person to look at.
void Screenshot(QWidget& widget, const QString& name)
{
    // Nothing is saved while the variable is unset, so ordinary runs leave no pictures behind.
    const QString dir = qEnvironmentVariable("ZILVAN_TEST_SCREENSHOTS");
    if (!dir.isEmpty()) widget.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

QString PdfTextOf(const QString& path) { return QString::fromStdString(PdfText(NativePath(path))); }

// Clicks the style in the font dialog's list of styles, as the user does.
void ChooseStyle(QFontDialog& dlg, const QString& style)
{
    // All list views of the dialog are searched, and the first with an entry exactly equal to the
    // style is used. Making the entry current lets the dialog react as it does to a click.
    for (QListView* pList : dlg.findChildren<QListView*>()) {
        const QModelIndexList found =
            pList->model()->match(pList->model()->index(0, 0), Qt::DisplayRole, style, 1, Qt::MatchExactly);
        if (!found.isEmpty()) {
            pList->setCurrentIndex(found.first());
            return;
        }
    }
    ADD_FAILURE() << "no style " << style.toStdString();
}

// Holds the main window together with a printer redirected into a PDF file. The hook is a static
// setting shared by the whole program, so each test installs it and takes it away again.
class Printing : public FrameFixture {
protected:
    void SetUp() override
    {
        m_strPrinted = QDir(m_workDir.path()).filePath(QStringLiteral("printer.pdf"));
        // Installed before the base class opens the window, so that printers made from then on are
        // redirected. The lambda reads m_strPrinted when it is called, not now, so a test can
        // change the path later.
        CPrintCommands::SetPrinterHook([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_strPrinted);
        });
        FrameFixture::SetUp();
    }
    void TearDown() override
    {
        FrameFixture::TearDown();
        // The hook holds a pointer to this fixture and must not outlive it. It is removed only
        // after the window, which may still print, has gone.
        CPrintCommands::SetPrinterHook({});
    }
    // Pages whose inputs were all calculated.
    void MakeCalculatedPages(const QStringList& marks)
    {
        MakePages(marks);
        // Only the flag is cleared and nothing is calculated. That is enough to keep the printing
        // commands from asking their question, which would stop tests that expect no message.
        for (CZilvan& page : Doc().m_pCnt->m_listPage) page.m_bUncalculated = false;
    }

    // The path of the redirected printer's output. No file there means that nothing was printed.
    QString m_strPrinted;
};

TEST_F(Printing, PrintDialogThenEveryPaperOnThePrinter)
{
    MakeCalculatedPages({QStringLiteral("W1"), QStringLiteral("W2")});
    m_pFrame->show();
    // The key shortcut below works only in an active window, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFrame.get()));
    QWidget* pButton = m_pFrame->findChild<QToolBar*>()->widgetForAction(Command(QStringLiteral("actionPrint")));
    ASSERT_NE(pButton, nullptr);
    EXPECT_TRUE(pButton->isEnabled());

    bool bSeen = false;
    // The timer is set before the key is pressed, because the key click does not return until the
    // dialog is closed. The timer then fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* pDlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda. The flag bSeen tells the test outside whether
        // the dialog was found.
        ASSERT_NE(pDlg, nullptr);
        bSeen = true;
        Screenshot(*pDlg, QStringLiteral("print-dialog"));
        pDlg->accept();
    });
    QTest::keyClick(m_pFrame.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(bSeen);
    const QString text = PdfTextOf(m_strPrinted);
    // The texts come from both papers: the policy with the input units, the sheet with the two
    // marks, and the page number of each.
    for (const char* part : {"・入力単位", "符号", "W1", "W2", "-1-", "-2-"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(Doc().IsPrinting());
}

TEST_F(Printing, CancelledPrintDialogPrintsNothing)
{
    MakeCalculatedPages({QStringLiteral("W1")});
    RunModal<QPrintDialog>(QStringLiteral("actionPrint"), [](QPrintDialog& dlg) { dlg.reject(); });
    EXPECT_FALSE(QFile::exists(m_strPrinted));
}

TEST_F(Printing, PagesNotCalculatedAreAskedAboutFirst)
{
    const QString question = QStringLiteral("計算されていないページがあります。全ページを計算しますか？");
    // One answer to the question and what must follow from it: whether the page gets calculated,
    // and whether a PDF is written.
    struct Case {
        CMsgBox::Button answer;
        bool bCalculated;
        bool bPrinted;
    };
    // Cancel stops the output, No prints the page as it stands, and Yes calculates first and then
    // prints.
    for (const Case& c : {Case{QMessageBox::Cancel, false, false}, Case{QMessageBox::No, false, true},
                          Case{QMessageBox::Yes, true, true}}) {
        SCOPED_TRACE(c.answer);
        MakePages({QStringLiteral("W1")});
        Doc().GetCurrentPage()->m_dQs = 50;
        // Inputs with a known result, written straight into the page, which stays marked as not
        // calculated.
        Doc().GetCurrentPage()->m_dOpeningWidth = Doc().GetCurrentPage()->m_dOpeningHeight = 1000;
        ASSERT_TRUE(Doc().HasUncalculatedPages());
        QFile::remove(m_strPrinted);
        m_shown.clear();
        Answer(c.answer);
        m_strNextFileName = FilePath(QStringLiteral("out.pdf"));
        // The file from the round before must go, or its presence would pass for output of this
        // round.
        QFile::remove(m_strNextFileName);
        Run(QStringLiteral("actionFilePdf"));
        EXPECT_EQ(m_shown, QStringList{question});
        // m_nJudge1 stays 0 until the page has been calculated, so it shows whether the
        // calculation ran.
        EXPECT_EQ(Doc().GetCurrentPage()->m_nJudge1 != 0, c.bCalculated);
        EXPECT_EQ(Doc().HasUncalculatedPages(), !c.bCalculated);
        EXPECT_EQ(Doc().IsModified(), c.bCalculated) << "calculated as the command does";
        ASSERT_EQ(QFile::exists(m_strNextFileName), c.bPrinted);
        // QD = 2 x 50 t, in kN.
        if (c.bPrinted) {
            // 2 x 50 x 9.80665 = 980.665, printed as 980.7. The number may appear only if the page
            // was calculated before printing.
            EXPECT_EQ(PdfTextOf(m_strNextFileName).contains(QStringLiteral("980.7")), c.bCalculated);
        }
    }
}

TEST_F(Printing, PreviewGoesBackAndForthAndShowsAPaperAgainTheSame)
{
    MakeCalculatedPages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("W4")});
    // The index counts from 0, so this is W3. A page other than the first shows afterwards whether
    // the preview put the current page back.
    Doc().OnJumpPage(2);
    // Kept as a sample of the screen's sheet, to compare once the preview has laid the sheet out
    // for paper.
    const std::string screenFirst = Doc().m_sheet.m_listCells.GetHead()->GetCellText();
    RunModal<QPrintPreviewDialog>(QStringLiteral("actionPrintPreview"), [&](QPrintPreviewDialog& dlg) {
        EXPECT_TRUE(Doc().IsPrinting());
        auto* pPreview = dlg.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pPreview, nullptr);
        dlg.resize(900, 1000);
        pPreview->setViewMode(QPrintPreviewWidget::SinglePageView);
        pPreview->fitInView();
        // Pending events are handled here so that the view mode and the size take effect before
        // the papers are counted and pictured.
        QApplication::processEvents();
        EXPECT_EQ(pPreview->pageCount(), 3);  // policy, sheets of 3 and 1, no messages
        // Papers count from 1 here. The picture is taken only after the events of the change of
        // paper have been handled.
        auto show = [&](int nPage) {
            pPreview->setCurrentPage(nPage);
            QApplication::processEvents();
            EXPECT_EQ(pPreview->currentPage(), nPage);
            return pPreview->grab().toImage();
        };
        // Paper 2 is pictured first, then papers 1 and 3 are shown before coming back to it.
        // Drawing a paper must not depend on which was shown before, so both pictures of paper 2
        // have to be equal.
        const QImage second = show(2);
        Screenshot(dlg, QStringLiteral("preview-sheets"));
        const QImage first = show(1);
        Screenshot(dlg, QStringLiteral("preview-policy"));
        EXPECT_NE(first, second);
        show(3);
        EXPECT_EQ(show(2), second) << "paper 2 again";
    });
    EXPECT_FALSE(Doc().IsPrinting());
    EXPECT_EQ(CurrentMark(), QStringLiteral("W3"));
    // Printing uses the document's own page and sheet, so afterwards the index, the first cell and
    // the number of cells must all be those of the screen again.
    EXPECT_EQ(Doc().GetCurrentIndex(), 2);
    EXPECT_EQ(Doc().m_sheet.m_listCells.GetHead()->GetCellText(), screenFirst);
    EXPECT_EQ(Doc().m_sheet.m_listCells.GetCount(), 97u);
}

TEST_F(Printing, PreviewOpensWithThePapersSideBySideOfTheLastTime)
{
    MakeCalculatedPages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("W4")});
    // Each round opens with the mode the round before left. The first opens with one paper and
    // leaves two, the second opens with two and keeps them, the third opens with two and leaves
    // one.
    const QPrintPreviewWidget::ViewMode modes[] = {QPrintPreviewWidget::FacingPagesView,
                                                   QPrintPreviewWidget::FacingPagesView,
                                                   QPrintPreviewWidget::SinglePageView};
    QPrintPreviewWidget::ViewMode opened = QPrintPreviewWidget::SinglePageView;
    for (QPrintPreviewWidget::ViewMode mode : modes) {
        RunModal<QPrintPreviewDialog>(QStringLiteral("actionPrintPreview"), [&](QPrintPreviewDialog& dlg) {
            auto* pPreview = dlg.findChild<QPrintPreviewWidget*>();
            ASSERT_NE(pPreview, nullptr);
            EXPECT_EQ(pPreview->viewMode(), opened);
            pPreview->setViewMode(mode);
        });
        opened = mode;
        // The profile holds the number of papers side by side, 2 or 1. The default 0 would show
        // that nothing was written.
        EXPECT_EQ(m_pProfile->GetProfileInt("Settings", "PreviewPages", 0),
                  mode == QPrintPreviewWidget::FacingPagesView ? 2 : 1);
    }
}

TEST_F(Printing, PdfAndCsvGoToTheFilesChosen)
{
    MakeCalculatedPages({QStringLiteral("W1"), QStringLiteral("W2")});
    // Given without an extension, so that the PDF command and then the CSV command each add their
    // own to the same name.
    m_strNextFileName = FilePath(QStringLiteral("walls"));
    Run(QStringLiteral("actionFilePdf"));
    const QString pdf = FilePath(QStringLiteral("walls.pdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << "the extension is added";
    const QString text = PdfTextOf(pdf);
    for (const char* part : {"・耐力低減率", "ｺﾝｸﾘｰﾄ材質", "W2", "-2-"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;

    Run(QStringLiteral("actionFileCsv"));
    QFile csv(FilePath(QStringLiteral("walls.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a byte order mark";
    // The byte order mark is 3 bytes long in UTF-8 and is cut off before the heading is compared.
    const QString lines = QString::fromUtf8(bytes.mid(3));
    EXPECT_TRUE(lines.startsWith(QStringLiteral("符号,ｺﾝｸﾘｰﾄ材質,壁筋,柱帯筋,"))) << lines.left(40).toStdString();
    // The heading and two pages make three lines, the last one ended as well.
    EXPECT_EQ(lines.count(QStringLiteral("\r\n")), 3);

    // Cancelled file dialogs write nothing; a file that cannot be written is told.
    m_strNextFileName.clear();
    Run(QStringLiteral("actionFileCsv"));
    // A folder already has the name of the PDF, so opening it as a file for writing fails whatever
    // rights the user has.
    QDir(m_workDir.path()).mkdir(QStringLiteral("taken.pdf"));
    m_strNextFileName = FilePath(QStringLiteral("taken.pdf"));
    Answer(QMessageBox::Ok);
    Run(QStringLiteral("actionFilePdf"));
    // The list holds this one message only, so the cancelled CSV command before it said nothing.
    EXPECT_EQ(m_shown, QStringList{m_strNextFileName + QStringLiteral(" に書き込めませんでした。")});
    EXPECT_FALSE(Doc().IsModified());
}

// The engineer's document from the page setup alone: the header on every
// paper, the rows of the calculation under the sheets, the summary, and the
// stale page marked after いいえ; read back as text and drawn by pdftoppm.
TEST_F(Printing, DocumentWithHeaderDetailsAndSummaryFromThePageSetupAlone)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2")});
    Doc().ApplyBuildingName("第一ビル", "2027/01/15", "");
    for (CZilvan& page : Doc().m_pCnt->m_listPage) {
        page.m_dOpeningWidth = page.m_dOpeningHeight = 1000;
        page.m_dQs = 50;
    }
    Doc().OnCalcAll();
    // Set after the calculation, which would clear it again. W2 keeps its results but counts as
    // out of date, giving the summary one OK page and one not calculated.
    Doc().m_pCnt->m_listPage.GetAtIndex(1)->m_bUncalculated = true;  // W2 changed since
    // The check boxes are found by their object names. A click turns a box over, so the test
    // relies on all three being off when the dialog opens.
    RunModal<CPrintPageDlg>(QStringLiteral("actionPrintPageSetup"), [](CPrintPageDlg& dlg) {
        for (const char* key : {"IsHeader", "IsSummary", "IsDetail"})
            dlg.findChild<QCheckBox*>(QLatin1String(key))->click();
        dlg.accept();
        EXPECT_FALSE(dlg.isVisible());
    });
    // No leaves W2 out of date, so its mark 未計算 can appear in the document. Yes would calculate it
    // and remove the mark.
    Answer(QMessageBox::No);  // not calculated again
    m_strNextFileName = FilePath(QStringLiteral("document.pdf"));
    Run(QStringLiteral("actionFilePdf"));
    ASSERT_EQ(m_shown, QStringList{QStringLiteral("計算されていないページがあります。全ページを計算しますか？")});
    const QString text = PdfTextOf(m_strNextFileName);
    EXPECT_EQ(text.count(QStringLiteral("第一ビル")), 3) << "policy, sheets, summary (no messages)";
    EXPECT_EQ(text.count(QStringLiteral("2027/01/15")), 3);
    for (const char* part : {"Fc, fs(N/mm2)", "r*Qw", "QD/Qa", "未計算", "検定比",
                             "全 2 ページ: OK 1, NG 0, エラー 0, 適用範囲外 0, 未計算 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    // At 100 dpi the 15 mm margins are 59 pixels: the header in the line above them.
    const QString png = FilePath(QStringLiteral("paper"));
    // Only paper 2, the sheets, is drawn. With -singlefile pdftoppm adds no page number to the
    // name, so the picture is exactly paper.png.
    ASSERT_EQ(RunProcess("pdftoppm -r 100 -f 2 -l 2 -singlefile -png " + ShellQuoted(NativePath(m_strNextFileName)) +
                         " " + ShellQuoted(NativePath(png)))
                  .nExit,
              0);
    QImage paper(png + QStringLiteral(".png"));
    ASSERT_FALSE(paper.isNull());
    // Counts the pixels darker than half grey in the rows from y0 up to but not including y1.
    auto inkInRows = [&paper](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < paper.width(); ++x) n += qGray(paper.pixel(x, y)) < 128;
        return n;
    };
    // 15 / 25.4 x 100 gives the 59 pixels. Rows 0 to 38 must be blank, and rows 42 to 57, just
    // above the margin, must hold the header.
    EXPECT_EQ(inkInRows(0, 59 - 20), 0);
    EXPECT_GT(inkInRows(59 - 17, 58), 0) << "the building name and the date";
    const QString dir = qEnvironmentVariable("ZILVAN_TEST_SCREENSHOTS");
    if (!dir.isEmpty()) paper.save(QDir(dir).filePath(QStringLiteral("document-sheets.png")));
}

TEST_F(Printing, PrintFontThatLeavesNoRoomIsRefusedBeforeTheJob)
{
    MakeCalculatedPages({QStringLiteral("W1")});
    // A negative height is in pixels at 96 to the inch: 683 x 72 / 96 is about 512 points, far too
    // large to leave room for a line of the sheet.
    Doc().m_lfPrint.m_nHeight = -683;  // 512 points
    Doc().m_printSettings.m_nTopWhite = 200;
    Answer(QMessageBox::Ok);
    m_strNextFileName = FilePath(QStringLiteral("none.pdf"));
    Run(QStringLiteral("actionFilePdf"));
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_TRUE(m_shown.front().contains(QStringLiteral("ページ番号のほかに何も印刷されません")));
    // The refusal has to come before the output file is opened, so not even an empty PDF remains.
    EXPECT_FALSE(QFile::exists(m_strNextFileName));
}

TEST_F(Printing, PrinterSetupChoosesThePaperOfEveryOutput)
{
    MakeCalculatedPages({QStringLiteral("W1")});
    RunModal<QPageSetupDialog>(QStringLiteral("actionPrintSetup"), [](QPageSetupDialog& dlg) {
        Screenshot(dlg, QStringLiteral("printer-setup"));
        EXPECT_EQ(dlg.printer()->pageLayout().pageSize().id(), QPageSize::A4);
        // The paper is set on the dialog's printer object itself. The PDF made afterwards must
        // follow it, although it does not go to that printer.
        dlg.printer()->setPageOrientation(QPageLayout::Landscape);
        dlg.printer()->setPageSize(QPageSize(QPageSize::A3));
    });
    m_strNextFileName = FilePath(QStringLiteral("a3.pdf"));
    Run(QStringLiteral("actionFilePdf"));
    const std::string info = PdfInfo(NativePath(m_strNextFileName));
    // A3 lying on its side is 420 x 297 mm, which is 1191 x 842 points at 72 to the inch.
    EXPECT_TRUE(info.find("1191 x 842 pts (A3)") != std::string::npos) << info;
}

TEST_F(Printing, PageSetupDialogScreenshot)
{
    // There is nothing to expect here beyond the dialog opening. The test exists for its picture.
    RunModal<QDialog>(QStringLiteral("actionPrintPageSetup"),
                      [](QDialog& dlg) { Screenshot(dlg, QStringLiteral("page-setup")); });
}

TEST_F(Printing, PrintFontComesFromTheFontDialog)
{
    // A font chosen in the dialog and the face, height and weight the document must store for it.
    struct Case {
        const char* family;  // none: the face shown for the print font's
        double dPoints;
        bool bBold;
        const char* face;
        int nHeight;
        int nWeight;
    };
    // The height is minus the points x 96 / 72, rounded: 10 gives 13.3 and so -13, 12 gives -16, 9
    // gives -12. The 10.5 becomes 11, then 14.7 and so -15. Without that first rounding it would
    // be -14.
    const Case cases[] = {
        {nullptr, 10, false, "ＭＳ 明朝", -13, 400},
        {"DejaVu Serif", 12, true, "DejaVu Serif", -16, 700},
        {"IPAGothic", 9, false, "IPAGothic", -12, 400},
        {nullptr, 10.5, false, "ＭＳ 明朝", -15, 400},  // rounded to 11 points first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dPoints);
        // Every round starts from the same font, so a value left by the round before cannot pass
        // for the result of this one. The height -16 is the 12 points expected in the dialog.
        Doc().m_lfPrint.SetFaceName("ＭＳ 明朝");
        Doc().m_lfPrint.m_nHeight = -16;
        Doc().m_lfPrint.m_nWeight = 400;
        RunModal<QFontDialog>(QStringLiteral("actionPrintFont"), [&](QFontDialog& dlg) {
            // The group with the check boxes offers effects that the stored print font has no use
            // for here, so it must be hidden. isVisibleTo asks about the group's own state within
            // the dialog.
            for (QGroupBox* pGroup : dlg.findChildren<QGroupBox*>())
                if (!pGroup->findChildren<QCheckBox*>().isEmpty()) {
                    EXPECT_FALSE(pGroup->isVisibleTo(&dlg));
                }
            EXPECT_EQ(dlg.currentFont().pointSize(), 12);
            // Without a family the one on show is kept. It may be a substitute for ＭＳ 明朝 on this
            // machine, yet the document must still store the name ＭＳ 明朝.
            QFont font(c.family ? QString::fromUtf8(c.family) : dlg.currentFont().family());
            font.setPointSizeF(c.dPoints);
            dlg.setCurrentFont(font);
            // The style is picked after setCurrentFont, which sets the style too and would undo
            // the choice.
            if (c.bBold) ChooseStyle(dlg, QStringLiteral("Bold"));
            Screenshot(dlg, QStringLiteral("print-font"));
            dlg.accept();
        });
        EXPECT_EQ(Doc().m_lfPrint.m_strFaceName, c.face);
        EXPECT_EQ(Doc().m_lfPrint.m_nHeight, c.nHeight);
        EXPECT_EQ(Doc().m_lfPrint.m_nWeight, c.nWeight);
    }
    // A bold print font starts the dialog bold, and stays so.
    Doc().m_lfPrint.SetFaceName("DejaVu Serif");
    Doc().m_lfPrint.m_nWeight = 700;
    RunModal<QFontDialog>(QStringLiteral("actionPrintFont"), [](QFontDialog& dlg) {
        EXPECT_TRUE(dlg.currentFont().bold());
        dlg.accept();
    });
    EXPECT_EQ(Doc().m_lfPrint.m_nWeight, 700);

    // A copy of the whole font. The italic style is set in the dialog before it is rejected, so
    // Cancel has something to discard.
    const CPrintFont before = Doc().m_lfPrint;
    RunModal<QFontDialog>(QStringLiteral("actionPrintFont"), [](QFontDialog& dlg) {
        QFont font = dlg.currentFont();
        font.setItalic(true);
        dlg.setCurrentFont(font);
        dlg.reject();
    });
    EXPECT_EQ(Doc().m_lfPrint, before) << "Cancel";
}

TEST_F(Printing, PrintFontDialogShowsASampleAndAFamilyPickedKeepsItsRegularStyle)
{
    RunModal<QFontDialog>(QStringLiteral("actionPrintFont"), [](QFontDialog& dlg) {
        QLineEdit* pSample = nullptr;
        // Several groups of the dialog may hold a line edit. The visible one that does is taken
        // for the sample.
        for (QGroupBox* pGroup : dlg.findChildren<QGroupBox*>())
            if (pGroup->isVisibleTo(&dlg) && pGroup->findChild<QLineEdit*>()) pSample = pGroup->findChild<QLineEdit*>();
        ASSERT_NE(pSample, nullptr);
        EXPECT_TRUE(pSample->text().contains(QStringLiteral("計算方針"))) << pSample->text().toStdString();
        EXPECT_GE(pSample->height(), 2 * pSample->fontMetrics().height()) << "room for the size chosen";

        // Picked in the list as the user does: DejaVu Sans lists Oblique first.
        for (QListView* pList : dlg.findChildren<QListView*>()) {
            // All lists are searched without stopping at a hit. A family that is not there changes
            // nothing and is caught by the ASSERT after the loop.
            const QModelIndexList found = pList->model()->match(pList->model()->index(0, 0), Qt::DisplayRole,
                                                                QStringLiteral("DejaVu Sans"), 1, Qt::MatchExactly);
            if (!found.isEmpty()) pList->setCurrentIndex(found.first());
        }
        ASSERT_EQ(dlg.currentFont().family(), QStringLiteral("DejaVu Sans"));
        // Making a family current must not simply take the first style in its list, which would be
        // the slanted one here.
        EXPECT_FALSE(dlg.currentFont().italic());
        EXPECT_EQ(dlg.currentFont().weight(), QFont::Normal);
        EXPECT_EQ(pSample->font().family(), QStringLiteral("DejaVu Sans"));
        Screenshot(dlg, QStringLiteral("print-font-sample"));

        // A bold choice stays bold in the next family picked.
        ChooseStyle(dlg, QStringLiteral("Bold"));
        // This font object only supplies the family name to search for. It is never given to the
        // dialog, so the bold style found afterwards must come from the choice before.
        QFont serif(QStringLiteral("DejaVu Serif"));
        for (QListView* pList : dlg.findChildren<QListView*>()) {
            const QModelIndexList found = pList->model()->match(pList->model()->index(0, 0), Qt::DisplayRole,
                                                                serif.family(), 1, Qt::MatchExactly);
            if (!found.isEmpty()) pList->setCurrentIndex(found.first());
        }
        EXPECT_EQ(dlg.currentFont().family(), serif.family());
        EXPECT_TRUE(dlg.currentFont().bold());
        EXPECT_FALSE(dlg.currentFont().italic());
        dlg.reject();
    });
}

TEST_F(Printing, PrintFontFaceThatIsNotInstalledStaysTheUsers)
{
    // The window is closed before the setting is written, because closing writes the settings back
    // and would replace the face set here. The new window then reads it on opening.
    CloseFrame();
    QSettings(QStringLiteral("Vusk"), QStringLiteral("Zilvan"))
        .setValue(QStringLiteral("Font/FontName"), QStringLiteral("NoSuchFace"));
    OpenFrame();
    EXPECT_EQ(Doc().m_lfPrint.m_strFaceName, "NoSuchFace");
    EXPECT_EQ(Doc().m_lfPrint.m_nPitchAndFamily, 0x11);
    CloseFrame();  // the program's end writes the settings back
    // The name must survive a whole round of reading and writing, although no such font can be
    // shown.
    EXPECT_EQ(QSettings(QStringLiteral("Vusk"), QStringLiteral("Zilvan"))
                  .value(QStringLiteral("Font/FontName"))
                  .toString(),
              QStringLiteral("NoSuchFace"));
    // The test ends with an open window, as it began, for TearDown to close.
    OpenFrame();
}

TEST_F(Printing, ShellPrintRequestPrintsAndEnds)
{
    MakeCalculatedPages({QStringLiteral("P1"), QStringLiteral("P2")});
    // The pages are saved first, since the shell's request names a file and the new program object
    // has to load them from there.
    m_strNextFileName = FilePath(QStringLiteral("shell.zlv"));
    Run(QStringLiteral("actionFileSaveAs"));
    qputenv("ZILVAN_HOME", QFile::encodeName(m_progDir.path()));
    {
        // Each program object lives in its own block, so it is gone before the next one starts.
        CZilvanApp app;
        // InitInstance returns false so that no event loop is started. Whether the printing worked
        // is told by the exit code alone.
        EXPECT_FALSE(app.InitInstance({QStringLiteral("/p"), m_strNextFileName})) << "the program ends";
        EXPECT_EQ(app.ExitCode(), 0);
        EXPECT_FALSE(app.GetMainFrame()->isVisible());
        EXPECT_TRUE(PdfTextOf(m_strPrinted).contains(QStringLiteral("P2")));
    }
    // A file that cannot be opened, and a job that cannot start, end with 1.
    Answer(QMessageBox::Ok);
    {
        CZilvanApp app;
        EXPECT_FALSE(app.InitInstance({QStringLiteral("/p"), FilePath(QStringLiteral("missing.zlv"))}));
        EXPECT_EQ(app.ExitCode(), 1);
    }
    // The hook reads this path when the next printer is made. The folder does not exist, so the
    // output cannot be created and the job does not start.
    m_strPrinted = FilePath(QStringLiteral("no-such-folder/printer.pdf"));
    // Drops the message about the missing file, so that the final check sees only the one about
    // the job.
    m_shown.clear();
    Answer(QMessageBox::Ok);
    {
        CZilvanApp app;
        EXPECT_FALSE(app.InitInstance({QStringLiteral("/p"), m_strNextFileName}));
        EXPECT_EQ(app.ExitCode(), 1);
    }
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("印刷ｼﾞｮﾌﾞを開始できませんでした。")});
    // The environment belongs to the whole process, so the variable is removed again for the tests
    // that follow.
    qunsetenv("ZILVAN_HOME");
}

}  // namespace
