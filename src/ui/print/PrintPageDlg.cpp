/*
 * Builds the page setup form in code, fills it from a copy of the settings and reads it back on
 * OK. The object name given to each control ties the parts together: the constructor sets it, and
 * WriteControls, ReadControls and AcceptFit find the control by it, so a key must be spelled the
 * same in all of them. On OK, accept() reads into a second copy, lets AcceptFit judge the complete
 * set, and only then replaces m_settings, which the caller fetches with GetSettings.
 */
#include "ui/print/PrintPageDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <climits>

#include "core/platform/DataExchange.h"
#include "core/print/PageFormat.h"
#include "ui/common/DialogExchange.h"
#include "ui/common/DialogUnits.h"
#include "ui/common/MsgBox.h"

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A radio button group of the texts, its buttons named key0, key1, ...
QButtonGroup* AddRadios(QWidget* pOwner, QBoxLayout* pLayout, const char* pszKey, const QStringList& texts)
{
    // The group makes its own buttons exclusive. PageTB and PageLCR end up in the same group box,
    // where Qt would otherwise treat their five buttons as one set. The group is a child of the
    // dialog, so findChild reaches it by key.
    auto* pGroup = new QButtonGroup(pOwner);
    pGroup->setObjectName(QLatin1String(pszKey));
    for (int i = 0; i < texts.size(); ++i) {
        auto* pButton = new QRadioButton(texts[i], pOwner);
        pButton->setObjectName(QLatin1String(pszKey) + QString::number(i));
        // The id is the position in texts and also the value stored in the settings: for PageLCR 左
        // is 0, 中央 is 1 and 右 is 2. Reordering the texts would change what stored settings mean.
        pGroup->addButton(pButton, i);
        pLayout->addWidget(pButton);
    }
    pLayout->addStretch();
    return pGroup;
}

QCheckBox* AddCheck(QWidget* pOwner, const char* pszKey, const QString& text)
{
    auto* pCheck = new QCheckBox(text, pOwner);
    pCheck->setObjectName(QLatin1String(pszKey));
    return pCheck;
}

}  // namespace

// Both the settings and the check are kept as members: the caller's settings are never written to,
// and an empty check turns the fit test off.
CPrintPageDlg::CPrintPageDlg(const CPrintSettings& settings, FitCheck check, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_settings(settings),
      m_check(std::move(check))
{
    setWindowTitle(QStringLiteral("印刷ﾍﾟｰｼﾞ設定"));
    auto* pLayout = new QVBoxLayout(this);

    auto* pChecks = new QGridLayout;
    pChecks->addWidget(AddCheck(this, "IsDescript", QStringLiteral("計算方針の出力")), 0, 0);
    pChecks->addWidget(AddCheck(this, "IsWarning", QStringLiteral("ｴﾗｰ､ﾜｰﾆﾝｸﾞの出力")), 0, 1);
    pChecks->addWidget(AddCheck(this, "IsPageNo", QStringLiteral("ﾍﾟｰｼﾞ番号の出力")), 1, 0);
    pChecks->addWidget(AddCheck(this, "IsHeader", QStringLiteral("ヘッダーを印刷する")), 1, 1);
    pChecks->addWidget(AddCheck(this, "IsSummary", QStringLiteral("一覧表を印刷する")), 2, 0);
    pChecks->addWidget(AddCheck(this, "IsDetail", QStringLiteral("計算過程を印刷する")), 2, 1);
    pLayout->addLayout(pChecks);

    // Label, edit and unit in columns, two to a row.
    auto* pFields = new QGridLayout;
    // Each field takes three grid columns for label, edit and unit: field column 0 uses grid
    // columns 0 to 2, and field column 1 uses 3 to 5.
    auto field = [this](QGridLayout* pGrid, int nRow, int nColumn, const QString& label, const char* pszKey,
                        const QString& unit = {}) {
        pGrid->addWidget(new QLabel(label, this), nRow, nColumn * 3);
        pGrid->addWidget(AddEdit(pszKey), nRow, nColumn * 3 + 1);
        if (!unit.isEmpty()) pGrid->addWidget(new QLabel(unit, this), nRow, nColumn * 3 + 2);
    };
    const QString mm = QStringLiteral("mm");
    field(pFields, 0, 0, QStringLiteral("横配列数"), "OutputColm");
    field(pFields, 0, 1, QStringLiteral("縦配列数"), "OutputRow");
    field(pFields, 1, 0, QStringLiteral("上余白"), "TopWhite", mm);
    field(pFields, 1, 1, QStringLiteral("左余白"), "LeftWhite", mm);
    // The long label spans grid columns 0 to 3, which puts its edit in column 4, under the edits
    // of the right-hand fields.
    pFields->addWidget(new QLabel(QStringLiteral("１ﾍﾟｰｼﾞあたりの行数"), this), 2, 0, 1, 4);
    pFields->addWidget(AddEdit("LineMax"), 2, 4);
    pLayout->addLayout(pFields);

    auto* pNumber = new QGroupBox(QStringLiteral("ﾍﾟｰｼﾞ番号"), this);
    auto* pNumberGrid = new QGridLayout(pNumber);
    pNumberGrid->addWidget(new QLabel(QStringLiteral("番号書式"), pNumber), 0, 0);
    pNumberGrid->addWidget(AddEdit("PageFormat"), 0, 1, 1, 2);
    pNumberGrid->addWidget(new QLabel(QStringLiteral("開始番号"), pNumber), 1, 0);
    // AddEdit makes the edit a child of the dialog, and the layout then moves it into the group
    // box. Lookups by name still work because findChild searches all levels below the dialog.
    pNumberGrid->addWidget(AddEdit("PageNo"), 1, 1);
    field(pNumberGrid, 2, 0, QStringLiteral("上下位置"), "PagePosY", mm);
    auto* pTB = new QHBoxLayout;
    AddRadios(this, pTB, "PageTB", {QStringLiteral("上"), QStringLiteral("下")});
    pNumberGrid->addLayout(pTB, 3, 1, 1, 2);
    field(pNumberGrid, 4, 0, QStringLiteral("左右位置"), "PagePosX", mm);
    auto* pLCR = new QHBoxLayout;
    AddRadios(this, pLCR, "PageLCR", {QStringLiteral("左"), QStringLiteral("中央"), QStringLiteral("右")});
    pNumberGrid->addLayout(pLCR, 5, 1, 1, 2);
    pLayout->addWidget(pNumber);

    auto* pUnits = new QGroupBox(QStringLiteral("出力単位"), this);
    auto* pUnitsRow = new QHBoxLayout(pUnits);
    AddRadios(this, pUnitsRow, "SIUnitFlag", {QStringLiteral("重力単位"), QStringLiteral("ＳＩ単位")});
    pLayout->addWidget(pUnits);

    pLayout->addWidget(MakeOkCancel(*this));

    // Must come after every control has been made, since WriteControls uses the results of
    // findChild without testing them.
    WriteControls();
    // The size is fixed at 166 by 195 dialog units of the current font, enlarged where the layout
    // needs more room.
    setFixedSize(DialogUnitRect(font(), 0, 0, 166, 195).size().expandedTo(sizeHint()));
}

QLineEdit* CPrintPageDlg::AddEdit(const char* pszKey)
{
    auto* pEdit = new QLineEdit(this);
    pEdit->setObjectName(QLatin1String(pszKey));
    return pEdit;
}

void CPrintPageDlg::WriteControls()
{
    const CPrintSettings& s = m_settings;
    auto check = [this](const char* pszKey, int bValue) {
        // Any value other than 0 ticks the box, and ReadControls gives back exactly 1 or 0, so a
        // stored 5 comes back as 1 after OK.
        findChild<QCheckBox*>(QLatin1String(pszKey))->setChecked(bValue != 0);
    };
    auto edit = [this](const char* pszKey, const std::string& text) {
        findChild<QLineEdit*>(QLatin1String(pszKey))->setText(Text(text));
    };
    auto radio = [this](const char* pszKey, int nIndex) {
        // A stored index with no button, such as 3 for PageLCR, checks nothing. ReadControls then
        // finds no checked id and leaves that value as it was.
        if (QAbstractButton* pButton = findChild<QButtonGroup*>(QLatin1String(pszKey))->button(nIndex))
            pButton->setChecked(true);
    };
    check("IsDescript", s.m_bIsDescript);
    check("IsPageNo", s.m_bIsPageNo);
    check("IsWarning", s.m_bIsWarning);
    check("IsHeader", s.m_bIsHeader);
    check("IsSummary", s.m_bIsSummary);
    check("IsDetail", s.m_bIsDetail);
    edit("OutputColm", ddx::FormatInt(s.m_nOutputColm));
    edit("OutputRow", ddx::FormatInt(s.m_nOutputRow));
    edit("LeftWhite", ddx::FormatInt(s.m_nLeftWhite));
    edit("TopWhite", ddx::FormatInt(s.m_nTopWhite));
    edit("LineMax", ddx::FormatInt(s.m_nLineMax));
    edit("PageFormat", s.m_strPageFormat);
    edit("PageNo", ddx::FormatInt(s.m_nPageNo));
    edit("PagePosX", ddx::FormatInt(s.m_nPagePosX));
    edit("PagePosY", ddx::FormatInt(s.m_nPagePosY));
    radio("PageTB", s.m_nPageTB);
    radio("PageLCR", s.m_nPageLCR);
    radio("SIUnitFlag", s.m_nOutputUnits);
}

// Reads one integer field within nMin to nMax, both passed on to ddx::ReadInt. When the text is
// refused, RefuseField gets the message for this edit and nTarget keeps its value.
bool CPrintPageDlg::ReadInt(const char* pszKey, long nMin, long nMax, int& nTarget)
{
    QLineEdit* pEdit = findChild<QLineEdit*>(QLatin1String(pszKey));
    // The text goes through FoldWidth first, so the number is parsed and checked in its folded
    // form, not as typed.
    const ddx::CRead<long> read = ddx::ReadInt(ddx::FoldWidth(pEdit->text().toStdString()), nMin, nMax);
    if (!read) {
        RefuseField(pEdit, read.m_strMessage);
        return false;
    }
    // The cast to int loses nothing as long as callers pass limits that fit an int; PageNo uses
    // the widest, INT_MIN to INT_MAX.
    nTarget = static_cast<int>(*read.m_value);
    return true;
}

// The reading order decides which message appears when several fields are wrong, and it is not the
// order on screen. With both OutputRow and LeftWhite out of range, LeftWhite is reported, as it is
// read earlier. On false, read is partly filled and must be dropped, as accept() does.
bool CPrintPageDlg::ReadControls(CPrintSettings& read)
{
    auto check = [this](const char* pszKey) {
        return findChild<QCheckBox*>(QLatin1String(pszKey))->isChecked() ? 1 : 0;
    };
    auto radio = [this](const char* pszKey, int& nTarget) {
        const int nIndex = findChild<QButtonGroup*>(QLatin1String(pszKey))->checkedId();
        // checkedId is -1 when no button is checked; the target then keeps the value it came with.
        if (nIndex >= 0) nTarget = nIndex;
    };
    constexpr long kMm = CPrintSettings::kMaxMillimetres;
    read.m_bIsDescript = check("IsDescript");
    read.m_bIsPageNo = check("IsPageNo");
    if (!ReadInt("OutputColm", CPrintSettings::kMinSheets, CPrintSettings::kMaxSheets, read.m_nOutputColm))
        return false;
    // Margins and number positions may be negative, down to -kMaxMillimetres.
    if (!ReadInt("LeftWhite", -kMm, kMm, read.m_nLeftWhite)) return false;
    QLineEdit* pFormat = findChild<QLineEdit*>(QStringLiteral("PageFormat"));
    read.m_strPageFormat = pFormat->text().toStdString();
    // The format is tested as typed, without the folding that ReadInt applies to numbers.
    if (!IsPageFormatValid(read.m_strPageFormat)) {
        RefuseField(pFormat, std::string(kPageFormatRefused));
        return false;
    }
    if (!ReadInt("PageNo", INT_MIN, INT_MAX, read.m_nPageNo)) return false;
    if (!ReadInt("PagePosX", -kMm, kMm, read.m_nPagePosX)) return false;
    if (!ReadInt("PagePosY", -kMm, kMm, read.m_nPagePosY)) return false;
    if (!ReadInt("TopWhite", -kMm, kMm, read.m_nTopWhite)) return false;
    radio("PageTB", read.m_nPageTB);
    radio("PageLCR", read.m_nPageLCR);
    read.m_bIsWarning = check("IsWarning");
    if (!ReadInt("LineMax", CPrintSettings::kMinLines, CPrintSettings::kMaxLines, read.m_nLineMax)) return false;
    if (!ReadInt("OutputRow", CPrintSettings::kMinSheets, CPrintSettings::kMaxSheets, read.m_nOutputRow)) return false;
    radio("SIUnitFlag", read.m_nOutputUnits);
    read.m_bIsHeader = check("IsHeader");
    read.m_bIsSummary = check("IsSummary");
    read.m_bIsDetail = check("IsDetail");
    return true;
}

// Runs only on a complete set of settings, since the fit depends on several fields together. It
// changes neither read nor m_settings, so a refusal or a No leaves the typed values in the
// controls for another try.
bool CPrintPageDlg::AcceptFit(const CPrintSettings& read)
{
    if (!m_check) return true;
    const CPaperFit fit = m_check(read);
    if (fit.m_bNothingFits) {
        // The refusal goes to the margin of the direction that has no room: LeftWhite when
        // m_bAcross is set, otherwise TopWhite.
        RefuseField(findChild<QLineEdit*>(QLatin1String(fit.m_bAcross ? "LeftWhite" : "TopWhite")),
                    std::string(kNothingFitsMessage));
        return false;
    }
    // With no overflows the question is skipped and the settings are accepted; otherwise only Yes
    // accepts them, and closing the box counts as No.
    return fit.m_arrOverflows.empty() ||
           CMsgBox::Show(this, Text(OverflowQuestion(fit)), QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::Question) == QMessageBox::Yes;
}

void CPrintPageDlg::accept()
{
    // Starts as a copy of m_settings and not empty, so that a radio group with nothing checked, or
    // a setting without a control here, keeps its present value.
    CPrintSettings read = m_settings;
    if (!ReadControls(read) || !AcceptFit(read)) return;
    // Stored before the dialog closes, so the new values are in place when exec() returns to the
    // caller. A cancelled dialog never gets here and GetSettings still gives the settings passed
    // in.
    m_settings = read;
    QDialog::accept();
}
