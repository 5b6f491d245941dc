// The print page setup: every field shown from the settings, read back with
// its check in a fixed order, refused values keeping the dialog open, and
// Cancel changing nothing.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "ui/print/PrintPageDlg.h"
#include "ui/support/FrameFixture.h"

namespace {

// Each test opens the dialog by its command and works it as a user would. RunSetup hands the open
// dialog to a lambda, which finds fields by object name, types and clicks; what only the open
// dialog can show is checked there, the stored settings and the boxes afterwards.
class PrintPageSetup : public FrameFixture {
protected:
    void RunSetup(const std::function<void(CPrintPageDlg&)>& act)
    {
        RunModal<CPrintPageDlg>(QStringLiteral("actionPrintPageSetup"), act);
    }
    // Null when no line edit has that object name. The tests use the result directly, so their
    // keys must follow the dialog's names.
    static QLineEdit* Edit(CPrintPageDlg& dlg, const char* key)
    {
        return dlg.findChild<QLineEdit*>(QLatin1String(key));
    }
    static QCheckBox* Check(CPrintPageDlg& dlg, const char* key)
    {
        return dlg.findChild<QCheckBox*>(QLatin1String(key));
    }
    static QRadioButton* Radio(CPrintPageDlg& dlg, const char* key)
    {
        return dlg.findChild<QRadioButton*>(QLatin1String(key));
    }
    static void Type(CPrintPageDlg& dlg, const char* key, const QString& text)
    {
        QLineEdit* pEdit = Edit(dlg, key);
        // keyClicks types into what is already there, so without the clear a 2 typed over the
        // default 3 would read 32 or 23.
        pEdit->clear();
        QTest::keyClicks(pEdit, text);
    }
    static void ClickButton(CPrintPageDlg& dlg, const QString& text)
    {
        // The label must match exactly, half-width kana included. No match clicks nothing and
        // reports nothing; the checks after the call have to notice it.
        for (QPushButton* pButton : dlg.findChildren<QPushButton*>())
            if (pButton->text() == text) QTest::mouseClick(pButton, Qt::LeftButton);
    }
};

TEST_F(PrintPageSetup, ShowsTheDefaults)
{
    RunSetup([](CPrintPageDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("印刷ﾍﾟｰｼﾞ設定"));
        const std::pair<const char*, const char*> edits[] = {
            {"OutputColm", "3"},    {"OutputRow", "1"}, {"TopWhite", "15"}, {"LeftWhite", "15"}, {"LineMax", "60"},
            {"PageFormat", "-%d-"}, {"PageNo", "1"},    {"PagePosX", "0"},  {"PagePosY", "10"},
        };
        for (const auto& [key, text] : edits) EXPECT_EQ(Edit(dlg, key)->text(), QString::fromUtf8(text)) << key;
        for (const char* key : {"IsDescript", "IsWarning", "IsPageNo"})
            EXPECT_TRUE(Check(dlg, key)->isChecked()) << key;
        for (const char* key : {"IsHeader", "IsSummary", "IsDetail"}) EXPECT_FALSE(Check(dlg, key)->isChecked()) << key;
        EXPECT_EQ(Check(dlg, "IsHeader")->text(), QStringLiteral("ヘッダーを印刷する"));
        EXPECT_EQ(Check(dlg, "IsSummary")->text(), QStringLiteral("一覧表を印刷する"));
        EXPECT_EQ(Check(dlg, "IsDetail")->text(), QStringLiteral("計算過程を印刷する"));
        // The digit ending a radio button's name is the value stored for it: the OK test gets 0
        // from PageTB0 and 2 from PageLCR2.
        for (const char* key : {"PageTB1", "PageLCR1", "SIUnitFlag1"}) EXPECT_TRUE(Radio(dlg, key)->isChecked()) << key;
        EXPECT_EQ(Radio(dlg, "PageTB0")->text(), QStringLiteral("上"));
        EXPECT_EQ(Radio(dlg, "PageLCR2")->text(), QStringLiteral("右"));
        EXPECT_EQ(Radio(dlg, "SIUnitFlag0")->text(), QStringLiteral("重力単位"));
    });
}

TEST_F(PrintPageSetup, OkCopiesEveryFieldIntoTheSettings)
{
    Answer(QMessageBox::Yes);  // four rows down do not fit A4, nor a header in a margin of -5 mm
    RunSetup([](CPrintPageDlg& dlg) {
        const std::pair<const char*, const char*> edits[] = {
            {"OutputColm", "2"},       {"OutputRow", "4"}, {"TopWhite", "-5"}, {"LeftWhite", "20"}, {"LineMax", "999"},
            {"PageFormat", "No.%03d"}, {"PageNo", "0"},    {"PagePosX", "12"}, {"PagePosY", "999"},
        };
        for (const auto& [key, text] : edits) Type(dlg, key, QString::fromUtf8(text));
        // A click toggles: the first two start checked and go off, the other three go on.
        // IsWarning is left alone, so its default has to come through unchanged.
        for (const char* key : {"IsDescript", "IsPageNo", "IsHeader", "IsSummary", "IsDetail"})
            Check(dlg, key)->click();
        for (const char* key : {"PageTB0", "PageLCR2", "SIUnitFlag0"}) Radio(dlg, key)->click();
        ClickButton(dlg, QStringLiteral("OK"));
        EXPECT_FALSE(dlg.isVisible());
    });
    CPrintSettings expected;
    expected.m_nOutputColm = 2;
    expected.m_nOutputRow = 4;
    expected.m_nTopWhite = -5;
    expected.m_nLeftWhite = 20;
    expected.m_nLineMax = 999;
    expected.m_strPageFormat = "No.%03d";
    expected.m_nPageNo = 0;
    expected.m_nPagePosX = 12;
    expected.m_nPagePosY = 999;
    expected.m_bIsDescript = 0;
    expected.m_bIsPageNo = 0;
    expected.m_nPageTB = 0;
    expected.m_nPageLCR = 2;
    expected.m_nOutputUnits = 0;
    expected.m_bIsHeader = expected.m_bIsSummary = expected.m_bIsDetail = 1;
    EXPECT_EQ(Doc().m_printSettings, expected);
    EXPECT_FALSE(Doc().IsModified());
    // Both complaints share one box, the sheets before the header, with a single question.
    // Comparing the whole list also rules out a second box.
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("シートが用紙に収まりません。上余白にヘッダーが収まりません。"
                                                  "このまま設定しますか？")});
}

// On A4 at 600 dpi in the default print font: two rows of sheets with the
// rows of the calculation under them reach past the page number's line.
TEST_F(PrintPageSetup, SheetsThatDoNotFitAreNamedBeforeTheSettingsAreStored)
{
    // No goes first because it stores nothing, so the Yes pass starts from the defaults again and
    // its click on IsDetail switches it on. The other way round that click would switch it off.
    for (const CMsgBox::Button answer : {QMessageBox::No, QMessageBox::Yes}) {
        m_shown.clear();
        Answer(answer);
        RunSetup([answer](CPrintPageDlg& dlg) {
            Type(dlg, "OutputRow", QStringLiteral("2"));
            Check(dlg, "IsDetail")->click();
            ClickButton(dlg, QStringLiteral("OK"));
            EXPECT_EQ(dlg.isVisible(), answer == QMessageBox::No);
        });
        EXPECT_EQ(m_shown, QStringList{QStringLiteral("シートが用紙に収まりません。このまま設定しますか？")});
        EXPECT_EQ(Doc().m_printSettings.m_bIsDetail, answer == QMessageBox::Yes ? 1 : 0);
    }
    // What fits asks nothing.
    Doc().m_printSettings = CPrintSettings();
    // With one row, the summary and a header in the default 15 mm margin all fit. The reset above
    // undoes the two rows and the detail that Yes stored.
    RunSetup([](CPrintPageDlg& dlg) {
        Check(dlg, "IsSummary")->click();
        Check(dlg, "IsHeader")->click();
        ClickButton(dlg, QStringLiteral("OK"));
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(Doc().m_printSettings.m_bIsSummary, 1);
}

// The default 15 mm hold the header, 2 mm do not. The sheets still fit, so the box has the
// header's sentence alone, and Yes stores the 2 all the same.
TEST_F(PrintPageSetup, HeaderThatTheTopMarginCannotHoldIsSaid)
{
    Answer(QMessageBox::Yes);
    RunSetup([](CPrintPageDlg& dlg) {
        Check(dlg, "IsHeader")->click();
        Type(dlg, "TopWhite", QStringLiteral("2"));
        ClickButton(dlg, QStringLiteral("OK"));
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("上余白にヘッダーが収まりません。このまま設定しますか？")});
    EXPECT_EQ(Doc().m_printSettings.m_nTopWhite, 2);
}

// 400 passes the field's range of -999 to 999 but lies beyond both sides of A4, 210 by 297 mm.
// Nothing is asked here: the dialog stays open and the settings keep their defaults.
TEST_F(PrintPageSetup, PapersOfPageNumbersOnlyAreRefused)
{
    for (const char* key : {"TopWhite", "LeftWhite"}) {
        SCOPED_TRACE(key);
        m_shown.clear();
        Answer(QMessageBox::Ok);
        RunSetup([key](CPrintPageDlg& dlg) {
            Type(dlg, key, QStringLiteral("400"));
            ClickButton(dlg, QStringLiteral("OK"));
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(dlg.focusWidget(), Edit(dlg, key));
        });
        // front() needs an element, so a missing box must end the test here.
        ASSERT_EQ(m_shown.size(), 1);
        EXPECT_TRUE(m_shown.front().contains(QStringLiteral("ページ番号のほかに何も印刷されません")));
        EXPECT_EQ(Doc().m_printSettings, CPrintSettings());
    }
}

TEST_F(PrintPageSetup, RefusedValueKeepsTheDialogOpenWithTheFocusOnIt)
{
    struct Case {
        const char* key;
        const char* text;
        const char* message;
    };
    // The range cases sit just outside a limit: 0 and 11 for 1 to 10, 4 and 1000 for 5 to 999,
    // 1000 and -1000 for -999 to 999. Text that is no whole number gets a message without a range.
    // The format needs exactly one integer conversion, so %s, two of them and none are refused.
    const Case cases[] = {
        {"OutputColm", "0", "1 から 10 までの整数を入力してください。"},
        {"OutputRow", "11", "1 から 10 までの整数を入力してください。"},
        {"LineMax", "4", "5 から 999 までの整数を入力してください。"},
        {"LineMax", "1000", "5 から 999 までの整数を入力してください。"},
        {"TopWhite", "1000", "-999 から 999 までの整数を入力してください。"},
        {"PagePosX", "-1000", "-999 から 999 までの整数を入力してください。"},
        {"LeftWhite", "1.5", "整数を入力してください。"},
        {"PageNo", "", "整数を入力してください。"},
        {"PageFormat", "%s", "番号書式には整数の変換 (%d) を１つだけ指定してください。"},
        {"PageFormat", "-%d-%d", "番号書式には整数の変換 (%d) を１つだけ指定してください。"},
        {"PageFormat", "page", "番号書式には整数の変換 (%d) を１つだけ指定してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        m_shown.clear();
        Answer(QMessageBox::Ok);
        RunSetup([&c](CPrintPageDlg& dlg) {
            // A valid change beside the refused one, so that a partial copy would show in the
            // settings. In the OutputRow case the next line replaces the 2 by 11.
            Type(dlg, "OutputRow", QStringLiteral("2"));  // read after the failing ones but one
            Type(dlg, c.key, QString::fromUtf8(c.text));
            ClickButton(dlg, QStringLiteral("OK"));
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(dlg.focusWidget(), Edit(dlg, c.key));
        });
        EXPECT_EQ(m_shown, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(Doc().m_printSettings, CPrintSettings()) << "nothing copied";
    }
}

// The late field is typed first, so the order of typing and the order of reading disagree. One box
// with the range 1 to 10 means the check stopped at OutputColm; LineMax would have named 5 to 999.
TEST_F(PrintPageSetup, FirstRefusedFieldInReadingOrderIsTheOneTold)
{
    Answer(QMessageBox::Ok);
    RunSetup([](CPrintPageDlg& dlg) {
        Type(dlg, "LineMax", QStringLiteral("4"));     // read late
        Type(dlg, "OutputColm", QStringLiteral("0"));  // read first
        ClickButton(dlg, QStringLiteral("OK"));
    });
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("1 から 10 までの整数を入力してください。")});
}

TEST_F(PrintPageSetup, CancelAfterEditingChangesNothing)
{
    // 5 is neither the default 3 nor the 2 typed below, so both a stored edit and a reset to the
    // defaults would be noticed.
    Doc().m_printSettings.m_nOutputColm = 5;
    const CPrintSettings before = Doc().m_printSettings;
    RunSetup([](CPrintPageDlg& dlg) {
        Type(dlg, "OutputColm", QStringLiteral("2"));
        Check(dlg, "IsWarning")->click();
        Radio(dlg, "SIUnitFlag0")->click();
        ClickButton(dlg, QStringLiteral("ｷｬﾝｾﾙ"));
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(Doc().m_printSettings, before);
}

}  // namespace
