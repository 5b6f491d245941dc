// Editing the sheet with the mouse and the keyboard: the editors placed over
// the cells, what ends an edit, refused values, the lists, TAB order, undo
// and redo from the menu and the keys, and saving with an editor open.

#include <QFileInfo>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QToolBar>

#include "ui/support/SheetFixture.h"
#include "ui/view/WallBarDlg.h"

namespace {

// Ids of the sheet's input cells (the sheet builder hands them out in order).
constexpr int kMark = 0, kConcrete = 1, kWallBarMaterial = 2, kThickness = 4, kLength = 5, kHeight = 6, kWallBar = 11,
              kHoopCount2 = 22, kHoopPitch1 = 24, kLastId = 30;

using CellEditing = SheetFixture;

// The plain course of an edit: a click opens the edit box, typing changes only the box, and a
// click on a label, which has no editor, stores the value and closes the box.
TEST_F(CellEditing, ClickTypeAndClickALabelStoresTheValue)
{
    // Kept to show that storing an input leaves the old results standing and only marks the page
    // as uncalculated.
    const double dQ1 = Page().m_dQ1;
    ClickCell(kThickness);
    ASSERT_EQ(View().GetOpenEditor(), View().GetCellEdit());
    EXPECT_EQ(View().GetCellEdit()->text(), QStringLiteral("150"));
    EXPECT_EQ(View().GetCellEdit()->selectedText(), QStringLiteral("150")) << "the whole text is selected";
    EXPECT_EQ(View().GetCellEdit()->geometry(), CellRectInView(InputCell(kThickness))) << "exactly over the cell";
    Type(QStringLiteral("200"));
    EXPECT_EQ(Page().m_dThickness, 150) << "nothing stored while typing";

    ClickLabel();
    EXPECT_EQ(View().GetOpenEditor(), nullptr);
    EXPECT_EQ(Page().m_dThickness, 200);
    EXPECT_EQ(Page().m_dQ1, dQ1) << "nothing is recalculated";
    EXPECT_TRUE(Page().m_bUncalculated);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(IsEnabled(QStringLiteral("actionEditUndo")));
}

TEST_F(CellEditing, LeavingWithoutTypingKeepsTheStoredValueExactly)
{
    // 70.0 / 3 has no short decimal form: the box shows 23.3333333333333, and reading that text
    // back would give a slightly different double. The exact comparison below therefore fails if
    // an untouched text is parsed and stored.
    Page().m_dThickness = 70.0 / 3;
    Doc().SetModifiedFlag(false);
    ClickCell(kThickness);
    ClickLabel();
    EXPECT_EQ(Page().m_dThickness, 70.0 / 3) << "not rounded to its 15 digits";
    EXPECT_TRUE(Doc().IsModified()) << "stored again all the same";
    // The modified flag and the history are separate: storing an equal value sets the flag but
    // adds no step.
    EXPECT_FALSE(IsEnabled(QStringLiteral("actionEditUndo"))) << "but no step to undo";
}

// One refused input: the cell, the text typed into it and the exact message expected. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores and must be
// unique in the suite.
struct RefusedCase {
    const char* name;
    int nId;
    const char* text;
    const char* message;
};

class RefusedValue : public SheetFixture, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedValue, ShowsItsMessageKeepsTheCellAndBlocksNothing)
{
    const RefusedCase& c = GetParam();
    // The cell's text is remembered as the editor would show it, so one comparison serves decimal
    // and integer cells alike.
    const std::string before = CellEditText(InputCell(c.nId));
    ClickCell(c.nId);
    Retype(QString::fromUtf8(c.text));
    // The answer must be waiting before TAB is sent, because the message box comes up while that
    // key is being handled.
    Answer(QMessageBox::Ok);
    Key(Qt::Key_Tab);  // ends the edit; TAB goes on all the same

    // Comparing the whole list proves both the wording and that the refusal was reported only
    // once.
    EXPECT_EQ(m_shown, QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(CellEditText(InputCell(c.nId)), before);
    EXPECT_EQ(View().GetEditId(), c.nId + 1) << "TAB opened the next cell";
    ASSERT_EQ(View().GetOpenEditor(), View().GetCellEdit());

    // The next cell stores as if nothing had happened, and so does the first again.
    Retype(QStringLiteral("77"));
    // Storing 77 here and 88 in the first cell afterwards shows that the refusal leaves no state
    // behind that would block or repeat for later edits.
    ClickLabel();
    EXPECT_EQ(CellEditText(InputCell(c.nId + 1)), "77");
    ClickCell(c.nId);
    Retype(QStringLiteral("88"));
    ClickLabel();
    EXPECT_EQ(CellEditText(InputCell(c.nId)), "88");
    EXPECT_EQ(m_shown.size(), 1);
}

// Every id used here, and the one after it, must open an edit box that takes a whole number, since
// the test types 77 into the next cell and 88 into the first. For example 25 is refused 12.5 and
// TAB then opens 26.
INSTANTIATE_TEST_SUITE_P(
    Cells, RefusedValue,
    testing::Values(RefusedCase{"Letters", kThickness, "abc", "数字を入力してください。"},
                    RefusedCase{"Empty", kLength, "", "数字を入力してください。"},
                    RefusedCase{"OutOfRange", kThickness, "100000", "-99999 から 99999 までの数字を入力してください。"},
                    RefusedCase{"NegativePitch", kHoopPitch1, "-1", "0 から 65535 までの整数を入力してください。"},
                    RefusedCase{"NotAnInteger", kHoopPitch1 + 1, "12.5", "整数を入力してください。"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(CellEditing, TabVisitsEveryInputCellInOrderAndWraps)
{
    // The kind of editor each id opens: e edit box, l list, d the wall reinforcement dialog.
    const std::string kinds = "ellleeeeeeedeeeeeeeeeleleeeelll";
    // The loop indexes the string by cell id, so it needs one letter for each id from 0 to 30, 31
    // in all. A cell added to the sheet needs its letter here and a new kLastId.
    ASSERT_EQ(kinds.size(), std::size_t(kLastId + 1));
    for (int nId = 0; nId <= kLastId; ++nId) {
        SCOPED_TRACE(nId);
        if (kinds[nId] == 'd') {
            // TAB onto this cell does not return until the modal dialog has closed, so the key
            // must be sent through WithDialog. The empty action leaves the dialog open, and
            // WithDialog then rejects it.
            WithDialog<CWallBarDlg>([] { Key(Qt::Key_Tab); }, [](CWallBarDlg&) {});
            EXPECT_EQ(View().GetOpenEditor(), nullptr);
        } else {
            Key(Qt::Key_Tab);
            ASSERT_NE(View().GetOpenEditor(), nullptr);
            EXPECT_EQ(View().GetOpenEditor() == View().GetCellEdit(), kinds[nId] == 'e');
            EXPECT_TRUE(View().GetOpenEditor()->hasFocus());
        }
        // The id also stays on the dialog's cell after it has closed, with no editor open. That is
        // how the next TAB gets from 11 to 12 and does not start again at 0.
        EXPECT_EQ(View().GetEditId(), nId);
    }
    // "No cell" is a stop of its own in the round: forwards the ids run 30, -1, 0 and backwards 0,
    // -1, 30, 29.
    Key(Qt::Key_Tab);
    EXPECT_EQ(View().GetEditId(), -1) << "after the last cell: none";
    EXPECT_EQ(View().GetOpenEditor(), nullptr);
    Key(Qt::Key_Tab);
    EXPECT_EQ(View().GetEditId(), kMark);

    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(View().GetEditId(), -1);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(View().GetEditId(), kLastId) << "Shift+TAB goes round backwards";
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(View().GetEditId(), kLastId - 1);
    EXPECT_FALSE(Doc().CanUndo()) << "nothing changed: lists store only what the user chooses";
}

TEST_F(CellEditing, EnterGoesOnAndEscapeLeavesTheCellAsItWas)
{
    // Enter stores and opens the next id, as TAB does. Escape then drops only the text of the cell
    // now open, so the length is still the 7000 of a new document.
    ClickCell(kThickness);
    Retype(QStringLiteral("180"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Page().m_dThickness, 180);
    EXPECT_EQ(View().GetEditId(), kLength);
    Retype(QStringLiteral("9000"));
    Key(Qt::Key_Escape);
    EXPECT_EQ(View().GetOpenEditor(), nullptr);
    EXPECT_EQ(Page().m_dLength, 7000);
}

TEST_F(CellEditing, TheListStoresTheChoiceAtOnceAndEscapePutsTheNameBack)
{
    ClickCell(kConcrete);
    CCellList* pList = View().GetCellList();
    ASSERT_EQ(View().GetOpenEditor(), pList);
    EXPECT_EQ(pList->currentText(), QStringLiteral("Fc210"));
    EXPECT_GT(pList->count(), 5) << "the concrete table";

    // Unlike the edit box, the list writes each choice into the page at once. Escape therefore has
    // to put the opening name back; closing the list alone would leave the new one stored.
    Key(Qt::Key_Down);
    const std::string chosen = pList->currentText().toStdString();
    EXPECT_NE(chosen, "Fc210");
    EXPECT_EQ(Page().m_strConcrete, chosen) << "stored on the choice";
    EXPECT_EQ(View().GetOpenEditor(), pList) << "the list stays open";

    Key(Qt::Key_Escape);
    EXPECT_EQ(Page().m_strConcrete, "Fc210");
    EXPECT_EQ(View().GetOpenEditor(), nullptr);
}

TEST_F(CellEditing, TypingIntoTheListChoosesTheEqualNameAsOneStep)
{
    ClickCell(kWallBarMaterial);
    ASSERT_EQ(View().GetOpenEditor(), View().GetCellList());
    Type(QStringLiteral("SD345"));
    Key(Qt::Key_Tab);
    ASSERT_EQ(Page().m_strWallBarMaterial, "SD345");
    // The first edit sets a known name and a clean flag, so that the step count and the flag below
    // speak for the second edit alone.
    Doc().SetModifiedFlag(false);
    const std::size_t nSteps = Doc().GetHistory().GetCount();

    // "SD2" shows SD295A on the way; "SD295" is a name of its own.
    ClickCell(kWallBarMaterial);
    Type(QStringLiteral("SD2"));
    EXPECT_EQ(View().GetCellList()->currentText(), QStringLiteral("SD295A"));
    EXPECT_EQ(Page().m_strWallBarMaterial, "SD295A") << "shown in the page at once";
    // The letters of both Type calls add up to "SD295". SD295A begins with the same letters, but
    // the name that is equal to the typed text must win.
    Type(QStringLiteral("95"));
    EXPECT_EQ(View().GetCellList()->currentText(), QStringLiteral("SD295"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(Page().m_strWallBarMaterial, "SD295");
    // The page went from SD345 over SD295A to SD295, yet the history grows by one step, whose undo
    // leads straight back to SD345.
    EXPECT_EQ(Doc().GetHistory().GetCount(), nSteps + 1) << "one step for the whole edit";
    EXPECT_TRUE(Doc().IsModified());
    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(Page().m_strWallBarMaterial, "SD345") << "the name the list opened with";
}

TEST_F(CellEditing, BrowsingTheListThenEscapeLeavesNoStep)
{
    ClickCell(kConcrete);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_NE(Page().m_strConcrete, "Fc210");
    // The step of a list edit exists while the list is still open. Escape must remove it again and
    // also clear the modified flag, not just restore the name.
    EXPECT_TRUE(IsEnabled(QStringLiteral("actionEditUndo"))) << "the choice on the way can be undone";
    Key(Qt::Key_Escape);
    EXPECT_EQ(Page().m_strConcrete, "Fc210");
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_FALSE(Doc().IsModified());

    // Browsing back to the name it opened with changes nothing either.
    ClickCell(kConcrete);
    // Down and Up end at the opening name, so the finished edit has no net change and must leave
    // no step.
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    ClickLabel();
    EXPECT_FALSE(Doc().CanUndo());

    // Undo from the menu while browsing takes back the whole edit.
    ClickCell(kConcrete);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    // Two choices were made, but a single undo returns to the opening name, not to the one
    // between. Unlike Escape it keeps the edit for redo.
    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(Page().m_strConcrete, "Fc210");
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_TRUE(Doc().CanRedo());
}

TEST_F(CellEditing, ArrowsInTheEditBoxStoreAndOpenTheCellAboveOrBelow)
{
    // Each row gives the cell edited, the arrow pressed and the cell that must be open afterwards.
    // The target follows the layout of the sheet, not the id order: Down from 5 opens 7.
    const struct {
        int nFrom;
        Qt::Key key;
        int nTo;
    } cases[] = {
        {kThickness, Qt::Key_Down, kLength},   // the cell under its first column
        {kHeight, Qt::Key_Up, kThickness},     // a wide cell above two narrow ones
        {kLength, Qt::Key_Down, kLength + 2},  // L'
        {kHoopPitch1 + 1, Qt::Key_Up, kHoopCount2},
        {kHoopCount2, Qt::Key_Down, kHoopPitch1 + 1},
        {kMark, Qt::Key_Up, kMark},  // nothing above: the edit goes on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nFrom);
        ClickCell(c.nFrom);
        // 12 is whole and in range, so the decimal and the integer cells both accept it and no
        // message box interrupts the move.
        Retype(QStringLiteral("12"));
        Key(c.key);
        EXPECT_EQ(View().GetEditId(), c.nTo);
        ASSERT_NE(View().GetOpenEditor(), nullptr);
        EXPECT_TRUE(View().GetOpenEditor()->hasFocus());
        // Where there is no cell above, the editor stays open with its text not yet stored, so
        // there is nothing to compare in the page.
        if (c.nTo != c.nFrom) {
            EXPECT_EQ(CellEditText(InputCell(c.nFrom)), "12") << "stored";
        }
        // Closes the editor the arrow opened, so that the next row starts with none open.
        Key(Qt::Key_Escape);
    }
}

TEST_F(CellEditing, UndoAndRedoNameTheirChangeInThePrompt)
{
    // The prompts are refreshed by UpdateCommandUI, so it has to run before each reading, or the
    // text of an earlier state would be compared.
    auto prompt = [this](const char* command) {
        m_pFrame->UpdateCommandUI();
        return Command(QString::fromUtf8(command))->statusTip();
    };
    // With nothing to undo the command shows its general prompt, which returns at the end of the
    // test once the history is used up.
    EXPECT_EQ(prompt("actionEditUndo"), QStringLiteral("直前の操作を元に戻します。"));
    ClickCell(kThickness);
    Retype(QStringLiteral("200"));
    EXPECT_EQ(prompt("actionEditUndo"), QStringLiteral("元に戻す: 壁厚の変更")) << "the typing not yet stored";
    ClickLabel();
    EXPECT_EQ(prompt("actionEditUndo"), QStringLiteral("元に戻す: 壁厚の変更"));
    Run(QStringLiteral("actionPageCopy"));
    EXPECT_EQ(prompt("actionEditUndo"), QStringLiteral("元に戻す: ページの複写"));
    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(prompt("actionEditRedo"), QStringLiteral("やり直し: ページの複写"));
    EXPECT_EQ(prompt("actionEditUndo"), QStringLiteral("元に戻す: 壁厚の変更"));
    ClickCell(kConcrete);
    Key(Qt::Key_Down);
    EXPECT_EQ(prompt("actionEditUndo"), QStringLiteral("元に戻す: ｺﾝｸﾘｰﾄ材質の変更"));
    // Escape drops the step of the list, so the following undo reaches the thickness change, and
    // redo then names that change.
    Key(Qt::Key_Escape);
    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(prompt("actionEditUndo"), QStringLiteral("直前の操作を元に戻します。"));
    EXPECT_EQ(prompt("actionEditRedo"), QStringLiteral("やり直し: 壁厚の変更"));
}

TEST_F(CellEditing, TheWheelOverTheListScrollsTheSheet)
{
    // The window is made smaller than the sheet so that there is a range to scroll. The pending
    // events are processed first so that the new size is in force before positions are taken.
    m_pFrame->resize(400, 260);
    QCoreApplication::processEvents();
    ClickCell(kConcrete);
    CCellList* pList = View().GetCellList();
    const QString before = pList->currentText();
    const int nScroll = View().verticalScrollBar()->value();
    const QPoint pt = pList->rect().center();
    // A delta of -120 is one notch of the wheel downwards. A combo box would normally go to its
    // next entry on it, which here would also change the stored material.
    QWheelEvent wheel(pt, pList->mapToGlobal(pt), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pList, &wheel);
    EXPECT_EQ(pList->currentText(), before);
    EXPECT_EQ(Page().m_strConcrete, before.toStdString());
    EXPECT_GT(View().verticalScrollBar()->value(), nScroll);
    EXPECT_EQ(pList->geometry().topLeft(), CellRectInView(InputCell(kConcrete)).topLeft())
        << "the list moves with its cell";
}

TEST_F(CellEditing, TabScrollsTheOpenedCellIntoView)
{
    m_pFrame->resize(400, 260);
    QCoreApplication::processEvents();
    // Escape closes this editor but the place in the TAB order stays at 23, so three TABs lead
    // over 24 and 25 to 26, the cell checked below.
    ClickCell(kHoopPitch1 - 1);
    Key(Qt::Key_Escape);
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(View().GetEditId(), kHoopPitch1 + 2);
    EXPECT_TRUE(View().viewport()->rect().contains(View().GetOpenEditor()->geometry()));
}

TEST_F(CellEditing, JapaneseFromTheInputMethodReachesTheMark)
{
    ClickCell(kMark);
    QInputMethodEvent commit;
    // An input method delivers its text as one event, without key presses. The two numbers count
    // from the cursor: start one character before it and replace one, which covers the "W".
    commit.setCommitString(QStringLiteral("耐震壁Ｗ１"), -1, 1);  // replaces the selected "W"
    QCoreApplication::sendEvent(View().GetCellEdit(), &commit);
    ClickLabel();
    EXPECT_EQ(Page().m_strMark, "耐震壁Ｗ１");
}

TEST_F(CellEditing, AnotherWindowStoresAValidValueAndTheEditGoesOn)
{
    ClickCell(kThickness);
    Retype(QStringLiteral("210"));
    // The event is sent by hand, so no other window is needed. Its reason is what counts: losing
    // the focus to another window or to a popup stores a valid value but does not end the edit.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(View().GetCellEdit(), &away);
    EXPECT_EQ(Page().m_dThickness, 210);
    EXPECT_EQ(View().GetOpenEditor(), View().GetCellEdit());

    Retype(QStringLiteral("x"));
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(View().GetCellEdit(), &popup);
    // No answer is queued up to here, so a box shown too early would also fail in the fixture's
    // hook.
    EXPECT_TRUE(m_shown.isEmpty()) << "the refusal waits for the end of the edit";
    EXPECT_EQ(View().GetOpenEditor(), View().GetCellEdit());
    Answer(QMessageBox::Ok);
    ClickLabel();
    EXPECT_EQ(m_shown.size(), 1);
    // The refused "x" leaves the 210 that was stored when the focus first went away.
    EXPECT_EQ(Page().m_dThickness, 210);
}

// ---- commands while an editor is open ----

TEST_F(CellEditing, SaveWithAnEditorOpenWritesTheTypedValue)
{
    ClickCell(kThickness);
    Retype(QStringLiteral("240"));
    m_strNextFileName = FilePath(QStringLiteral("typed.zlv"));
    // The key goes to the edit box, which has the focus, and must still reach the save command. A
    // new document has no file name, so saving takes it from the file dialog hook.
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(m_strNextFileName));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(View().GetOpenEditor(), nullptr);

    // The new document puts the default thickness back, so the 240 read afterwards can come only
    // from the file.
    Run(QStringLiteral("actionFileNew"));
    ASSERT_TRUE(m_pFrame->OpenDocumentFile(m_strNextFileName));
    EXPECT_EQ(Page().m_dThickness, 240);
}

TEST_F(CellEditing, PageKeysStoreAndMoveEvenFromAnOpenEditor)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")});
    ClickCell(kThickness);
    Retype(QStringLiteral("300"));
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(CurrentMark(), QStringLiteral("W2"));
    // The current page is already W2, so the stored value is looked up on the first page through
    // the list.
    EXPECT_EQ(Doc().m_pCnt->m_listPage.GetAtIndex(0)->m_dThickness, 300);
    ClickCell(kLength);
    // Ctrl+End would move the cursor to the end of the text in an edit box; the view has to take
    // the key first, as it does Ctrl+Home below.
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(CurrentMark(), QStringLiteral("W3")) << "the view's key, not the edit box's";
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(CurrentMark(), QStringLiteral("W2"));
    ClickCell(kMark);
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(CurrentMark(), QStringLiteral("W1"));
    EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("1/3"));
}

TEST_F(CellEditing, CtrlZBelongsToTheEditBoxThenToTheProject)
{
    ClickCell(kThickness);
    Retype(QStringLiteral("260"));
    Key(Qt::Key_Return);
    ASSERT_EQ(Page().m_dThickness, 260);
    Retype(QStringLiteral("1234"));
    // Enter has opened the length cell, so two undo histories exist now. While the box is open the
    // key works on its text, 1234 back to 7000, and the thickness stored before is left alone.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(View().GetCellEdit()->text(), QStringLiteral("7000")) << "the typing is undone";
    EXPECT_EQ(Page().m_dThickness, 260);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(View().GetCellEdit()->text(), QStringLiteral("1234"));
    // With the editor closed the same keys go to the project's history, and undo now takes back
    // the stored 260.
    Key(Qt::Key_Escape);

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Page().m_dThickness, 150);
    // Undo to the state of the new document must also clear the modified flag, and redo must set
    // it again.
    EXPECT_FALSE(Doc().IsModified()) << "back at the new document";
    EXPECT_FALSE(IsEnabled(QStringLiteral("actionEditUndo")));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Page().m_dThickness, 260);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(CellEditing, UndoFromTheMenuStoresTheOpenEditFirst)
{
    ClickCell(kThickness);
    Retype(QStringLiteral("275"));
    // The typed 275 is stored first and so becomes the newest step, which this same command takes
    // back. Redo can bring 275 back only because it was stored and not thrown away.
    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(Page().m_dThickness, 150) << "the typed value was the newest change";
    EXPECT_TRUE(IsEnabled(QStringLiteral("actionEditRedo")));
    Run(QStringLiteral("actionEditRedo"));
    EXPECT_EQ(Page().m_dThickness, 275);
}

// One kind of change to be undone. Without a command the test edits the thickness cell itself;
// bAsks tells whether an answer must be queued, since an answer nobody asks for fails in TearDown.
struct UndoCase {
    const char* name;
    const char* command;  // none: a cell edit
    bool bAsks;           // the command asks first (answered OK)
};

class UndoEveryKind : public SheetFixture, public testing::WithParamInterface<UndoCase> {};

TEST_P(UndoEveryKind, BringsBackTheUnmodifiedDocument)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")});
    // The page number counts from 0, so 1 is W2. A middle page shows whether undo restores the
    // position as well, since inserting, copying and deleting all change the pages around it.
    Doc().OnJumpPage(1);
    m_pFrame->UpdateCommandUI();
    m_strNextFileName = FilePath(QStringLiteral("start.zlv"));
    // Saving fixes the state that counts as unmodified, so the flag must be clear again exactly
    // when undo gets back to it.
    Run(QStringLiteral("actionFileSaveAs"));
    const QStringList marks = Marks();
    const double dThickness = Page().m_dThickness;

    const UndoCase& c = GetParam();
    if (!c.command) {
        ClickCell(kThickness);
        Retype(QStringLiteral("99"));
        ClickLabel();
    } else {
        if (c.bAsks) Answer(QMessageBox::Ok);
        Run(QString::fromUtf8(c.command));
    }
    ASSERT_TRUE(Doc().IsModified());
    Run(QStringLiteral("actionEditUndo"));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Marks(), marks);
    EXPECT_EQ(CurrentMark(), QStringLiteral("W2"));
    EXPECT_EQ(Page().m_dThickness, dThickness);
    EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("2/3"));
    Run(QStringLiteral("actionEditRedo"));
    EXPECT_TRUE(Doc().IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoEveryKind,
    testing::Values(UndoCase{"Cell", nullptr, false}, UndoCase{"Insert", "actionPageInsert", false},
                    UndoCase{"Copy", "actionPageCopy", false}, UndoCase{"Delete", "actionPageDelete", true},
                    UndoCase{"CalculatePage", "actionCalcPage", false},
                    UndoCase{"CalculateAll", "actionCalcAll", false}, UndoCase{"UnitSwitch", "actionUnitsSI", false}),
    [](const testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

TEST_F(CellEditing, PageCopyInsertsInputsAndResultsAfterTheCurrentPage)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2")});
    Page().m_dQs = 50;
    Run(QStringLiteral("actionCalcPage"));
    // A copy of the page, not a reference: the command makes another page the current one, and the
    // comparison needs the values from before.
    const CZilvan original = Page();
    // The command is given by a click on its tool bar button, which shows that the button is there
    // and connected.
    QWidget* pButton = m_pFrame->findChild<QToolBar*>()->widgetForAction(Command(QStringLiteral("actionPageCopy")));
    ASSERT_NE(pButton, nullptr);
    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_EQ(Marks(), (QStringList{"W1", "W1", "W2"}));
    EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("2/3"));
    EXPECT_EQ(Page().m_dQ1, original.m_dQ1);
    EXPECT_EQ(Page().m_nJudge2, original.m_nJudge2);
    EXPECT_EQ(Page().m_dQs, 50);
    EXPECT_TRUE(Doc().IsModified());

    // Deletes all the pages and inserts none, which leaves the project without a current page.
    MakePages({});
    EXPECT_FALSE(IsEnabled(QStringLiteral("actionPageCopy"))) << "no page to copy";
}

// ---- the wall reinforcement dialog ----

TEST_F(CellEditing, WallReinforcementKeepsAShapeThatIsNotInTheList)
{
    // Values that the dialog cannot offer: a bar missing from its list, no second bar, and an
    // arrangement beyond its three entries. Pressing OK must not replace them with whatever the
    // lists happen to show.
    Page().m_strWallBar1 = "D99";
    Page().m_strWallBar2 = "";
    Page().m_nArrangement = 7;
    // The members were written directly, so the sheet is built again from the page before it is
    // clicked.
    Doc().ShowCurrentPage();
    WithDialog<CWallBarDlg>([this] { ClickCell(kWallBar); },
                            [](CWallBarDlg& dlg) {
                                EXPECT_EQ(dlg.windowTitle(), QStringLiteral("壁配筋設定"));
                                EXPECT_EQ(dlg.GetBar1()->currentText(), QStringLiteral("D99"));
                                EXPECT_EQ(dlg.GetBar1()->currentIndex(), 0) << "an extra first entry";
                                EXPECT_EQ(dlg.GetBar2()->currentText(), QString());
                                EXPECT_EQ(dlg.GetArrangement()->currentIndex(), -1);
                                EXPECT_EQ(dlg.GetArrangement()->count(), 3);
                                EXPECT_EQ(dlg.GetPitch()->text(), QStringLiteral("200"));
                                EXPECT_EQ(dlg.focusWidget(), dlg.GetBar1()) << "the first control";
                                dlg.GetPitch()->setText(QStringLiteral("150"));
                                QTest::keyClick(dlg.GetPitch(), Qt::Key_Return);  // OK is the default button
                                EXPECT_FALSE(dlg.isVisible());
                            });
    EXPECT_EQ(Page().m_strWallBar1, "D99");
    EXPECT_EQ(Page().m_strWallBar2, "");
    // The arrangement list had no selection (-1), so OK leaves the 7 as it was.
    EXPECT_EQ(Page().m_nArrangement, 7);
    EXPECT_EQ(Page().m_nWallBarPitch, 150);
    // The cell's text is put together anew on OK: the one bar, "@" and the new pitch. With a
    // second bar both names appear, as in "D10･D13@125(T)" in the next test.
    EXPECT_EQ(Page().m_strWallBarText, "D99@150(S)");
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(CellEditing, WallReinforcementRefusesAPitchOutOfRangeAndCancelChangesNothing)
{
    WithDialog<CWallBarDlg>([this] { ClickCell(kWallBar); },
                            [this](CWallBarDlg& dlg) {
                                dlg.GetBar2()->setCurrentText(QStringLiteral("D13"));
                                dlg.GetArrangement()->setCurrentIndex(2);
                                dlg.GetPitch()->setText(QStringLiteral("0"));
                                // Queued inside the action because accept() itself brings up the
                                // message box.
                                Answer(QMessageBox::Ok);
                                dlg.accept();
                                // A refused pitch keeps the dialog open with the focus on the
                                // faulty box, so the entry can be corrected and accepted again. 0
                                // lies just below the lowest value allowed.
                                EXPECT_TRUE(dlg.isVisible());
                                EXPECT_EQ(m_shown,
                                          QStringList{QStringLiteral("1 から 9999 までの整数を入力してください。")});
                                EXPECT_EQ(dlg.focusWidget(), dlg.GetPitch());
                                dlg.GetPitch()->setText(QStringLiteral("125"));
                                dlg.accept();
                                EXPECT_FALSE(dlg.isVisible());
                            });
    EXPECT_EQ(Page().m_strWallBarText, "D10･D13@125(T)");

    // The accepted change has set the flag, so it is cleared to make visible whether Cancel
    // changes anything.
    Doc().SetModifiedFlag(false);
    WithDialog<CWallBarDlg>([this] { ClickCell(kWallBar); },
                            [](CWallBarDlg& dlg) {
                                dlg.GetPitch()->setText(QStringLiteral("300"));
                                QTest::keyClick(&dlg, Qt::Key_Escape);
                                EXPECT_FALSE(dlg.isVisible());
                            });
    EXPECT_EQ(Page().m_nWallBarPitch, 125);
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
