// The three material dialogs, opened from the settings menu and worked with
// mouse and keys: the list and its arrows, the fields, register, modify,
// delete, CSV import and export, OK and Cancel.

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "core/document/TableFile.h"
#include "core/platform/Cp932.h"
#include "ui/dialogs/BarDlg.h"
#include "ui/dialogs/BarRawDlg.h"
#include "ui/dialogs/ConcreteRawDlg.h"
#include "ui/support/FrameFixture.h"

namespace {

// The table file bytes of the concrete table, to tell whether it changed.
std::string ConcreteBytes(const CZilvanDoc& doc)
{
    // Compares more than Names does: a changed strength or stress alters the bytes even when the
    // names and their order stay the same.
    std::string bytes;
    EXPECT_TRUE(TableBytes(doc.m_pCnt->m_listConcrete, bytes));
    return bytes;
}

// The menu commands that open the dialogs. kBarRaw leads to the bar materials (鉄筋材質) and kBar to
// the bar shapes (鉄筋形状), two different tables.
const QString kConcrete = QStringLiteral("actionConcrete");
const QString kBarRaw = QStringLiteral("actionBarMaterial");
const QString kBar = QStringLiteral("actionBarShape");

template <class List>
std::vector<std::string> Names(const List& list)
{
    // Keeps the order of the list, so comparing two results checks the order of the entries as
    // well as their names.
    std::vector<std::string> names;
    for (const auto& rec : list) names.push_back(rec.m_strName);
    return names;
}

// The function given to RunDialog works on the dialog while it is open, and the checks after it
// see what the dialog left in the document. Answers to message boxes are queued with Answer before
// the click that raises them. Fields go by number. For concrete, 0 is the name, 2 the strength, 3
// the direct input tick, 4 to 9 the long-term stresses and 10 to 15 the short-term ones, with
// compression first and shear second in both groups.
class MaterialDialog : public FrameFixture {
protected:
    // The names of a table file of the program directory, as it is on disk now.
    template <class T>
    std::vector<std::string> NamesOnDisk(const char* name)
    {
        // Reads into a list of its own, so the result cannot come from the table the document
        // holds in memory.
        CObjList<T> list;
        const std::optional<CFormatResult> read = ReadTableFile(ProgDir() / name, list);
        EXPECT_TRUE(read && *read) << name;
        return Names(list);
    }

    void RunDialog(const QString& command, const std::function<void(CMaterialDlg&)>& act)
    {
        RunModal<CMaterialDlg>(command, act);
    }
    static void Click(CMaterialDlg& dlg, const char* button)
    {
        QTest::mouseClick(dlg.GetButton(QLatin1String(button)), Qt::LeftButton);
    }
    static QLineEdit* Edit(CMaterialDlg& dlg, std::size_t nField)
    {
        // Gives null for a field that is not an edit, such as the tick box or a combo box, so it
        // must be called with the number of an edit.
        return qobject_cast<QLineEdit*>(dlg.GetFieldControl(nField));
    }
    // Replaces an edit's text as the user does: select all, type.
    static void Type(CMaterialDlg& dlg, std::size_t nField, const QString& text)
    {
        // Typing by key events raises the signals of a user's edit, which setText would not do in
        // full, and a disabled edit ignores the keys. Tests below depend on both.
        QLineEdit* pEdit = Edit(dlg, nField);
        pEdit->setFocus();
        pEdit->selectAll();
        QTest::keyClicks(pEdit, text);
    }
    static QStringList Entries(CMaterialDlg& dlg)
    {
        // Read from the model, not from the screen, so rows scrolled out of view are included.
        QStringList entries;
        const QAbstractItemModel* pModel = dlg.GetList()->model();
        for (int i = 0; i < pModel->rowCount(); ++i) entries.append(pModel->index(i, 0).data().toString());
        return entries;
    }
    static QString Selected(CMaterialDlg& dlg)
    {
        // An empty string means that no row is selected.
        const QModelIndexList selected = dlg.GetList()->selectionModel()->selectedRows();
        return selected.isEmpty() ? QString() : selected.first().data().toString();
    }
    static void ClickLine(CMaterialDlg& dlg, int nRow)
    {
        QTableView* pList = dlg.GetList();
        // visualRect is given in the viewport's coordinates, so the click has to be sent to the
        // viewport and not to the table itself.
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {},
                          pList->visualRect(pList->model()->index(nRow, 0)).center());
    }
    static bool HasLabel(CMaterialDlg& dlg, const QString& text)
    {
        for (QLabel* pLabel : dlg.findChildren<QLabel*>())
            if (pLabel->text() == text) return true;
        return false;
    }
    // A picture of the dialog as shown, for a person to look at.
    static void Picture(CMaterialDlg& dlg, const QString& name)
    {
        // The name has no folder, so the picture is saved in the current one.
        EXPECT_TRUE(dlg.grab().save(name + QStringLiteral(".png")));
    }

    // The names in the document's table. The dialog edits a list of its own until OK, so this
    // differs from Entries while changes are pending.
    std::vector<std::string> ConcreteNames() { return Names(Doc().m_pCnt->m_listConcrete); }
};

TEST_F(MaterialDialog, ConcreteOpensOnTheFirstEntryWithTheTwelveEditsByDirectInput)
{
    const std::vector<std::string> before = ConcreteNames();
    ASSERT_GE(before.size(), 3u);
    RunDialog(kConcrete, [&](CMaterialDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("コンクリート材質の設定"));
        EXPECT_EQ(Entries(dlg).size(), static_cast<int>(before.size()));
        EXPECT_EQ(Selected(dlg), QString::fromStdString(before[0]));
        EXPECT_EQ(dlg.focusWidget(), static_cast<QWidget*>(dlg.GetList()));
        EXPECT_EQ(Edit(dlg, 0)->text(), QString::fromStdString(before[0]));
        EXPECT_TRUE(HasLabel(dlg, QStringLiteral("kg/cm2")));
        // Fields 4 to 15 are the twelve stresses, which can be edited only while direct input is
        // ticked.
        for (std::size_t i = 4; i < 16; ++i) EXPECT_FALSE(dlg.GetFieldControl(i)->isEnabled()) << i;
        Picture(dlg, QStringLiteral("ConcreteRawDlg"));

        // Ticking direct input enables them; nothing is derived yet.
        const QString compL = Edit(dlg, 4)->text();
        QWidget* pDirect = dlg.GetFieldControl(3);
        // The click goes near the left edge, where the tick itself is drawn, because the middle of
        // a wide check box may lie beyond its text.
        QTest::mouseClick(pDirect, Qt::LeftButton, {}, QPoint(6, pDirect->height() / 2));
        for (std::size_t i = 4; i < 16; ++i) EXPECT_TRUE(dlg.GetFieldControl(i)->isEnabled()) << i;
        EXPECT_EQ(Edit(dlg, 4)->text(), compL);
        // Ticks it off again by key, which must disable the stresses as the mouse enabled them.
        pDirect->setFocus();
        QTest::keyClick(pDirect, Qt::Key_Space);
        EXPECT_FALSE(dlg.GetFieldControl(4)->isEnabled());

        // Keys: down the list shows the next entry.
        dlg.GetList()->setFocus();
        QTest::keyClick(dlg.GetList(), Qt::Key_Down);
        EXPECT_EQ(Edit(dlg, 0)->text(), QString::fromStdString(before[1]));
    });
    // Moving through the list and ticking direct input were not registered, and the dialog was
    // closed without OK, so the document keeps its table.
    EXPECT_EQ(ConcreteNames(), before);
    EXPECT_EQ(g_bConcModified, 0) << "closed without OK";
}

TEST_F(MaterialDialog, DerivedStressesFollowTheGradeAsItIsTyped)
{
    RunDialog(kConcrete, [&](CMaterialDlg& dlg) {
        ClickLine(dlg, 1);
        // Fixes the starting point of the numbers below: 210 / 3 = 70. With another table the
        // later checks would mean nothing.
        ASSERT_EQ(Edit(dlg, 2)->text(), QStringLiteral("210"));
        ASSERT_EQ(Edit(dlg, 4)->text(), QStringLiteral("70"));
        Type(dlg, 2, QStringLiteral("240"));
        EXPECT_EQ(Edit(dlg, 4)->text(), QStringLiteral("80")) << "long-term compression Fc/3";
        // Short-term compression is twice the long-term value: 240 / 3 = 80, and 80 * 2 = 160.
        EXPECT_EQ(Edit(dlg, 10)->text(), QStringLiteral("160"));
        Edit(dlg, 2)->selectAll();
        QTest::keyClick(Edit(dlg, 2), Qt::Key_Backspace);
        EXPECT_EQ(Edit(dlg, 4)->text(), QStringLiteral("80")) << "an empty Fc derives nothing, and says nothing";
        Type(dlg, 2, QStringLiteral("240"));
        // Ticked now, the edits start from the values of the grade typed.
        QWidget* pDirect = dlg.GetFieldControl(3);
        QTest::mouseClick(pDirect, Qt::LeftButton, {}, QPoint(6, pDirect->height() / 2));
        ASSERT_TRUE(Edit(dlg, 4)->isEnabled());
        EXPECT_EQ(Edit(dlg, 4)->text(), QStringLiteral("80"));
        Type(dlg, 4, QStringLiteral("75"));
        // Derived, this grade would give 270 / 3 = 90, so a kept 75 shows that typing a grade no
        // longer touches the stresses.
        Type(dlg, 2, QStringLiteral("270"));
        EXPECT_EQ(Edit(dlg, 4)->text(), QStringLiteral("75")) << "typed directly: it stays";
        // Modify stores the entry and shows it again. With direct input ticked it must not derive
        // the stresses either.
        Click(dlg, "modify");
        EXPECT_EQ(Edit(dlg, 4)->text(), QStringLiteral("75"));
    });
}

TEST_F(MaterialDialog, RegisterShowsTheDerivedStressesAndOkReplacesTheTable)
{
    const std::vector<std::string> before = ConcreteNames();
    RunDialog(kConcrete, [&](CMaterialDlg& dlg) {
        Type(dlg, 0, QStringLiteral("Fc210x"));
        Type(dlg, 2, QStringLiteral("210"));
        Type(dlg, 4, QStringLiteral("999"));  // disabled: never typed into
        Click(dlg, "register");
        EXPECT_EQ(Selected(dlg), QStringLiteral("Fc210x"));
        // The dialog opens on row 0 and a new entry goes in behind the current one, hence row 1.
        EXPECT_EQ(Entries(dlg).indexOf(QStringLiteral("Fc210x")), 1) << "after the current entry";
        // The 999 typed above did not arrive. Compression is 210 / 3 = 70 and twice that for the
        // short term; shear is 7 and 7 * 1.5 = 10.5.
        EXPECT_EQ(Edit(dlg, 4)->text(), QStringLiteral("70"));
        EXPECT_EQ(Edit(dlg, 10)->text(), QStringLiteral("140"));
        EXPECT_EQ(Edit(dlg, 5)->text(), QStringLiteral("7"));
        EXPECT_EQ(Edit(dlg, 11)->text(), QStringLiteral("10.5"));

        // The same name again is refused.
        Answer(QMessageBox::Ok);
        Click(dlg, "register");
        EXPECT_EQ(m_shown.value(0), QStringLiteral("同じ名称が登録されています。"));
        // After a refusal the focus is on the field to correct, here the name.
        EXPECT_EQ(dlg.focusWidget(), Edit(dlg, 0));

        Click(dlg, "up");
        EXPECT_EQ(Entries(dlg).indexOf(QStringLiteral("Fc210x")), 0);
        EXPECT_EQ(Selected(dlg), QStringLiteral("Fc210x"));
        QTest::keyClick(&dlg, Qt::Key_Return);  // the default button
        EXPECT_FALSE(dlg.isVisible());
    });
    std::vector<std::string> expected = before;
    // The entry was registered at row 1 and moved up once, so it comes before all the earlier
    // ones.
    expected.insert(expected.begin(), "Fc210x");
    EXPECT_EQ(ConcreteNames(), expected);
    // The flag marks a table not yet written. It is 0 here because OK wrote the file, which the
    // next check reads back.
    EXPECT_EQ(g_bConcModified, 0) << "written at OK";
    EXPECT_EQ(NamesOnDisk<CConcreteRaw>("ConcRaw.tbl"), expected);
    // The tables have files of their own, so changing one does not make the document itself
    // modified.
    EXPECT_FALSE(Doc().IsModified());
    // Checks the stored record: the edit showing 70 would not prove that 70 was saved.
    EXPECT_EQ(Doc().m_pCnt->FindConcrete("Fc210x")->m_dCompL, 70);
}

TEST_F(MaterialDialog, OkWithAFieldThatIsNoNumberStaysOpenAndChangesNothing)
{
    const std::string before = ConcreteBytes(Doc());
    RunDialog(kConcrete, [&](CMaterialDlg& dlg) {
        // Changes the order of the dialog's list first, so that a table replaced in spite of the
        // bad field would show up in the bytes.
        Click(dlg, "down");
        // The middle character is the letter l, not the digit 1, so the text is no number.
        Type(dlg, 2, QStringLiteral("2l0"));
        Answer(QMessageBox::Ok);
        Click(dlg, "ok");
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(m_shown, QStringList{QStringLiteral("数字を入力してください。")});
        EXPECT_EQ(dlg.focusWidget(), Edit(dlg, 2));
        // Compared while the dialog is still open, to show that OK checks the fields before it
        // touches the document.
        EXPECT_EQ(ConcreteBytes(Doc()), before) << "the table is not replaced";
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(ConcreteBytes(Doc()), before);
    EXPECT_EQ(g_bConcModified, 0);
}

TEST_F(MaterialDialog, DeleteAsksAndTheLastDeleteLeavesEmptyFields)
{
    RunDialog(kBarRaw, [&](CMaterialDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("鉄筋材質の設定"));
        const QStringList entries = Entries(dlg);
        ASSERT_GE(entries.size(), 2);
        ClickLine(dlg, 1);
        EXPECT_EQ(Edit(dlg, 0)->text(), entries[1]);
        // The first question is refused, and the list must be the same afterwards.
        Answer(QMessageBox::Cancel);
        Click(dlg, "delete");
        EXPECT_EQ(m_shown.value(0), QStringLiteral("削除します。"));
        EXPECT_EQ(Entries(dlg), entries);
        Answer(QMessageBox::Ok);
        Click(dlg, "delete");
        EXPECT_EQ(Entries(dlg).size(), entries.size() - 1);
        // Row 1 is gone and the selection has moved to row 0.
        EXPECT_EQ(Selected(dlg), entries[0]) << "the entry before it";
        // Each deletion asks again, so an answer is queued in every round. The loop ends when no
        // row is left.
        while (dlg.GetList()->model()->rowCount() > 0) {
            Answer(QMessageBox::Ok);
            Click(dlg, "delete");
        }
        EXPECT_EQ(Edit(dlg, 0)->text(), QString());
        // With no entry to show, the fields fall back to a blank name, the first kind and zero,
        // ready for a new entry, with the focus on the name.
        EXPECT_EQ(qobject_cast<QComboBox*>(dlg.GetFieldControl(1))->currentText(), QStringLiteral("異形"));
        EXPECT_EQ(Edit(dlg, 2)->text(), QStringLiteral("0"));
        EXPECT_EQ(dlg.focusWidget(), Edit(dlg, 0));
        // Drops the texts of the delete questions, so that the box raised by OK is at index 0.
        m_shown.clear();
        Answer(QMessageBox::Ok);  // the pages' SD295 is gone
        Click(dlg, "ok");
        ASSERT_EQ(m_shown.size(), 1);
        EXPECT_TRUE(m_shown[0].startsWith(
            QStringLiteral("使用中の材質が変更されました。該当ページは再計算時にエラーになります。")));
        // The warning names the lost material with the number of pages that use it. It does not
        // stop OK, as the checks after the dialog show.
        EXPECT_TRUE(m_shown[0].contains(QStringLiteral("SD295 (1 ページ)"))) << m_shown[0].toStdString();
    });
    // An empty table is a valid result: it replaces the one in the document and is written to disk
    // like any other.
    EXPECT_TRUE(Doc().m_pCnt->m_listBarRaw.IsEmpty());
    EXPECT_EQ(g_bBarRawModified, 0);
    EXPECT_EQ(NamesOnDisk<CBarRaw>("BarRaw.tbl"), std::vector<std::string>{}) << "an empty table, written at OK";
}

TEST_F(MaterialDialog, ALineIsChosenOnlyByTheUser)
{
    RunDialog(kBarRaw, [&](CMaterialDlg& dlg) {
        const QStringList entries = Entries(dlg);
        // What was typed and not registered is dropped by the user's choice...
        Type(dlg, 0, QStringLiteral("typed"));
        // Clicking another line loads its values over what was typed, without a question.
        ClickLine(dlg, 1);
        EXPECT_EQ(Edit(dlg, 0)->text(), entries[1]);
        // ...but a move puts the field values back as they were last read or shown.
        Type(dlg, 2, QStringLiteral("1234"));
        // Moves row 1 to row 0. The selection follows the entry, so the name shown is still that
        // of entries[1], while the unregistered 1234 is lost.
        Click(dlg, "up");
        EXPECT_EQ(Selected(dlg), entries[1]);
        EXPECT_EQ(Edit(dlg, 0)->text(), entries[1]);
        EXPECT_NE(Edit(dlg, 2)->text(), QStringLiteral("1234"));
    });
}

TEST_F(MaterialDialog, BarMaterialUnderSIShowsItsUnitInTheShortTermRow)
{
    // The units are switched before the dialog is opened, so it has to pick its labels from the
    // setting it finds then. The old unit's absence is checked too, since one label might have
    // been left behind.
    ASSERT_TRUE(Doc().SwitchToSI());
    RunDialog(kBarRaw, [&](CMaterialDlg& dlg) {
        EXPECT_TRUE(HasLabel(dlg, QStringLiteral("N/mm2")));
        EXPECT_FALSE(HasLabel(dlg, QStringLiteral("kg/cm2")));
        Picture(dlg, QStringLiteral("BarRawDlg"));
    });
}

// The SI shear stress derived as Notification No. 1450 gives it:
// min(Fc/30, 0.49 + Fc/100), short term 1.5 times.
TEST_F(MaterialDialog, ConcreteUnderSIDerivesTheCurrentShearStress)
{
    ASSERT_TRUE(Doc().SwitchToSI());
    RunDialog(kConcrete, [&](CMaterialDlg& dlg) {
        // Worked through: for 24, 24 / 30 = 0.8 and 0.49 + 0.24 = 0.73, so 0.73 is taken and 0.73
        // * 1.5 = 1.095. For 21 both sides give 0.7, the point where the two formulas cross, and
        // 0.7 * 1.5 = 1.05.
        const struct {
            const char* name;
            const char* fc;
            const char* shearL;
            const char* shearS;
        } cases[] = {
            {"Fc24x", "24", "0.73", "1.095"},  // 0.49 + Fc/100 is smaller
            {"Fc21x", "21", "0.7", "1.05"},    // Fc/30 meets it
        };
        for (const auto& c : cases) {
            // Each case has a name of its own, because a name already in the list would be
            // refused.
            Type(dlg, 0, QString::fromLatin1(c.name));
            Type(dlg, 2, QString::fromLatin1(c.fc));
            Click(dlg, "register");
            EXPECT_EQ(Edit(dlg, 5)->text(), QString::fromLatin1(c.shearL)) << c.name;
            EXPECT_EQ(Edit(dlg, 11)->text(), QString::fromLatin1(c.shearS)) << c.name;
        }
    });
}

TEST_F(MaterialDialog, BarShapeTakesAWholeOuterDiameter)
{
    RunDialog(kBar, [&](CMaterialDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("鉄筋形状の設定"));
        Picture(dlg, QStringLiteral("BarDlg"));
        Type(dlg, 0, QStringLiteral("D99"));
        // Field 5 is the outer diameter, which is stored as an integer, so 11.5 is refused with a
        // message of its own and not rounded.
        Type(dlg, 5, QStringLiteral("11.5"));
        Answer(QMessageBox::Ok);
        Click(dlg, "register");
        EXPECT_EQ(m_shown.value(0), QStringLiteral("整数を入力してください。"));
        EXPECT_EQ(dlg.focusWidget(), Edit(dlg, 5));
        EXPECT_FALSE(Entries(dlg).contains(QStringLiteral("D99")));
        // The refusal left the typed name in place, so correcting the diameter is enough to
        // register the entry.
        Type(dlg, 5, QStringLiteral("11"));
        Click(dlg, "register");
        EXPECT_TRUE(Entries(dlg).contains(QStringLiteral("D99")));
        Click(dlg, "ok");
    });
    ASSERT_NE(Doc().m_pCnt->FindBarShape("D99"), nullptr);
    EXPECT_EQ(Doc().m_pCnt->FindBarShape("D99")->m_nOuterDia, 11);
    EXPECT_EQ(g_bBarModified, 0);
    // The file written at OK has to match the whole table in the document, in the same order.
    EXPECT_EQ(NamesOnDisk<CBar>("BarShape.tbl"), Names(Doc().m_pCnt->m_listBar));
}

TEST_F(MaterialDialog, ExportThenImportABrokenFileAndAGoodOne)
{
    const QString file = FilePath(QStringLiteral("concrete"));
    RunDialog(kConcrete, [&](CMaterialDlg& dlg) {
        // Given without an extension, to check that export adds .csv itself.
        m_strNextFileName = file;
        Click(dlg, "export");
        const QString written = file + QStringLiteral(".csv");
        QFile csv(written);
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"
                                     "単位系,重力単位\r\n名称,種類,基準強度,直接入力,"));

        QFile broken(FilePath(QStringLiteral("broken.csv")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // The good rows stay in front of the bad one, so an import that took rows as it read them
        // would be caught by the comparison of the entries below.
        broken.write(bytes + "Fc999,普通,abc,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
        broken.close();
        const QStringList entries = Entries(dlg);
        m_strNextFileName = broken.fileName();
        Answer(QMessageBox::Ok);
        Click(dlg, "import");
        ASSERT_EQ(m_shown.size(), 1);
        EXPECT_TRUE(m_shown[0].startsWith(
            QStringLiteral("broken.csv の %1 行目: 「基準強度」の「abc」").arg(entries.size() + 3)))
            << m_shown[0].toStdString();
        EXPECT_EQ(Entries(dlg), entries);

        QFile good(FilePath(QStringLiteral("good.csv")));
        ASSERT_TRUE(good.open(QIODevice::WriteOnly));
        // Keeps the two heading lines only: the inner search finds the end of the first line, the
        // outer one starts 2 bytes further on and finds the end of the second, and the last + 2
        // includes its line break.
        good.write(bytes.left(bytes.indexOf("\r\n", bytes.indexOf("\r\n") + 2) + 2) +
                   "Fc999,普通,999,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
        good.close();
        m_strNextFileName = good.fileName();
        Click(dlg, "import");
        // An import replaces the list and does not add to it.
        EXPECT_EQ(Entries(dlg), QStringList{QStringLiteral("Fc999")});
        // Direct input is 0 in this row, so the zeros in the stress columns are not taken: 999 / 3
        // = 333.
        EXPECT_EQ(Edit(dlg, 4)->text(), QStringLiteral("333")) << "derived as register derives";
        Answer(QMessageBox::Ok);  // the page's Fc210 is gone
        Click(dlg, "ok");
    });
    EXPECT_EQ(ConcreteNames(), std::vector<std::string>{"Fc999"});
}

TEST_F(MaterialDialog, ImportsASpreadsheetsCp932FileAndNamesTheStressesItDidNotUse)
{
    // What a spreadsheet in Japan saves: cp932, a blank after a name, empty rows.
    const QString text = QStringLiteral(
        "単位系,重力単位\r\n名称,種類,基準強度,直接入力,長期 圧縮,長期 せん断,長期 異形付着 上端,長期 異形付着 その他,"
        "長期 丸鋼付着 上端,長期 丸鋼付着 その他,短期 圧縮,短期 せん断,短期 異形付着 上端,短期 異形付着 その他,"
        "短期 丸鋼付着 上端,短期 丸鋼付着 その他\r\n,,,,,,,,,,,,,,,\r\nFc300 ,普通,300,0,999,0,0,0,0,0,0,0,0,0,0,0\r\n"
        ",,,,,,,,,,,,,,,\r\n");
    QFile file(FilePath(QStringLiteral("sheet.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes have no byte order mark, so the import must recognise the encoding from the
    // content.
    std::string cp932;
    ASSERT_TRUE(cp932::FromUtf8(text.toStdString(), cp932));
    file.write(cp932.data(), static_cast<qint64>(cp932.size()));
    file.close();
    RunDialog(kConcrete, [&](CMaterialDlg& dlg) {
        EXPECT_EQ(Edit(dlg, 0)->maxLength(), 128) << "the longest name the sheet's list takes";
        m_strNextFileName = file.fileName();
        Answer(QMessageBox::Ok);
        Click(dlg, "import");
        ASSERT_EQ(m_shown.size(), 1);
        EXPECT_EQ(m_shown[0],
                  QStringLiteral(
                      "「直接入力」が 0 の行の許容応力度は、基準強度から求めた値にしました。次の値は使っていません。\n"
                      "sheet.csv の 4 行目 「長期 圧縮」の「999」"));
        // The blank after the name in the file is gone.
        EXPECT_EQ(Entries(dlg), QStringList{QStringLiteral("Fc300")});
        EXPECT_EQ(Selected(dlg), QStringLiteral("Fc300"));
        // 300 / 3 = 100, not the 999 from the file.
        EXPECT_EQ(Edit(dlg, 4)->text(), QStringLiteral("100"));

        // A name typed with blanks around it is registered without them.
        Type(dlg, 0, QStringLiteral("  Fc330 "));
        Type(dlg, 2, QStringLiteral("330"));
        Click(dlg, "register");
        // The new entry follows the current one, which is the single imported row.
        EXPECT_EQ(Entries(dlg), (QStringList{QStringLiteral("Fc300"), QStringLiteral("Fc330")}));
        EXPECT_EQ(Edit(dlg, 0)->text(), QStringLiteral("Fc330"));
        // A negative strength is refused as the number edits refuse it.
        Type(dlg, 2, QStringLiteral("-1"));
        Answer(QMessageBox::Ok);
        Click(dlg, "modify");
        // Index 1, because the report of the import is still at index 0. The refusal names the
        // permitted range and leaves the focus on the strength.
        EXPECT_EQ(m_shown.value(1), QStringLiteral("0 から 99999 までの数字を入力してください。"));
        EXPECT_EQ(dlg.focusWidget(), Edit(dlg, 2));
    });
}

TEST_F(MaterialDialog, OkWritesTheTableAndAsksWhenAnotherProgramChangedIt)
{
    const std::filesystem::path shapes = ProgDir() / "BarShape.tbl";
    RunDialog(kBar, [&](CMaterialDlg& dlg) {
        Type(dlg, 0, QStringLiteral("D99"));
        Click(dlg, "register");
        // Writing straight to the file makes it differ from what the program last read, which OK
        // has to notice before it overwrites it.
        CObjList<CBar> other;  // a second program's table, written while the dialog is open
        other.AddTail(std::make_unique<CBar>("Other", 0, 11, 9.53, 0.71, 3.0));
        ASSERT_TRUE(WriteTableFile(shapes, other));
        // No keeps the other program's file. The second answer is for the box that follows.
        Answer(QMessageBox::No);
        Answer(QMessageBox::Ok);
        Click(dlg, "ok");
        EXPECT_FALSE(dlg.isVisible());
    });
    ASSERT_EQ(m_shown.size(), 2);
    EXPECT_EQ(m_shown[0],
              QString::fromStdString(shapes.string()) + QStringLiteral(" は他で変更されています。上書きしますか？"));
    ExitAndReopen();  // nothing left to write: no question
    // Read again from disk after the restart: the other program's entry is there and D99, which
    // was not written, is not.
    EXPECT_EQ(Names(Doc().m_pCnt->m_listBar), std::vector<std::string>{"Other"});

    // The second round queues no answers. The program has now read the file as it stands, so OK
    // may write it without asking.
    RunDialog(kBar, [&](CMaterialDlg& dlg) {
        Type(dlg, 0, QStringLiteral("D98"));
        Click(dlg, "register");
        Click(dlg, "ok");
    });
    ExitAndReopen();  // its own file: no question
    // D98 comes after Other, the entry that was current when it was registered, and both survive
    // the restart.
    EXPECT_EQ(Names(Doc().m_pCnt->m_listBar), (std::vector<std::string>{"Other", "D98"}));
}

}  // namespace
