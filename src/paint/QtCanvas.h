#pragma once
// The canvas of the screen, printers and PDF files: QPainter drawing, fonts
// made from print-font descriptions, metrics from the device.

#include <QColor>
#include <QFont>
#include <string>
#include <unordered_map>

#include "core/platform/Canvas.h"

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
    bool DrawTextOnGrid(int x, int y, int w, std::string_view text) override;

    // The font a description stands for, its height in this device's pixels.
    static QFont MakeFont(const CPrintFont& font);

private:
    void UseFont(const QFont& font);
    // Whether every character of the text is as wide in the font in use as
    // on the grid of w.
    bool IsOnGrid(std::string_view text, int w);

    QPaintDevice& m_device;
    QPainter* m_pPainter;
    QFont m_defaultFont;
    QFont m_font;
    int m_nAscent = 0;         // of m_font, where DrawText puts the baseline
    std::string m_strFontKey;  // m_font and the device's resolution, for laid-out texts
    // The advance of each character met, by its UTF-8 bytes, per font key.
    std::unordered_map<std::string, std::unordered_map<std::string, qreal>> m_advances;
    std::unordered_map<std::string, qreal>* m_pAdvances = nullptr;  // of m_font
    QColor m_textColor = Qt::black;
};
