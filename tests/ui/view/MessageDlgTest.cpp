// The message window: its text, the jump from a header line, closing through
// the view, and where it opens.

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextLayout>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <algorithm>

#include "support/FrameFixture.h"
#include "view/MessageDlg.h"

namespace {

TEST(JumpKey, IsTheFirstRunWithoutBrackets)
{
    struct {
        const char* line;
        const char* key;
    } cases[] = {
        {"[W12]", "W12"},
        {"[耐震壁A]", "耐震壁A"},
        {"  E:コンクリート材質が未定義です", "  E:コンクリート材質が未定義です"},
        {"  W:値[注]", "  W:値"},
        {"]][W3][x]", "W3"},
        {"[]", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CMessageDlg::JumpKey(c.line), c.key) << c.line;
}

class MessageWindow : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("W2")});
        m_pFrame->show();
        Doc().OnJumpPage(0);
        Run(QStringLiteral("全ﾍﾟｰｼﾞを計算(&A)"));   // every page has a design shear force of 0
        ASSERT_TRUE(View().HasMessageWindow());
    }
    CMessageDlg& Dlg() { return *View().GetMessageWindow(); }

    // Puts the caret on the line that is exactly text.
    void PutCaretOn(const QString& text)
    {
        QPlainTextEdit* pEdit = Dlg().GetEdit();
        for (QTextBlock block = pEdit->document()->begin(); block.isValid(); block = block.next()) {
            if (block.text() == text) {
                QTextCursor cursor(block);
                cursor.movePosition(QTextCursor::Right);
                pEdit->setTextCursor(cursor);
                return;
            }
        }
        ADD_FAILURE() << "no line " << text.toStdString();
    }
    QString FirstMessageLine() const
    {
        return QString::fromStdString(Doc().m_arrMessageText.at(1));
    }
    CZilvanDoc& Doc() const { return m_pFrame->GetDocument(); }
};

TEST_F(MessageWindow, ShowsEachLineEndingInCrLf)
{
    QString expected;
    for (const std::string& line : Doc().m_arrMessageText) expected += QString::fromStdString(line) + QStringLiteral("\r\n");
    EXPECT_EQ(Dlg().GetMessages(), expected);
    EXPECT_EQ(Dlg().GetEdit()->document()->blockCount(), int(Doc().m_arrMessageText.size()) + 1);
    EXPECT_EQ(Dlg().windowTitle(), QStringLiteral("メッセージ"));
}

TEST_F(MessageWindow, JumpOnAHeaderLineShowsTheFirstPageOfThatMark)
{
    struct {
        const char* line;
        const char* mark;
        int nCurrent;
    } cases[] = {
        {"[W3]", "W3", 2},
        {"[W2]", "W2", 1},   // two pages are marked W2: the first of them
        {"[W1]", "W1", 0},
    };
    for (const auto& c : cases) {
        PutCaretOn(QString::fromUtf8(c.line));
        const int nBefore = Doc().GetCurrentIndex();
        QTest::mouseClick(Dlg().GetJumpButton(), Qt::LeftButton);
        EXPECT_EQ(Doc().GetCurrentIndex(), nBefore) << "the jump is queued";
        QCoreApplication::processEvents();
        EXPECT_EQ(CurrentMark().toStdString(), c.mark) << c.line;
        EXPECT_EQ(Doc().GetCurrentIndex(), c.nCurrent) << c.line;
        EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("%1/4").arg(c.nCurrent + 1));
    }
    EXPECT_TRUE(View().HasMessageWindow()) << "the window stays with its text";
}

TEST_F(MessageWindow, DoubleClickOnAnyLineShowsThePageItBelongsTo)
{
    // Each line of W3's block: its header and its message lines.
    const std::vector<std::string>& lines = Doc().m_arrMessageText;
    const auto header = std::find(lines.begin(), lines.end(), "[W3]");
    ASSERT_NE(header, lines.end());
    QPlainTextEdit* pEdit = Dlg().GetEdit();
    for (int nLine = int(header - lines.begin()); nLine < int(lines.size()) && (nLine == int(header - lines.begin()) ||
                                                                                lines[nLine][0] == ' ');
         ++nLine) {
        SCOPED_TRACE(lines[nLine]);
        Doc().OnJumpPage(0);
        const QTextBlock block = pEdit->document()->findBlockByNumber(nLine);
        pEdit->verticalScrollBar()->setValue(0);
        pEdit->centerCursor();
        QTextCursor cursor(block);
        pEdit->setTextCursor(cursor);
        pEdit->ensureCursorVisible();
        const QPoint pt = pEdit->cursorRect(cursor).center() + QPoint(4, 0);
        QTest::mouseDClick(pEdit->viewport(), Qt::LeftButton, {}, pt);
        QCoreApplication::processEvents();
        EXPECT_EQ(CurrentMark(), QStringLiteral("W3"));
    }
}

TEST_F(MessageWindow, JumpOnAMessageLineDoesNothing)
{
    Doc().OnJumpPage(2);
    PutCaretOn(FirstMessageLine());
    QTest::mouseClick(Dlg().GetJumpButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Doc().GetCurrentIndex(), 2);
}

TEST_F(MessageWindow, JumpTakesTheLineWhereTheSelectionStarts)
{
    // Each message line is one line of the window; the header of W3 has the
    // last message line of W2 above it and its own first message line below.
    const std::vector<std::string>& lines = Doc().m_arrMessageText;
    const int nHeader = int(std::find(lines.begin(), lines.end(), "[W3]") - lines.begin());
    ASSERT_TRUE(nHeader > 0 && nHeader + 1 < int(lines.size()));
    struct {
        const char* name;
        int nAnchor;       // line where the selection was begun, from the header
        int nCaret;        // line the caret was dragged to
        const char* mark;  // page shown afterwards
    } cases[] = {
        {"down from the header", 0, +1, "W3"},
        {"up into the header", +1, 0, "W3"},
        {"down into the header", -1, 0, "W1"},
    };
    for (const auto& c : cases) {
        Doc().OnJumpPage(0);
        QPlainTextEdit* pEdit = Dlg().GetEdit();
        const QTextBlock anchor = pEdit->document()->findBlockByNumber(nHeader + c.nAnchor);
        const QTextBlock caret = pEdit->document()->findBlockByNumber(nHeader + c.nCaret);
        QTextCursor cursor(pEdit->document());
        cursor.setPosition(anchor.position() + 1);
        cursor.setPosition(caret.position() + 1, QTextCursor::KeepAnchor);
        pEdit->setTextCursor(cursor);
        QTest::mouseClick(Dlg().GetJumpButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(CurrentMark().toStdString(), c.mark) << c.name;
    }
}

TEST_F(MessageWindow, LongLinesWrapInsteadOfScrollingSideways)
{
    const std::string longLine = "  W:" + std::string(40, 'x') + " " + std::string(40, 'y') + " " + std::string(40, 'z');
    Doc().m_arrMessageText = {"[W1]", longLine};
    Dlg().RefreshText();
    QCoreApplication::processEvents();
    QPlainTextEdit* pEdit = Dlg().GetEdit();
    EXPECT_EQ(pEdit->horizontalScrollBar()->maximum(), 0);
    const QTextBlock block = pEdit->document()->findBlockByNumber(1);
    EXPECT_EQ(block.text().toStdString(), longLine) << "the line stays one line of the text";
    EXPECT_GT(block.layout()->lineCount(), 1) << "shown on several rows";
}

TEST_F(MessageWindow, CancelEscapeAndCloseBoxLetTheViewCloseIt)
{
    const std::function<void(CMessageDlg&)> ways[] = {
        [](CMessageDlg& dlg) { QTest::mouseClick(dlg.GetCancelButton(), Qt::LeftButton); },
        [](CMessageDlg& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); },
        [](CMessageDlg& dlg) { dlg.close(); },
    };
    for (const auto& close : ways) {
        if (!View().HasMessageWindow()) Run(QStringLiteral("ﾒｯｾｰｼﾞ(&M)"));
        close(Dlg());
        EXPECT_TRUE(View().HasMessageWindow()) << "the window does not close itself";
        QCoreApplication::processEvents();
        EXPECT_FALSE(View().HasMessageWindow());
        EXPECT_FALSE(Command(QStringLiteral("ﾒｯｾｰｼﾞ(&M)"))->isChecked());
    }
}

TEST_F(MessageWindow, OpensCentredFirstThenWhereItWasLast)
{
    const QRect frame = m_pFrame->frameGeometry();
    const QRect first = Dlg().frameGeometry();
    EXPECT_LE(std::abs(first.center().x() - frame.center().x()), 2);
    EXPECT_LE(std::abs(first.center().y() - frame.center().y()), 2);
    EXPECT_EQ(Dlg().minimumSize(), Dlg().maximumSize()) << "fixed size";
    const QSize size = Dlg().size();

    Dlg().move(first.topLeft() + QPoint(37, 23));
    const QPoint moved = Dlg().pos();
    Run(QStringLiteral("ﾒｯｾｰｼﾞ(&M)"));
    Run(QStringLiteral("ﾒｯｾｰｼﾞ(&M)"));
    EXPECT_EQ(Dlg().pos(), moved);
    EXPECT_EQ(Dlg().size(), size);
}

TEST_F(MessageWindow, PageCommandsLeaveItsTextAlone)
{
    const QString before = Dlg().GetMessages();
    Run(QStringLiteral("次頁(&N)"));
    Run(QStringLiteral("挿入(&R)"));
    Run(QStringLiteral("最後(&E)"));
    EXPECT_EQ(Dlg().GetMessages(), before);
}

}  // namespace
