// The three settings dialogs through their commands: what they show, OK and
// Cancel, the refusal of a factor that is no number, and undo of each.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>

#include "ui/dialogs/BasicConditionDlg.h"
#include "ui/dialogs/BuildingNameDlg.h"
#include "ui/dialogs/SIConvertDlg.h"
#include "ui/support/SheetFixture.h"

namespace {

using SettingsDialogs = SheetFixture;

// In each test the first lambda runs the menu command and the second works on the dialog that
// command opens. The expectations after the call therefore see the document as OK or Cancel left
// it.
TEST_F(SettingsDialogs, BuildingNameKeepsTheLinesOfTheComment)
{
    Doc().m_strBuilding = "旧本館";
    // The document separates the comment's lines with CR LF, while the edit box shows them with a
    // bare LF. The text is checked on the way in here and on the way out after OK.
    Doc().m_strComment = "一行目\r\n二行目";
    WithDialog<CBuildingNameDlg>([this] { Run(QStringLiteral("actionBuildingName")); },
                                 [](CBuildingNameDlg& dlg) {
                                     EXPECT_EQ(dlg.windowTitle(), QStringLiteral("建物名称の設定"));
                                     EXPECT_EQ(dlg.GetBuilding()->text(), QStringLiteral("旧本館"));
                                     EXPECT_EQ(dlg.GetComment()->toPlainText(), QStringLiteral("一行目\n二行目"));
                                     EXPECT_EQ(dlg.focusWidget(), dlg.GetBuilding());
                                     dlg.GetBuilding()->setText(QStringLiteral("新本館"));
                                     dlg.GetDate()->setText(QStringLiteral("令和6年 春"));
                                     // Ctrl+End puts the cursor behind the last line first, so
                                     // that Return and the "3" are appended. Typed at the start of
                                     // the text they would give another comment than the one
                                     // expected below.
                                     QTest::keyClick(dlg.GetComment(), Qt::Key_End, Qt::ControlModifier);
                                     QTest::keyClick(dlg.GetComment(), Qt::Key_Return);  // a new line, not OK
                                     EXPECT_TRUE(dlg.isVisible());
                                     QTest::keyClicks(dlg.GetComment(), QStringLiteral("3"));
                                     // A single-line edit does not use up Return, so the key
                                     // reaches the default button. The multi-line comment box
                                     // above keeps the key for itself.
                                     QTest::keyClick(dlg.GetDate(), Qt::Key_Return);  // OK is the default button
                                     EXPECT_FALSE(dlg.isVisible());
                                 });
    EXPECT_EQ(Doc().m_strBuilding, "新本館");
    EXPECT_EQ(Doc().m_strDate, "令和6年 春");
    // The typed line end comes back as CR LF like the old one: two lines became three.
    EXPECT_EQ(Doc().m_strComment, "一行目\r\n二行目\r\n3");
    EXPECT_TRUE(Doc().IsModified());

    // One undo brings back both name and comment, so all fields of the dialog must go into the
    // history as a single step.
    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(Doc().m_strBuilding, "旧本館");
    EXPECT_EQ(Doc().m_strComment, "一行目\r\n二行目");
}

TEST_F(SettingsDialogs, BuildingNameCancelChangesNothingAndOkWithoutChangesMarksTheDocument)
{
    // Kept for the second half: OK without edits must write back this very date, not a newer one.
    const std::string date = Doc().m_strDate;
    WithDialog<CBuildingNameDlg>([this] { Run(QStringLiteral("actionBuildingName")); },
                                 [](CBuildingNameDlg& dlg) {
                                     // The size counts UTF-8 bytes, which equals 16 characters
                                     // only while the date is plain ASCII.
                                     EXPECT_EQ(dlg.GetDate()->text().toStdString().size(), 16u)
                                         << "the time the document was made";
                                     dlg.GetBuilding()->setText(QStringLiteral("x"));
                                     // Escape rejects a QDialog, so the "x" typed just before must
                                     // not reach the document.
                                     QTest::keyClick(&dlg, Qt::Key_Escape);
                                 });
    EXPECT_TRUE(Doc().m_strBuilding.empty());
    EXPECT_FALSE(Doc().IsModified());
    // Nothing is edited this time, yet OK alone counts as a change and sets the modified flag.
    WithDialog<CBuildingNameDlg>([this] { Run(QStringLiteral("actionBuildingName")); },
                                 [](CBuildingNameDlg& dlg) { dlg.accept(); });
    EXPECT_EQ(Doc().m_strDate, date);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(SettingsDialogs, BasicConditionsShowTheFormulaAndRebuildTheSheet)
{
    // The cell count stands for the layout of the sheet: it must fall by 4 with the other formula
    // and return to this number after undo.
    const int nCells = int(Doc().m_sheet.m_listCells.GetCount());
    WithDialog<CBasicConditionDlg>([this] { Run(QStringLiteral("actionBasicCondition")); },
                                   [](CBasicConditionDlg& dlg) {
                                       EXPECT_EQ(dlg.windowTitle(), QStringLiteral("基本条件"));
                                       EXPECT_TRUE(dlg.GetButton(0)->isChecked());
                                       EXPECT_EQ(dlg.focusWidget(), dlg.GetButton(0));
                                       // Only button 1 is clicked. Button 0 goes off by itself
                                       // because the radio buttons exclude each other.
                                       QTest::mouseClick(dlg.GetButton(1), Qt::LeftButton);
                                       EXPECT_FALSE(dlg.GetButton(0)->isChecked()) << "one group";
                                       dlg.accept();
                                   });
    EXPECT_EQ(Doc().m_pCnt->m_nRateFormula, 1);
    // The count is read right after OK with no other command between, so accepting the dialog has
    // to rebuild the sheet itself.
    EXPECT_EQ(int(Doc().m_sheet.m_listCells.GetCount()), nCells - 4) << "no r3 row";
    EXPECT_TRUE(Doc().IsModified());

    WithDialog<CBasicConditionDlg>([this] { Run(QStringLiteral("actionBasicCondition")); },
                                   [](CBasicConditionDlg& dlg) {
                                       EXPECT_TRUE(dlg.GetButton(1)->isChecked());
                                       // The choice is really changed before the dialog is
                                       // rejected. Otherwise the check after it would hold even if
                                       // Cancel stored the buttons.
                                       QTest::mouseClick(dlg.GetButton(0), Qt::LeftButton);
                                       dlg.reject();
                                   });
    EXPECT_EQ(Doc().m_pCnt->m_nRateFormula, 1) << "Cancel";
    // A single undo has to reach formula 0, which also shows that the cancelled dialog added no
    // step of its own. Back at the starting state, the document counts as unmodified again.
    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(Doc().m_pCnt->m_nRateFormula, 0);
    EXPECT_EQ(int(Doc().m_sheet.m_listCells.GetCount()), nCells);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(SettingsDialogs, SIConversionOpensFreshAndRefusesAFactorThatIsNoNumber)
{
    Page().m_dQs = 10;
    // The factor 2 comes first because it differs from the preset. If the dialog remembered its
    // last factor, the second round would open with "2" and fail. The same holds for the check box
    // switched off in the first round.
    for (const char* factor : {"2", "9.80665"}) {
        WithDialog<CSIConvertDlg>([this] { Run(QStringLiteral("actionUnitConversion")); },
                                  [this, factor](CSIConvertDlg& dlg) {
                                      EXPECT_EQ(dlg.windowTitle(), QStringLiteral("SI単位への変換"));
                                      EXPECT_EQ(dlg.GetFactor()->text(), QStringLiteral("9.80665"))
                                          << "fresh every time";
                                      EXPECT_TRUE(dlg.GetRename()->isChecked());
                                      EXPECT_EQ(dlg.focusWidget(), dlg.GetFactor());
                                      dlg.GetFactor()->setText(QStringLiteral("abc"));
                                      // The answer has to be set before accept(), since the
                                      // message box opens and closes inside that call.
                                      Answer(QMessageBox::Ok);
                                      dlg.accept();
                                      EXPECT_TRUE(dlg.isVisible());
                                      // Taking the refusal out of the list leaves the question
                                      // about the units as the first entry for the check after the
                                      // dialog.
                                      EXPECT_EQ(m_shown.takeFirst(), QStringLiteral("数字を入力してください。"));
                                      dlg.GetFactor()->setText(QString::fromUtf8(factor));
                                      dlg.GetRename()->setChecked(false);
                                      // Yes here would switch to SI input, and the command would
                                      // then ask another question before opening the dialog in the
                                      // next round.
                                      Answer(QMessageBox::No);  // the input units stay gravity
                                      dlg.accept();
                                      EXPECT_FALSE(dlg.isVisible());
                                  });
        EXPECT_EQ(m_shown.takeFirst(), QStringLiteral("入力単位をＳＩ単位に切り替えますか？"));
    }
    // The conversions build on each other: 10 x 2 = 20, then 20 x 9.80665 = 196.133.
    EXPECT_DOUBLE_EQ(Page().m_dQs, 10 * 2 * 9.80665);
    EXPECT_EQ(Page().m_strConcrete, "Fc210") << "renaming was off";
    WithDialog<CSIConvertDlg>([this] { Run(QStringLiteral("actionUnitConversion")); },
                              [](CSIConvertDlg& dlg) { dlg.reject(); });
    EXPECT_DOUBLE_EQ(Page().m_dQs, 10 * 2 * 9.80665) << "Cancel converts nothing";
    Answer(QMessageBox::No);
    // With the presets left alone, renaming is on, so this third conversion also turns Fc210 into
    // Fc21.
    WithDialog<CSIConvertDlg>([this] { Run(QStringLiteral("actionUnitConversion")); },
                              [](CSIConvertDlg& dlg) { dlg.accept(); });
    EXPECT_EQ(Page().m_strConcrete, "Fc21");
    // The first undo takes back the third conversion and gives 196.133, the second takes back the
    // factor 9.80665 and gives 20.
    Run(QStringLiteral("actionEditUndo"));
    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(Page().m_dQs, 20) << "undo takes back one conversion at a time";
}


TEST_F(SettingsDialogs, SIConversionUnderGravityOffersTheSwitchAsOneStep)
{
    Page().m_dQs = 60;
    // The value above is written past the history. Clearing the flag makes this state the
    // unmodified one, to which the undo below must return.
    Doc().SetModifiedFlag(false);
    Answer(QMessageBox::Yes);
    WithDialog<CSIConvertDlg>([this] { Run(QStringLiteral("actionUnitConversion")); },
                              [](CSIConvertDlg& dlg) { dlg.accept(); });
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("入力単位をＳＩ単位に切り替えますか？")});
    EXPECT_EQ(g_bSIUnit, 1);
    // 60 x 9.80665 = 588.399, with the preset factor.
    EXPECT_DOUBLE_EQ(Page().m_dQs, 60 * 9.80665);
    EXPECT_EQ(Page().m_strConcrete, "Fc21");
    // The status tip carries the name of the step to undo and is brought up to date here before it
    // is read.
    m_pFrame->UpdateCommandUI();
    EXPECT_EQ(Command(QStringLiteral("actionEditUndo"))->statusTip(), QStringLiteral("元に戻す: 単位変換"));

    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(g_bSIUnit, 0) << "one step takes back both";
    EXPECT_EQ(Page().m_dQs, 60);
    EXPECT_EQ(Page().m_strConcrete, "Fc210");
    EXPECT_FALSE(Doc().IsModified());
    // Redo must bring back both halves as well, the unit setting and the converted values.
    Run(QStringLiteral("actionEditRedo"));
    EXPECT_EQ(g_bSIUnit, 1);
    EXPECT_DOUBLE_EQ(Page().m_dQs, 60 * 9.80665);
}

TEST_F(SettingsDialogs, SIConversionUnderSIInputAsksFirst)
{
    // The switch comes first because the command asks its question only when the input units are
    // SI already.
    ASSERT_TRUE(Doc().SwitchToSI());
    Page().m_dQs = 60;
    // No: the dialog never opens.
    Answer(QMessageBox::No);
    // Run alone is used, as no dialog is expected to work on. The value stays 60.
    Run(QStringLiteral("actionUnitConversion"));
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("入力単位はすでにＳＩ単位です。変換しますか？")});
    EXPECT_EQ(Page().m_dQs, 60);
    // Yes: the conversion as asked, and no question about the switch.
    m_shown.clear();
    Answer(QMessageBox::Yes);
    WithDialog<CSIConvertDlg>([this] { Run(QStringLiteral("actionUnitConversion")); },
                              [](CSIConvertDlg& dlg) { dlg.accept(); });
    // One message in all: the question before the dialog. OK must not offer a switch to units
    // already in use.
    EXPECT_EQ(m_shown.size(), 1);
    EXPECT_DOUBLE_EQ(Page().m_dQs, 60 * 9.80665);
    EXPECT_EQ(g_bSIUnit, 1);
}

TEST_F(SettingsDialogs, InputUnitSwitchSaysTheValuesWereNotConverted)
{
    Page().m_dQs = 60;
    Run(QStringLiteral("actionUnitsSI"));
    EXPECT_EQ(Page().m_dQs, 60) << "the switch converts nothing";
    EXPECT_EQ(m_pFrame->statusBar()->currentMessage(),
              QStringLiteral("値は変換されていません。単位変換を使ってください。"));
    // The message of the first switch is removed, or the next check could not tell an old text
    // from a new one.
    m_pFrame->statusBar()->clearMessage();
    Run(QStringLiteral("actionUnitsSI"));
    EXPECT_TRUE(m_pFrame->statusBar()->currentMessage().isEmpty()) << "no switch, nothing to say";
    // Without pages the change to gravity is a real switch, but there are no values the message
    // could speak of.
    MakePages({});
    Run(QStringLiteral("actionUnitsGravity"));
    EXPECT_TRUE(m_pFrame->statusBar()->currentMessage().isEmpty()) << "no page, no value";
}

}  // namespace
