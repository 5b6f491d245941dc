#include "paint/QtCanvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "core/platform/Cp932.h"
#include "core/print/PrintFont.h"
#include "paint/FontSubstitutes.h"

namespace {
// The family bits of a description's pitch and family, and the serif family.
constexpr std::uint8_t kFamilyMask = 0xF0;
constexpr std::uint8_t kRomanFamily = 0x10;

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The laid-out short texts of DrawText (the policy text is drawn one
// character at a time): laying out a text costs far more than drawing it.
class CStaticTextCache {
public:
    // fontKey names the font and the device's resolution.
    const QStaticText& Get(const QFont& font, const std::string& fontKey, std::string_view text)
    {
        std::string key = fontKey;
        key += text;
        auto it = m_texts.find(key);
        if (it != m_texts.end()) return it->second;
        if (m_texts.size() >= kMaxTexts) m_texts.clear();
        QStaticText& made = m_texts[key];
        made.setText(Utf8(text));
        made.setTextFormat(Qt::PlainText);
        made.prepare(QTransform(), font);
        return made;
    }

private:
    static constexpr std::size_t kMaxTexts = 8192;
    std::unordered_map<std::string, QStaticText> m_texts;
};

// One for each thread that draws: texts laid out on one are drawn there.
CStaticTextCache& StaticTexts()
{
    thread_local CStaticTextCache cache;
    return cache;
}
}  // namespace

CQtCanvas::CQtCanvas(QPaintDevice& device, QPainter* pPainter, const QFont& defaultFont)
    : m_device(device), m_pPainter(pPainter), m_defaultFont(defaultFont)
{
    UseFont(m_defaultFont);
}

int CQtCanvas::GetLogPixelsX() const { return m_device.logicalDpiX(); }
int CQtCanvas::GetLogPixelsY() const { return m_device.logicalDpiY(); }

QFont CQtCanvas::MakeFont(const CPrintFont& font)
{
    const bool bSerif = (font.m_nPitchAndFamily & kFamilyMask) == kRomanFamily;
    QFont made(InstalledFace(QString::fromStdString(font.m_strFaceName), bSerif));
    // A negative height is the character height; a positive one the cell
    // height, which holds the internal leading as well.
    const int nHeight = std::abs(font.m_nHeight);
    if (nHeight > 0) made.setPixelSize(font.m_nHeight < 0 ? nHeight : std::max(1, nHeight * 7 / 8));
    if (font.m_nWeight > 0) made.setWeight(QFont::Weight(std::clamp(font.m_nWeight, 1, 1000)));
    made.setItalic(font.m_nItalic != 0);
    // Each character's own width: a line drawn at once lands on the fixed grid.
    made.setKerning(false);
    made.setUnderline(font.m_nUnderline != 0);
    made.setStrikeOut(font.m_nStrikeOut != 0);
    return made;
}

void CQtCanvas::UseFont(const QFont& font)
{
    m_font = QFont(font, &m_device);
    m_nAscent = QFontMetrics(m_font, &m_device).ascent();
    m_strFontKey = m_font.key().toStdString() + '\x1f' + std::to_string(m_device.logicalDpiY()) + '\x1f';
    m_pAdvances = &m_advances[m_strFontKey];
    if (m_pPainter) m_pPainter->setFont(m_font);
}

void CQtCanvas::SelectFont(const CPrintFont& font) { UseFont(MakeFont(font)); }

void CQtCanvas::SelectDefaultFont() { UseFont(m_defaultFont); }

CTextMetrics CQtCanvas::GetTextMetrics() const
{
    QFontMetrics fm(m_font, &m_device);
    CTextMetrics tm;
    // The width of a single-byte character: the grid counts a double-byte
    // character as two of them.
    tm.nAveCharWidth = fm.horizontalAdvance(QLatin1Char('0'));
    tm.nHeight = fm.height();
    tm.nExternalLeading = std::max(0, fm.leading());
    return tm;
}

void CQtCanvas::SetTextColor(CColor color) { m_textColor = QColor(color.r, color.g, color.b); }

void CQtCanvas::FrameRect(const CRect& rect)
{
    const QRect r(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    m_pPainter->fillRect(r, Qt::white);
    m_pPainter->setPen(QPen(Qt::black, 0));
    m_pPainter->setBrush(Qt::NoBrush);
    m_pPainter->drawRect(r.adjusted(0, 0, -1, -1));
}

void CQtCanvas::DrawText(int x, int y, std::string_view text)
{
    m_pPainter->setPen(m_textColor);
    if (text.size() <= 4)
        m_pPainter->drawStaticText(x, y, StaticTexts().Get(m_font, m_strFontKey, text));
    else
        m_pPainter->drawText(x, y + m_nAscent, Utf8(text));
}

bool CQtCanvas::IsOnGrid(std::string_view text, int w)
{
    const QFontMetricsF metrics(m_font, &m_device);
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::string ch(text.substr(i, n));
        auto [it, bNew] = m_pAdvances->try_emplace(ch, 0.0);
        if (bNew) it->second = metrics.horizontalAdvance(Utf8(ch));
        if (it->second != double(w) * double(cp932::ByteLength(ch))) return false;
        i += n;
    }
    return true;
}

bool CQtCanvas::DrawTextOnGrid(int x, int y, int w, std::string_view text)
{
    if (!m_pPainter || !IsOnGrid(text, w)) return false;
    DrawText(x, y, text);
    return true;
}

void CQtCanvas::DrawTextInRect(const CRect& rect, std::string_view text, TextAlign align)
{
    const QRect r(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    const int nAlign = (align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignBottom;
    m_pPainter->setPen(m_textColor);
    m_pPainter->drawText(r, nAlign | Qt::TextSingleLine, Utf8(text));
}
