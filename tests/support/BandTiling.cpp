// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "BandTiling.h"

#include "ExactWide.h"

#include <algorithm>
#include <sstream>
#include <utility>

using namespace Orvel::Internal;

std::vector<TColumns> PolygonRow(std::span<const TPoint> Points, std::int32_t Y)
{
    std::vector<std::int64_t> Starts;
    for (std::size_t I = 0; I < Points.size() && Points.size() >= 3; ++I) {
        TPoint A = Points[I], B = Points[(I + 1) % Points.size()];
        if (A.Y > B.Y)
            std::swap(A, B);
        if (Y < A.Y || Y >= B.Y)
            continue;
        // The corner (X, Y) lies at or right of the edge when X * Dy >= A.X * Dy + (Y - A.Y) * Dx.
        const std::int64_t Dy = std::int64_t{B.Y} - A.Y, Dx = std::int64_t{B.X} - A.X;
        const TExactWide Corner =
            TExactWide::Product(A.X, Dy) + TExactWide::Product(std::int64_t{Y} - A.Y, Dx);
        Starts.push_back(Corner.CeilDiv(Dy));
    }
    std::sort(Starts.begin(), Starts.end());
    std::vector<TColumns> Row;
    for (std::size_t I = 0; I + 1 < Starts.size(); I += 2)
        Row.push_back({Starts[I], Starts[I + 1]});
    return Row;
}

bool TBandTiling::Add(const TCanvasCall &Call, const QRect &Clip)
{
    if (Call.Op != TCanvasOp::FillRect && Call.Op != TCanvasOp::Polygon)
        return false;
    const std::int64_t ClipRight = std::int64_t{Clip.left()} + Clip.width();
    const std::int64_t ClipBottom = std::int64_t{Clip.top()} + Clip.height();
    for (auto It = FRows.lower_bound(Clip.top()); It != FRows.end() && It->first < ClipBottom;
         ++It) {
        const std::int32_t Y = It->first;
        std::vector<TColumns> Row;
        if (Call.Op == TCanvasOp::FillRect) {
            const TRect B = Call.Box();
            if (B.Top <= Y && Y < B.Bottom)
                Row.push_back({B.Left, B.Right});
        } else {
            Row = PolygonRow(Call.Points, Y);
        }
        for (TColumns C : Row) {
            C.Left = std::max<std::int64_t>(C.Left, Clip.left());
            C.Right = std::min(C.Right, ClipRight);
            if (C.Left < C.Right)
                It->second.push_back(C);
        }
    }
    return true;
}

namespace {

// The columns Left to Right of one row cut where the number of spans covering them changes:
// each piece with that number.
struct TPiece {
    std::int64_t Left, Right;
    int Covers;
};

std::vector<TPiece> Pieces(const std::vector<TColumns> &Spans, std::int64_t Left,
                           std::int64_t Right)
{
    // Ends before starts at the same column: spans that touch do not overlap.
    std::vector<std::pair<std::int64_t, int>> Steps;
    for (const TColumns &S : Spans) {
        Steps.emplace_back(S.Left, +1);
        Steps.emplace_back(S.Right, -1);
    }
    std::sort(Steps.begin(), Steps.end());
    std::vector<TPiece> Result;
    std::int64_t At = Left;
    int Covers = 0;
    for (const auto &[Column, Step] : Steps) {
        const std::int64_t To = std::min(Column, Right);
        if (To > At)
            Result.push_back({At, To, Covers});
        At = std::max(At, Column);
        Covers += Step;
    }
    if (At < Right)
        Result.push_back({At, Right, Covers});
    return Result;
}

} // namespace

std::string TBandTiling::Fault(std::int64_t Left, std::int64_t Right, int MaxCover) const
{
    for (const auto &[Row, Spans] : FRows)
        for (const TPiece &P : Pieces(Spans, Left, Right)) {
            if (P.Covers != 0 && P.Covers <= MaxCover)
                continue;
            std::ostringstream Text;
            Text << "row " << Row << ": columns " << P.Left << " to " << P.Right;
            if (P.Covers == 0)
                Text << " unpainted";
            else
                Text << " painted " << P.Covers << " times";
            return Text.str();
        }
    return {};
}

std::string TBandTiling::Picture(std::int64_t Left, std::int64_t Right) const
{
    std::ostringstream Text;
    for (const auto &Entry : FRows) {
        for (const TPiece &P : Pieces(Entry.second, Left, Right))
            for (std::int64_t X = P.Left; X < P.Right; ++X)
                Text << (P.Covers == 1 ? '.' : static_cast<char>('0' + std::min(P.Covers, 9)));
        Text << '\n';
    }
    return Text.str();
}
