// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GraphicControl.h"
#include "GraphicControl_p.h"
#include "RecordingCanvas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace Orvel::Internal;

namespace {

// Logs every SetBounds and paint, and fills itself with one colour.
class TProbe : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    std::vector<QRect> Bounds; // the arguments of each SetBounds, in order
    int Paints = 0;
    // Makes the next paints fail before they draw, to see whether the canvas is taken away again.
    bool ThrowInPaint = false;

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override
    {
        // Logged before the base class acts, so the entry holds the arguments as they came in,
        // even a negative size. The call to the base must stay, or the control would never move.
        Bounds.emplace_back(ALeft, ATop, AWidth, AHeight);
        TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    }

    // The canvas as a caller outside a paint sees it.
    TCanvas &OutsideCanvas() const { return Canvas(); }

protected:
    void Paint() override
    {
        // Counted ahead of the throw, so a failed paint counts too.
        ++Paints;
        if (ThrowInPaint)
            throw std::runtime_error("paint failed");
        // The canvas has its origin at the control's own corner, so the fill starts at 0, 0
        // wherever the control lies in its parent.
        Canvas().SetBrushColor(clAqua);
        Canvas().FillRect({0, 0, Width(), Height()});
    }
};

// A shown top-level parent on the offscreen platform, with the probe inside it.
class GraphicControlTest : public ::testing::Test {
protected:
    // Placing the probe is itself logged, so the log is cleared for the tests to start from
    // nothing. The expected rectangles of the geometry cases build on this 10, 20, 30, 40.
    GraphicControlTest()
    {
        FParent.resize(200, 150);
        FProbe->SetBounds(10, 20, 30, 40);
        FProbe->Bounds.clear();
    }

    // ASSERT_TRUE leaves only this helper, not the test that called it, and needs a function
    // returning void. A second call finds the parent visible and changes nothing.
    void ShowParent()
    {
        FParent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FParent));
    }

    QWidget FParent;
    TProbe *FProbe = new TProbe(&FParent);
};

// Change is applied to a probe at 10, 20, 30, 40, and Expected is the full rectangle after it.
// SetWidth(77) thus expects 10, 20, 77, 40.
struct TGeometryCase {
    const char *Name;
    std::function<void(TProbe &)> Change;
    QRect Expected;
};

// GoogleTest finds this by argument type and prints the name in failures, where it would otherwise
// dump the bytes of the struct.
void PrintTo(const TGeometryCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

// When the change is made: with everything shown, before the parent is first shown, or while
// the control alone is hidden.
enum class TVisibility { Shown, ParentHidden, ControlHidden };

// The suffix is joined to the case name, as in SetWidth_ParentHidden. Test names have to be unique
// and made of letters, digits and underscores.
const char *VisibilityName(TVisibility Visibility)
{
    switch (Visibility) {
    case TVisibility::Shown:
        return "_Shown";
    case TVisibility::ParentHidden:
        return "_ParentHidden";
    case TVisibility::ControlHidden:
        return "_ControlHidden";
    }
    // Reached only for a value outside the three enumerators, all of which return above.
    return "";
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class GeometryTest : public GraphicControlTest,
                     public ::testing::WithParamInterface<std::tuple<TGeometryCase, TVisibility>> {
};

} // namespace

// Whoever changes the geometry, the virtual SetBounds sees the change once: at once on a
// shown control, at the latest when a hidden one is shown.
TEST_P(GeometryTest, EveryChangeReachesSetBoundsOnce)
{
    const auto &[Case, Visibility] = GetParam();
    if (Visibility != TVisibility::ParentHidden)
        ShowParent();
    if (Visibility == TVisibility::ControlHidden)
        FProbe->hide();
    Case.Change(*FProbe);
    // For the shown case this is a repeat. For the other two, showing is what delivers the pending
    // change, so the log may be read only after both calls.
    ShowParent();
    FProbe->show();
    EXPECT_EQ(FProbe->geometry(), Case.Expected);
    ASSERT_EQ(FProbe->Bounds.size(), 1u);
    EXPECT_EQ(FProbe->Bounds[0], Case.Expected);
}

// Combine runs each way of changing the geometry under each visibility: six times three, 18 tests.
INSTANTIATE_TEST_SUITE_P(
    Changes, GeometryTest,
    ::testing::Combine(
        ::testing::Values(
            TGeometryCase{"SetBounds", [](TProbe &P) { P.SetBounds(1, 2, 3, 4); }, {1, 2, 3, 4}},
            TGeometryCase{"SetWidth", [](TProbe &P) { P.SetWidth(77); }, {10, 20, 77, 40}},
            TGeometryCase{"SetHeight", [](TProbe &P) { P.SetHeight(5); }, {10, 20, 30, 5}},
            TGeometryCase{
                "setGeometry", [](TProbe &P) { P.setGeometry(5, 6, 7, 8); }, {5, 6, 7, 8}},
            TGeometryCase{"move", [](TProbe &P) { P.move(50, 60); }, {50, 60, 30, 40}},
            TGeometryCase{"resize", [](TProbe &P) { P.resize(70, 80); }, {10, 20, 70, 80}}),
        ::testing::Values(TVisibility::Shown, TVisibility::ParentHidden,
                          TVisibility::ControlHidden)),
    [](const auto &Info) {
        return std::string(std::get<0>(Info.param).Name) + VisibilityName(std::get<1>(Info.param));
    });

TEST_F(GraphicControlTest, NegativeSizeIsClampedToZero)
{
    FProbe->SetBounds(1, 2, -3, -4);
    EXPECT_EQ(FProbe->geometry(), QRect(1, 2, 0, 0));
    // The clamping must not come back as a second SetBounds call.
    EXPECT_EQ(FProbe->Bounds.size(), 1u);
}

// A hidden control learns of several changes as one, when it is shown.
TEST_F(GraphicControlTest, ChangesWhileHiddenArriveAsOne)
{
    FProbe->move(3, 4);
    FProbe->resize(5, 6);
    FProbe->setGeometry(7, 8, 9, 10);
    // How much is reported before the showing is left open, up to one call. After it the log must
    // hold exactly the last rectangle.
    EXPECT_LE(FProbe->Bounds.size(), 1u);
    ShowParent();
    EXPECT_EQ(FProbe->Bounds, (std::vector<QRect>{{7, 8, 9, 10}}));
}

TEST_F(GraphicControlTest, NoChangeNoSetBounds)
{
    ShowParent();
    // Both calls repeat the geometry the fixture set, so there is no change to report.
    FProbe->setGeometry(10, 20, 30, 40);
    FProbe->move(10, 20);
    EXPECT_TRUE(FProbe->Bounds.empty());
}

TEST_F(GraphicControlTest, LayoutChangesReachSetBounds)
{
    auto *Layout = new QHBoxLayout(&FParent);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(FProbe);
    ShowParent();
    ASSERT_FALSE(FProbe->Bounds.empty());
    // The layout may place the control more than once on its way to the final size, so just the
    // last entry is compared. The adjacent_find below only forbids the same rectangle twice in a
    // row.
    EXPECT_EQ(FProbe->Bounds.back(), FProbe->geometry());
    EXPECT_EQ(std::adjacent_find(FProbe->Bounds.begin(), FProbe->Bounds.end()),
              FProbe->Bounds.end());
    EXPECT_EQ(FProbe->geometry(), FParent.rect());

    // From here the count is exact: one resize of the parent gives one call.
    FProbe->Bounds.clear();
    FParent.resize(260, 90);
    QCoreApplication::processEvents();
    ASSERT_EQ(FProbe->Bounds.size(), 1u);
    EXPECT_EQ(FProbe->Bounds[0], QRect(0, 0, 260, 90));
}

// WA_OpaquePaintEvent tells Qt that the control covers all its pixels and needs no background
// first. It must follow the csOpaque bit in both directions and ignore the other styles.
TEST_F(GraphicControlTest, OpaqueStyleMapsToOpaquePaintEvent)
{
    EXPECT_FALSE(FProbe->testAttribute(Qt::WA_OpaquePaintEvent));
    FProbe->SetControlStyle(csReplicatable);
    EXPECT_FALSE(FProbe->testAttribute(Qt::WA_OpaquePaintEvent));
    FProbe->SetControlStyle(csOpaque | csReplicatable);
    EXPECT_TRUE(FProbe->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(FProbe->ControlStyle(), csOpaque | csReplicatable);
    FProbe->SetControlStyle(csReplicatable);
    EXPECT_FALSE(FProbe->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(GraphicControlTest, PaintEventPaintsThroughTheCanvas)
{
    ShowParent();
    // Showing may already have painted any number of times, so the later counts are taken relative
    // to this one.
    const int Before = FProbe->Paints;
    const QImage Image = FProbe->grab().toImage();
    EXPECT_GT(FProbe->Paints, Before);
    ASSERT_EQ(Image.size(), QSize(30, 40));
    for (const QPoint P : {QPoint(0, 0), QPoint(29, 0), QPoint(0, 39), QPoint(29, 39)})
        EXPECT_EQ(Image.pixel(P), qRgb(0, 255, 255)) << P.x() << ',' << P.y();

    const int Shown = FProbe->Paints;
    // repaint() paints before it returns, which allows an exact count. Invalidate() only asks for
    // a paint, so the event loop has to run until it comes.
    FProbe->repaint();
    EXPECT_EQ(FProbe->Paints, Shown + 1);
    FProbe->Invalidate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return FProbe->Paints > Shown + 1; }));
}

// Outside a paint the canvas is one that draws nowhere, never the last paint's, so that a
// control touching it then neither throws nor draws on a target that has gone.
TEST_F(GraphicControlTest, CanvasIsThePaintsOnlyWhilePainting)
{
    TCanvas &Idle = FProbe->OutsideCanvas();
    Idle.SetBrushColor(clRed);
    Idle.FillRect({0, 0, 5, 5});
    TRecordingCanvas Recorder;
    Orvel::Internal::PaintTo(*FProbe, Recorder);
    const std::vector<TCanvasCall> Drawn = Recorder.DrawingCalls();
    ASSERT_EQ(Drawn.size(), 1u);
    EXPECT_EQ(Drawn[0].Box(), (TRect{0, 0, 30, 40}));
    EXPECT_EQ(Drawn[0].Brush.Color, clAqua);
    EXPECT_EQ(&FProbe->OutsideCanvas(), &Idle);

    // A paint that fails leaves no canvas behind either.
    FProbe->ThrowInPaint = true;
    EXPECT_THROW(Orvel::Internal::PaintTo(*FProbe, Recorder), std::runtime_error);
    EXPECT_EQ(&FProbe->OutsideCanvas(), &Idle);
    EXPECT_EQ(Recorder.DrawingCalls().size(), 1u);
}

// A windowless control shares its parent's native window, even once painted.
TEST_F(GraphicControlTest, IsAlien)
{
    ShowParent();
    FProbe->repaint();
    (void)FProbe->grab();
    EXPECT_FALSE(FProbe->testAttribute(Qt::WA_NativeWindow));
    // internalWinId() only reports an id. winId() would create a native window and so cause the
    // very thing tested against.
    EXPECT_EQ(FProbe->internalWinId(), WId{0});
    EXPECT_EQ(FProbe->windowHandle(), nullptr);
    EXPECT_NE(FParent.internalWinId(), WId{0});
}
