#pragma once
// The canvas of the screen and the printer: QPainter drawing, fonts made
// from print-font descriptions, metrics from the device.

#include <QColor>
#include <QFont>

#include "platform/Canvas.h"

class QPainter;
class QPaintDevice;

class CQtCanvas : public CCanvas {
public:
    // Draws with pPainter on device; without a painter the canvas only
    // measures. defaultFont is the device's own font.
    CQtCanvas(QPaintDevice& device, QPainter* pPainter, const QFont& defaultFont);

    int GetLogPixelsX() const override;
    int GetLogPixelsY() const override;
    void SelectFont(const CPrintFont& font) override;
    void SelectDefaultFont() override;
    CTextMetrics GetTextMetrics() const override;
    void SetTextColor(CColor color) override;
    void FrameRect(const CRect& rect) override;
    void DrawText(int x, int y, std::string_view text) override;
    void DrawTextInRect(const CRect& rect, std::string_view text, TextAlign align) override;

    // The font a description stands for, its height in this device's pixels.
    static QFont MakeFont(const CPrintFont& font);

private:
    void UseFont(const QFont& font);

    QPaintDevice& m_device;
    QPainter* m_pPainter;
    QFont m_defaultFont;
    QFont m_font;
    QColor m_textColor = Qt::black;
};
