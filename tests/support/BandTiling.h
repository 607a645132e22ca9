// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Whether the bands of a recorded paint tile an area: the pixels each FillRect and Polygon call
// covers on the rows watched, worked out from the call on its own terms (exact crossings by the
// polygon rule) rather than by the canvas's rasteriser.

#include "RecordingCanvas.h"

#include <QRect>
#include <climits>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

// Columns Left up to, not including, Right.
struct TColumns {
    std::int64_t Left = 0;
    std::int64_t Right = 0;
};

// The pixels of row Y whose top-left corner lies inside the polygon by the alternate rule:
// every edge but a flat one covers the rows from its upper end up to, not including, its lower
// one, and a corner is inside when an odd number of the edges covering its row cross the row at
// or left of it. Each crossing is an exact fraction, so its spans run from the first column at
// or right of one crossing to the first at or right of the next.
[[nodiscard]] std::vector<TColumns> PolygonRow(std::span<const TPoint> Points, std::int32_t Y);

class TBandTiling {
public:
    // Any number of covers, for bands that may overlap.
    static constexpr int AnyCover = INT_MAX;

    // Counts the spans of this row from now on.
    void Watch(std::int32_t Row) { FRows[Row]; }

    // Adds what the call covers of the rows watched inside Clip; false, with nothing added, for a
    // call that is neither a FillRect nor a Polygon.
    bool Add(const Orvel::Internal::TCanvasCall &Call, const QRect &Clip);

    // The first watched row on which some column from Left up to Right is covered by no span or
    // by more than MaxCover, as text; nothing when every row is tiled so.
    [[nodiscard]] std::string Fault(std::int64_t Left, std::int64_t Right, int MaxCover = 1) const;

    // The watched rows from Left up to Right as a picture, one line a row: '.' a pixel covered
    // once, '0' never, '2' to '9' more often.
    [[nodiscard]] std::string Picture(std::int64_t Left, std::int64_t Right) const;

private:
    std::map<std::int32_t, std::vector<TColumns>> FRows;
};
