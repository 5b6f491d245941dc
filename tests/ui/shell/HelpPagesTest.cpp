// The help pages beside the program: every command of the menus, every
// label of the sheet, in either unit system and under either reduction
// formula, and every label of the printed document and the wall list, is
// named in them as the program shows it.

#include <QDir>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocument>

#include "core/output/DetailRows.h"
#include "core/output/SummaryTable.h"
#include "core/output/WallList.h"
#include "core/sheet/Sheet.h"
#include "ui/support/FrameFixture.h"

namespace {

class HelpPages : public FrameFixture {
protected:
    // The text of every page, as the help window shows it.
    static QString HelpText()
    {
        const QDir dir(QStringLiteral(ZILVAN_PROGRAM_DIR "/help"));
        QString text;
        for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            QTextDocument page;
            page.setHtml(QString::fromUtf8(file.readAll()));
            text += page.toPlainText() + QLatin1Char('\n');
        }
        return text;
    }

    // The names of the menus and their commands, as the menus show them
    // without the key, the mnemonic and the dots.
    static void AddMenuNames(const QList<QAction*>& actions, QStringList& names)
    {
        static const QRegularExpression mnemonic(QStringLiteral("\\s*\\(&.\\)|\\.\\.\\."));
        for (QAction* pAction : actions) {
            if (pAction->isSeparator()) continue;
            names.append(pAction->text().section(QLatin1Char('\t'), 0, 0).remove(mnemonic));
            if (pAction->menu()) AddMenuNames(pAction->menu()->actions(), names);
        }
    }
};

TEST_F(HelpPages, NameEveryMenuCommand)
{
    QStringList names;
    AddMenuNames(m_pFrame->menuBar()->actions(), names);
    ASSERT_GT(names.size(), 40);
    const QString help = HelpText();
    for (const QString& name : names) EXPECT_TRUE(help.contains(name)) << name.toStdString();
    for (const char* key : {"F9", "Shift+F9", "Shift+TAB", "Esc"})
        EXPECT_TRUE(help.contains(QLatin1String(key))) << key;
}

TEST_F(HelpPages, ExplainEveryLabelOfTheSheet)
{
    const QString help = HelpText();
    CZilvan page;
    int nLabels = 0;
    for (int nSI : {0, 1}) {
        for (int nFormula : {0, 1}) {
            g_bSIUnit = nSI;
            Doc().m_pCnt->m_nRateFormula = nFormula;
            CSheet sheet;
            sheet.BuildSheet(&page, *Doc().m_pCnt, kWithLabels, kInputUnits, 0);
            for (const CSheetCell& cell : sheet.m_listCells) {
                if (cell.GetValueKind() != CellValue::Text) continue;
                const QString label = QString::fromUtf8(cell.GetText()).trimmed();
                if (label.isEmpty()) continue;
                ++nLabels;
                EXPECT_TRUE(help.contains(label)) << label.toStdString();
            }
        }
    }
    EXPECT_GT(nLabels, 4 * 40);
    g_bSIUnit = 0;
}

TEST_F(HelpPages, ExplainEveryLabelOfThePrintedDocumentAndTheWallList)
{
    const QString help = HelpText();
    CZilvan page;
    page.m_bUncalculated = true;
    for (int nOutput : {0, 1}) {
        CDetailRows rows;
        rows.Build(page, std::nullopt, nOutput, true, kWithLabels, 0);
        int nLabels = 0;
        for (const CSheetCell& cell : rows.m_listCells) {
            if (cell.m_nX != 0 && cell.m_nX != 8) continue;  // the label part
            const QString label = QString::fromStdString(cell.GetCellText()).trimmed();
            if (label.isEmpty() || label == QStringLiteral("-")) continue;
            ++nLabels;
            EXPECT_TRUE(help.contains(label)) << label.toStdString();
        }
        EXPECT_GE(nLabels, 14);
        for (const QString& word :
             QString::fromStdString(CSummaryTable(1, nOutput).Header()).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_TRUE(help.contains(word)) << word.toStdString();
    }
    for (const char* note :
         {"未計算", "再計算と不一致", "ヘッダーを印刷する", "一覧表を印刷する", "計算過程を印刷する"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(note))) << note;
    for (int c = 0; c < kWallColumnCount; ++c) {
        const QString header =
            QString::fromStdString(CWallList::Header(static_cast<EWallColumn>(c))).section(QLatin1Char('('), 0, 0);
        EXPECT_TRUE(help.contains(header)) << header.toStdString();
    }
}

}  // namespace
