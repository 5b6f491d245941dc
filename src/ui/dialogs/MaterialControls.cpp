#include "ui/dialogs/MaterialControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/document/MaterialFields.h"

namespace {
// Measured in the widget's own font, so the fixed widths grow and shrink with it.
int CharWidth(const QWidget* pWidget) { return pWidget->fontMetrics().horizontalAdvance(QLatin1Char('0')); }
}  // namespace

QLineEdit* NumberEdit(QWidget* pParent)
{
    auto* pEdit = new QLineEdit(pParent);
    pEdit->setFixedWidth(CharWidth(pEdit) * 9);
    pEdit->setAlignment(Qt::AlignRight);
    return pEdit;
}

QLineEdit* NameEdit(QWidget* pParent)
{
    auto* pEdit = new QLineEdit(pParent);
    pEdit->setFixedWidth(CharWidth(pEdit) * 14);
    pEdit->setMaxLength(static_cast<int>(kMaterialNameMax));
    return pEdit;
}

// Left empty here; SetFieldControls adds the choices it gets from the editor.
QComboBox* KindList(QWidget* pParent) { return new QComboBox(pParent); }

QLabel* FieldLabel(const QString& text, QWidget* pParent, bool bCentred)
{
    auto* pLabel = new QLabel(text, pParent);
    if (bCentred) pLabel->setAlignment(Qt::AlignCenter);
    return pLabel;
}

// Takes rows 0 to 2 of the grid, so the caller's own rows start at 3.
void AddBarNameAndKind(QGridLayout* pGrid, QWidget* pParent, std::vector<QWidget*>& controls)
{
    QLineEdit* pName = NameEdit(pParent);
    QComboBox* pKind = KindList(pParent);
    pGrid->addWidget(FieldLabel(QStringLiteral("名称"), pParent), 0, 0);
    pGrid->addWidget(pName, 0, 1, 1, 2);
    pGrid->addWidget(FieldLabel(QStringLiteral("種類"), pParent), 1, 0);
    pGrid->addWidget(pKind, 1, 1);
    // A gap before the grid of values.
    pGrid->setRowMinimumHeight(2, 8);
    controls.push_back(pName);
    controls.push_back(pKind);
}
