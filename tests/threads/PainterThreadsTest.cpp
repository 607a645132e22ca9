// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Colors.h"
#include "GradientRenderer.h"
#include "Workers.h"

#include <QPainter>
#include <array>
#include <atomic>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct TPicture {
    TGradientSettings Settings;
    QSize Size;
    qreal Ratio;
};

TGradientSettings Make(TGrdShapeType Shape, TGradientType Style, int Angle, TColor Color2)
{
    TGradientSettings S;
    S.SetShape(Shape);
    S.SetStyle(Style);
    S.SetAngle(Angle);
    S.SetColor1(clYellow);
    S.SetColor2(Color2);
    S.SetBorder1(2);
    return S;
}

// Straight and slanted stripes, rings, round figures and a system colour resolved against the
// application's palette, at whole and fractional ratios: every path of the painter, its
// rasteriser and its kernels.
std::vector<TPicture> Pictures()
{
    const TGradientSettings Settings[] = {
        Make(gsRectangle, gtLinear, 90, clNavy),  Make(gsRectangle, gtBiLinear, 30, clNavy),
        Make(gsSquare, gtRadial, 0, clBtnFace),   Make(gsRoundRect, gtLinear, 0, clNavy),
        Make(gsCircle, gtLinear, 0, clHighlight), Make(gsEllipse, gtLinear, 0, clNavy),
    };
    std::vector<TPicture> Result;
    for (const TGradientSettings &S : Settings)
        for (const qreal Ratio : {1.0, 1.5, 2.0})
            Result.push_back({S, QSize(53, 37), Ratio});
    return Result;
}

// The picture through a painter of the caller's own, at a place away from the image's corner.
QImage PaintedAt(const TPicture &P)
{
    QImage Image((QSizeF(P.Size + QSize(4, 4)) * P.Ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    Image.setDevicePixelRatio(P.Ratio);
    QPainter Painter(&Image);
    Orvel::PaintGradient(Painter, QRect(QPoint(2, 2), P.Size), P.Settings);
    return Image;
}

} // namespace

// Eight threads paint the same pictures at once, through GradientImage and through their own
// painters, over and over: each comes out as it does painted on one thread alone.
TEST(PainterThreadsTest, EightThreadsPaintWhatOneThreadPaints)
{
    const std::vector<TPicture> All = Pictures();
    std::vector<QImage> Images, Painted;
    for (const TPicture &P : All) {
        Images.push_back(Orvel::GradientImage(P.Settings, P.Size, P.Ratio));
        Painted.push_back(PaintedAt(P));
    }
    constexpr int Rounds = 4;
    std::atomic<int> Mismatches{0};
    RunTogether(ThreadCount, [&](int Thread) {
        for (int Round = 0; Round < Rounds; ++Round)
            // Each thread starts at another picture, so that different paths overlap.
            for (std::size_t K = 0; K < All.size(); ++K) {
                const std::size_t I = (K + static_cast<std::size_t>(Thread)) % All.size();
                Mismatches +=
                    Orvel::GradientImage(All[I].Settings, All[I].Size, All[I].Ratio) != Images[I];
                Mismatches += PaintedAt(All[I]) != Painted[I];
            }
    });
    EXPECT_EQ(Mismatches, 0);
}

// The colour functions and the tables behind them answer alike from every thread.
TEST(PainterThreadsTest, ColourFunctionsFromEightThreads)
{
    std::vector<TColor> Expected;
    for (int I = 0; I < SystemColorCount; ++I)
        Expected.push_back(Orvel::ColorToRGB(Orvel::SystemColor(static_cast<std::uint8_t>(I))));
    std::atomic<int> Wrong{0};
    RunTogether(ThreadCount, [&](int) {
        for (int Round = 0; Round < 50; ++Round)
            for (int I = 0; I < SystemColorCount; ++I) {
                const TColor System = Orvel::SystemColor(static_cast<std::uint8_t>(I));
                Wrong += Orvel::ColorToRGB(System) != Expected[static_cast<std::size_t>(I)];
                Wrong += Orvel::SystemColorName(I) == nullptr;
                Wrong +=
                    Orvel::ToQRgb(System) != Orvel::ToQRgb(Expected[static_cast<std::size_t>(I)]);
            }
    });
    EXPECT_EQ(Wrong, 0);
}
