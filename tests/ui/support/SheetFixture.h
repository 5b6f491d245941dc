#pragma once
// A shown main frame whose sheet the test clicks and types into, as the
// user does, and which answers the modal dialogs a step opens.

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/sheet/SheetDrawing.h"
#include "paint/QtCanvas.h"
#include "ui/support/FrameFixture.h"
#include "ui/view/CellEditors.h"

class SheetFixture : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_pFrame->resize(1000, 760);
        m_pFrame->show();
        m_pFrame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFrame.get()));
    }

    // A cell of the sheet with its frame lines, in the view's client coordinates.
    QRect CellRectInView(const CSheetCell& cell)
    {
        CQtCanvas canvas(*View().viewport(), nullptr, View().SheetFont());
        canvas.SelectDefaultFont();
        const CTextMetrics tm = canvas.GetTextMetrics();
        const CRect rc = CellRect(cell, -View().horizontalScrollBar()->value(), -View().verticalScrollBar()->value(),
                                  tm.nAveCharWidth, tm.LineHeight());
        return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    }
    QPoint CellCentre(const CSheetCell& cell) { return CellRectInView(cell).center(); }
    CSheetCell& InputCell(int nId)
    {
        CSheetCell* pCell = CellFromId(Doc().m_sheet.m_listCells, nId);
        EXPECT_NE(pCell, nullptr) << nId;
        return *pCell;
    }
    void Click(const QPoint& pt) { QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, pt); }
    void ClickCell(int nId) { Click(CellCentre(InputCell(nId))); }
    // The label of the first row, " 符号".
    void ClickLabel() { Click(CellCentre(*Doc().m_sheet.m_listCells.GetHead())); }

    // Keys to the widget that has the focus, as the keyboard sends them.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* pFocus = QApplication::focusWidget();
        if (!pFocus) pFocus = QApplication::activeWindow();
        ASSERT_NE(pFocus, nullptr);
        QTest::keyClick(pFocus, key, modifiers);
    }
    static void Type(const QString& text)
    {
        QWidget* pFocus = QApplication::focusWidget();
        ASSERT_NE(pFocus, nullptr);
        QTest::keyClicks(pFocus, text);
    }
    // Selects all of the open edit box and types text over it.
    void Retype(const QString& text)
    {
        ASSERT_EQ(View().GetOpenEditor(), View().GetCellEdit());
        View().GetCellEdit()->selectAll();
        if (text.isEmpty())
            Key(Qt::Key_Backspace);
        else
            Type(text);
    }

    // Runs step; the modal dialog it opens (of class Dlg) is worked by act,
    // and rejected when act leaves it open.
    template <class Dlg>
    void WithDialog(const std::function<void()>& step, const std::function<void(Dlg&)>& act)
    {
        bool bSeen = false;
        QTimer::singleShot(0, [&] {
            auto* pDlg = qobject_cast<Dlg*>(QApplication::activeModalWidget());
            ASSERT_NE(pDlg, nullptr) << "no dialog";
            bSeen = true;
            act(*pDlg);
            if (pDlg->isVisible()) pDlg->reject();
        });
        step();
        EXPECT_TRUE(bSeen);
        m_pFrame->activateWindow();  // as the window system does when the dialog closes
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_pFrame.get()));
    }

    CZilvan& Page() { return *Doc().GetCurrentPage(); }
};
