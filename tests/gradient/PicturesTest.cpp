// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "BandTiling.h"
#include "GradientFixtures.h"
#include "Pixels.h"

#include <gtest/gtest.h>

using namespace Orvel::Internal;

struct TTilingCase {
    int Width, Height;
};

class StripeTilingTest : public ::testing::TestWithParam<TTilingCase> {};

// Stripes of every angle, straight or slanted, cover each pixel of the control exactly once.
TEST_P(StripeTilingTest, EveryAngleCoversEachPixelOnce)
{
    const auto [W, H] = GetParam();
    for (TGradientType Style : {gtLinear, gtBiLinear})
        for (auto [PortionFactor, Border1, Border2] : {std::tuple{255, 0, 0}, {3, 0, 0}, {3, 2, 3}})
            for (int Angle = 0; Angle <= 179; ++Angle) {
                TGradientProps Props = Plain(gsRectangle, Style, Angle, PortionFactor);
                Props.Border1 = Border1;
                Props.Border2 = Border2;
                TBandTiling Coverage;
                for (int Y = 0; Y < H; ++Y)
                    Coverage.Watch(Y);
                for (const TCanvasCall &Call : DrawingCalls(Record(Props, W, H)))
                    if (!Coverage.Add(Call, QRect(0, 0, W, H)))
                        ADD_FAILURE() << "unexpected call " << ToString(Call);
                // Bi-linear halves of an odd length with nothing left for the middle share
                // their last row, column or position, both in Color1.
                TGradientPlan Plan;
                CalcGradientPlan(Props, W, H, Plan);
                const bool MayOverlap =
                    Style == gtBiLinear && Plan.Steps == 0 && Plan.Border2Size == 0;
                EXPECT_EQ(Coverage.Fault(0, W, MayOverlap ? 2 : 1), "")
                    << W << " x " << H << ", angle " << Angle << ", style " << int{Style}
                    << ", portion factor " << PortionFactor << ", borders " << Border1 << " "
                    << Border2 << ":\n"
                    << Coverage.Picture(0, W);
            }
}

// Some sizes come with their sides swapped, such as 7 x 3 and 3 x 7, so that steep and flat slants
// both meet a long and a short side.
INSTANTIATE_TEST_SUITE_P(Sizes, StripeTilingTest,
                         ::testing::Values(TTilingCase{1, 1}, TTilingCase{2, 3}, TTilingCase{5, 5},
                                           TTilingCase{7, 3}, TTilingCase{3, 7},
                                           TTilingCase{13, 20}, TTilingCase{20, 13},
                                           TTilingCase{31, 8}, TTilingCase{65, 65},
                                           TTilingCase{101, 37}));

struct TPictureCase {
    const char *Name;
    TGradientProps Props;
    int Width, Height;
    const char *Picture; // one letter a pixel: W white, B black, 1..9 greys, . untouched
};

class PictureTest : public ::testing::TestWithParam<TPictureCase> {};

// Every pixel of tiny pictures painted through the QPainter canvas.
TEST_P(PictureTest, PaintsThesePixels)
{
    const TPictureCase &C = GetParam();
    TGradient Grad;
    Configure(Grad, C.Props, C.Width, C.Height);
    // The background has three different channels, so it cannot equal a grey of the gradient, and
    // pixels the paint left alone can be told apart.
    const QImage Image = PaintControl(Grad, qRgb(1, 2, 3));
    std::string Actual;
    for (int Y = 0; Y < C.Height; ++Y) {
        for (int X = 0; X < C.Width; ++X) {
            const std::uint32_t P = PixelRGB(Image, X, Y);
            // In a grey all channels equal the lowest byte, so multiplying it by 0x010101 must
            // give the pixel back; other colours become a question mark. Greys are divided by 26
            // to fit one digit: 64 gives 2, 128 gives 4, 191 gives 7 and 254 gives 9.
            const std::uint32_t Level = P & 0xFF;
            if (P == 0x010203)
                Actual += '.';
            else if (P != Level * 0x010101)
                Actual += '?';
            else
                Actual += Level == 255 ? 'W'
                          : Level == 0 ? 'B'
                                       : static_cast<char>('0' + Level / 26);
        }
        Actual += '\n';
    }
    EXPECT_EQ(Actual, C.Picture);
}

// In Slanted45 pixel (X, Y) has its centre at position X + 6 - Y: below 5 is white, from 5 to 8
// grey, from 9 black, so the bottom row has four white pixels. Slanted135 is not its exact flip:
// centres that lie right on an edge fall to the other band there, and its top row has five white
// pixels. In RadialFrames each 2-wide frame is half covered by the next, leaving rings one pixel
// wide.
INSTANTIATE_TEST_SUITE_P(
    Tiny, PictureTest,
    ::testing::Values(TPictureCase{"BiLinearRows", Plain(gsRectangle, gtBiLinear, 0, 3), 4, 6,
                                   "WWWW\n4444\nBBBB\nBBBB\n4444\nWWWW\n"},
                      TPictureCase{"RadialFrames", Plain(gsRectangle, gtRadial), 10, 6,
                                   "WWWWWWWWWW\n"
                                   "W44444444W\n"
                                   "W4BBBBBB4W\n"
                                   "W4BBBBBB4W\n"
                                   "W44444444W\n"
                                   "WWWWWWWWWW\n"},
                      TPictureCase{"CircleNests", Plain(gsCircle), 12, 10,
                                   "....WWWW....\n"
                                   "..WW7777WW..\n"
                                   "..W744447W..\n"
                                   ".W74422447W.\n"
                                   ".W742BB247W.\n"
                                   ".W742BB247W.\n"
                                   ".W74422447W.\n"
                                   "..W744447W..\n"
                                   "..WW7777WW..\n"
                                   "....WWWW....\n"},
                      TPictureCase{"Slanted45", Plain(gsRectangle, gtLinear, 45, 2), 8, 6,
                                   "444BBBBB\n"
                                   "4444BBBB\n"
                                   "W4444BBB\n"
                                   "WW4444BB\n"
                                   "WWW4444B\n"
                                   "WWWW4444\n"},
                      TPictureCase{"Slanted135", Plain(gsRectangle, gtLinear, 135, 2), 8, 6,
                                   "WWWWW444\n"
                                   "WWWW4444\n"
                                   "WWW4444B\n"
                                   "WW4444BB\n"
                                   "W4444BBB\n"
                                   "4444BBBB\n"}),
    [](const auto &Info) { return std::string(Info.param.Name); });
