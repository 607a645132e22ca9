// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "QtCanvas.h"
#include "Pixels.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <vector>

using namespace Orvel::Internal;

using Orvel::PaletteRGB;
using Orvel::RGB;
using Orvel::ToQColor;

namespace {

// Has to differ from both inks, since Ink and Coverage recognise unpainted pixels by this colour
// alone.
constexpr QRgb Background = qRgb(1, 2, 3);
constexpr TColor PenInk = clRed;
constexpr TColor BrushInk = clBlue;

using TDraw = std::function<void(TCanvas &)>;
using TPixelRule = std::function<char(int X, int Y)>;

// A pixel as a character: '.' untouched, 'P' pen, 'B' brush, '?' anything else.
char Ink(QRgb Pixel)
{
    if (Pixel == Background)
        return '.';
    if (Pixel == ToQColor(PenInk).rgb())
        return 'P';
    return Pixel == ToQColor(BrushInk).rgb() ? 'B' : '?';
}

// The image as rows of Ink characters.
std::string Chart(const QImage &Image)
{
    // The leading newline starts the picture on its own line in a failure message. ExpectedChart
    // begins the same way, or no two charts would be equal.
    std::string Text = "\n";
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X)
            Text += Ink(Image.pixel(X, Y));
        Text += '\n';
    }
    return Text;
}

// Builds the same layout as Chart, but asks Rule for each character instead of reading a pixel.
std::string ExpectedChart(int Width, int Height, const TPixelRule &Rule)
{
    std::string Text = "\n";
    for (int Y = 0; Y < Height; ++Y) {
        for (int X = 0; X < Width; ++X)
            Text += Rule(X, Y);
        Text += '\n';
    }
    return Text;
}

bool Inside(const TRect &Box, int X, int Y)
{
    // Left and Top belong to the box, Right and Bottom do not: {1, 1, 4, 3} holds columns 1 to 3
    // and rows 1 to 2. A box with Right at or before Left holds nothing, and as no width is
    // computed the limits of int can't overflow.
    return X >= Box.Left && X < Box.Right && Y >= Box.Top && Y < Box.Bottom;
}

// Pen and brush in the test inks, with the given styles.
void SetInks(TCanvas &Canvas, TPenStyle Pen, std::int32_t Width, TBrushStyle Brush)
{
    Canvas.SetPenColor(PenInk);
    Canvas.SetPenStyle(Pen);
    Canvas.SetPenWidth(Width);
    Canvas.SetBrushColor(BrushInk);
    Canvas.SetBrushStyle(Brush);
}

QImage PaintClipped(int Width, int Height, const QRect &Clip, const TDraw &Draw)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Background);
    QPainter Painter(&Image);
    // The painter gets no clip of its own here, so any cut in the result comes from the rectangle
    // handed to the canvas.
    TQtCanvas Canvas(Painter, Clip);
    Draw(Canvas);
    return Image;
}

// Which pixels of the image Draw paints, as a 0/1 grid.
std::vector<int> Coverage(int Width, int Height, const TDraw &Draw)
{
    const QImage Image = PaintImage(Width, Height, Draw, Background);
    // Row by row, with pixel (X, Y) at Y * Width + X. Draw must not paint in the background
    // colour, as such pixels would count as untouched.
    std::vector<int> Covered(static_cast<std::size_t>(Width) * Height);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Covered[static_cast<std::size_t>(Y) * Width + X] = Image.pixel(X, Y) != Background;
    return Covered;
}

} // namespace

// GoogleTest finds PrintTo through argument-dependent lookup and uses it to show a failing
// parameter as numbers instead of raw bytes.
void PrintTo(const TRect &Box, std::ostream *Out)
{
    *Out << '(' << Box.Left << ',' << Box.Top << ',' << Box.Right << ',' << Box.Bottom << ')';
}

// --- FillRect ------------------------------------------------------------------------------

class FillRectTest : public ::testing::TestWithParam<TRect> {};

TEST_P(FillRectTest, CoversTheBoxWithoutItsRightAndBottomEdges)
{
    const TRect Box = GetParam();
    const QImage Image = PaintImage(8, 6, [&](TCanvas &Canvas) {
        // The pen is set although only the brush is expected, so an outline drawn by FillRect
        // would show up as 'P'.
        SetInks(Canvas, psSolid, 1, bsSolid);
        Canvas.FillRect(Box);
    });
    EXPECT_EQ(Chart(Image),
              ExpectedChart(8, 6, [&](int X, int Y) { return Inside(Box, X, Y) ? 'B' : '.'; }));
}

// {3, 2, 4, 3} is a single pixel. {2, 2, 2, 5} has no width and {4, 1, 1, 3} is reversed, so both
// must paint nothing. {-3, -2, 2, 2} shows only the 2 x 2 pixels that reach into the image.
INSTANTIATE_TEST_SUITE_P(Boxes, FillRectTest,
                         ::testing::Values(TRect{1, 1, 4, 3}, TRect{3, 2, 4, 3}, TRect{0, 0, 8, 6},
                                           TRect{-3, -2, 2, 2}, TRect{5, 4, 20, 20},
                                           TRect{2, 2, 2, 5}, TRect{4, 1, 1, 3},
                                           TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}));

TEST(FillRectTest, ClearBrushPaintsNothing)
{
    const QImage Image = PaintImage(8, 6, [](TCanvas &Canvas) {
        SetInks(Canvas, psSolid, 1, bsClear);
        Canvas.FillRect({0, 0, 8, 6});
    });
    EXPECT_EQ(Chart(Image), ExpectedChart(8, 6, [](int, int) { return '.'; }));
}

// --- Rectangle -----------------------------------------------------------------------------

struct TRectangleCase {
    TPenStyle Pen;
    std::int32_t Width;
    TBrushStyle Brush;
};

void PrintTo(const TRectangleCase &Case, std::ostream *Out)
{
    *Out << "pen " << int(Case.Pen) << " w" << Case.Width << " brush " << int(Case.Brush);
}

class RectangleTest : public ::testing::TestWithParam<TRectangleCase> {};

// An inside-frame (or solid) pen of width w paints the outer w pixels of the box, never less
// than one; the brush fills what is left. A clear pen leaves out the right and bottom edge.
TEST_P(RectangleTest, FrameLiesInsideTheBox)
{
    const TRectangleCase Case = GetParam();
    // One pixel clear of the image on every side, so that a frame spilling outwards would be seen.
    const TRect Box{1, 1, 9, 8};
    const QImage Image = PaintImage(10, 9, [&](TCanvas &Canvas) {
        SetInks(Canvas, Case.Pen, Case.Width, Case.Brush);
        Canvas.Rectangle(Box.Left, Box.Top, Box.Right, Box.Bottom);
    });
    const char Fill = Case.Brush == bsSolid ? 'B' : '.';
    // Widths of 0 and -5 are expected to look the same as a width of 1.
    const std::int32_t W = std::max(Case.Width, 1);
    const auto Rule = [&](int X, int Y) {
        // The pen width plays no part here: with widths 1 and 5 alike the brush covers columns 1
        // to 7 and rows 1 to 6.
        if (Case.Pen == psClear)
            return Inside({Box.Left, Box.Top, Box.Right - 1, Box.Bottom - 1}, X, Y) ? Fill : '.';
        if (!Inside(Box, X, Y))
            return '.';
        // With W = 2 the frame is columns 1, 2, 7 and 8 and rows 1, 2, 6 and 7. With W = 4 the
        // left part ends where the right part starts, at column 5, so the whole box is frame.
        const bool Frame =
            X < Box.Left + W || X >= Box.Right - W || Y < Box.Top + W || Y >= Box.Bottom - W;
        return Frame ? 'P' : Fill;
    };
    EXPECT_EQ(Chart(Image), ExpectedChart(10, 9, Rule));
}

INSTANTIATE_TEST_SUITE_P(
    Pens, RectangleTest,
    ::testing::Values(
        TRectangleCase{psInsideFrame, 1, bsSolid}, TRectangleCase{psInsideFrame, 2, bsSolid},
        TRectangleCase{psInsideFrame, 3, bsSolid}, TRectangleCase{psInsideFrame, 2, bsClear},
        TRectangleCase{psInsideFrame, 3, bsClear},
        // Wider than half the 8 x 7 box: nothing is left for the brush.
        TRectangleCase{psInsideFrame, 4, bsSolid}, TRectangleCase{psInsideFrame, 40, bsSolid},
        TRectangleCase{psInsideFrame, 0, bsSolid}, TRectangleCase{psInsideFrame, -5, bsSolid},
        TRectangleCase{psSolid, 2, bsSolid}, TRectangleCase{psClear, 1, bsSolid},
        TRectangleCase{psClear, 5, bsSolid}, TRectangleCase{psClear, 1, bsClear}));

TEST(RectangleTest, EmptyBoxPaintsNothing)
{
    // No width, no height, and both sides reversed. The reversed box is not put in order first: it
    // paints nothing, just like the other two.
    for (const TRect Box : {TRect{3, 3, 3, 6}, TRect{3, 3, 6, 3}, TRect{6, 6, 3, 3}}) {
        const QImage Image = PaintImage(8, 8, [&](TCanvas &Canvas) {
            SetInks(Canvas, psInsideFrame, 2, bsSolid);
            Canvas.Rectangle(Box.Left, Box.Top, Box.Right, Box.Bottom);
        });
        EXPECT_EQ(Chart(Image), ExpectedChart(8, 8, [](int, int) { return '.'; }));
    }
}

// --- Ellipse and RoundRect -----------------------------------------------------------------

enum class TRoundKind { Ellipse, RoundRect };

// One figure to paint. The box is given by its size alone, and Paint places it at the margin.
struct TRoundCase {
    TRoundKind Kind;
    int Width;
    int Height;
    int Corner; // RoundRect only
    TPenStyle Pen;
    std::int32_t PenWidth;
};

void PrintTo(const TRoundCase &Case, std::ostream *Out)
{
    *Out << (Case.Kind == TRoundKind::Ellipse ? "Ellipse " : "RoundRect ") << Case.Width << 'x'
         << Case.Height << " corner " << Case.Corner << " pen " << int(Case.Pen) << " w"
         << Case.PenWidth;
}

class RoundFigureTest : public ::testing::TestWithParam<TRoundCase> {
protected:
    // Untouched pixels around the figure, so that a stray pixel just outside the box lands in the
    // image and is caught instead of being cut off.
    static constexpr int Margin = 2;

    [[nodiscard]] QImage Paint() const
    {
        const TRoundCase Case = GetParam();
        return PaintImage(Case.Width + 2 * Margin, Case.Height + 2 * Margin, [&](TCanvas &C) {
            SetInks(C, Case.Pen, Case.PenWidth, bsSolid);
            const int L = Margin, T = Margin, R = Margin + Case.Width, B = Margin + Case.Height;
            if (Case.Kind == TRoundKind::Ellipse)
                C.Ellipse(L, T, R, B);
            else
                C.RoundRect(L, T, R, B, Case.Corner, Case.Corner);
        });
    }

    // The pixels the figure may cover: its box, less the right and bottom edge with a clear
    // pen.
    [[nodiscard]] TRect Extent() const
    {
        // An 11 x 8 figure with a clear pen gives {2, 2, 12, 9}, which is 10 x 7 pixels; with any
        // other pen it would be {2, 2, 13, 10}.
        const TRoundCase Case = GetParam();
        const int Less = Case.Pen == psClear ? 1 : 0;
        return {Margin, Margin, Margin + Case.Width - Less, Margin + Case.Height - Less};
    }
};

TEST_P(RoundFigureTest, StaysInItsBoxAndTouchesEverySide)
{
    const QImage Image = Paint();
    const TRect E = Extent();
    // Left, right, top and bottom. Staying inside the box alone would also hold for a figure that
    // is too small, or for none at all, so each side must be reached by at least one pixel.
    bool Sides[4] = {};
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            if (Image.pixel(X, Y) == Background)
                continue;
            // An assertion, not an expectation, so the test stops at the first stray pixel and
            // does not print the chart for each of them.
            ASSERT_TRUE(Inside(E, X, Y)) << X << ',' << Y << Chart(Image);
            Sides[0] |= X == E.Left;
            Sides[1] |= X == E.Right - 1;
            Sides[2] |= Y == E.Top;
            Sides[3] |= Y == E.Bottom - 1;
        }
    EXPECT_TRUE(Sides[0] && Sides[1] && Sides[2] && Sides[3]) << Chart(Image);
}

TEST_P(RoundFigureTest, IsSymmetricLeftRightAndTopBottom)
{
    const QImage Image = Paint();
    const TRect E = Extent();
    for (int Y = E.Top; Y < E.Bottom; ++Y)
        for (int X = E.Left; X < E.Right; ++X) {
            const QRgb P = Image.pixel(X, Y);
            // The mirror of X is E.Left + E.Right - 1 - X, as Right is exclusive: a box from 2 to
            // 11 pairs column 2 with column 10. Colours are compared, so the border between pen
            // and brush must be symmetric too, not just the outer shape.
            ASSERT_EQ(P, Image.pixel(E.Left + E.Right - 1 - X, Y)) << X << ',' << Y << Chart(Image);
            ASSERT_EQ(P, Image.pixel(X, E.Top + E.Bottom - 1 - Y)) << X << ',' << Y << Chart(Image);
        }
}

// Odd and even sizes are mixed because only odd ones have a single middle row or column. The
// smallest boxes are no wider than the two sides of the pen together, and the corner of 100 is far
// larger than its box.
INSTANTIATE_TEST_SUITE_P(
    Figures, RoundFigureTest,
    ::testing::Values(TRoundCase{TRoundKind::Ellipse, 9, 9, 0, psInsideFrame, 2},
                      TRoundCase{TRoundKind::Ellipse, 10, 10, 0, psInsideFrame, 2},
                      TRoundCase{TRoundKind::Ellipse, 13, 6, 0, psInsideFrame, 1},
                      TRoundCase{TRoundKind::Ellipse, 4, 11, 0, psInsideFrame, 3},
                      TRoundCase{TRoundKind::Ellipse, 1, 1, 0, psInsideFrame, 2},
                      TRoundCase{TRoundKind::Ellipse, 2, 2, 0, psInsideFrame, 2},
                      TRoundCase{TRoundKind::Ellipse, 3, 2, 0, psInsideFrame, 2},
                      TRoundCase{TRoundKind::Ellipse, 11, 8, 0, psClear, 1},
                      TRoundCase{TRoundKind::Ellipse, 2, 2, 0, psClear, 1},
                      TRoundCase{TRoundKind::Ellipse, 12, 9, 0, psSolid, 2},
                      TRoundCase{TRoundKind::RoundRect, 12, 8, 5, psInsideFrame, 2},
                      TRoundCase{TRoundKind::RoundRect, 15, 15, 6, psInsideFrame, 1},
                      TRoundCase{TRoundKind::RoundRect, 16, 7, 7, psInsideFrame, 3},
                      TRoundCase{TRoundKind::RoundRect, 9, 12, 1, psInsideFrame, 2},
                      TRoundCase{TRoundKind::RoundRect, 9, 12, 100, psInsideFrame, 2},
                      TRoundCase{TRoundKind::RoundRect, 14, 9, 6, psClear, 1},
                      TRoundCase{TRoundKind::RoundRect, 2, 5, 3, psInsideFrame, 2}));

// Halfway down, the outline is the pen width thick and the brush fills the middle.
class RoundRingTest : public RoundFigureTest {};

TEST_P(RoundRingTest, HasThePenWidth)
{
    const TRoundCase Case = GetParam();
    const std::int32_t W = std::max(Case.PenWidth, 1);
    // Guards the parameters: there must be a pen, and at least two pixels must be left between the
    // two sides of the outline. Otherwise the row would have no brush part to measure against.
    ASSERT_TRUE(Case.Pen != psClear && Case.Width >= 2 * W + 2 && Case.Height >= 2 * W + 2);
    const QImage Image = Paint();
    const TRect E = Extent();
    // For an even height this is the lower of the two middle rows: a box from 2 to 8 gives row 5.
    const int Y = (E.Top + E.Bottom) / 2;
    std::string Row, Expected;
    for (int X = E.Left; X < E.Right; ++X) {
        Row += Ink(Image.pixel(X, Y));
        // A figure 9 wide with a pen of 2 is expected to read PPBBBBBPP.
        Expected += X < E.Left + W || X >= E.Right - W ? 'P' : 'B';
    }
    EXPECT_EQ(Row, Expected) << Chart(Image);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, RoundRingTest,
    ::testing::Values(TRoundCase{TRoundKind::Ellipse, 9, 9, 0, psInsideFrame, 2},
                      TRoundCase{TRoundKind::Ellipse, 10, 10, 0, psInsideFrame, 3},
                      TRoundCase{TRoundKind::Ellipse, 13, 6, 0, psInsideFrame, 1},
                      TRoundCase{TRoundKind::Ellipse, 12, 9, 0, psSolid, 2},
                      TRoundCase{TRoundKind::Ellipse, 31, 17, 0, psInsideFrame, 4},
                      TRoundCase{TRoundKind::RoundRect, 12, 8, 5, psInsideFrame, 2},
                      TRoundCase{TRoundKind::RoundRect, 15, 15, 6, psInsideFrame, 1},
                      TRoundCase{TRoundKind::RoundRect, 9, 12, 100, psInsideFrame, 2}));

// Concentric outlines drawn from the outside in, each inset by one pixel, must each lie within
// the one before, or the outer band would show through the inner one.
TEST(RoundFigureTest, NestedEllipsesStayInsideEachOther)
{
    for (const auto &Size : {std::pair{10, 10}, std::pair{11, 11}, std::pair{21, 8},
                             std::pair{7, 16}, std::pair{30, 29}}) {
        // Plain variables, not a structured binding: the lambda below captures them.
        const int W = Size.first;
        const int H = Size.second;
        std::vector<int> Outer;
        for (int K = 0; 2 * K < std::min(W, H); ++K) {
            const std::vector<int> Inner = Coverage(W, H, [&](TCanvas &Canvas) {
                SetInks(Canvas, psInsideFrame, 2, bsSolid);
                Canvas.Ellipse(K, K, W - K, H - K);
            });
            for (std::size_t I = 0; K > 0 && I < Inner.size(); ++I)
                ASSERT_LE(Inner[I], Outer[I])
                    << W << 'x' << H << " inset " << K << " pixel " << I % W << ',' << I / W;
            Outer = Inner;
        }
    }
}

class RoundRectAsRectangleTest : public ::testing::TestWithParam<TRectangleCase> {};

TEST_P(RoundRectAsRectangleTest, NoCornerIsARectangleAndAFullCornerAnEllipse)
{
    const TRectangleCase Case = GetParam();
    // Paints any figure with the same inks and image size, so two charts can differ only through
    // the call passed in.
    const auto Draw = [&](const std::function<void(TCanvas &)> &Figure) {
        return PaintImage(12, 9, [&](TCanvas &Canvas) {
            SetInks(Canvas, Case.Pen, Case.Width, Case.Brush);
            Figure(Canvas);
        });
    };
    // The box is 10 x 7, so a corner of 10 by 7 spans it completely and must give the ellipse.
    // Corners of 99 must behave as if cut down to the box, and corners of -4 as if they were 0.
    const QImage Rect = Draw([](TCanvas &C) { C.Rectangle(1, 1, 11, 8); });
    const QImage Oval = Draw([](TCanvas &C) { C.Ellipse(1, 1, 11, 8); });
    EXPECT_EQ(Chart(Draw([](TCanvas &C) { C.RoundRect(1, 1, 11, 8, 0, 0); })), Chart(Rect));
    EXPECT_EQ(Chart(Draw([](TCanvas &C) { C.RoundRect(1, 1, 11, 8, -4, -4); })), Chart(Rect));
    EXPECT_EQ(Chart(Draw([](TCanvas &C) { C.RoundRect(1, 1, 11, 8, 10, 7); })), Chart(Oval));
    EXPECT_EQ(Chart(Draw([](TCanvas &C) { C.RoundRect(1, 1, 11, 8, 99, 99); })), Chart(Oval));
}

INSTANTIATE_TEST_SUITE_P(Pens, RoundRectAsRectangleTest,
                         ::testing::Values(TRectangleCase{psInsideFrame, 1, bsSolid},
                                           TRectangleCase{psInsideFrame, 2, bsSolid},
                                           TRectangleCase{psInsideFrame, 3, bsClear},
                                           TRectangleCase{psClear, 1, bsSolid}));

// --- Polygon -------------------------------------------------------------------------------

TEST(PolygonTest, CoversPixelsWhoseTopLeftCornerLiesInside)
{
    // Rule restates the outline as an inequality on the pixel's top-left corner, independent of
    // how the canvas finds its crossings.
    struct TCase {
        const char *Name;
        std::vector<TPoint> Points;
        TPixelRule Rule;
    };
    // The first triangle paints columns 0 to 4 on row 0 and only column 0 on row 4. For the steep
    // right edge, 3x + 7y < 21 leaves columns 0 to 4 on row 1 and 0 to 2 on row 2; the steep left
    // edge starts at column 3 on row 1 and column 5 on row 2.
    const TCase Cases[] = {
        {"rectangle",
         {{0, 0}, {8, 0}, {8, 6}, {0, 6}},
         [](int X, int Y) { return X < 8 && Y < 6 ? 'B' : '.'; }},
        {"rectangle, other winding",
         {{1, 1}, {1, 5}, {6, 5}, {6, 1}},
         [](int X, int Y) {
             return Inside({1, 1, 6, 5}, X, Y) ? 'B' : '.';
         }},
        {"triangle", {{0, 0}, {5, 0}, {0, 5}}, [](int X, int Y) { return X + Y < 5 ? 'B' : '.'; }},
        // Edges that cross the rows between columns: a pixel is inside when its top-left
        // corner lies on or right of the left edge and strictly left of the right edge.
        {"steep right edge",
         {{0, 0}, {7, 0}, {0, 3}},
         [](int X, int Y) { return 3 * X + 7 * Y < 21 ? 'B' : '.'; }},
        {"steep left edge",
         {{0, 0}, {7, 0}, {7, 3}},
         [](int X, int Y) { return 3 * X >= 7 * Y && X < 7 && Y < 3 ? 'B' : '.'; }},
        // The alternate rule: a square wound twice leaves every row with an even number of
        // crossings on each side, so nothing is inside.
        {"square wound twice",
         {{1, 1}, {7, 1}, {7, 6}, {1, 6}, {1, 1}, {7, 1}, {7, 6}, {1, 6}},
         [](int, int) { return '.'; }},
        {"frame with a hole",
         {{0, 0}, {9, 0}, {9, 7}, {0, 7}, {0, 0}, {3, 2}, {3, 5}, {6, 5}, {6, 2}, {3, 2}},
         [](int X, int Y) {
             // All points form one closed loop. The line between (0, 0) and (3, 2) is walked once
             // inwards and once back when the loop closes, so its two crossings cancel and no seam
             // appears.
             return Inside({0, 0, 9, 7}, X, Y) && !Inside({3, 2, 6, 5}, X, Y) ? 'B' : '.';
         }},
        {"two points", {{1, 1}, {7, 6}}, [](int, int) { return '.'; }},
        {"flat", {{1, 3}, {7, 3}, {4, 3}}, [](int, int) { return '.'; }},
        // Edges far beyond the image: the crossings are still exact. The hypotenuse is the line
        // x + y = 5, a left edge, so the pixels whose corner lies on it are inside.
        {"huge triangle",
         {{INT_MAX, INT_MIN + 6}, {INT_MAX, INT_MAX}, {INT_MIN + 6, INT_MAX}},
         [](int X, int Y) { return X + Y >= 5 ? 'B' : '.'; }},
        {"huge triangle, longest edge",
         {{INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}},
         [](int, int) { return 'B'; }},
        {"huge rectangle",
         {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}},
         [](int, int) { return 'B'; }},
    };
    for (const TCase &Case : Cases) {
        const QImage Image = PaintImage(10, 8, [&](TCanvas &Canvas) {
            // Without a pen only the fill is seen. Unlike Rectangle, Polygon loses no right or
            // bottom edge to a clear pen: its last column is set by the points alone.
            SetInks(Canvas, psClear, 1, bsSolid);
            Canvas.Polygon(Case.Points);
        });
        EXPECT_EQ(Chart(Image), ExpectedChart(10, 8, Case.Rule)) << Case.Name;
    }
}

namespace {

// A point on the boundary of a W x H box, walked from the bottom-left corner: clockwise (up the
// left side, then along the top) for the first arc, anticlockwise (along the bottom, then up the
// right side) for the second. Both arcs end at the top-right corner, at position W + H.
TPoint LeftArc(int H, int Pos)
{
    // With H = 4, position 0 is (0, 4), position 4 the corner (0, 0) and position 6 is (2, 0).
    return Pos <= H ? TPoint{0, H - Pos} : TPoint{Pos - H, 0};
}

TPoint RightArc(int W, int H, int Pos)
{
    // With W = 5 and H = 4, position 5 is the corner (5, 4) and position 7 is (5, 2).
    return Pos <= W ? TPoint{Pos, H} : TPoint{W, H - (Pos - W)};
}

// The band between the cuts (A0, B0) and (A1, B1), with the box corners it passes round.
std::vector<TPoint> Band(int W, int H, int A0, int B0, int A1, int B1)
{
    // Goes forward along the left arc and back along the right one, so the points form a closed
    // loop. In a 5 x 4 box, the cuts (0, 0) and (6, 7) give (0, 4), (0, 0), (2, 0), (5, 2), (5, 4)
    // and (0, 4). When both cuts share an end, that arc adds a single point and the band narrows
    // to it.
    std::vector<TPoint> Points;
    for (int P = A0; P <= A1; ++P)
        if (P == A0 || P == A1 || P == H)
            Points.push_back(LeftArc(H, P));
    for (int P = B1; P >= B0; --P)
        if (P == B0 || P == B1 || P == W)
            Points.push_back(RightArc(W, H, P));
    return Points;
}

} // namespace

// Polygons that share their edges tile without gap or overlap: a box is cut by straight lines
// from its left or top side to its bottom or right side, none crossing another, into bands
// that lean every way, and every pixel of the box must be painted by exactly one band.
TEST(PolygonTest, BandsSharingEdgesTileTheBoxExactly)
{
    // The fixed seed repeats the same boxes on every run with the same standard library, so the
    // trial number in a failure message leads back to its case.
    std::mt19937 Random(20261215);
    for (int Trial = 0; Trial < 300; ++Trial) {
        const int W = std::uniform_int_distribution(1, 24)(Random);
        const int H = std::uniform_int_distribution(1, 24)(Random);
        // Every other trial is flipped top to bottom, so that the cuts also lean the opposite way.
        const bool Mirror = Trial % 2 == 1;
        const int Cuts = std::uniform_int_distribution(1, 6)(Random);
        // Position 0 on both arcs is the bottom-left corner, and W + H, added below, is the
        // top-right one. With these two ends the bands fill the whole box.
        std::vector<int> A{0}, B{0};
        std::uniform_int_distribution Along(0, W + H);
        for (int I = 0; I < Cuts; ++I) {
            A.push_back(Along(Random));
            B.push_back(Along(Random));
        }
        // Pairing the sorted positions in order is what keeps the cuts from crossing. Equal
        // positions may occur and give triangles or bands without area, which have to fit the
        // tiling too.
        std::sort(A.begin() + 1, A.end());
        std::sort(B.begin() + 1, B.end());
        A.push_back(W + H);
        B.push_back(W + H);

        constexpr int Margin = 2;
        // Counts for each pixel how many bands painted it. The margin takes part as well, as no
        // band may reach into it.
        std::vector<int> Count(static_cast<std::size_t>(W + 2 * Margin) * (H + 2 * Margin));
        // Neighbouring cuts enclose a band, so the Cuts + 2 positions give Cuts + 1 bands.
        for (std::size_t I = 0; I + 1 < A.size(); ++I) {
            std::vector<TPoint> Points = Band(W, H, A[I], B[I], A[I + 1], B[I + 1]);
            for (TPoint &P : Points) {
                // The flip works in box coordinates, so it has to come before the margin is added.
                P.Y = Mirror ? H - P.Y : P.Y;
                P.X += Margin;
                P.Y += Margin;
            }
            const std::vector<int> One =
                Coverage(W + 2 * Margin, H + 2 * Margin, [&](TCanvas &Canvas) {
                    // An outline would run over the neighbouring bands and spoil the count, so
                    // only the fill is drawn.
                    SetInks(Canvas, psClear, 1, bsSolid);
                    Canvas.Polygon(Points);
                });
            for (std::size_t P = 0; P < Count.size(); ++P)
                Count[P] += One[P];
        }
        for (int Y = 0; Y < H + 2 * Margin; ++Y)
            for (int X = 0; X < W + 2 * Margin; ++X) {
                // Becomes 1 inside the box and 0 in the margin. A count of 0 in the box is a gap
                // between bands, and 2 or more an overlap.
                const int Expected = Inside({Margin, Margin, Margin + W, Margin + H}, X, Y);
                ASSERT_EQ(Count[static_cast<std::size_t>(Y) * (W + 2 * Margin) + X], Expected)
                    << "trial " << Trial << ", box " << W << 'x' << H << ", pixel " << X << ','
                    << Y;
            }
    }
}

// The outline is a square pen swept along every edge, its top-left corner Width / 2 above and
// left of the edge, covered by the polygon rule; it goes over the fill.
TEST(PolygonTest, OutlineIsThePenSweptAlongEachEdge)
{
    struct TCase {
        const char *Name;
        std::vector<TPoint> Points;
        std::int32_t Width;
        TBrushStyle Brush;
        TPixelRule Rule;
    };
    const std::vector<TPoint> Box = {{1, 1}, {6, 1}, {6, 5}, {1, 5}};
    // A pen 1 wide is not shifted, as 1 / 2 is 0, so the edge at x = 6 paints column 6. The outer
    // box therefore ends at 7 and 6, one past the polygon's own right and bottom sides.
    const TPixelRule ThinFrame = [](int X, int Y) {
        return Inside({1, 1, 7, 6}, X, Y) && !Inside({2, 2, 6, 5}, X, Y) ? 'P' : '.';
    };
    const TCase Cases[] = {
        {"box, pen 1 wide", Box, 1, bsClear, ThinFrame},
        {"box, pen 0 wide draws 1 wide", Box, 0, bsClear, ThinFrame},
        {"box, pen 2 wide", Box, 2, bsClear,
         [](int X, int Y) {
             // The pen now starts one pixel above and left of each edge: the edge at x = 1 paints
             // columns 0 and 1, the edge at x = 6 columns 5 and 6. Columns 2 to 4 and rows 2 and 3
             // stay open.
             return Inside({0, 0, 7, 6}, X, Y) && !Inside({2, 2, 5, 4}, X, Y) ? 'P' : '.';
         }},
        {"box, filled", Box, 1, bsSolid,
         [&](int X, int Y) {
             // The fill alone would cover columns 1 to 5 and rows 1 to 4; its first column and row
             // disappear under the outline.
             return Inside({2, 2, 6, 5}, X, Y) ? 'B' : ThinFrame(X, Y);
         }},
        // The slanted edge sweeps a band two pixels across on every row but its ends.
        {"triangle, pen 1 wide",
         {{1, 1}, {6, 6}, {1, 6}},
         1,
         bsClear,
         [](int X, int Y) {
             // X == 1 and Y == 6 are the straight sides. On the slanted one, row 3 has columns 2
             // and 3; row 1 has only column 1, since column 0 lies outside the swept box.
             const bool Edge = X == 1 || Y == 6 || X == Y || X == Y - 1;
             return Inside({1, 1, 7, 7}, X, Y) && Edge ? 'P' : '.';
         }},
        {"huge triangle, huge pen",
         {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}},
         INT_MAX,
         bsClear,
         [](int, int) { return 'P'; }},
    };
    for (const TCase &Case : Cases) {
        const QImage Image = PaintImage(10, 8, [&](TCanvas &Canvas) {
            SetInks(Canvas, psSolid, Case.Width, Case.Brush);
            Canvas.Polygon(Case.Points);
        });
        EXPECT_EQ(Chart(Image), ExpectedChart(10, 8, Case.Rule)) << Case.Name;
    }
}

// --- Clipping ------------------------------------------------------------------------------

struct TClipCase {
    // Shown on failure and also turned into the test's name, so it must be unique in the list.
    const char *Name;
    TDraw Draw;
};

void PrintTo(const TClipCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

class ClipTest : public ::testing::TestWithParam<TClipCase> {};

TEST_P(ClipTest, FiguresAreCutToTheClipRect)
{
    // QRect takes a position and a size, unlike the corners of TRect: this clip is columns 3 to 7
    // and rows 2 to 5.
    const QRect Clip(3, 2, 5, 4);
    const auto Draw = [&](TCanvas &Canvas) {
        // The inks come first, so a case can still change them, as "Polygon with clear pen" does.
        SetInks(Canvas, psInsideFrame, 2, bsSolid);
        GetParam().Draw(Canvas);
    };
    // The same figure with a clip as large as the image is the reference. Inside the clip the cut
    // picture must match it exactly, so clipping may not shift or reshape the figure.
    const QImage Full = PaintClipped(12, 10, QRect(0, 0, 12, 10), Draw);
    const QImage Cut = PaintClipped(12, 10, Clip, Draw);
    EXPECT_EQ(Chart(Cut), ExpectedChart(12, 10, [&](int X, int Y) {
                  return Clip.contains(X, Y) ? Ink(Full.pixel(X, Y)) : '.';
              }));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ClipTest,
    ::testing::Values(TClipCase{"FillRect",
                                [](TCanvas &C) {
                                    C.FillRect({0, 0, 12, 10});
                                }},
                      TClipCase{"Rectangle", [](TCanvas &C) { C.Rectangle(1, 1, 11, 9); }},
                      TClipCase{"Ellipse", [](TCanvas &C) { C.Ellipse(0, 0, 12, 10); }},
                      TClipCase{"RoundRect", [](TCanvas &C) { C.RoundRect(1, 0, 12, 9, 6, 6); }},
                      TClipCase{"Polygon",
                                [](TCanvas &C) {
                                    const TPoint Points[] = {{0, 0}, {12, 3}, {5, 10}};
                                    C.Polygon(Points);
                                }},
                      TClipCase{"Polygon with clear pen",
                                [](TCanvas &C) {
                                    C.SetPenStyle(psClear);
                                    const TPoint Points[] = {{0, 9}, {6, 0}, {12, 9}};
                                    C.Polygon(Points);
                                }}),
    [](const ::testing::TestParamInfo<TClipCase> &Info) {
        std::string Name = Info.param.Name;
        // GoogleTest accepts only letters, digits and underscores in parameter names.
        std::replace(Name.begin(), Name.end(), ' ', '_');
        return Name;
    });

// --- Colours and brushes -------------------------------------------------------------------

TEST(CanvasColourTest, ColoursAreDrawnByTheirRgbPart)
{
    // clBtnFace stands for a colour of the current palette, so the expected value is read at run
    // time instead of being written down.
    const QColor Face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    const struct {
        TColor Color;
        QRgb Expected;
    } Cases[] = {
        {static_cast<TColor>(RGB(0x12, 0x34, 0x56)), qRgb(0x12, 0x34, 0x56)},
        {static_cast<TColor>(PaletteRGB(10, 20, 30)), qRgb(10, 20, 30)},
        {static_cast<TColor>(PaletteRGB(255, 255, 255)), qRgb(255, 255, 255)},
        {clBtnFace, Face.rgb()},
    };
    for (const auto &Case : Cases) {
        // Draws each colour once as pen and once as brush. The black brush inside the rectangle
        // keeps the two apart: pixel (0, 0) tests the pen and (5, 1) the brush.
        const QImage Image = PaintImage(8, 6, [&](TCanvas &Canvas) {
            Canvas.SetPenStyle(psInsideFrame);
            Canvas.SetPenColor(Case.Color);
            Canvas.SetBrushColor(clBlack);
            Canvas.Rectangle(0, 0, 4, 4);
            Canvas.SetBrushColor(Case.Color);
            Canvas.FillRect({4, 0, 8, 4});
        });
        EXPECT_EQ(Image.pixel(0, 0), Case.Expected) << std::hex << Case.Color;
        EXPECT_EQ(Image.pixel(5, 1), Case.Expected) << std::hex << Case.Color;
    }
}

// The brush bitmap replaces the brush colour as a pattern aligned to the canvas origin; the pen
// keeps its colour.
TEST(CanvasColourTest, BrushBitmapTilesFromTheOrigin)
{
    QImage Pattern(2, 2, QImage::Format_RGB32);
    // Four different reds, so each pixel in the result tells which pattern pixel it came from.
    Pattern.setPixel(0, 0, qRgb(10, 0, 0));
    Pattern.setPixel(1, 0, qRgb(20, 0, 0));
    Pattern.setPixel(0, 1, qRgb(30, 0, 0));
    Pattern.setPixel(1, 1, qRgb(40, 0, 0));
    const QImage Image = PaintImage(9, 8, [&](TCanvas &Canvas) {
        SetInks(Canvas, psInsideFrame, 1, bsSolid);
        Canvas.SetBrushBitmap(&Pattern);
        Canvas.FillRect({1, 1, 5, 4});
        Canvas.Rectangle(5, 3, 9, 8);
        // Null takes the bitmap away again, and the last FillRect must come out in the brush
        // colour set at the start.
        Canvas.SetBrushBitmap(nullptr);
        Canvas.FillRect({0, 6, 2, 8});
    });
    for (int Y = 1; Y < 4; ++Y)
        for (int X = 1; X < 5; ++X)
            EXPECT_EQ(Image.pixel(X, Y), Pattern.pixel(X % 2, Y % 2)) << X << ',' << Y;
    EXPECT_EQ(Image.pixel(6, 5), Pattern.pixel(0, 1));
    EXPECT_EQ(Image.pixel(7, 5), Pattern.pixel(1, 1));
    EXPECT_EQ(Image.pixel(5, 3), ToQColor(PenInk).rgb());
    EXPECT_EQ(Image.pixel(1, 7), ToQColor(BrushInk).rgb());
    EXPECT_EQ(Image.pixel(0, 0), Background);
}

// Coordinates at the ends of the 32-bit range draw what falls in the image and nothing else.
TEST(CanvasLimitsTest, ExtremeBoxesAreSafe)
{
    // From INT_MIN to INT_MAX the width is 4294967295, which does not fit in a 32-bit int. The
    // last case mixes a negative corner width with a huge corner height.
    const TDraw Figures[] = {
        [](TCanvas &C) { C.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
        [](TCanvas &C) { C.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
        [](TCanvas &C) { C.Ellipse(INT_MIN, 0, INT_MAX, 6); },
        [](TCanvas &C) { C.RoundRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX); },
        [](TCanvas &C) { C.RoundRect(-3, -3, 11, 9, INT_MIN, INT_MAX); },
    };
    for (const TPenStyle Pen : {psInsideFrame, psClear})
        for (const TDraw &Figure : Figures) {
            const QImage Image = PaintImage(8, 6, [&](TCanvas &Canvas) {
                // The widest pen still reaches the image: for the rectangle, the right part of the
                // frame starts at INT_MAX - INT_MAX = 0, so column 4 is pen and not brush.
                SetInks(Canvas, Pen, INT_MAX, bsSolid);
                Figure(Canvas);
            });
            // Far from every edge of the figure, the image sees only its inside.
            EXPECT_EQ(Image.pixel(4, 3), ToQColor(Pen == psClear ? BrushInk : PenInk).rgb());
        }
}

// Spans written straight into an image give the same pixels as QPainter's own fills.
// A painter clipped to nothing paints nothing, through the image's rows as through QPainter.
TEST(DirectWriteTest, EmptyClipPaintsNothing)
{
    QImage Image(20, 20, QImage::Format_RGB32);
    Image.fill(Qt::white);
    {
        QPainter Painter(&Image);
        Painter.setClipRegion(QRegion());
        // The canvas is given the whole image as its clip, so only the painter's empty region can
        // keep the figures out.
        TQtCanvas Canvas(Painter, Image.rect());
        SetInks(Canvas, psInsideFrame, 2, bsSolid);
        Canvas.FillRect({0, 0, 20, 20});
        Canvas.Ellipse(0, 0, 20, 20);
        const TPoint Points[] = {{0, 0}, {20, 0}, {10, 20}};
        Canvas.Polygon(Points);
    }
    QImage White(20, 20, QImage::Format_RGB32);
    White.fill(Qt::white);
    // White is neither ink nor background, so an untouched image charts as '?' throughout, and any
    // painted pixel would stand out as 'P' or 'B'.
    EXPECT_EQ(Chart(Image), Chart(White));
}

TEST(DirectWriteTest, MatchesQPainter)
{
    // Several figures reach past the 40 x 40 target, such as the fill that starts at -5 and the
    // round rectangle that ends at 45, so cutting at the borders is compared as well.
    const TDraw Figures = [](TCanvas &Canvas) {
        SetInks(Canvas, psInsideFrame, 3, bsSolid);
        Canvas.FillRect({-5, 2, 12, 9});
        Canvas.Rectangle(3, 12, 30, 25);
        Canvas.Ellipse(10, 0, 39, 22);
        Canvas.RoundRect(20, 20, 45, 38, 9, 7);
        SetInks(Canvas, psClear, 1, bsSolid);
        const TPoint Points[] = {{0, 39}, {0, 30}, {25, 5}, {33, 5}};
        Canvas.Polygon(Points);
    };
    const QRegion OneRect(5, 3, 30, 31);
    // Two columns with a gap from 15 to 24. They can't be joined into one rectangle, so spans
    // crossing the gap must be split.
    const QRegion TwoRects = QRegion(0, 0, 15, 40) + QRegion(25, 0, 15, 40);
    // Three formats, two offsets and two clips make twelve pairs of pictures. The offset (4, -3)
    // moves the figures right and up, so a mix-up of the two axes or of their signs would show.
    for (QImage::Format Format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied})
        for (QPoint Offset : {QPoint(0, 0), QPoint(4, -3)})
            for (const QRegion &Clip : {OneRect, TwoRects}) {
                const QImage Direct =
                    PaintVia(TPaintTarget::Image, Format, QSize(40, 40), Offset, Clip, Figures);
                const QImage Reference =
                    PaintVia(TPaintTarget::Pixmap, Format, QSize(40, 40), Offset, Clip, Figures);
                EXPECT_EQ(Chart(Direct), Chart(Reference))
                    << "format " << Format << ", offset " << Offset.x() << "," << Offset.y()
                    << ", clip rects " << Clip.rectCount();
            }
}
