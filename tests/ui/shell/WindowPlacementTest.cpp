// The remembered placement of the main window: the "Rect" text, and the
// state and rectangle a closed window gives the next start.

#include <QSettings>
#include <QTest>

#include "core/platform/MemoryProfileStore.h"
#include "ui/shell/WindowPlacement.h"
#include "ui/support/FrameFixture.h"

namespace {

struct RectTextCase {
    int l, t, r, b;
    const char* text;
};

class RectText : public testing::TestWithParam<RectTextCase> {};

// Each case runs both ways, so writing and parsing must agree. A number fills four characters with
// its sign counted in: -4 becomes "-004".
TEST_P(RectText, IsWrittenPaddedAndReadBack)
{
    const RectTextCase& c = GetParam();
    CWindowPlacement placement;
    placement.m_nLeft = c.l;
    placement.m_nTop = c.t;
    placement.m_nRight = c.r;
    placement.m_nBottom = c.b;
    EXPECT_EQ(placement.FormatRect(), c.text);

    CWindowPlacement read;
    read.ParseRect(c.text);
    EXPECT_EQ(read.m_nLeft, c.l);
    EXPECT_EQ(read.m_nTop, c.t);
    EXPECT_EQ(read.m_nRight, c.r);
    EXPECT_EQ(read.m_nBottom, c.b);
}

// -999 and 9999 are the smallest and largest numbers that four characters can hold.
INSTANTIATE_TEST_SUITE_P(Rects, RectText,
                         testing::Values(RectTextCase{0, 0, 640, 480, "0000 0000 0640 0480"},
                                         RectTextCase{-4, -4, 1924, 1084, "-004 -004 1924 1084"},
                                         RectTextCase{-999, 12, 9999, 345, "-999 0012 9999 0345"}));

// Each number is taken from its own four-character place, so a bad one does not shift those after
// it: "x030" gives 0 while the bottom is still 40. Places past the end of a short text give 0, a
// plus sign is accepted, and text after the fourth number is ignored.
TEST(RectTextParse, MalformedTextGivesWhatTheFixedPlacesHold)
{
    struct {
        const char* text;
        int l, t, r, b;
    } cases[] = {
        {"12", 12, 0, 0, 0},
        {"0010 0020 x030 0040", 10, 20, 0, 40},
        {"+010 0020 0300 0400", 10, 20, 300, 400},
        {"0010 0020 0300 0400 junk", 10, 20, 300, 400},
    };
    for (const auto& c : cases) {
        CWindowPlacement placement;
        placement.ParseRect(c.text);
        EXPECT_EQ(placement.m_nLeft, c.l) << c.text;
        EXPECT_EQ(placement.m_nTop, c.t) << c.text;
        EXPECT_EQ(placement.m_nRight, c.r) << c.text;
        EXPECT_EQ(placement.m_nBottom, c.b) << c.text;
    }
}

TEST(PlacementStore, MissingEntriesGiveTheFirstRunPlacement)
{
    CMemoryProfileStore profile;
    CWindowPlacement placement = CWindowPlacement::Read(profile);
    EXPECT_EQ(placement.FormatRect(), "0000 0000 0640 0480");
    EXPECT_FALSE(placement.m_bIcon);
    EXPECT_FALSE(placement.m_bMax);
}

// ---- the window itself ----

// The window's outer size, its decorations included.
QSize OuterSize(const QWidget& window) { return window.frameGeometry().size(); }

// The rect text holds edges, not a size: corner 30, 40 with size 700 by 500 gives right 730 and
// bottom 540. For the minimized and maximized cases it is still the rectangle of the normal
// window.
struct RestoreCase {
    const char* name;
    QPoint corner;  // outer corner of the window
    QSize size;     // outer size, decorations included
    Qt::WindowStates state;
    const char* rect;
    int nIcon;
    int nMax;
};

// The parameter comes through WithParamInterface because FrameFixture already brings in
// testing::Test; TestWithParam would add a second copy of that base.
class PlacementOfTheWindow : public FrameFixture, public testing::WithParamInterface<RestoreCase> {};

TEST_P(PlacementOfTheWindow, IsWrittenAtCloseAndRestoredAtStart)
{
    const RestoreCase& c = GetParam();
    // The window is shown first because its decorations are measured below, and frameGeometry()
    // can count them only once the window has its frame.
    m_pFrame->ShowWithPlacement();
    m_pFrame->move(c.corner);
    // resize() sets the inside of the window, while the case gives the outer size, so the width
    // and height of the decorations are taken off.
    m_pFrame->resize(c.size - (OuterSize(*m_pFrame) - m_pFrame->size()));
    // The state is set after the move and resize, so that the normal rectangle is already in place
    // when the window is maximized or minimized.
    if (c.state != Qt::WindowNoState) m_pFrame->setWindowState(c.state);
    QCoreApplication::processEvents();
    ExitAndReopen();

    // These entries are read before the reopened window is shown, so they are what closing wrote.
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("WindowSize/Rect")).toString().toStdString(), c.rect);
    EXPECT_EQ(settings.value(QStringLiteral("WindowSize/Icon")).toInt(), c.nIcon);
    EXPECT_EQ(settings.value(QStringLiteral("WindowSize/Max")).toInt(), c.nMax);

    m_pFrame->ShowWithPlacement();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pFrame->windowState(), c.state);
    // Leaving the maximized or minimized state reveals the normal rectangle, which the state check
    // above cannot see.
    m_pFrame->setWindowState(Qt::WindowNoState);  // restoring gives the remembered rectangle
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pFrame->pos(), c.corner);
    EXPECT_EQ(OuterSize(*m_pFrame), c.size);
}

// The last case combines both states: a window minimized while maximized must store 1 for Icon and
// for Max, and come back with both. The names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    States, PlacementOfTheWindow,
    testing::Values(RestoreCase{"Normal", {30, 40}, {700, 500}, Qt::WindowNoState, "0030 0040 0730 0540", 0, 0},
                    RestoreCase{"Maximized", {50, 60}, {640, 480}, Qt::WindowMaximized, "0050 0060 0690 0540", 0, 1},
                    RestoreCase{"Minimized", {20, 20}, {600, 400}, Qt::WindowMinimized, "0020 0020 0620 0420", 1, 0},
                    RestoreCase{"MinimizedFromMaximized",
                                {10, 10},
                                {500, 400},
                                Qt::WindowMinimized | Qt::WindowMaximized,
                                "0010 0010 0510 0410",
                                1,
                                1}),
    [](const testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

using StartPlacement = FrameFixture;

TEST_F(StartPlacement, FirstRunOpensAtTheCornerIn640By480)
{
    m_pFrame->ShowWithPlacement();
    EXPECT_EQ(m_pFrame->windowState(), Qt::WindowNoState);
    EXPECT_EQ(m_pFrame->pos(), QPoint(0, 0));
    EXPECT_EQ(OuterSize(*m_pFrame), QSize(640, 480)) << "the frame, not its inside";
    EXPECT_LE(m_pFrame->width(), 640);
}

// The size is the difference of the edges: 804 - (-4) = 808 and 604 - (-4) = 608. The negative
// corner is not moved onto the screen.
TEST_F(StartPlacement, StoredRectangleIsUsedAsItIsEvenOffTheScreen)
{
    QSettings settings;
    settings.setValue(QStringLiteral("WindowSize/Rect"), QStringLiteral("-004 -004 0804 0604"));
    m_pFrame->ShowWithPlacement();
    EXPECT_EQ(OuterSize(*m_pFrame), QSize(808, 608));
    ExitAndReopen();
    // Ten characters cover the left and top numbers with their spaces, so only the corner is
    // compared here, not the right and bottom edges.
    EXPECT_EQ(settings.value(QStringLiteral("WindowSize/Rect")).toString().left(10),
              QStringLiteral("-004 -004 ").left(10))
        << "the corner the window was given comes back";
}

}  // namespace
