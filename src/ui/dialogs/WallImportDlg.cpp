#include "ui/dialogs/WallImportDlg.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QTableView>
#include <QVBoxLayout>

#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/platform/FileLayer.h"
#include "ui/common/DialogExchange.h"
#include "ui/common/FileNameDlg.h"
#include "ui/common/LongList.h"
#include "ui/common/MsgBox.h"

namespace {

// The rows refused or the warnings, one line each: "12 行目: ...".
class CImportNotesModel : public QAbstractListModel {
public:
    CImportNotesModel(const std::vector<CImportNote>& notes, QObject* pParent)
        : QAbstractListModel(pParent), m_notes(notes)
    {
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_notes.size());
    }
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override
    {
        if (nRole != Qt::DisplayRole || !index.isValid()) return {};
        const CImportNote& note = m_notes[static_cast<std::size_t>(index.row())];
        return QStringLiteral("%1 行目: %2").arg(note.m_nLine).arg(QString::fromStdString(note.m_strText));
    }

private:
    const std::vector<CImportNote>& m_notes;
};

// A list of the notes under its title with their count; none when there are none.
void AddNotes(QVBoxLayout& layout, QDialog& dlg, const QString& title, const std::vector<CImportNote>& notes,
              const char* pszName)
{
    if (notes.empty()) return;
    layout.addWidget(new QLabel(QStringLiteral("%1 (%2 行)").arg(title).arg(notes.size()), &dlg));
    auto* pList = new QTableView(&dlg);
    pList->setObjectName(QString::fromLatin1(pszName));
    MakeLongList(*pList);
    pList->setModel(new CImportNotesModel(notes, pList));
    layout.addWidget(pList);
}

QLabel* Count(QDialog& dlg, std::size_t n, const char* pszName)
{
    auto* pLabel = new QLabel(QString::number(n), &dlg);
    pLabel->setObjectName(QString::fromLatin1(pszName));
    return pLabel;
}

// The file read against the project, with a progress dialog that lets the
// user stop a long read (none then). Throws CWallImportException for a file
// that cannot be read or imported.
std::optional<CWallImport> ReadWithProgress(const QString& path, const CZilvanDoc& doc, QWidget* pParent)
{
    std::string bytes;
    if (const CFileResult read = ReadFileBytes(NativePath(path), bytes); !read)
        throw CWallImportException(read.m_strMessage.empty() ? (path + QStringLiteral(" を読めません。")).toStdString()
                                                             : read.m_strMessage);
    QProgressDialog progress(QStringLiteral("CSVファイルを読んでいます..."), QStringLiteral("キャンセル"), 0, 1000,
                             pParent);
    progress.setWindowTitle(QStringLiteral("Zilvan"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    return ReadWallImport(bytes, *doc.m_pCnt, g_bSIUnit, [&progress](std::size_t nDone, std::size_t nTotal) {
        progress.setValue(static_cast<int>(nDone * 1000 / std::max<std::size_t>(nTotal, 1)));
        QApplication::processEvents();
        return !progress.wasCanceled();
    });
}

}  // namespace

CWallImportDlg::CWallImportDlg(const CWallImport& import, const QString& fileName, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_import(import)
{
    setObjectName(QStringLiteral("WallImportDlg"));
    setWindowTitle(QStringLiteral("CSVから入力を取込"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(new QLabel(fileName, this));
    auto* pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("更新するページ"), Count(*this, import.m_nUpdated, "updatedCount"));
    pForm->addRow(QStringLiteral("追加するページ"), Count(*this, import.m_nAdded, "addedCount"));
    pForm->addRow(QStringLiteral("変わらないページ"), Count(*this, import.m_nUnchanged, "unchangedCount"));
    pLayout->addLayout(pForm);
    AddNotes(*pLayout, *this, QStringLiteral("取り込めない行"), import.m_refused, "refusedList");
    AddNotes(*pLayout, *this, QStringLiteral("警告"), import.m_warnings, "warningList");
    if (!import.m_ignored.empty()) {
        QStringList names;
        for (const std::string& name : import.m_ignored) names << QString::fromStdString(name);
        auto* pIgnored = new QLabel(QStringLiteral("取り込まない列: ") + names.join(QStringLiteral(", ")), this);
        pIgnored->setWordWrap(true);
        pLayout->addWidget(pIgnored);
    }
    pLayout->addWidget(MakeOkCancel(*this));
    resize(520, import.m_refused.empty() && import.m_warnings.empty() ? 220 : 420);
}

void CWallImportDlg::accept()
{
    if (!m_import.m_refused.empty() &&
        !CMsgBox::AskOkCancel(this, QStringLiteral("取り込めない行があります。残りの行を取り込みますか？")))
        return;
    QDialog::accept();
}

void CWallImportDlg::Run(CZilvanDoc& doc, QWidget* pParent)
{
    const QString path = CFileNameDlg::AskOpenCsv(pParent);
    if (path.isEmpty()) return;
    std::optional<CWallImport> import;
    try {
        import = ReadWithProgress(path, doc, pParent);
    } catch (const CWallImportException& e) {
        CMsgBox::Show(pParent, QString::fromStdString(e.what()));
        return;
    }
    if (!import) return;
    CWallImportDlg dlg(*import, QFileInfo(path).fileName(), pParent);
    const bool bAccepted = dlg.exec() == QDialog::Accepted;
    // The question over the preview closes just before it: the window
    // manager may give the focus back to neither.
    if (pParent) pParent->activateWindow();
    if (bAccepted) doc.ApplyWallImport(std::move(*import));
}
