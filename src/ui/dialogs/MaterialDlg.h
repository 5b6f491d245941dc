#pragma once
// What the three material dialogs share: the list of entries with its
// arrows on the left, the fields of the entry at the top right (laid out by
// each dialog), and the buttons in a row at the bottom. The editing itself
// is the core's list editor; this class hands it the controls' texts and
// shows what it answers. The disabled fields (a concrete's stresses without
// direct input) show what the editor derives from the others as they change.

#include <QDialog>
#include <memory>
#include <vector>

#include "core/editors/ListEditor.h"

class CMaterialNamesModel;
class QGridLayout;
class QPushButton;
class QTableView;

class CMaterialDlg : public QDialog {
    Q_OBJECT
public:
    // The list of the entries' names, one column.
    QTableView* GetList() const { return m_pList; }
    // The control of field nField, in the editor's field order.
    QWidget* GetFieldControl(std::size_t nField) const { return m_controls.at(nField); }
    // The buttons by object name: "up", "down", "register", "modify",
    // "delete", "import", "export", "ok", "cancel".
    QPushButton* GetButton(const QString& name) const;

public slots:
    void accept() override;

protected:
    CMaterialDlg(std::unique_ptr<CListEditor> pEditor, const QString& title, QWidget* pParent);

    // Where a dialog lays out its field controls.
    QGridLayout* FieldGrid() const { return m_pFieldGrid; }
    // The field controls, one per field of the editor in its order: a
    // QLineEdit for names and numbers, a QComboBox for a choice (filled
    // here), a QCheckBox for a flag. Then the dialog shows its first entry.
    void SetFieldControls(std::vector<QWidget*> controls);

private:
    std::vector<std::string> ControlTexts() const;
    // Writes the field values into the controls and selects the current line.
    void WriteFields();
    void RefreshList();
    void UpdateEnabled();
    // The texts of the fields the user cannot edit (derived ones) into
    // their controls; none for no texts.
    void WriteDerivedFields(const std::vector<std::string>& texts);
    // Shows a refusal and puts the focus on its field; true when done (a
    // notice that came with it is shown then).
    bool Report(const CEditOutcome& outcome);

    void OnRegister();
    void OnModify();
    void OnDelete();
    void OnSelect();
    void OnMove(bool bUp);
    void OnFlagClicked();
    // The user changed a field: what is derived from the fields follows.
    void OnFieldEdited();
    void OnImport();
    void OnExport();

    std::unique_ptr<CListEditor> m_pEditor;
    CMaterialNamesModel* m_pNames;
    QTableView* m_pList;
    QGridLayout* m_pFieldGrid;
    std::vector<QWidget*> m_controls;
    std::vector<QPushButton*> m_buttons;
};
