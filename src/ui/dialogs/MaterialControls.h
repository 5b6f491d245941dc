#pragma once
// The controls the material dialogs are made of, sized alike.

#include <QString>

#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

QLineEdit* NumberEdit(QWidget* pParent);
QLineEdit* NameEdit(QWidget* pParent);
QComboBox* KindList(QWidget* pParent);
// A label for a control; centred labels head the columns of a grid.
QLabel* FieldLabel(const QString& text, QWidget* pParent, bool bCentred = false);

// The name and the kind of a bar dialog, one under the other at the top of
// its grid; appended to controls in that order.
void AddBarNameAndKind(QGridLayout* pGrid, QWidget* pParent, std::vector<QWidget*>& controls);
