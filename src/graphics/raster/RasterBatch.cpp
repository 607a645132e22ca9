#include "RasterBatch.h"

#include "SpanCoverage.h"
#include "SpanFill.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <variant>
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

constexpr int MaxFigures = TRasterBatch::MaxFigures;
// Figures are counted and indexed in 16 bits.
static_assert(MaxFigures <= 65536);
// A row of figures has at most two spans each, and the columns a row composer keeps while it
// reworks part of a row are those of the row above, cut once, and those of this row inside the
// cut: the coverage never runs out of room.
static_assert(TSpanCoverage::Capacity >= 4 * MaxFigures + 2);

// Marks a figure that is not the same upside down.
constexpr std::int64_t NoAxis = INT64_MIN;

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

// Up to two spans of a figure on one row; Second is empty but for frames.
struct TFigureSpans {
    TSpan First, Second;
};

// A figure's spans on the row being composed, in its colour.
struct TRowSpans {
    TFigureSpans Spans;
    QRgb Pixel;
};

// Nested round figures have their columns inside this, either way.
constexpr std::int32_t NestedLimit = 1 << 29;

#if defined(__SSE2__)
// The greater and the lesser of each pair of 32-bit integers, which SSE2 has no instruction for.
inline __m128i Max32(__m128i A, __m128i B) noexcept
{
    const __m128i Greater = _mm_cmpgt_epi32(A, B);
    return _mm_or_si128(_mm_and_si128(Greater, A), _mm_andnot_si128(Greater, B));
}
inline __m128i Min32(__m128i A, __m128i B) noexcept
{
    const __m128i Greater = _mm_cmpgt_epi32(A, B);
    return _mm_or_si128(_mm_and_si128(Greater, B), _mm_andnot_si128(Greater, A));
}

// Spans of Lanes figures (2 or 4, in the low lanes of Left and Right) cut to the clip Low to
// High when Cut, empty ones as 0, 0, stored at SpanLeft and SpanRight; the bits in which they
// differ from the spans stored there before go into Changed (its other lanes as they come).
template <bool Cut, int Lanes>
[[gnu::always_inline]] inline void StoreSpans(__m128i Left, __m128i Right, __m128i Low,
                                              __m128i High, std::int32_t *SpanLeft,
                                              std::int32_t *SpanRight, __m128i &Changed) noexcept
{
    static_assert(Lanes == 2 || Lanes == 4);
    const auto Load = [](const std::int32_t *From) {
        const auto *Bits = reinterpret_cast<const __m128i *>(From);
        return Lanes == 4 ? _mm_loadu_si128(Bits) : _mm_loadl_epi64(Bits);
    };
    const auto Store = [](std::int32_t *To, __m128i Value) {
        auto *Bits = reinterpret_cast<__m128i *>(To);
        if constexpr (Lanes == 4)
            _mm_storeu_si128(Bits, Value);
        else
            _mm_storel_epi64(Bits, Value);
    };
    // A span starts at or right of its box's left edge and ends as far inside the right.
    __m128i L = Cut ? Min32(Max32(Left, Low), High) : Left;
    __m128i Rt = Cut ? Min32(Max32(Right, Low), High) : Right;
    const __m128i Shown = _mm_cmpgt_epi32(Rt, L);
    L = _mm_and_si128(L, Shown);
    Rt = _mm_and_si128(Rt, Shown);
    Changed = _mm_or_si128(Changed, _mm_xor_si128(L, Load(SpanLeft)));
    Changed = _mm_or_si128(Changed, _mm_xor_si128(Rt, Load(SpanRight)));
    Store(SpanLeft, L);
    Store(SpanRight, Rt);
}

// Two doubles worked on alike, for TRoundShape::CornerStart.
struct TDoublePair {
    __m128d V;
    TDoublePair(__m128d Value) noexcept : V(Value) {}
    explicit TDoublePair(double Both) noexcept : V(_mm_set1_pd(Both)) {}
    friend TDoublePair operator+(TDoublePair A, TDoublePair B) noexcept
    {
        return _mm_add_pd(A.V, B.V);
    }
    friend TDoublePair operator-(TDoublePair A, TDoublePair B) noexcept
    {
        return _mm_sub_pd(A.V, B.V);
    }
    friend TDoublePair operator*(TDoublePair A, TDoublePair B) noexcept
    {
        return _mm_mul_pd(A.V, B.V);
    }
    friend TDoublePair operator/(TDoublePair A, TDoublePair B) noexcept
    {
        return _mm_div_pd(A.V, B.V);
    }
    friend TDoublePair sqrt(TDoublePair A) noexcept { return _mm_sqrt_pd(A.V); }
    friend TDoublePair min(TDoublePair A, TDoublePair B) noexcept { return _mm_min_pd(A.V, B.V); }
};
#endif

} // namespace

// A figure: its colour, the rows and columns it takes, and what its kind adds to them.
struct TRasterBatch::TFigure {
    // Every row spans the columns.
    struct TBox {};
    // The rows of the hole span the columns less the hole's.
    struct TFrame {
        // Cut to the figure.
        std::int32_t HoleLeft, HoleRight, HoleTop, HoleBottom;
    };
    // The rows from WholeTop to WholeBottom span the columns; the others are the shape's.
    struct TRound {
        TRoundShape Shape;
        std::int32_t WholeTop, WholeBottom;
    };

    QRgb Pixel;
    // Rows and columns, inside the clip and never empty.
    std::int32_t Top, Bottom;
    std::int32_t Left, Right;
    // Rows Y and Axis - 1 - Y of the figure are alike, or NoAxis.
    std::int64_t Axis;
    std::variant<TBox, TFrame, TRound> Kind;

    // The spans on row Y, cut to the clip; lowers Until to the first row after Y on which they
    // may differ.
    TFigureSpans SpansAt(std::int32_t Y, std::int32_t &Until, const QRect &Clip) const;
};

// The helpers of the row loops are inline: the library is built position independent, and
// without it the compiler must keep every call in case another definition replaces the one
// here at load time.
inline TFigureSpans TRasterBatch::TFigure::SpansAt(std::int32_t Y, std::int32_t &Until,
                                                   const QRect &Clip) const
{
    if (const TFrame *Frame = std::get_if<TFrame>(&Kind)) {
        if (Y >= Frame->HoleTop && Y < Frame->HoleBottom) {
            Until = std::min(Until, Frame->HoleBottom);
            return {{Left, Frame->HoleLeft}, {Frame->HoleRight, Right}};
        }
        Until = std::min(Until, Y < Frame->HoleTop ? Frame->HoleTop : Bottom);
        return {{Left, Right}, {}};
    }
    if (const TRound *Round = std::get_if<TRound>(&Kind)) {
        if (Y >= Round->WholeTop && Y < Round->WholeBottom) {
            Until = std::min(Until, Round->WholeBottom);
            return {{Left, Right}, {}};
        }
        Until = Y + 1;
        return {ClipSpan(Round->Shape.CornerSpanAt(Y), Clip), {}};
    }
    Until = std::min(Until, Bottom);
    return {{Left, Right}, {}};
}

// Puts down held figures row by row. Everything here lives for one Run; the storage is kept
// between runs.
class TRasterBatch::TRowComposer {
public:
    void Run(const TRows &Rows, const QRect &Clip, const TFigure *Figures, int Count);

private:
    // The round figures of the row being composed whose corners cross it: what their spans
    // are worked out from, all together, and where the spans go.
    struct TCornerRows {
        double Left[MaxFigures], Rx[MaxFigures], Ry[MaxFigures], Edge[MaxFigures];
        double Start[MaxFigures];
        std::uint16_t Figure[MaxFigures];
        std::uint16_t Slot[MaxFigures]; // in RowSpans
    };

    // Round figures each inside the one added before it, as the bands of a round gradient are:
    // what their spans on a row are worked out from, by figure, and the columns each started
    // at on the row composed last.
    struct TNestedRounds {
        double Left[MaxFigures], Rx[MaxFigures], Ry[MaxFigures];
        double Top[MaxFigures], LastRow[MaxFigures]; // of the box
        std::int32_t Sides[MaxFigures];              // the box's left and right edge added
        QRgb Pixel[MaxFigures];
        std::int32_t SpanLeft[MaxFigures], SpanRight[MaxFigures];
        int Count = 0;    // figures on the row composed last
        bool Cut = false; // whether the clip cuts off columns of any
    };

    void SortByTop();
    [[nodiscard]] bool TakeNested();
    void Activate(int Index);
    void ChangesAfresh();
    void ChangeAt(int Index, std::int32_t Row);
    [[nodiscard]] bool TakeChange(std::int32_t Y, int &Index);
    [[nodiscard]] std::int32_t FirstChange();
    void Retire(std::int32_t Y);
    [[nodiscard]] std::int64_t MirrorAxis() const;
    static void CornerStarts(TCornerRows &C, int Count);
    std::int32_t ComposeRow(std::int32_t Y);
    void ComposeNestedRow(std::int32_t Y);
    template <bool Cut> [[nodiscard]] bool NestedSpans(std::int32_t Y);
    bool WriteNestedSpans(std::int32_t Y);
    void PutNestedInRowSpans();
    bool ComposeChanges(std::int32_t Y, std::int32_t &Until);
    std::int32_t ComposeWholeRow(std::int32_t Y);
    void WriteSpans(std::int32_t Y);
    void RepeatRow(std::int32_t Y);
    void CopyRow(std::int32_t From, std::int32_t To);

    TRows FRows{};
    QRect FClip;
    const TFigure *FFigures = nullptr;
    int FFigureCount = 0;

    std::uint16_t FOrder[MaxFigures];  // by first row, then as added
    std::uint16_t FActive[MaxFigures]; // figures on the current row, as added
    int FActiveCount = 0;
    // The first row on which an active figure ends.
    std::int32_t FActiveBottom = 0;
    // By figure: its spans on the last row worked out, and the first row on which they may
    // differ.
    TFigureSpans FLast[MaxFigures];
    std::int32_t FChange[MaxFigures];
    // The active figures by FChange, earliest first, as a heap: an entry is outdated, and left
    // for the heap to drop when it comes up, once its figure's FChange is no longer its row.
    // Every active figure has an entry that is not.
    struct TChangeAt {
        std::int32_t Row;
        std::uint16_t Figure;
        friend bool operator>(TChangeAt A, TChangeAt B) noexcept { return A.Row > B.Row; }
    };
    static constexpr int MaxChanges = 4 * MaxFigures;
    TChangeAt FChanges[MaxChanges];
    int FChangeCount = 0;
    std::uint16_t FChanged[MaxFigures]; // the figures changing on the row being composed
    TRowSpans FRowSpans[MaxFigures];    // from the topmost figure down
    TCornerRows FCorners;
    // Whether the figures of this run are nested round ones (see TakeNested).
    bool FNested = false;
    TNestedRounds FRounds;

    // Whether a row has been composed, which one was painted last, and the columns of figures
    // gone since.
    bool FComposed = false;
    std::int32_t FLastRow = 0;
    TSpan FGone;
    // What the last row composed covers, and whether that is one span in one colour.
    TSpanCoverage FCoverage;
    TSpanCoverage FChangeCoverage;
    bool FRowInOneColour = false;
    QRgb FRowPixel = 0;
};

struct TRasterBatch::TStore {
    TFigure Figures[MaxFigures];
    TRowComposer Composer;
};

TRasterBatch::TRasterBatch(uchar *Bits, qsizetype Stride, QPoint Origin, const QRect &Clip)
    : FRows{Bits, Stride, Origin}, FClip(Clip)
{
}

TRasterBatch::~TRasterBatch() = default;

// --- Taking figures ------------------------------------------------------------------------

TRasterBatch::TFigure &TRasterBatch::NewFigure(QRgb Pixel, const QRect &Cut, std::int64_t Axis)
{
    PutDownPolygons();
    if (!FStore)
        FStore = std::make_unique_for_overwrite<TStore>();
    if (FFigureCount == MaxFigures)
        Flush();
    TFigure &F = FStore->Figures[FFigureCount++];
    F.Pixel = Pixel;
    F.Top = Cut.top();
    F.Bottom = Cut.bottom() + 1;
    F.Left = Cut.left();
    F.Right = Cut.right() + 1;
    F.Axis = Axis;
    return F;
}

void TRasterBatch::AddRect(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                           std::int32_t Bottom, QRgb Pixel)
{
    const QRect Cut = ClipBox(FClip, Left, Top, Right, Bottom);
    if (Cut.isEmpty())
        return;
    NewFigure(Pixel, Cut, std::int64_t{Top} + Bottom).Kind = TFigure::TBox{};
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
    const std::int64_t Axis = std::int64_t{Box.Top} + Box.Bottom;
    TFigure &F =
        NewFigure(Pixel, Cut, std::int64_t{Hole.Top} + Hole.Bottom == Axis ? Axis : NoAxis);
    TFigure::TFrame Frame;
    Frame.HoleLeft = Clamp32(Hole.Left, F.Left, F.Right);
    Frame.HoleRight = Clamp32(Hole.Right, Frame.HoleLeft, F.Right);
    Frame.HoleTop = Clamp32(Hole.Top, F.Top, F.Bottom);
    Frame.HoleBottom = Clamp32(Hole.Bottom, Frame.HoleTop, F.Bottom);
    F.Kind = Frame;
}

void TRasterBatch::AddRound(const TRoundShape &Shape, QRgb Pixel)
{
    const TRect &Box = Shape.Box();
    const QRect Cut = ClipBox(FClip, Box.Left, Box.Top, Box.Right, Box.Bottom);
    if (Cut.isEmpty())
        return;
    TFigure &F = NewFigure(Pixel, Cut, std::int64_t{Box.Top} + Box.Bottom);
    const std::int64_t Corner = Shape.CornerRows();
    TFigure::TRound Round{Shape, 0, 0};
    Round.WholeTop = Clamp32(Box.Top + Corner, F.Top, F.Bottom);
    Round.WholeBottom = Clamp32(Box.Bottom - Corner, Round.WholeTop, F.Bottom);
    F.Kind = Round;
}

// --- Figures put down at once -------------------------------------------------------------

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
    TPolygonSide() = default;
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
    int FIndex = 0;
    int FStep = 1;
};

} // namespace

// A polygon held: its rows, its colour, and its two sides (over its points, kept in the store)
// as they are stepped down from block to block.
struct TRasterBatch::THeldPolygon {
    // Rows, inside the clip and never empty.
    std::int32_t Top, Bottom;
    QRgb Pixel;
    // Whether the polygon reaches out of the clip's columns.
    bool Cut;
    TPolygonSide Sides[2];
};

struct TRasterBatch::TPolygonStore {
    THeldPolygon Polygons[MaxPolygons];
    TPoint Points[MaxPolygonPoints];
};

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
    // Figures and polygons are never held together.
    if (FFigureCount != 0)
        Flush();
    if (N > MaxPolygonPoints) {
        // Too long an outline to keep a copy of: it is put down by itself, from the caller's
        // points, after those held.
        PutDownPolygons();
        THeldPolygon Alone{
            Top, Bottom, Pixel, true, {{Points, TopIndex, 1}, {Points, TopIndex, N - 1}}};
        ClearVectorUpperHalves();
        PaintPolygonRows<true>(Alone, Top, Bottom);
        return true;
    }
    if (!FPolygons)
        FPolygons = std::make_unique_for_overwrite<TPolygonStore>();
    if (FPolygonCount == MaxPolygons || FPolygonPointCount + N > MaxPolygonPoints)
        PutDownPolygons();
    // Crossings lie between the ends of their edges: inside the clip's columns they need no
    // cutting.
    const auto [MinX, MaxX] = std::minmax_element(Points.begin(), Points.end(),
                                                  [](TPoint A, TPoint B) { return A.X < B.X; });
    const bool Cut = MinX->X < FClip.left() || MaxX->X > FClip.right() + 1;
    TPoint *const Kept = FPolygons->Points + FPolygonPointCount;
    std::copy(Points.begin(), Points.end(), Kept);
    const std::span<const TPoint> Outline(Kept, Points.size());
    FPolygons->Polygons[FPolygonCount++] = {
        Top, Bottom, Pixel, Cut, {{Outline, TopIndex, 1}, {Outline, TopIndex, N - 1}}};
    FPolygonPointCount += N;
    return true;
}

void TRasterBatch::PutDownPolygons()
{
    const int Count = FPolygonCount;
    if (Count == 0)
        return;
    FPolygonCount = 0;
    FPolygonPointCount = 0;
    ClearVectorUpperHalves();
    THeldPolygon *const Polygons = FPolygons->Polygons;
    std::int32_t First = INT32_MAX, End = INT32_MIN;
    for (int I = 0; I < Count; ++I) {
        First = std::min(First, Polygons[I].Top);
        End = std::max(End, Polygons[I].Bottom);
    }
    // Each block of rows is written by every polygon that crosses it before the next block is
    // begun, so that its rows are still in the caches from one polygon to the next; within the
    // block the polygons go as they came, and every pixel ends as if each had been put down
    // whole over the ones before. A block is a quarter of the second-level cache of today's
    // processors, and a few rows at least, so that a polygon's edges are not taken up again
    // for every row of a very wide image.
    constexpr qsizetype BlockBytes = 256 * 1024;
    const std::int32_t BlockRows = static_cast<std::int32_t>(
        std::clamp<qsizetype>(BlockBytes / std::max<qsizetype>(FRows.Stride, 1), 8, 256));
    for (std::int32_t Y = First; Y < End;) {
        const std::int32_t Until =
            static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{Y} + BlockRows, End));
        for (int I = 0; I < Count; ++I) {
            THeldPolygon &P = Polygons[I];
            const std::int32_t Top = std::max(P.Top, Y);
            const std::int32_t Bottom = std::min(P.Bottom, Until);
            if (Top >= Bottom)
                continue;
            if (P.Cut)
                PaintPolygonRows<true>(P, Top, Bottom);
            else
                PaintPolygonRows<false>(P, Top, Bottom);
        }
        Y = Until;
    }
}

// Rows Top to Bottom of the polygon, which follow the rows it has been put down on so far.
template <bool Cut>
void TRasterBatch::PaintPolygonRows(THeldPolygon &Polygon, std::int32_t Top,
                                    std::int32_t Bottom) const
{
    TPolygonSide *const Sides = Polygon.Sides;
    const QRgb Pixel = Polygon.Pixel;
    const int Shift = FRows.Origin.x();
    const std::int32_t ClipLeft = FClip.left();
    const std::int32_t ClipRight = FClip.right() + 1;
    uchar *Line = reinterpret_cast<uchar *>(FRows.At(Top));
    for (std::int32_t Y = Top; Y < Bottom;) {
        for (int S = 0; S < 2; ++S)
            if (Sides[S].End <= Y)
                Sides[S].MoveTo(Y);
        const std::int32_t Stop = std::min({Sides[0].End, Sides[1].End, Bottom});
        // Both edges stepped in locals, which the compiler can keep in registers.
        TEdgeStepper A = Sides[0].Stepper, B = Sides[1].Stepper;
        for (; Y < Stop; ++Y, Line += FRows.Stride) {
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

// --- Putting down --------------------------------------------------------------------------

void TRasterBatch::Flush()
{
    PutDownPolygons();
    if (FFigureCount == 0)
        return;
    FStore->Composer.Run(FRows, FClip, FStore->Figures, FFigureCount);
    FFigureCount = 0;
}

void TRasterBatch::TRowComposer::SortByTop()
{
    for (int I = 0; I < FFigureCount; ++I)
        FOrder[I] = static_cast<std::uint16_t>(I);
    const TFigure *const Figures = FFigures;
    const auto Earlier = [Figures](std::uint16_t A, std::uint16_t B) {
        return Figures[A].Top < Figures[B].Top;
    };
    if (!std::is_sorted(FOrder, FOrder + FFigureCount, Earlier))
        std::stable_sort(FOrder, FOrder + FFigureCount, Earlier);
}

void TRasterBatch::TRowComposer::Activate(int Index)
{
    int Pos = FActiveCount++;
    for (; Pos > 0 && FActive[Pos - 1] > Index; --Pos)
        FActive[Pos] = FActive[Pos - 1];
    FActive[Pos] = static_cast<std::uint16_t>(Index);
    FLast[Index] = {};
    FActiveBottom = std::min(FActiveBottom, FFigures[Index].Bottom);
    if (!FNested)
        ChangeAt(Index, INT32_MIN);
}

// The heap of changes made anew from the active figures.
void TRasterBatch::TRowComposer::ChangesAfresh()
{
    FChangeCount = 0;
    for (int I = 0; I < FActiveCount; ++I)
        FChanges[FChangeCount++] = {FChange[FActive[I]], FActive[I]};
    std::make_heap(FChanges, FChanges + FChangeCount, std::greater<>());
}

// Sets the first row on which the spans of figure Index may change.
void TRasterBatch::TRowComposer::ChangeAt(int Index, std::int32_t Row)
{
    FChange[Index] = Row;
    if (FChangeCount == MaxChanges) {
        ChangesAfresh();
        return;
    }
    FChanges[FChangeCount++] = {Row, static_cast<std::uint16_t>(Index)};
    std::push_heap(FChanges, FChanges + FChangeCount, std::greater<>());
}

// Takes from the heap the next figure whose spans may change on row Y, if any.
bool TRasterBatch::TRowComposer::TakeChange(std::int32_t Y, int &Index)
{
    while (FChangeCount > 0 && FChanges[0].Row <= Y) {
        const TChangeAt Next = FChanges[0];
        std::pop_heap(FChanges, FChanges + FChangeCount--, std::greater<>());
        if (FChange[Next.Figure] == Next.Row) {
            Index = Next.Figure;
            return true;
        }
    }
    return false;
}

// The first row on which the spans of an active figure may change.
std::int32_t TRasterBatch::TRowComposer::FirstChange()
{
    while (FChangeCount > 0 && FChange[FChanges[0].Figure] != FChanges[0].Row)
        std::pop_heap(FChanges, FChanges + FChangeCount--, std::greater<>());
    return FChangeCount > 0 ? FChanges[0].Row : INT32_MAX;
}

void TRasterBatch::TRowComposer::Retire(std::int32_t Y)
{
    if (Y < FActiveBottom)
        return;
    int Kept = 0;
    FActiveBottom = INT32_MAX;
    for (int I = 0; I < FActiveCount; ++I) {
        const int Index = FActive[I];
        const TFigure &F = FFigures[Index];
        if (F.Bottom <= Y) {
            FGone = Hull(Hull(FGone, FLast[Index].First), FLast[Index].Second);
            FChange[Index] = INT32_MAX; // no entry of the heap stands for it any more
            continue;
        }
        FActive[Kept++] = FActive[I];
        FActiveBottom = std::min(FActiveBottom, F.Bottom);
    }
    FActiveCount = Kept;
}

// The axis that every figure shares, or NoAxis.
std::int64_t TRasterBatch::TRowComposer::MirrorAxis() const
{
    const std::int64_t Axis = FFigures[0].Axis;
    for (int I = 1; I < FFigureCount && Axis != NoAxis; ++I)
        if (FFigures[I].Axis != Axis)
            return NoAxis;
    return Axis;
}

void TRasterBatch::TRowComposer::Run(const TRows &Rows, const QRect &Clip, const TFigure *Figures,
                                     int Count)
{
    ClearVectorUpperHalves();
    FRows = Rows;
    FClip = Clip;
    FFigures = Figures;
    FFigureCount = Count;
    SortByTop();
    FNested = TakeNested();
    const std::int32_t First = Figures[FOrder[0]].Top;
    std::int32_t End = INT32_MIN;
    for (int I = 0; I < Count; ++I)
        End = std::max(End, Figures[I].Bottom);
    // When every figure is the same upside down, row Y is the same as row Axis - 1 - Y: the
    // rows below the middle are copied from the ones above as those are painted.
    const std::int64_t Axis = MirrorAxis();
    const bool Mirrored = Axis != NoAxis;
    const auto Mirror = [Axis](std::int32_t Y) { return Axis - 1 - Y; };
    // The first row that is not above its mirror image.
    const std::int64_t Middle = Mirrored ? Axis >> 1 : INT64_MAX;

    int Next = 0;
    FActiveCount = 0;
    FChangeCount = 0;
    FActiveBottom = INT32_MAX;
    FComposed = false;
    FLastRow = INT32_MIN;
    FGone = {};
    std::int32_t Y = First;
    while (Y < End) {
        if (Mirrored && Mirror(Y) < Y && Mirror(Y) >= First) {
            // Painted already, with the row it mirrors; so is every row down to this one.
            Y = static_cast<std::int32_t>(std::min<std::int64_t>(Axis - First, End));
            continue;
        }
        while (Next < Count && Figures[FOrder[Next]].Top <= Y)
            Activate(FOrder[Next++]);
        Retire(Y);
        if (FActiveCount == 0) {
            if (Next == Count)
                break;
            Y = Figures[FOrder[Next]].Top;
            continue;
        }
        std::int64_t Until = ComposeRow(Y);
        if (Next < Count)
            Until = std::min<std::int64_t>(Until, Figures[FOrder[Next]].Top);
        if (Y < Middle)
            Until = std::min(Until, Middle);
        for (;;) {
            if (Mirrored && Mirror(Y) > Y && Mirror(Y) < End)
                CopyRow(Y, static_cast<std::int32_t>(Mirror(Y)));
            if (++Y >= Until)
                break;
            RepeatRow(Y);
        }
        FLastRow = Y - 1;
    }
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
void TRasterBatch::TRowComposer::CornerStarts(TCornerRows &C, int Count)
{
    int J = 0;
#if defined(__SSE2__)
    for (; J + 2 <= Count; J += 2) {
        const TDoublePair Start =
            TRoundShape::CornerStart<TDoublePair>(_mm_loadu_pd(C.Left + J), _mm_loadu_pd(C.Rx + J),
                                                  _mm_loadu_pd(C.Ry + J), _mm_loadu_pd(C.Edge + J));
        _mm_storeu_pd(C.Start + J, Start.V);
    }
#endif
    for (; J < Count; ++J)
        C.Start[J] = TRoundShape::CornerStart(C.Left[J], C.Rx[J], C.Ry[J], C.Edge[J]);
}

// Paints row Y and returns the first row after it that is painted alike.
std::int32_t TRasterBatch::TRowComposer::ComposeRow(std::int32_t Y)
{
    std::int32_t Until = INT32_MAX;
    const bool FollowsRow = FComposed && FLastRow == std::int64_t{Y} - 1;
    if (FNested) {
        ComposeNestedRow(Y);
        Until = Y + 1;
    } else if (!FollowsRow || !ComposeChanges(Y, Until)) {
        Until = ComposeWholeRow(Y);
    }
    FComposed = true;
    FGone = {};
    return Until;
}

// Round figures (boxes count as round ones with square corners) each inside the box of the
// figure added before, as the bands of a round gradient are: the figures on any row are then
// the first ones added. Their spans are worked out for all of them at once, row by row, with
// the same arithmetic as TRoundShape::CornerSpanAt, and written from the outermost in. False
// for any other figures.
bool TRasterBatch::TRowComposer::TakeNested()
{
    const TFigure *const Figures = FFigures;
    for (int I = 0; I < FFigureCount; ++I) {
        const TFigure &F = Figures[I];
        if (std::holds_alternative<TFigure::TFrame>(F.Kind))
            return false;
        if (I > 0 && (F.Top < Figures[I - 1].Top || F.Bottom > Figures[I - 1].Bottom ||
                      F.Left < Figures[I - 1].Left || F.Right > Figures[I - 1].Right))
            return false;
        // Where spans start and end, and the two edges added, are worked out in 32 bits.
        const auto *Round = std::get_if<TFigure::TRound>(&F.Kind);
        const TRect &Box = Round != nullptr ? Round->Shape.Box() : TRect{F.Left, 0, F.Right, 0};
        if (Box.Left < -NestedLimit || Box.Right > NestedLimit)
            return false;
    }
    TNestedRounds &R = FRounds;
    for (int I = 0; I < FFigureCount; ++I) {
        const TFigure &F = Figures[I];
        TRect Box{F.Left, F.Top, F.Right, F.Bottom};
        double Rx = 0, Ry = 0;
        if (const auto *Round = std::get_if<TFigure::TRound>(&F.Kind)) {
            Box = Round->Shape.Box();
            Rx = Round->Shape.Rx();
            Ry = Round->Shape.Ry();
        }
        // Rows as far from the top and bottom as Ry or further span the whole box, and so does
        // every row when either radius is 0: the arithmetic gives that on its own once the
        // distance is held to Ry, and a box is a figure with corners 0 x 1.
        if (Rx == 0 || Ry == 0) {
            Rx = 0;
            Ry = 1;
        }
        R.Left[I] = Box.Left;
        R.Rx[I] = Rx;
        R.Ry[I] = Ry;
        R.Top[I] = Box.Top;
        R.LastRow[I] = std::int64_t{Box.Bottom} - 1;
        R.Sides[I] = Box.Left + Box.Right;
        R.Pixel[I] = F.Pixel;
    }
    R.Count = 0;
    R.Cut = false;
    for (int I = 0; I < FFigureCount; ++I)
        R.Cut = R.Cut || R.Left[I] < FClip.left() || R.Sides[I] - R.Left[I] > FClip.right() + 1;
    return true;
}

namespace {

// The columns of round figures on a row, from their corner ellipses.
struct TRoundColumns {
    const double *Left, *Rx, *Ry, *Top, *LastRow;
    const std::int32_t *Sides;
    std::int32_t *SpanLeft, *SpanRight;
};

#if defined(__x86_64__) && defined(__GNUC__)
// The spans of TRasterBatch::TRowComposer::NestedSpans, four figures at a time, on processors
// with AVX2: the same operations in the same order (and no fused multiply-add, which rounds
// once where the others round twice), and an exact rounding up. Returns how many figures it
// did, a multiple of four; the bits in which a span changed go into Differ.
template <bool Cut>
[[gnu::target("avx2")]] int NestedSpansByFour(const TRoundColumns &C, int Count, double Row,
                                              std::int32_t ClipLeft, std::int32_t ClipRight,
                                              std::int32_t &Differ) noexcept
{
    const __m256d Rows = _mm256_set1_pd(Row), Half = _mm256_set1_pd(0.5), One = _mm256_set1_pd(1.0);
    const __m128i Low = _mm_set1_epi32(ClipLeft), High = _mm_set1_epi32(ClipRight);
    __m128i Changed = _mm_setzero_si128();
    int J = 0;
    for (; J + 4 <= Count; J += 4) {
        const __m256d Ry = _mm256_loadu_pd(C.Ry + J);
        const __m256d Edge = _mm256_min_pd(
            _mm256_add_pd(_mm256_min_pd(_mm256_sub_pd(Rows, _mm256_loadu_pd(C.Top + J)),
                                        _mm256_sub_pd(_mm256_loadu_pd(C.LastRow + J), Rows)),
                          Half),
            Ry);
        // TRoundShape::CornerStart.
        const __m256d D = _mm256_div_pd(_mm256_sub_pd(Ry, Edge), Ry);
        const __m256d Inside =
            _mm256_sub_pd(One, _mm256_sqrt_pd(_mm256_sub_pd(One, _mm256_mul_pd(D, D))));
        const __m256d Start =
            _mm256_sub_pd(_mm256_add_pd(_mm256_loadu_pd(C.Left + J),
                                        _mm256_mul_pd(_mm256_loadu_pd(C.Rx + J), Inside)),
                          Half);
        const __m128i Left = _mm256_cvttpd_epi32(_mm256_ceil_pd(Start));
        const __m128i Right =
            _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(C.Sides + J)), Left);
        StoreSpans<Cut, 4>(Left, Right, Low, High, C.SpanLeft + J, C.SpanRight + J, Changed);
    }
    Differ |= _mm_testz_si128(Changed, Changed) ? 0 : 1;
    return J;
}
#endif

} // namespace

// The spans of the figures on row Y, as TRoundShape::CornerSpanAt gives them (the same
// arithmetic in the same order, two figures at a time where the processor has packed double
// arithmetic), cut to the clip; empty ones as 0, 0. True when they are not those of the row
// composed last.
template <bool Cut> bool TRasterBatch::TRowComposer::NestedSpans(std::int32_t Y)
{
    TNestedRounds &R = FRounds;
    const int Count = FActiveCount;
    const std::int32_t ClipLeft = FClip.left();
    const std::int32_t ClipRight = FClip.right() + 1;
    const double Row = Y;
    std::int32_t Changed = 0;
    int J = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool HasAvx2 = __builtin_cpu_supports("avx2");
    if (HasAvx2)
        J = NestedSpansByFour<Cut>(
            {R.Left, R.Rx, R.Ry, R.Top, R.LastRow, R.Sides, R.SpanLeft, R.SpanRight}, Count, Row,
            ClipLeft, ClipRight, Changed);
#endif
#if defined(__SSE2__)
    const TDoublePair Rows(Row), Half(0.5);
    const __m128i Low = _mm_set1_epi32(ClipLeft), High = _mm_set1_epi32(ClipRight);
    __m128i Differ = _mm_setzero_si128();
    for (; J + 2 <= Count; J += 2) {
        const TDoublePair Ry = _mm_loadu_pd(R.Ry + J);
        const TDoublePair Edge = min(min(Rows - TDoublePair(_mm_loadu_pd(R.Top + J)),
                                         TDoublePair(_mm_loadu_pd(R.LastRow + J)) - Rows) +
                                         Half,
                                     Ry);
        const __m128d Start = TRoundShape::CornerStart<TDoublePair>(
                                  _mm_loadu_pd(R.Left + J), _mm_loadu_pd(R.Rx + J), Ry, Edge)
                                  .V;
        // Rounded up as TRoundShape::Ceil does: truncated, and one more where that lies below.
        const __m128i Truncated = _mm_cvttpd_epi32(Start);
        const __m128i Below =
            _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmplt_pd(_mm_cvtepi32_pd(Truncated), Start)),
                              _MM_SHUFFLE(3, 3, 2, 0));
        const __m128i Left = _mm_sub_epi32(Truncated, Below);
        const __m128i Right =
            _mm_sub_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(R.Sides + J)), Left);
        StoreSpans<Cut, 2>(Left, Right, Low, High, R.SpanLeft + J, R.SpanRight + J, Differ);
    }
    // Only the low two lanes hold spans.
    if ((_mm_movemask_epi8(_mm_cmpeq_epi32(Differ, _mm_setzero_si128())) & 0xFF) != 0xFF)
        Changed = 1;
#endif
    for (; J < Count; ++J) {
        const double Edge = std::min(std::min(Row - R.Top[J], R.LastRow[J] - Row) + 0.5, R.Ry[J]);
        const std::int64_t Left =
            TRoundShape::Ceil(TRoundShape::CornerStart(R.Left[J], R.Rx[J], R.Ry[J], Edge));
        std::int32_t L = Clamp32(Left, ClipLeft, ClipRight);
        std::int32_t Rt = Clamp32(R.Sides[J] - Left, ClipLeft, ClipRight);
        if (L >= Rt)
            L = Rt = 0;
        Changed |= (L ^ R.SpanLeft[J]) | (Rt ^ R.SpanRight[J]);
        R.SpanLeft[J] = L;
        R.SpanRight[J] = Rt;
    }
    return Changed != 0;
}

// Row Y of nested figures (see TakeNested). A row whose spans are those of the row above is a
// copy of it.
void TRasterBatch::TRowComposer::ComposeNestedRow(std::int32_t Y)
{
    TNestedRounds &R = FRounds;
    const int Count = FActiveCount;
    Q_ASSERT(Count > 0 && FActive[Count - 1] == Count - 1);
    const bool FollowsRow = FComposed && FLastRow == std::int64_t{Y} - 1 && R.Count == Count;
    const bool Changed = R.Cut ? NestedSpans<true>(Y) : NestedSpans<false>(Y);
    R.Count = Count;
    if (FollowsRow && !Changed) {
        RepeatRow(Y);
        return;
    }
    if (!WriteNestedSpans(Y)) {
        PutNestedInRowSpans();
        WriteSpans(Y);
    }
}

namespace {

// Eight pixels from Dest on.
[[gnu::always_inline]] inline void FillEight(QRgb *Dest, QRgb Pixel) noexcept
{
    const QRgb Quad[4] = {Pixel, Pixel, Pixel, Pixel};
    std::memcpy(Dest, Quad, sizeof Quad);
    std::memcpy(Dest + 4, Quad, sizeof Quad);
}

} // namespace

// Writes the spans of nested figures on row Y (see ComposeNestedRow) from the outermost in: of
// each figure the columns left and right of the next one, and then the innermost whole. A piece
// of up to eight pixels is written as eight from its outer end: what that writes too much lies
// inside the figure and is written again by the figures inside it. False when a figure sticks
// out of the one before it; what was written then lies inside the spans of the row.
bool TRasterBatch::TRowComposer::WriteNestedSpans(std::int32_t Y)
{
    const TNestedRounds &R = FRounds;
    const int Count = FActiveCount;
    // Figures inside an empty span are empty too, when they are nested.
    int Shown = 0;
    while (Shown < Count && R.SpanLeft[Shown] < R.SpanRight[Shown])
        ++Shown;
    for (int I = Shown; I < Count; ++I)
        if (R.SpanLeft[I] < R.SpanRight[I])
            return false;
    if (Shown == 0) {
        FCoverage.Reset({});
        FRowInOneColour = false;
        return true;
    }
    QRgb *const Row = FRows.At(Y) + FRows.Origin.x();
    for (int I = 0; I + 1 < Shown; ++I) {
        const std::int32_t L = R.SpanLeft[I], Rt = R.SpanRight[I];
        const std::int32_t InnerL = R.SpanLeft[I + 1], InnerR = R.SpanRight[I + 1];
        if (InnerL < L || InnerR > Rt)
            return false;
        const QRgb Ink = R.Pixel[I];
        if (Rt - L >= 8 && InnerL - L <= 8 && Rt - InnerR <= 8) {
            FillEight(Row + L, Ink);
            FillEight(Row + (Rt - 8), Ink);
            continue;
        }
        FillPixels(Row + L, InnerL - L, Ink);
        FillPixels(Row + InnerR, Rt - InnerR, Ink);
    }
    const int Last = Shown - 1;
    FillPixels(Row + R.SpanLeft[Last], R.SpanRight[Last] - R.SpanLeft[Last], R.Pixel[Last]);
    FCoverage.Reset({R.SpanLeft[0], R.SpanRight[0]});
    FRowInOneColour = Shown == 1;
    FRowPixel = R.Pixel[0];
    return true;
}

// The spans of the row as WriteSpans takes them, from the topmost figure down.
void TRasterBatch::TRowComposer::PutNestedInRowSpans()
{
    const TNestedRounds &R = FRounds;
    for (int J = FActiveCount - 1, K = 0; J >= 0; --J, ++K)
        FRowSpans[K] = {{{R.SpanLeft[J], R.SpanRight[J]}, {}}, R.Pixel[J]};
}

// Row Y from the row above where few figures change on it: only the columns their old and new
// spans take, and those of figures gone since, are worked out again; the rest is copied. False,
// with nothing written, when that does not pay.
bool TRasterBatch::TRowComposer::ComposeChanges(std::int32_t Y, std::int32_t &Until)
{
    const TFigure *const Figures = FFigures;
    const int Limit = std::max(4, FActiveCount / 8);
    // A figure taken is marked so that no other entry of it comes up; ComposeWholeRow sets
    // every figure's row again when this gives up.
    int Changed = 0;
    for (int Index = 0; TakeChange(Y, Index);) {
        if (Changed == Limit)
            return false;
        FChange[Index] = INT32_MAX;
        FChanged[Changed++] = static_cast<std::uint16_t>(Index);
    }
    TSpan Dirty = FGone;
    for (int I = 0; I < Changed; ++I) {
        const int Index = FChanged[I];
        TFigureSpans &Last = FLast[Index];
        Dirty = Hull(Hull(Dirty, Last.First), Last.Second);
        std::int32_t Next = INT32_MAX;
        Last = Figures[Index].SpansAt(Y, Next, FClip);
        ChangeAt(Index, Next);
        Dirty = Hull(Hull(Dirty, Last.First), Last.Second);
    }
    Until = std::min(Until, FirstChange());
    if (Dirty.IsEmpty())
        Dirty = {INT32_MAX, INT32_MAX};

    // What lies outside the changed columns stays as the row above has it. The coverages have
    // room for every piece (see Capacity), so no Add below fails.
    QRgb *const Row = FRows.At(Y);
    const QRgb *const Above = FRows.At(Y - 1);
    const int Shift = FRows.Origin.x();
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
                Covered.Add(Part, Ignore);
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
        const int Index = FActive[I];
        Pixel = Figures[Index].Pixel;
        for (const TSpan S : {FLast[Index].First, FLast[Index].Second})
            Inside.Add({std::max(S.Left, Dirty.Left), std::min(S.Right, Dirty.Right)}, Write);
        const auto Done = Inside.Intervals();
        if (Done.size() == 1 && Done[0] == Dirty)
            break;
    }
    for (const TSpan S : Inside.Intervals())
        Covered.Add(S, Ignore);
    Inside.Reset({});
    for (const TSpan S : Covered.Intervals())
        Inside.Add(S, Ignore);
    FRowInOneColour = !Copied && Writes == 1;
    return true;
}

std::int32_t TRasterBatch::TRowComposer::ComposeWholeRow(std::int32_t Y)
{
    // The spans first, for all figures from the topmost down, and then the pixels: the
    // arithmetic of one figure does not wait for the writing of the one before.
    TRowSpans *const Spans = FRowSpans;
    TCornerRows &Corners = FCorners;
    const TFigure *const Figures = FFigures;
    const QRect Clip = FClip;
    std::int32_t Until = INT32_MAX;
    int CornerCount = 0;
    for (int I = FActiveCount - 1, K = 0; I >= 0; --I, ++K) {
        const int Index = FActive[I];
        const TFigure &F = Figures[Index];
        const auto *Round = std::get_if<TFigure::TRound>(&F.Kind);
        if (Round != nullptr && (Y < Round->WholeTop || Y >= Round->WholeBottom)) {
            const int J = CornerCount++;
            Corners.Left[J] = Round->Shape.Box().Left;
            Corners.Rx[J] = Round->Shape.Rx();
            Corners.Ry[J] = Round->Shape.Ry();
            Corners.Edge[J] = Round->Shape.EdgeDistance(Y);
            Corners.Figure[J] = static_cast<std::uint16_t>(Index);
            Corners.Slot[J] = static_cast<std::uint16_t>(K);
            Spans[K].Pixel = F.Pixel;
            FChange[Index] = Y + 1;
            Until = Y + 1;
            continue;
        }
        FChange[Index] = INT32_MAX;
        FLast[Index] = F.SpansAt(Y, FChange[Index], Clip);
        Until = std::min(Until, FChange[Index]);
        Spans[K] = {FLast[Index], F.Pixel};
    }
    CornerStarts(Corners, CornerCount);
    for (int J = 0; J < CornerCount; ++J) {
        const int Index = Corners.Figure[J];
        const auto &Round = *std::get_if<TFigure::TRound>(&Figures[Index].Kind);
        FLast[Index] = {ClipSpan(Round.Shape.CornerSpan(Corners.Start[J]), Clip), {}};
        Spans[Corners.Slot[J]].Spans = FLast[Index];
    }
    ChangesAfresh();
    WriteSpans(Y);
    return Until;
}

// Writes the spans of row Y from the topmost figure down, each pixel once. While the covered
// columns stay in one piece, as they do for nested figures and for figures side by side, they
// are two numbers; from the first span that lies apart they are kept as intervals.
void TRasterBatch::TRowComposer::WriteSpans(std::int32_t Y)
{
    QRgb *const Row = FRows.At(Y);
    const int Shift = FRows.Origin.x();
    const TRowSpans *const Spans = FRowSpans;
    std::int32_t Low = 0, High = 0;
    int Writes = 0;
    QRgb Pixel = 0;
    int K = 0;
    bool SecondLeft = false; // the span that lies apart is the figure's second
    for (; K < FActiveCount; ++K) {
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
        if (!Extend(First, S.Pixel, Row, Shift, Low, High, Writes))
            break;
        if (!Extend(S.Spans.Second, S.Pixel, Row, Shift, Low, High, Writes)) {
            SecondLeft = true;
            break;
        }
        if (Writes != Before)
            Pixel = S.Pixel;
    }
    FCoverage.Reset({Low, High});
    if (K == FActiveCount) {
        FRowInOneColour = Writes == 1;
        FRowPixel = Pixel;
        return;
    }
    // The rest in pieces; the coverage has room for them all (see Capacity).
    FRowInOneColour = false;
    const auto Write = [&](std::int32_t Left, std::int32_t Right) {
        FillPixels(Row + (Left + Shift), Right - Left, Pixel);
    };
    for (; K < FActiveCount; ++K, SecondLeft = false) {
        const TRowSpans &S = Spans[K];
        Pixel = S.Pixel;
        if (!SecondLeft)
            FCoverage.Add(S.Spans.First, Write);
        FCoverage.Add(S.Spans.Second, Write);
    }
}

// Row Y as the row above, which was composed or repeated with the same figures.
void TRasterBatch::TRowComposer::RepeatRow(std::int32_t Y)
{
    if (FRowInOneColour) {
        const TSpan S = FCoverage.Intervals()[0];
        FillPixels(FRows.At(Y) + (S.Left + FRows.Origin.x()), S.Right - S.Left, FRowPixel);
        return;
    }
    CopyRow(Y - 1, Y);
}

// What the last row composed covers, from row From to row To.
void TRasterBatch::TRowComposer::CopyRow(std::int32_t From, std::int32_t To)
{
    const QRgb *const Source = FRows.At(From);
    QRgb *const Dest = FRows.At(To);
    const int Shift = FRows.Origin.x();
    for (const TSpan S : FCoverage.Intervals())
        CopyPixels(Dest + (S.Left + Shift), Source + (S.Left + Shift), S.Right - S.Left);
}
