#pragma once
// "壁配筋設定": the wall reinforcement of a page, its two wall bars from the
// bar shapes, the arrangement and the pitch (1 to 9999 mm). A bar name that
// is not among the shapes (or none) is offered as an extra first entry and
// kept unless another is chosen; an arrangement outside the list is kept
// unless one is chosen. OK hands the four values back; Cancel changes nothing.

#include <QDialog>

#include "core/model/ZilvanCnt.h"
#include "core/sheet/CellInput.h"

class QComboBox;
class QLineEdit;

class CWallBarDlg : public QDialog {
    Q_OBJECT
public:
    CWallBarDlg(const CZilvan& page, const CBarList& shapes, QWidget* pParent = nullptr);

    // After OK: the values to store.
    const CWallBarInput& GetValues() const { return m_values; }

    QComboBox* GetBar1() const { return m_pBar1; }
    QComboBox* GetBar2() const { return m_pBar2; }
    QComboBox* GetArrangement() const { return m_pArrangement; }
    QLineEdit* GetPitch() const { return m_pPitch; }

public slots:
    void accept() override;

private:
    CWallBarInput m_values;
    QComboBox* m_pBar1;
    QComboBox* m_pBar2;
    QComboBox* m_pArrangement;
    QLineEdit* m_pPitch;
};
