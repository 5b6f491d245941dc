// The program's message boxes: titled "Zilvan", the buttons in Japanese,
// and the button pressed (or the one Escape stands for) as the answer.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <optional>

#include "ui/common/MsgBox.h"

namespace {

// One row of the table below. name becomes the end of the test's name, so it must be unique in the
// table and hold just letters, digits or underscores. answer is what Show has to return, which
// differs from press when Escape is used.
struct BoxCase {
    const char* name;
    CMsgBox::Buttons buttons;
    QStringList texts;                     // of the buttons, in any order
    std::optional<CMsgBox::Button> press;  // none: the Escape key
    CMsgBox::Button answer;
};

class MessageBox : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageBox, ShowsJapaneseButtonsAndGivesThePressedOne)
{
    const BoxCase& c = GetParam();
    bool bSeen = false;
    // Show blocks until the box is closed, so the work on the box is queued first. The timer fires
    // inside the box's own event loop, when the box is the active modal widget, and the captured
    // locals are still alive then.
    QTimer::singleShot(0, [&] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(pBox, nullptr);
        bSeen = true;
        EXPECT_EQ(pBox->windowTitle(), QStringLiteral("Zilvan"));
        EXPECT_EQ(pBox->text(), QStringLiteral("現在のページを削除します。"));
        QStringList texts;
        for (QAbstractButton* pButton : pBox->buttons()) texts.append(pButton->text());
        // The order of the buttons depends on the platform's style, so both lists are sorted
        // before they are compared.
        texts.sort();
        QStringList expected = c.texts;
        expected.sort();
        EXPECT_EQ(texts, expected);
        if (c.press)
            QTest::mouseClick(pBox->button(*c.press), Qt::LeftButton);
        else
            QTest::keyClick(pBox, Qt::Key_Escape);
    });
    EXPECT_EQ(CMsgBox::Show(nullptr, QStringLiteral("現在のページを削除します。"), c.buttons), c.answer);
    // Tells a real box from an answer given without one: the right return value alone would not
    // prove that the texts and buttons were checked.
    EXPECT_TRUE(bSeen);
}

// The Escape rows fix what closing without a choice means: Cancel where the box has that button,
// and OK where OK is the single button.
INSTANTIATE_TEST_SUITE_P(Buttons, MessageBox,
                         testing::Values(BoxCase{"OkEscape", QMessageBox::Ok, {"OK"}, std::nullopt, QMessageBox::Ok},
                                         BoxCase{"OkCancelOk",
                                                 QMessageBox::Ok | QMessageBox::Cancel,
                                                 {"OK", "キャンセル"},
                                                 QMessageBox::Ok,
                                                 QMessageBox::Ok},
                                         BoxCase{"OkCancelEscape",
                                                 QMessageBox::Ok | QMessageBox::Cancel,
                                                 {"OK", "キャンセル"},
                                                 std::nullopt,
                                                 QMessageBox::Cancel},
                                         BoxCase{"YesNoCancelNo",
                                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                 {"はい(&Y)", "いいえ(&N)", "キャンセル"},
                                                 QMessageBox::No,
                                                 QMessageBox::No},
                                         BoxCase{"YesNoCancelEscape",
                                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                 {"はい(&Y)", "いいえ(&N)", "キャンセル"},
                                                 std::nullopt,
                                                 QMessageBox::Cancel}),
                         [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(MessageBoxDefault, ReturnPressesTheDefaultButton)
{
    // Two defaults are tried because one could pass by chance. A box that ignored the argument and
    // kept Yes as its default would pass the first round and fail the second.
    for (CMsgBox::Button defaultButton : {QMessageBox::Yes, QMessageBox::No}) {
        QTimer::singleShot(0, [] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(pBox, nullptr);
            QTest::keyClick(pBox, Qt::Key_Return);
        });
        EXPECT_EQ(CMsgBox::Show(nullptr, QStringLiteral("入力単位をＳＩ単位に切り替えますか？"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, defaultButton),
                  defaultButton);
    }
}

}  // namespace
