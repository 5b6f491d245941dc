#pragma once
// "建物名称の設定": the building name, the date (free text) and the comment
// of several lines, kept with carriage return and line feed between lines.

#include <QDialog>
#include <string>

class CZilvanDoc;
class QLineEdit;
class QPlainTextEdit;

class CBuildingNameDlg : public QDialog {
    Q_OBJECT
public:
    CBuildingNameDlg(const std::string& strBuilding, const std::string& strDate, const std::string& strComment,
                     QWidget* pParent = nullptr);

    // After OK: the three texts.
    std::string m_strBuilding;
    std::string m_strDate;
    std::string m_strComment;

    QLineEdit* GetBuilding() const { return m_pBuilding; }
    QLineEdit* GetDate() const { return m_pDate; }
    QPlainTextEdit* GetComment() const { return m_pComment; }

    // The command: the document's texts into the dialog, and on OK back.
    static void Run(CZilvanDoc& doc, QWidget* pParent);

public slots:
    void accept() override;

private:
    QLineEdit* m_pBuilding;
    QLineEdit* m_pDate;
    QPlainTextEdit* m_pComment;
};
