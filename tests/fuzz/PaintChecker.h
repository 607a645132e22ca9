// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Gradient.h"
#include "GradientPlan.h"
#include "RecordingCanvas.h"

#include <QPoint>
#include <QtGlobal>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

using namespace Orvel::Internal;

// What every paint of a gradient must satisfy, checked on a paint of the control recorded when
// the checker is made and on the plan of the same settings and size. A check returns a
// description of the first fault it finds, or an empty string.
class TPaintChecker {
public:
    // Areas whose sides are both at most this are checked for tiling row by row; larger ones
    // on a few rows.
    static constexpr std::int32_t AllRowsSide = 256;
    // The side of the window of pixels that CheckPixels paints.
    static constexpr int PixelWindowSide = 24;

    explicit TPaintChecker(TGradient &Control);

    // Every check of the recorded paint. ExtraRows are further rows, in the control's
    // coordinates, to check for tiling in large areas; rows outside the area are left out.
    [[nodiscard]] std::string Check(std::span<const std::int32_t> ExtraRows = {}) const;

    // Paints the control through the QPainter canvas into a small window whose top-left corner
    // is Corner (in the control's coordinates) and checks those pixels: only the bands'
    // colours, nothing outside the outline, no gap where the bands cover the whole area.
    [[nodiscard]] std::string CheckPixels(QPoint Corner) const;

    // Repaints the same window through the control's paint event, as a window's backing store
    // at this device pixel ratio receives it: placed at Place in a target image filled with
    // guard pixels around it. The first repaint after a change paints the target directly, the
    // next ones keep a picture and copy it; all must show the same pixels, and no pixel outside
    // the window's device pixels may change.
    [[nodiscard]] std::string CheckRepaints(QPoint Corner, qreal Ratio, QPoint Place) const;

    // Repaints Part of that window (in the window's coordinates) the same way, three times after
    // a change, and compares each with a repaint of the whole control placed alike: every device
    // pixel of Qt's clip of the part shows what the whole repaint shows there, and no other
    // changes.
    [[nodiscard]] std::string CheckPartRepaints(QPoint Corner, qreal Ratio, QPoint Place,
                                                QRect Part) const;

    // The control holds every property inside its range and its derived state agrees.
    [[nodiscard]] static std::string CheckState(const TGradient &Control);

    // The settings and size, for fault reports.
    [[nodiscard]] static std::string Describe(const TGradient &Control);

private:
    [[nodiscard]] std::string CheckPlan() const;
    [[nodiscard]] std::string CheckBandShares() const;
    [[nodiscard]] std::string CheckCallCount() const;
    [[nodiscard]] std::string CheckBounds() const;
    [[nodiscard]] std::string CheckColours() const;
    [[nodiscard]] std::string CheckPalette() const;
    [[nodiscard]] std::string CheckTiling(std::span<const std::int32_t> ExtraRows) const;
    [[nodiscard]] std::string CheckNesting() const;
    [[nodiscard]] std::int64_t UsableLength() const;
    // Band 0, with Border1 in front of it, has something to cover, so it is drawn first.
    [[nodiscard]] bool FirstBandDrawn() const;
    // The drawing calls that make the bands: all of them but the background fill.
    [[nodiscard]] std::span<const TCanvasCall> Bands() const;

    TGradient &FControl;
    const TGradientProps FProps;
    const std::int32_t FWidth, FHeight;
    std::vector<TCanvasCall> FCalls;
    std::vector<TCanvasCall> FDrawn;
    TGradientPlan FPlan;
};
