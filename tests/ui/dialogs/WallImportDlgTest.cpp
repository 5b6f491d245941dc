// The CSV import of wall inputs through its command: the preview, OK as one
// change of the history, the question before importing around refused rows,
// Cancel, and the message for a file that cannot be imported.

#include <QLabel>
#include <QTableView>

#include "ui/dialogs/WallImportDlg.h"
#include "ui/support/SheetFixture.h"

namespace {

// Every test starts with the pages W1 and W2, whose Qs is 0, so the rows of a CSV text count as
// changed, equal or new by comparison with these two.
class WallImportDlgTest : public SheetFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, because the pages are made in the document it sets up.
        SheetFixture::SetUp();
        MakePages({QStringLiteral("W1"), QStringLiteral("W2")});
    }
    // Writes the text byte for byte as walls.csv and names that file as the next answer of the
    // file dialog, so it must be called before the import command. The file is opened without text
    // mode, which keeps the CR LF of the tests. A failed ASSERT leaves only this helper, not the
    // test calling it.
    void UseCsv(const std::string& text)
    {
        m_strNextFileName = FilePath(QStringLiteral("walls.csv"));
        QFile file(m_strNextFileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    static QString Text(CWallImportDlg& dlg, const char* pszName)
    {
        auto* pLabel = dlg.findChild<QLabel*>(QString::fromLatin1(pszName));
        return pLabel ? pLabel->text() : QStringLiteral("(none)");
    }
    // Reads column 0 of the view's model row by row. The result is empty both for a view without
    // rows and for a name not found.
    static QStringList Lines(CWallImportDlg& dlg, const char* pszName)
    {
        QStringList lines;
        if (auto* pList = dlg.findChild<QTableView*>(QString::fromLatin1(pszName)))
            for (int i = 0; i < pList->model()->rowCount(); ++i) lines << pList->model()->index(i, 0).data().toString();
        return lines;
    }
    // The values come in page order, so a row added by the import appears at the end.
    std::vector<double> Qs()
    {
        std::vector<double> qs;
        for (const CZilvan& page : Doc().m_pCnt->m_listPage) qs.push_back(page.m_dQs);
        return qs;
    }
};

TEST_F(WallImportDlgTest, PreviewThenOkIsOneStepOfUndo)
{
    UseCsv("符号,Qs(t),ｺﾝｸﾘｰﾄ材質\r\nW1,40,Fc210\r\nW2,0,Fc210\r\nW3,25.5,Fc999\r\n");
    const std::size_t nSteps = Doc().GetHistory().GetCount();
    RunModal<CWallImportDlg>(QStringLiteral("actionFileImportCsv"), [this](CWallImportDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("CSVから入力を取込"));
        EXPECT_EQ(Text(dlg, "updatedCount"), QStringLiteral("1"));
        EXPECT_EQ(Text(dlg, "addedCount"), QStringLiteral("1"));
        EXPECT_EQ(Text(dlg, "unchangedCount"), QStringLiteral("1"));
        EXPECT_EQ(Lines(dlg, "warningList"),
                  QStringList{
                      QStringLiteral("4 行目: 「ｺﾝｸﾘｰﾄ材質」の「Fc999」は表にありません。そのまま取り込みます。")});
        EXPECT_TRUE(Lines(dlg, "refusedList").isEmpty());
        EXPECT_TRUE(Qs() == (std::vector<double>{0, 0})) << "nothing before OK";
        QTest::keyClick(&dlg, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(Marks(), (QStringList{QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")}));
    EXPECT_TRUE(Qs() == (std::vector<double>{40, 0, 25.5}));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().GetUndoName(), "CSVからの取込");

    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(Marks(), (QStringList{QStringLiteral("W1"), QStringLiteral("W2")}));
    EXPECT_TRUE(Qs() == (std::vector<double>{0, 0}));
    // Undo keeps the step in the history for redo, so the count stays one above the start.
    EXPECT_EQ(Doc().GetHistory().GetCount(), nSteps + 1) << "one step, taken back";
    EXPECT_EQ(Doc().GetRedoName(), "CSVからの取込");
}

TEST_F(WallImportDlgTest, RefusedRowsAskBeforeTheOthersAreImported)
{
    // Only the row of W2 is refused, for its "abc". W1 can be imported without it.
    UseCsv("符号,Qs(t)\r\nW1,40\r\nW2,abc\r\n");
    RunModal<CWallImportDlg>(QStringLiteral("actionFileImportCsv"), [this](CWallImportDlg& dlg) {
        EXPECT_EQ(Lines(dlg, "refusedList"),
                  QStringList{QStringLiteral("3 行目: 「Qs(t)」の「abc」: 数字を入力してください。")});
        // Cancel answers the question, not the preview: the dialog stays open and the same key
        // asks again, this time with OK.
        Answer(QMessageBox::Cancel);
        QTest::keyClick(&dlg, Qt::Key_Return);
        EXPECT_TRUE(dlg.isVisible()) << "back to the preview";
        Answer(QMessageBox::Ok);
        QTest::keyClick(&dlg, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
    });
    const QString question = QStringLiteral("取り込めない行があります。残りの行を取り込みますか？");
    // The question appears twice, once for each press of Return.
    EXPECT_EQ(m_shown, (QStringList{question, question}));
    EXPECT_TRUE(Qs() == (std::vector<double>{40, 0}));
}

TEST_F(WallImportDlgTest, CancelChangesNothing)
{
    // Either row would leave a trace if it were imported: W1 would get 40 and W5 would become a
    // third page.
    UseCsv("符号,Qs(t)\r\nW1,40\r\nW5,1\r\n");
    const std::size_t nSteps = Doc().GetHistory().GetCount();
    RunModal<CWallImportDlg>(QStringLiteral("actionFileImportCsv"),
                             [](CWallImportDlg& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); });
    EXPECT_EQ(Marks(), (QStringList{QStringLiteral("W1"), QStringLiteral("W2")}));
    EXPECT_TRUE(Qs() == (std::vector<double>{0, 0}));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().GetHistory().GetCount(), nSteps);
}

TEST_F(WallImportDlgTest, AFileThatCannotBeImportedGetsItsMessage)
{
    // The heading has no 符号 column, so no row can be matched to a page. The command shows its
    // message instead of the preview, which is why Run is used here and not RunModal.
    UseCsv("Qs(t)\r\n40\r\n");
    Answer(QMessageBox::Ok);
    Run(QStringLiteral("actionFileImportCsv"));
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("見出しの行に「符号」の列がありません。")});
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
