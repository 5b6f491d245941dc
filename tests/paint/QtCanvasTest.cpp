// The QPainter canvas: frames inside their rectangle, clipped text in its
// colour, and a sheet font on which a double-byte character is two cells wide.

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "core/document/ZilvanDoc.h"
#include "core/print/PrintFont.h"
#include "paint/QtCanvas.h"
#include "ui/view/ZilvanView.h"

namespace {

class Canvas : public testing::Test {
protected:
    Canvas() : m_image(200, 100, QImage::Format_RGB32) { m_image.fill(Qt::gray); }
    QRgb At(int x, int y) const { return m_image.pixel(x, y); }
    // Whether the area holds a pixel of the text's blue (smoothed edges included).
    bool AnyBlue(const QRect& area) const
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = At(x, y);
                if (qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60) return true;
            }
        return false;
    }
    QImage m_image;
};

TEST_F(Canvas, FrameIsDrawnInsideTheRectangleOverWhite)
{
    {
        QPainter painter(&m_image);
        CQtCanvas canvas(m_image, &painter, QFont());
        canvas.FrameRect(CRect{10, 10, 30, 20});
        canvas.FrameRect(CRect{29, 10, 50, 20});  // shares its left line
    }
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), gray = QColor(Qt::gray).rgb();
    struct {
        int x, y;
        QRgb colour;
    } cases[] = {
        {10, 10, black}, {29, 19, black}, {20, 10, black}, {20, 19, black}, {49, 15, black}, {20, 15, white},
        {40, 15, white}, {9, 9, gray},    {50, 20, gray},  {30, 20, gray},  {20, 20, gray},
    };
    for (const auto& c : cases) EXPECT_EQ(At(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(Canvas, TextInARectangleIsClippedToItAndColoured)
{
    {
        QPainter painter(&m_image);
        CQtCanvas canvas(m_image, &painter, QFont(QStringLiteral("ＭＳ ゴシック")));
        canvas.SetTextColor(kBlue);
        canvas.DrawTextInRect(CRect{10, 10, 40, 40}, "WWWWWWWWWWWWWWWW", TextAlign::Left);
    }
    EXPECT_TRUE(AnyBlue(QRect(10, 10, 30, 30)));
    EXPECT_FALSE(AnyBlue(QRect(40, 0, 160, 100))) << "nothing right of the rectangle";
}

TEST(SheetFont, DoubleByteCharactersTakeTwoCellsOfTheGrid)
{
    QImage image(10, 10, QImage::Format_RGB32);
    CZilvanDoc doc(std::filesystem::path("/nonexistent"));
    CZilvanView view(doc);
    CQtCanvas canvas(image, nullptr, view.SheetFont());
    const CTextMetrics tm = canvas.GetTextMetrics();
    const QFontMetrics fm(view.SheetFont(), &image);
    EXPECT_GT(tm.nAveCharWidth, 0);
    EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("壁厚")), 4 * tm.nAveCharWidth);
    EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("Fc21")), 4 * tm.nAveCharWidth);
    EXPECT_GE(tm.LineHeight(), 16);
}

TEST(PrintFontOnScreen, IsMadeInPixelsOfItsHeight)
{
    CPrintFont font;
    font.SetFaceName("ＭＳ 明朝");
    font.m_nHeight = -12;
    font.m_nWeight = 700;
    const QFont made = CQtCanvas::MakeFont(font);
    EXPECT_EQ(made.pixelSize(), 12);
    EXPECT_TRUE(made.bold());
    EXPECT_EQ(QFontInfo(made).family(), QStringLiteral("IPAMincho"));
}

}  // namespace

namespace {

TEST(PrintFontOnScreen, FaceThatIsNotInstalledGivesAJapaneseFaceThatKeepsTheColumns)
{
    // Whatever other fonts a machine has: Latin monospace faces (0.6 em) and
    // the aliases fontconfig keeps for other systems' faces never stand in.
    const struct {
        const char* face;
        std::uint8_t nPitchAndFamily;
        const char* drawn;
    } cases[] = {
        {"NoSuchFace", 0x11, "IPAMincho"},   // fixed pitch, roman: the default print font's kind
        {"Courier New", 0x31, "IPAGothic"},  // fixed pitch, modern
        {"Arial", 0x22, "IPAGothic"},        // variable pitch, swiss
        {"ＭＳ 明朝", 0x11, "IPAMincho"},    // a registered substitute
        {"ＭＳ ゴシック", 0x31, "IPAGothic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        CPrintFont font;
        font.SetFaceName(c.face);
        font.m_nHeight = -16;
        font.m_nPitchAndFamily = c.nPitchAndFamily;
        const QFont made = CQtCanvas::MakeFont(font);
        EXPECT_EQ(QFontInfo(made).family(), QString::fromUtf8(c.drawn));
        const QFontMetrics fm(made);
        EXPECT_EQ(2 * fm.horizontalAdvance(QStringLiteral("W")), fm.horizontalAdvance(QStringLiteral("壁")))
            << "a single-byte character is half a double-byte one";
    }
    CPrintFont installed;
    installed.SetFaceName("DejaVu Serif");
    installed.m_nPitchAndFamily = 0x11;
    EXPECT_EQ(QFontInfo(CQtCanvas::MakeFont(installed)).family(), QStringLiteral("DejaVu Serif"))
        << "an installed face stays";
}

}  // namespace
