#include "RasterBatch.h"

#include "SpanFill.h"

#include <algorithm>
#include <climits>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx")]] void ZeroUpperHalves() noexcept
{
    _mm256_zeroupper();
}
#endif

// Qt fills images with AVX instructions and leaves the upper halves of the vector registers in
// use; until they are cleared, every SSE instruction of the row loops below waits on them,
// which makes the arithmetic of round figures several times slower.
void ClearVectorUpperHalves() noexcept
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool HasAvx = __builtin_cpu_supports("avx");
    if (HasAvx)
        ZeroUpperHalves();
#endif
}

// One paint of a gradient makes at most 511 figures.
constexpr int MaxFigures = 512;

// Marks a figure that is not the same upside down.
constexpr std::int64_t NoAxis = INT64_MIN;

enum class TFigureKind : std::uint8_t { Rect, Frame, Round };

std::int32_t Clamp32(std::int64_t Value, std::int32_t Low, std::int32_t High)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(Value, Low, High));
}

// The columns from the leftmost to the rightmost of both; empty spans add nothing.
TSpan Hull(TSpan A, TSpan B)
{
    if (A.IsEmpty())
        return B.IsEmpty() ? TSpan{} : B;
    if (B.IsEmpty())
        return A;
    return {std::min(A.Left, B.Left), std::max(A.Right, B.Right)};
}

} // namespace

struct TRasterBatch::TFigure {
    TFigureKind Kind;
    QRgb Pixel;
    // Rows, inside the clip and never empty.
    std::int32_t Top, Bottom;
    // Rows Y and Axis - 1 - Y of the figure are alike, or NoAxis.
    std::int64_t Axis;
    // Rect, Frame and the whole rows of Round: columns cut to the clip.
    std::int32_t Left, Right;
    // Frame: the hole, cut to the figure.
    std::int32_t HoleLeft, HoleRight, HoleTop, HoleBottom;
    // Round: the rows spanning the whole box.
    TRoundShape Shape;
    std::int32_t WholeTop, WholeBottom;
    // While putting down: the spans on the last row worked out, and the first row on which
    // they may differ.
    TFigureSpans Last;
    std::int32_t Change;
};

// A figure's spans on the row being composed, in its colour.
struct TRasterBatch::TRowSpans {
    TFigureSpans Spans;
    QRgb Pixel;
};

// The round figures of the row being composed whose corners cross it: what their spans are
// worked out from, all together, and where the spans go.
struct TRasterBatch::TCornerRows {
    double Left[MaxFigures], Rx[MaxFigures], Ry[MaxFigures], Edge[MaxFigures];
    double Start[MaxFigures];
    TFigure *Figure[MaxFigures];
    std::uint16_t Slot[MaxFigures]; // in RowSpans
};

struct TRasterBatch::TStore {
    TFigure Figures[MaxFigures];
    TRowSpans RowSpans[MaxFigures]; // from the topmost figure down
    TCornerRows Corners;
    std::uint16_t Order[MaxFigures];  // by first row, then as added
    std::uint16_t Active[MaxFigures]; // figures on the current row, as added
};

TRasterBatch::TRasterBatch(uchar *Bits, qsizetype Stride, QPoint Origin, const QRect &Clip)
    : FBits(Bits), FStride(Stride), FOrigin(Origin), FClip(Clip)
{
}

TRasterBatch::~TRasterBatch() = default;

// The helpers of the row loops are inline: the library is built position independent, and
// without it the compiler must keep every call in case another definition replaces the one
// here at load time.
inline QRgb *TRasterBatch::RowAt(std::int32_t Y) const noexcept
{
    return reinterpret_cast<QRgb *>(FBits + (qsizetype{Y} + FOrigin.y()) * FStride);
}

// --- Taking figures ------------------------------------------------------------------------

TRasterBatch::TFigure &TRasterBatch::NewFigure()
{
    if (!FStore)
        FStore = std::make_unique_for_overwrite<TStore>();
    if (FFigureCount == MaxFigures)
        Flush();
    return FStore->Figures[FFigureCount++];
}

void TRasterBatch::AddRect(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                           std::int32_t Bottom, QRgb Pixel)
{
    const QRect Box = ClipBox(FClip, Left, Top, Right, Bottom);
    if (Box.isEmpty())
        return;
    TFigure &F = NewFigure();
    F.Kind = TFigureKind::Rect;
    F.Pixel = Pixel;
    F.Top = Box.top();
    F.Bottom = Box.bottom() + 1;
    F.Axis = std::int64_t{Top} + Bottom;
    F.Left = Box.left();
    F.Right = Box.right() + 1;
}

void TRasterBatch::AddFrame(const TRect &Box, const TRect &Hole, QRgb Pixel)
{
    if (Hole.IsEmpty()) {
        AddRect(Box.Left, Box.Top, Box.Right, Box.Bottom, Pixel);
        return;
    }
    const QRect Cut = ClipBox(FClip, Box.Left, Box.Top, Box.Right, Box.Bottom);
    if (Cut.isEmpty())
        return;
    TFigure &F = NewFigure();
    F.Kind = TFigureKind::Frame;
    F.Pixel = Pixel;
    F.Top = Cut.top();
    F.Bottom = Cut.bottom() + 1;
    const std::int64_t Axis = std::int64_t{Box.Top} + Box.Bottom;
    F.Axis = std::int64_t{Hole.Top} + Hole.Bottom == Axis ? Axis : NoAxis;
    F.Left = Cut.left();
    F.Right = Cut.right() + 1;
    F.HoleLeft = Clamp32(Hole.Left, F.Left, F.Right);
    F.HoleRight = Clamp32(Hole.Right, F.HoleLeft, F.Right);
    F.HoleTop = Clamp32(Hole.Top, F.Top, F.Bottom);
    F.HoleBottom = Clamp32(Hole.Bottom, F.HoleTop, F.Bottom);
}

void TRasterBatch::AddRound(const TRoundShape &Shape, QRgb Pixel)
{
    const TRect &Box = Shape.Box();
    const QRect Cut = ClipBox(FClip, Box.Left, Box.Top, Box.Right, Box.Bottom);
    if (Cut.isEmpty())
        return;
    TFigure &F = NewFigure();
    F.Kind = TFigureKind::Round;
    F.Pixel = Pixel;
    F.Shape = Shape;
    F.Top = Cut.top();
    F.Bottom = Cut.bottom() + 1;
    F.Axis = std::int64_t{Box.Top} + Box.Bottom;
    F.Left = Cut.left();
    F.Right = Cut.right() + 1;
    const std::int64_t Corner = Shape.CornerRows();
    F.WholeTop = Clamp32(Box.Top + Corner, F.Top, F.Bottom);
    F.WholeBottom = Clamp32(Box.Bottom - Corner, F.WholeTop, F.Bottom);
}

namespace {

// From the top point the outline of a polygon goes down on one side to a bottom point and comes
// back up on the other: then no row is crossed more than twice. False when it does not.
bool FindSides(std::span<const TPoint> Points, int &TopIndex, int &BottomIndex)
{
    const int N = static_cast<int>(Points.size());
    TopIndex = 0;
    for (int I = 1; I < N; ++I)
        if (Points[I].Y < Points[TopIndex].Y)
            TopIndex = I;
    const auto Next = [N](int I) { return (I + 1) % N; };
    BottomIndex = TopIndex;
    while (Next(BottomIndex) != TopIndex && Points[Next(BottomIndex)].Y >= Points[BottomIndex].Y)
        BottomIndex = Next(BottomIndex);
    for (int I = BottomIndex; Next(I) != TopIndex; I = Next(I))
        if (Points[Next(I)].Y > Points[I].Y)
            return false;
    return true;
}

// One side of such a polygon, from its top point down, and the edge of it that crosses the
// current row.
class TPolygonSide {
public:
    TPolygonSide(std::span<const TPoint> Points, int TopIndex, int Step)
        : FPoints(Points), FIndex(TopIndex), FStep(Step)
    {
    }

    // Moves to the edge that crosses row Y, which lies between the top and the bottom point,
    // and starts stepping it there.
    void MoveTo(std::int32_t Y)
    {
        while (FPoints[Following()].Y <= Y)
            FIndex = Following();
        Stepper = TEdgeStepper(FPoints[FIndex], FPoints[Following()], Y);
        End = FPoints[Following()].Y;
    }

    TEdgeStepper Stepper;
    std::int32_t End = INT32_MIN; // the row the edge ends on

private:
    [[nodiscard]] int Following() const
    {
        return (FIndex + FStep) % static_cast<int>(FPoints.size());
    }

    std::span<const TPoint> FPoints;
    int FIndex;
    int FStep;
};

} // namespace

bool TRasterBatch::PaintPolygon(std::span<const TPoint> Points, QRgb Pixel)
{
    const int N = static_cast<int>(Points.size());
    if (N < 3)
        return true;
    int TopIndex = 0, BottomIndex = 0;
    if (!FindSides(Points, TopIndex, BottomIndex))
        return false;
    const std::int32_t Top = std::max(Points[TopIndex].Y, FClip.top());
    const std::int32_t Bottom = std::min<std::int64_t>(Points[BottomIndex].Y, FClip.bottom() + 1LL);
    if (Top >= Bottom)
        return true;
    Flush();
    ClearVectorUpperHalves();
    // Crossings lie between the ends of their edges: inside the clip's columns they need no
    // cutting.
    const auto [MinX, MaxX] = std::minmax_element(Points.begin(), Points.end(),
                                                  [](TPoint A, TPoint B) { return A.X < B.X; });
    if (MinX->X >= FClip.left() && MaxX->X <= FClip.right() + 1)
        PaintPolygonRows<false>(Points, TopIndex, Top, Bottom, Pixel);
    else
        PaintPolygonRows<true>(Points, TopIndex, Top, Bottom, Pixel);
    return true;
}

template <bool Cut>
void TRasterBatch::PaintPolygonRows(std::span<const TPoint> Points, int TopIndex, std::int32_t Top,
                                    std::int32_t Bottom, QRgb Pixel)
{
    const int N = static_cast<int>(Points.size());
    TPolygonSide Sides[2] = {{Points, TopIndex, 1}, {Points, TopIndex, N - 1}};
    const int Shift = FOrigin.x();
    const std::int32_t ClipLeft = FClip.left();
    const std::int32_t ClipRight = FClip.right() + 1;
    uchar *Line = reinterpret_cast<uchar *>(RowAt(Top));
    for (std::int32_t Y = Top; Y < Bottom;) {
        for (TPolygonSide &Side : Sides)
            if (Side.End <= Y)
                Side.MoveTo(Y);
        const std::int32_t Stop = std::min({Sides[0].End, Sides[1].End, Bottom});
        // Both edges stepped in locals, which the compiler can keep in registers.
        TEdgeStepper A = Sides[0].Stepper, B = Sides[1].Stepper;
        for (; Y < Stop; ++Y, Line += FStride) {
            const std::int64_t OnA = A.Next();
            const std::int64_t OnB = B.Next();
            std::int64_t Left = std::min(OnA, OnB);
            std::int64_t Right = std::max(OnA, OnB);
            if constexpr (Cut) {
                Left = std::clamp<std::int64_t>(Left, ClipLeft, ClipRight);
                Right = std::clamp<std::int64_t>(Right, Left, ClipRight);
            }
            FillPixels(reinterpret_cast<QRgb *>(Line) + (Left + Shift), Right - Left, Pixel);
        }
        Sides[0].Stepper = A;
        Sides[1].Stepper = B;
    }
}

// --- Spans of a figure ---------------------------------------------------------------------

// The figure's spans on row Y, cut to the clip; lowers Until to the first row after Y on which
// they may differ.
inline TRasterBatch::TFigureSpans TRasterBatch::SpansAt(const TFigure &F, std::int32_t Y,
                                                        std::int32_t &Until, const QRect &Clip)
{
    switch (F.Kind) {
    case TFigureKind::Rect:
        Until = std::min(Until, F.Bottom);
        return {{F.Left, F.Right}, {}};
    case TFigureKind::Frame:
        if (Y >= F.HoleTop && Y < F.HoleBottom) {
            Until = std::min(Until, F.HoleBottom);
            return {{F.Left, F.HoleLeft}, {F.HoleRight, F.Right}};
        }
        Until = std::min(Until, Y < F.HoleTop ? F.HoleTop : F.Bottom);
        return {{F.Left, F.Right}, {}};
    case TFigureKind::Round:
        if (Y >= F.WholeTop && Y < F.WholeBottom) {
            Until = std::min(Until, F.WholeBottom);
            return {{F.Left, F.Right}, {}};
        }
        Until = Y + 1;
        return {ClipSpan(F.Shape.CornerSpanAt(Y), Clip), {}};
    }
    return {};
}

// --- Putting down --------------------------------------------------------------------------

void TRasterBatch::SortByTop()
{
    TStore &S = *FStore;
    for (int I = 0; I < FFigureCount; ++I)
        S.Order[I] = static_cast<std::uint16_t>(I);
    const auto Earlier = [&S](std::uint16_t A, std::uint16_t B) {
        return S.Figures[A].Top < S.Figures[B].Top;
    };
    if (!std::is_sorted(S.Order, S.Order + FFigureCount, Earlier))
        std::stable_sort(S.Order, S.Order + FFigureCount, Earlier);
}

void TRasterBatch::Activate(int Index)
{
    std::uint16_t *Active = FStore->Active;
    int Pos = FActiveCount++;
    for (; Pos > 0 && Active[Pos - 1] > Index; --Pos)
        Active[Pos] = Active[Pos - 1];
    Active[Pos] = static_cast<std::uint16_t>(Index);
    TFigure &F = FStore->Figures[Index];
    F.Last = {};
    F.Change = INT32_MIN;
    FActiveBottom = std::min(FActiveBottom, F.Bottom);
}

void TRasterBatch::Retire(std::int32_t Y)
{
    if (Y < FActiveBottom)
        return;
    std::uint16_t *Active = FStore->Active;
    int Kept = 0;
    FActiveBottom = INT32_MAX;
    for (int I = 0; I < FActiveCount; ++I) {
        const TFigure &F = FStore->Figures[Active[I]];
        if (F.Bottom <= Y) {
            FGone = Hull(Hull(FGone, F.Last.First), F.Last.Second);
            continue;
        }
        Active[Kept++] = Active[I];
        FActiveBottom = std::min(FActiveBottom, F.Bottom);
    }
    FActiveCount = Kept;
}

// The axis that every figure shares, or NoAxis.
std::int64_t TRasterBatch::MirrorAxis() const
{
    const std::int64_t Axis = FStore->Figures[0].Axis;
    for (int I = 1; I < FFigureCount && Axis != NoAxis; ++I)
        if (FStore->Figures[I].Axis != Axis)
            return NoAxis;
    return Axis;
}

void TRasterBatch::Flush()
{
    if (FFigureCount == 0)
        return;
    ClearVectorUpperHalves();
    SortByTop();
    const TStore &S = *FStore;
    const std::int32_t First = S.Figures[S.Order[0]].Top;
    std::int32_t End = INT32_MIN;
    for (int I = 0; I < FFigureCount; ++I)
        End = std::max(End, S.Figures[I].Bottom);
    // When every figure is the same upside down, row Y is the same as row Axis - 1 - Y: the
    // rows below the middle are copied from the ones above as those are painted.
    const std::int64_t Axis = MirrorAxis();
    const bool Mirrored = Axis != NoAxis;
    const auto Mirror = [Axis](std::int32_t Y) { return Axis - 1 - Y; };
    // The first row that is not above its mirror image.
    const std::int64_t Middle = Mirrored ? Axis >> 1 : INT64_MAX;

    int Next = 0;
    FActiveCount = 0;
    FActiveBottom = INT32_MAX;
    FRowCovered = false;
    FLastRow = INT32_MIN;
    FGone = {};
    std::int32_t Y = First;
    while (Y < End) {
        if (Mirrored && Mirror(Y) < Y && Mirror(Y) >= First) {
            // Painted already, with the row it mirrors; so is every row down to this one.
            Y = static_cast<std::int32_t>(std::min<std::int64_t>(Axis - First, End));
            continue;
        }
        while (Next < FFigureCount && S.Figures[S.Order[Next]].Top <= Y)
            Activate(S.Order[Next++]);
        Retire(Y);
        if (FActiveCount == 0) {
            if (Next == FFigureCount)
                break;
            Y = S.Figures[S.Order[Next]].Top;
            continue;
        }
        std::int64_t Until = ComposeRow(Y);
        if (Next < FFigureCount)
            Until = std::min<std::int64_t>(Until, S.Figures[S.Order[Next]].Top);
        if (Y < Middle)
            Until = std::min(Until, Middle);
        for (;;) {
            if (Mirrored && Mirror(Y) > Y && Mirror(Y) < End) {
                const auto Below = static_cast<std::int32_t>(Mirror(Y));
                if (FRowCovered)
                    CopyRow(Y, Below);
                else
                    PaintRowInOrder(Below);
            }
            if (++Y >= Until)
                break;
            RepeatRow(Y);
        }
        FLastRow = Y - 1;
    }
    FFigureCount = 0;
}

namespace {

// Widens the covered columns [Low, High) of a row (Low = High: none yet) by S, writing in Pixel
// what it adds; false, with nothing done, when S lies apart from them.
[[gnu::always_inline]] inline bool Extend(TSpan S, QRgb Pixel, QRgb *Row, int Shift,
                                          std::int32_t &Low, std::int32_t &High, int &Writes)
{
    if (S.Left >= S.Right)
        return true;
    if (Low == High) {
        FillPixels(Row + (S.Left + Shift), S.Right - S.Left, Pixel);
        Low = S.Left;
        High = S.Right;
        ++Writes;
        return true;
    }
    if (S.Right < Low || S.Left > High)
        return false;
    if (S.Left < Low) {
        FillPixels(Row + (S.Left + Shift), Low - S.Left, Pixel);
        Low = S.Left;
        ++Writes;
    }
    if (S.Right > High) {
        FillPixels(Row + (High + Shift), S.Right - High, Pixel);
        High = S.Right;
        ++Writes;
    }
    return true;
}

} // namespace

// TRoundShape::CornerStart for Count figures, two at a time where the processor has packed
// double arithmetic: the square roots and divisions of round figures are most of their cost.
// The operations are the same, in the same order, and round alike in either width.
void TRasterBatch::CornerStarts(TCornerRows &C, int Count)
{
    int J = 0;
#if defined(__SSE2__)
    const __m128d One = _mm_set1_pd(1.0), Half = _mm_set1_pd(0.5);
    for (; J + 2 <= Count; J += 2) {
        const __m128d Ry = _mm_loadu_pd(C.Ry + J);
        const __m128d D = _mm_div_pd(_mm_sub_pd(Ry, _mm_loadu_pd(C.Edge + J)), Ry);
        const __m128d Root = _mm_sqrt_pd(_mm_sub_pd(One, _mm_mul_pd(D, D)));
        const __m128d Indent = _mm_mul_pd(_mm_loadu_pd(C.Rx + J), _mm_sub_pd(One, Root));
        _mm_storeu_pd(C.Start + J, _mm_sub_pd(_mm_add_pd(_mm_loadu_pd(C.Left + J), Indent), Half));
    }
#endif
    for (; J < Count; ++J)
        C.Start[J] = TRoundShape::CornerStart(C.Left[J], C.Rx[J], C.Ry[J], C.Edge[J]);
}

// Paints row Y and returns the first row after it that is painted alike.
std::int32_t TRasterBatch::ComposeRow(std::int32_t Y)
{
    std::int32_t Until = INT32_MAX;
    const bool FollowsRow = FRowCovered && FLastRow == Y - 1;
    if (!FollowsRow || !ComposeChanges(Y, Until))
        Until = ComposeWholeRow(Y);
    FGone = {};
    return Until;
}

// Row Y from the row above where few figures change on it: only the columns their old and new
// spans take, and those of figures gone since, are worked out again; the rest is copied. False,
// perhaps with the row partly written, when that does not pay or the pieces do not fit.
bool TRasterBatch::ComposeChanges(std::int32_t Y, std::int32_t &Until)
{
    TFigure *const Figures = FStore->Figures;
    const std::uint16_t *const Active = FStore->Active;
    const int Limit = std::max(4, FActiveCount / 8);
    int Changed = 0;
    for (int I = 0; I < FActiveCount; ++I)
        if (Figures[Active[I]].Change <= Y && ++Changed > Limit)
            return false;
    TSpan Dirty = FGone;
    for (int I = 0; I < FActiveCount; ++I) {
        TFigure &F = Figures[Active[I]];
        if (F.Change <= Y) {
            Dirty = Hull(Hull(Dirty, F.Last.First), F.Last.Second);
            F.Change = INT32_MAX;
            F.Last = SpansAt(F, Y, F.Change, FClip);
            Dirty = Hull(Hull(Dirty, F.Last.First), F.Last.Second);
        }
        Until = std::min(Until, F.Change);
    }
    if (Dirty.IsEmpty())
        Dirty = {INT32_MAX, INT32_MAX};

    // What lies outside the changed columns stays as the row above has it.
    QRgb *const Row = RowAt(Y);
    const QRgb *const Above = RowAt(Y - 1);
    const int Shift = FOrigin.x();
    TSpanCoverage &Covered = FChangeCoverage;
    Covered.Reset({});
    const auto Ignore = [](std::int32_t, std::int32_t) {};
    bool Copied = false;
    for (const TSpan S : FCoverage.Intervals())
        for (const TSpan Part : {TSpan{S.Left, std::min(S.Right, Dirty.Left)},
                                 TSpan{std::max(S.Left, Dirty.Right), S.Right}})
            if (!Part.IsEmpty()) {
                CopyPixels(Row + (Part.Left + Shift), Above + (Part.Left + Shift),
                           Part.Right - Part.Left);
                Copied = true;
                if (!Covered.Add(Part, Ignore))
                    return false;
            }

    // The changed columns from the topmost figure down, until they are all covered.
    TSpanCoverage &Inside = FCoverage;
    Inside.Reset({});
    QRgb Pixel = 0;
    int Writes = 0;
    const auto Write = [&](std::int32_t Left, std::int32_t Right) {
        FillPixels(Row + (Left + Shift), Right - Left, Pixel);
        FRowPixel = Pixel;
        ++Writes;
    };
    for (int I = FActiveCount - 1; I >= 0; --I) {
        const TFigure &F = Figures[Active[I]];
        Pixel = F.Pixel;
        for (const TSpan S : {F.Last.First, F.Last.Second})
            if (!Inside.Add({std::max(S.Left, Dirty.Left), std::min(S.Right, Dirty.Right)}, Write))
                return false;
        const auto Done = Inside.Intervals();
        if (Done.size() == 1 && Done[0] == Dirty)
            break;
    }
    for (const TSpan S : Inside.Intervals())
        if (!Covered.Add(S, Ignore))
            return false;
    Inside.Reset({});
    for (const TSpan S : Covered.Intervals())
        Inside.Add(S, Ignore);
    FRowInOneColour = !Copied && Writes == 1;
    return true;
}

std::int32_t TRasterBatch::ComposeWholeRow(std::int32_t Y)
{
    // The spans first, for all figures from the topmost down, and then the pixels: the
    // arithmetic of one figure does not wait for the writing of the one before.
    TRowSpans *const Spans = FStore->RowSpans;
    TCornerRows &Corners = FStore->Corners;
    TFigure *const Figures = FStore->Figures;
    const std::uint16_t *const Active = FStore->Active;
    const QRect Clip = FClip;
    std::int32_t Until = INT32_MAX;
    int CornerCount = 0;
    for (int I = FActiveCount - 1, K = 0; I >= 0; --I, ++K) {
        TFigure &F = Figures[Active[I]];
        if (F.Kind == TFigureKind::Round && (Y < F.WholeTop || Y >= F.WholeBottom)) {
            const int J = CornerCount++;
            Corners.Left[J] = F.Shape.Box().Left;
            Corners.Rx[J] = F.Shape.Rx();
            Corners.Ry[J] = F.Shape.Ry();
            Corners.Edge[J] = F.Shape.EdgeDistance(Y);
            Corners.Figure[J] = &F;
            Corners.Slot[J] = static_cast<std::uint16_t>(K);
            Spans[K].Pixel = F.Pixel;
            F.Change = Y + 1;
            Until = Y + 1;
            continue;
        }
        F.Change = INT32_MAX;
        F.Last = SpansAt(F, Y, F.Change, Clip);
        Until = std::min(Until, F.Change);
        Spans[K] = {F.Last, F.Pixel};
    }
    CornerStarts(Corners, CornerCount);
    for (int J = 0; J < CornerCount; ++J) {
        TFigure &F = *Corners.Figure[J];
        F.Last = {ClipSpan(F.Shape.CornerSpan(Corners.Start[J]), Clip), {}};
        Spans[Corners.Slot[J]].Spans = F.Last;
    }
    FRowCovered = ComposeInOnePiece(Y) || ComposeInPieces(Y);
    if (!FRowCovered) {
        PaintRowInOrder(Y);
        return Y + 1;
    }
    return Until;
}

// Row Y when the covered columns stay in one piece, as they do for nested figures and for
// figures side by side; false, with the row partly written, when they do not. Whatever is
// written then is what the row gets in the end.
bool TRasterBatch::ComposeInOnePiece(std::int32_t Y)
{
    QRgb *const Row = RowAt(Y);
    const int Shift = FOrigin.x();
    const TRowSpans *const Spans = FStore->RowSpans;
    std::int32_t Low = 0, High = 0;
    int Writes = 0;
    QRgb Pixel = 0;
    for (int K = 0; K < FActiveCount; ++K) {
        const TRowSpans &S = Spans[K];
        const TSpan First = S.Spans.First;
        if (Low < High && S.Spans.Second.IsEmpty() && First.Left <= Low && First.Right >= High) {
            // Around what is covered, as every figure of a nested gradient is: the two ends.
            const int Before = Writes;
            Writes += (First.Left < Low) + (First.Right > High);
            if (Writes != Before)
                Pixel = S.Pixel;
            FillPixels(Row + (First.Left + Shift), Low - First.Left, S.Pixel);
            FillPixels(Row + (High + Shift), First.Right - High, S.Pixel);
            Low = First.Left;
            High = First.Right;
            continue;
        }
        const int Before = Writes;
        if (!Extend(First, S.Pixel, Row, Shift, Low, High, Writes) ||
            !Extend(S.Spans.Second, S.Pixel, Row, Shift, Low, High, Writes))
            return false;
        if (Writes != Before)
            Pixel = S.Pixel;
    }
    FCoverage.Reset({Low, High});
    FRowInOneColour = Writes == 1;
    FRowPixel = Pixel;
    return true;
}

// The same for any row; false, with the row partly written, when the covered columns come in
// more pieces than the coverage holds.
bool TRasterBatch::ComposeInPieces(std::int32_t Y)
{
    QRgb *const Row = RowAt(Y);
    const int Shift = FOrigin.x();
    QRgb Pixel = 0;
    const auto Write = [&](std::int32_t Left, std::int32_t Right) {
        FillPixels(Row + (Left + Shift), Right - Left, Pixel);
    };
    FCoverage.Reset({});
    FRowInOneColour = false;
    for (int K = 0; K < FActiveCount; ++K) {
        const TRowSpans &S = FStore->RowSpans[K];
        Pixel = S.Pixel;
        if (!FCoverage.Add(S.Spans.First, Write) || !FCoverage.Add(S.Spans.Second, Write))
            return false;
    }
    return true;
}

// The plain way, for a row cut into more pieces than the coverage holds: every figure over the
// ones before it, with the spans of the row composed last.
void TRasterBatch::PaintRowInOrder(std::int32_t Y)
{
    QRgb *const Row = RowAt(Y);
    const int Shift = FOrigin.x();
    for (int K = FActiveCount - 1; K >= 0; --K) {
        const TRowSpans &S = FStore->RowSpans[K];
        for (const TSpan Span : {S.Spans.First, S.Spans.Second})
            FillPixels(Row + (Span.Left + Shift), Span.Right - Span.Left, S.Pixel);
    }
}

// Row Y as the row above, which was composed or repeated with the same figures.
void TRasterBatch::RepeatRow(std::int32_t Y)
{
    if (FRowInOneColour) {
        const TSpan S = FCoverage.Intervals()[0];
        FillPixels(RowAt(Y) + (S.Left + FOrigin.x()), S.Right - S.Left, FRowPixel);
        return;
    }
    CopyRow(Y - 1, Y);
}

// What the last row composed covers, from row From to row To.
void TRasterBatch::CopyRow(std::int32_t From, std::int32_t To)
{
    const QRgb *const Source = RowAt(From);
    QRgb *const Dest = RowAt(To);
    const int Shift = FOrigin.x();
    for (const TSpan S : FCoverage.Intervals())
        CopyPixels(Dest + (S.Left + Shift), Source + (S.Left + Shift), S.Right - S.Left);
}
