// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Gradient.h"
#include "GradientFixtures.h"
#include "Palette_p.h"

#include <QApplication>
#include <QMetaProperty>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Orvel::Internal;

using Orvel::GetPaletteEntries;
using Orvel::PALETTEENTRY;
using Orvel::RGB;
using Orvel::Internal::CreatedPaletteCount;
using Orvel::Internal::LivePaletteCount;
using Orvel::Internal::SetCreatePaletteFails;

// The installed headers fix the classes' layout at their private pointer, whatever data a later
// release keeps behind it: a canvas is its virtual table and that pointer.
static_assert(sizeof(TGraphicControl) == sizeof(QWidget) + sizeof(void *));
static_assert(sizeof(TGradient) == sizeof(TGraphicControl) + sizeof(void *));
static_assert(sizeof(TGradientSettings) == sizeof(void *));
static_assert(sizeof(TDeviceContext) == 2 * sizeof(void *));
static_assert(sizeof(TCanvas) == sizeof(TDeviceContext));

namespace {

// Leaves out peFlags, so a test that cares about the flags has to check them itself.
std::uint32_t RgbOf(const PALETTEENTRY &E)
{
    return RGB(E.peRed, E.peGreen, E.peBlue);
}

// Restores the failure switch of palette creation whatever a test does.
struct TPaletteFailure {
    TPaletteFailure() { SetCreatePaletteFails(true); }
    ~TPaletteFailure() { SetCreatePaletteFails(false); }
};

} // namespace

TEST(GradientTest, NewControlHoldsTheDefaults)
{
    TGradient Grad;
    EXPECT_EQ(Grad.Width(), 65);
    EXPECT_EQ(Grad.Height(), 65);
    EXPECT_EQ(Grad.Settings(), TGradientSettings{});
    EXPECT_EQ(Grad.Color1(), clBlue);
    EXPECT_EQ(Grad.PortionFactor(), 50);
    EXPECT_EQ(Grad.RoundFactor(), 70);
    EXPECT_EQ(Grad.ControlStyle(), csOpaque | csReplicatable);
    EXPECT_TRUE(Grad.testAttribute(Qt::WA_OpaquePaintEvent));

    const std::vector<PALETTEENTRY> Entries = PaletteEntries(Grad.GetPalette());
    ASSERT_EQ(Entries.size(), 51u);
    EXPECT_EQ(RgbOf(Entries[0]), RGB(0, 0, 255));
    EXPECT_EQ(RgbOf(Entries[1]), RGB(0, 0, 0));
    EXPECT_EQ(RgbOf(Entries[2]), RGB(0, 0, 5));
    EXPECT_EQ(RgbOf(Entries[50]), RGB(0, 0, 250));
    for (const PALETTEENTRY &E : Entries)
        EXPECT_EQ(E.peFlags, 0);
}

// The eleven settings in their order, each colour followed by its companion that names a system
// colour for Qt Designer.
TEST(GradientTest, PublishesItsElevenPropertiesInOrder)
{
    const QMetaObject &Meta = TGradient::staticMetaObject;
    const char *Names[] = {"Shape",   "Color1",      "Color1System",  "Color2",      "Color2System",
                           "Border1", "Border2",     "PortionFactor", "RoundFactor", "Style",
                           "Angle",   "PaletteLock", "FillBackground"};
    // Skips the properties inherited from QWidget and its bases, so index 0 below is Shape.
    const int First = Meta.propertyOffset();
    ASSERT_EQ(Meta.propertyCount() - First, 13);
    for (int I = 0; I < 13; ++I) {
        const QMetaProperty Property = Meta.property(First + I);
        EXPECT_STREQ(Property.name(), Names[I]);
        EXPECT_TRUE(Property.isWritable());
    }
    // The offsets are positions in Names: Shape, Color1System, Color2System and Style. Moving a
    // property means changing these as well.
    EXPECT_TRUE(Meta.property(First).isEnumType());
    EXPECT_TRUE(Meta.property(First + 2).isEnumType());
    EXPECT_TRUE(Meta.property(First + 4).isEnumType());
    EXPECT_TRUE(Meta.property(First + 9).isEnumType());
}

TEST(GradientTest, PropertiesTakeNamesAndNumbers)
{
    TGradient Grad;
    EXPECT_TRUE(Grad.setProperty("Shape", "gsCircle"));
    EXPECT_EQ(Grad.Shape(), gsCircle);
    EXPECT_TRUE(Grad.setProperty("Shape", 3));
    EXPECT_EQ(Grad.Shape(), gsRoundSquare);
    EXPECT_TRUE(Grad.setProperty("Style", "gtBiLinear"));
    EXPECT_EQ(Grad.Style(), gtBiLinear);
    EXPECT_TRUE(Grad.setProperty("Color1", clBtnFace));
    EXPECT_EQ(Grad.Color1(), clBtnFace);
    EXPECT_EQ(Grad.property("Color1").toInt(), clBtnFace);
    EXPECT_EQ(Grad.property("Shape").toInt(), gsRoundSquare);

    // Qt looks a string up among the enum's keys. An unknown key makes the write fail before the
    // stored shape is touched.
    EXPECT_FALSE(Grad.setProperty("Shape", "gsNothing"));
    EXPECT_EQ(Grad.Shape(), gsRoundSquare);
}

struct TRangeCase {
    const char *Property;
    QVariant Value;
    int Stored; // what the property holds afterwards; the defaults otherwise
};

// Each row starts from a new control, so a refused value shows up as the property's default.
class GradientRangeTest : public ::testing::TestWithParam<TRangeCase> {};

TEST_P(GradientRangeTest, OutOfRangeValuesAreNeverStored)
{
    const TRangeCase &C = GetParam();
    TGradient Grad;
    Grad.setProperty(C.Property, C.Value);
    EXPECT_EQ(Grad.property(C.Property).toInt(), C.Stored);
}

// Shape, Style and Angle refuse a value outside their range and keep the old one, while the
// factors are clamped to 0..255 and the borders to at least 0. Several values would look valid if
// cut to a byte: 256 + 30 would become angle 30, and RoundFactor 256 would become 0 instead of
// 255. The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(
    Clamps, GradientRangeTest,
    ::testing::Values(TRangeCase{"Shape", 6, gsRectangle}, TRangeCase{"Shape", -1, gsRectangle},
                      TRangeCase{"Shape", 255, gsRectangle}, TRangeCase{"Style", 3, gtLinear},
                      TRangeCase{"Angle", 180, 0}, TRangeCase{"Angle", -1, 0},
                      TRangeCase{"Angle", 179, 179}, TRangeCase{"Angle", 256 + 30, 0},
                      TRangeCase{"PortionFactor", 300, 255}, TRangeCase{"PortionFactor", -5, 0},
                      TRangeCase{"RoundFactor", 256, 255}, TRangeCase{"RoundFactor", -1, 0},
                      TRangeCase{"Border1", -7, 0}, TRangeCase{"Border2", -2147483647 - 1, 0}));

// Setup brings the control to the state the row needs and may be left empty. Rebuilds and
// Invalidates are exact counts for Change alone.
struct TPropagationCase {
    const char *Name;
    std::function<void(TGradient &)> Setup;
    std::function<void(TGradient &)> Change;
    int Rebuilds;
    int Invalidates;
};

class GradientPropagationTest : public ::testing::TestWithParam<TPropagationCase> {};

TEST_P(GradientPropagationTest, RebuildsRepaintsOrStaysQuiet)
{
    const TPropagationCase &C = GetParam();
    TProbeGradient Grad;
    // Calling an empty std::function would throw, and many rows have no Setup.
    if (C.Setup)
        C.Setup(Grad);
    const std::size_t Created = CreatedPaletteCount();
    // The comparison adds 1 if the control holds a palette and 0 if not, which leaves the palettes
    // owned by others. A locked control starts with none, so its own share may go from 0 to 1
    // during the change.
    const std::size_t LiveOthers = LivePaletteCount() - (Grad.GetPalette() != nullptr);
    Grad.Invalidates = 0;
    C.Change(Grad);
    EXPECT_EQ(CreatedPaletteCount() - Created, static_cast<std::size_t>(C.Rebuilds));
    EXPECT_EQ(Grad.Invalidates, C.Invalidates);
    // If a rebuild kept the old handle alive, the live count would be one higher than this sum.
    EXPECT_EQ(LivePaletteCount(), LiveOthers + (Grad.GetPalette() != nullptr))
        << "a rebuild replaces the palette";
}

// Named because rows use them in both roles: ToCircle is the change in Shape and the setup in
// StyleOnCircle.
const auto ToCircle = [](TGradient &G) { G.SetShape(gsCircle); };
const auto ToRadial = [](TGradient &G) { G.SetStyle(gtRadial); };

// A write costs only what it can alter in the current picture. RoundFactor changes no colours, so
// it repaints without a rebuild. Angle does nothing visible on a radial style or a circle, and
// Style nothing on a circle, so those rows expect 0 and 0 although the setting may still be
// stored. A move counts like a resize, with one rebuild and one repaint, whether it comes through
// SetBounds or through Qt.
INSTANTIATE_TEST_SUITE_P(
    Writers, GradientPropagationTest,
    ::testing::Values(
        TPropagationCase{"Color1", {}, [](TGradient &G) { G.SetColor1(clAqua); }, 1, 1},
        TPropagationCase{"Color1Same", {}, [](TGradient &G) { G.SetColor1(clBlue); }, 0, 0},
        TPropagationCase{"Color2", {}, [](TGradient &G) { G.SetColor2(clYellow); }, 1, 1},
        TPropagationCase{"Border1", {}, [](TGradient &G) { G.SetBorder1(5); }, 1, 1},
        TPropagationCase{"Border1Negative", {}, [](TGradient &G) { G.SetBorder1(-7); }, 0, 0},
        TPropagationCase{"Border2", {}, [](TGradient &G) { G.SetBorder2(3); }, 1, 1},
        TPropagationCase{"PortionFactor", {}, [](TGradient &G) { G.SetPortionFactor(20); }, 1, 1},
        TPropagationCase{"PortionFactorClamped", [](TGradient &G) { G.SetPortionFactor(255); },
                         [](TGradient &G) { G.SetPortionFactor(300); }, 0, 0},
        TPropagationCase{"RoundFactor", {}, [](TGradient &G) { G.SetRoundFactor(10); }, 0, 1},
        TPropagationCase{"Shape", {}, ToCircle, 1, 1},
        TPropagationCase{"ShapeOutOfRange",
                         {},
                         [](TGradient &G) { G.SetShape(static_cast<TGrdShapeType>(9)); },
                         0,
                         0},
        TPropagationCase{"Style", {}, ToRadial, 1, 1},
        TPropagationCase{"StyleOnCircle", ToCircle, ToRadial, 0, 0},
        TPropagationCase{"Angle", {}, [](TGradient &G) { G.SetAngle(30); }, 1, 1},
        TPropagationCase{"AngleWhenRadial", ToRadial, [](TGradient &G) { G.SetAngle(30); }, 0, 0},
        TPropagationCase{"AngleOnCircle", ToCircle, [](TGradient &G) { G.SetAngle(30); }, 0, 0},
        TPropagationCase{"AngleOutOfRange", {}, [](TGradient &G) { G.SetAngle(180); }, 0, 0},
        TPropagationCase{"PaletteUnlock", [](TGradient &G) { G.SetPaletteLock(true); },
                         [](TGradient &G) { G.SetPaletteLock(false); }, 1, 1},
        TPropagationCase{
            "FillBackground", {}, [](TGradient &G) { G.SetFillBackground(true); }, 0, 1},
        TPropagationCase{"Move", {}, [](TGradient &G) { G.SetBounds(10, 20, 65, 65); }, 1, 1},
        TPropagationCase{"Resize", {}, [](TGradient &G) { G.SetBounds(0, 0, 100, 40); }, 1, 1},
        // Qt tells a hidden widget of such changes only when it is shown.
        TPropagationCase{"QtResize", [](TGradient &G) { G.show(); },
                         [](TGradient &G) { G.resize(30, 30); }, 1, 1},
        TPropagationCase{"QtMove", [](TGradient &G) { G.show(); },
                         [](TGradient &G) { G.move(7, 8); }, 1, 1}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Writing Style on a circle triggers no work, so the later change of shape has to pick up the
// stored style.
TEST(GradientTest, StyleStoredOnACircleShowsWhenTheShapeChanges)
{
    TGradient Grad;
    Grad.SetPaletteLock(true);
    Grad.SetShape(gsCircle);
    Grad.SetStyle(gtBiLinear);
    EXPECT_EQ(Grad.Style(), gtBiLinear);
    Grad.SetShape(gsRectangle);
    TGradientPlan Plan;
    CalcGradientPlan(Grad, Plan);
    // A bilinear gradient is mirrored about the middle, so the plan covers half of the 65 pixels:
    // 32.5, rounded up to 33. Summing the three parts keeps the check independent of how borders
    // share that length.
    EXPECT_EQ(Plan.GradSize + Plan.Border1Size + Plan.Border2Size, 33); // HalfUp(65)
}

TEST(GradientTest, OpacityFollowsShapeAndFillBackground)
{
    TGradient Grad;
    Grad.SetShape(gsEllipse);
    EXPECT_FALSE(Grad.ControlStyle() & csOpaque);
    EXPECT_FALSE(Grad.testAttribute(Qt::WA_OpaquePaintEvent));
    Grad.SetFillBackground(true);
    EXPECT_TRUE(Grad.ControlStyle() & csOpaque);
    EXPECT_TRUE(Grad.testAttribute(Qt::WA_OpaquePaintEvent));
    Grad.SetFillBackground(false);
    // The control is 65 by 65, so a square could fill it completely, yet only the rectangle is
    // treated as opaque without FillBackground.
    Grad.SetShape(gsSquare);
    EXPECT_FALSE(Grad.ControlStyle() & csOpaque);
    Grad.SetShape(gsRectangle);
    EXPECT_TRUE(Grad.ControlStyle() & csOpaque);
    // Switching csOpaque on and off must leave the other style flag alone.
    EXPECT_TRUE(Grad.ControlStyle() & csReplicatable);
}

// One palette expected for given settings and size. Entries are listed in palette order, with
// Color1 first.
struct TPaletteCase {
    const char *Name;
    TGradientProps Props;
    int Width, Height;
    std::vector<std::uint32_t> Entries; // empty: no palette
};

class GradientPaletteTest : public ::testing::TestWithParam<TPaletteCase> {};

TEST_P(GradientPaletteTest, EntriesFollowTheCountRules)
{
    const TPaletteCase &C = GetParam();
    TGradient Grad;
    Configure(Grad, C.Props, C.Width, C.Height);
    std::vector<std::uint32_t> Colours;
    for (const PALETTEENTRY &E : PaletteEntries(Grad.GetPalette()))
        Colours.push_back(RgbOf(E));
    EXPECT_EQ(Colours, C.Entries);
    EXPECT_EQ(Grad.GetPalette() == nullptr, C.Entries.empty());
}

// Settings not passed here stay at their defaults, so the rows describe straight stripes at angle
// 0.
TGradientProps Props(TColor Color1, TColor Color2, int Border1 = 0, int Border2 = 0)
{
    TGradientProps P;
    P.Color1 = Color1;
    P.Color2 = Color2;
    P.Border1 = Border1;
    P.Border2 = Border2;
    return P;
}

TGradientProps Locked()
{
    TGradientProps P;
    P.PaletteLock = true;
    return P;
}

// Colours one unit apart have no shade between them, so two entries are enough. With height 4
// there is room for four bands: white, black, then 255 / 3 = 85 (0x55) and 170 (0xAA), counted up
// from black. A single border that fills the whole size leaves one entry, Color1. Borders of 30
// and 40 together exceed 65, so both end colours remain and no shades.
INSTANTIATE_TEST_SUITE_P(
    Counts, GradientPaletteTest,
    ::testing::Values(
        TPaletteCase{"OneUnitApart", Props(0x000010, 0x000011), 65, 65, {0x10, 0x11}},
        TPaletteCase{"InnerBandsFromTheColor2End",
                     Props(clWhite, clBlack),
                     65,
                     4,
                     {0xFFFFFF, 0, 0x555555, 0xAAAAAA}},
        TPaletteCase{"Border1TakesAll", Props(clWhite, clBlack, 100), 65, 65, {0xFFFFFF}},
        TPaletteCase{"BothBordersTakeAll", Props(clWhite, clBlack, 30, 40), 65, 65, {0xFFFFFF, 0}},
        TPaletteCase{"Border2TakesAll", Props(clWhite, clBlack, 0, 65), 65, 65, {0xFFFFFF}},
        TPaletteCase{"NoWidth", Props(clWhite, clBlack), 0, 65, {}},
        TPaletteCase{"NoHeight", Props(clWhite, clBlack), 65, 0, {}},
        TPaletteCase{"Locked", Locked(), 65, 65, {}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(GradientTest, PaletteCreationFailureLeavesNoPalette)
{
    TGradient Grad;
    {
        // The inner scope ends the failure before the next write, which is expected to succeed.
        const TPaletteFailure Failure;
        Grad.SetColor1(clWhite);
        // The palette from construction must not survive the failed rebuild, as it would show the
        // old colours.
        EXPECT_EQ(Grad.GetPalette(), nullptr);
    }
    // The colour has to differ from the clWhite set above, because writing an equal value does not
    // rebuild.
    Grad.SetColor1(clAqua);
    EXPECT_NE(Grad.GetPalette(), nullptr);
}

TEST(GradientTest, NoPaletteHandleOutlivesItsControl)
{
    const std::size_t Live = LivePaletteCount();
    {
        // The parent widget owns the controls created with new below and deletes them with itself.
        auto Parent = std::make_unique<QWidget>();
        for (int I = 0; I < 50; ++I) {
            auto *Grad = new TGradient(Parent.get());
            // Values from 0 to 196 never equal the default clBlue, so each control really rebuilds
            // here.
            Grad->SetColor1(static_cast<TColor>(I * 4));
            Grad->SetBounds(I, I, 10 + I, 20);
        }
        // One palette per control, however many times construction, colour and bounds caused a
        // rebuild.
        EXPECT_EQ(LivePaletteCount(), Live + 50);
        TGradient Alone;
        // Starting from the default 50, each value differs from the one before it, so no write is
        // skipped as unchanged.
        for (int I = 0; I < 100; ++I)
            Alone.SetPortionFactor(I);
        EXPECT_EQ(LivePaletteCount(), Live + 51);
    }
    // Both the control on the stack and the parent with its 50 children are gone by now, so the
    // count must be back at the baseline.
    EXPECT_EQ(LivePaletteCount(), Live);
}

TEST(GradientTest, SystemColoursAreReadAtEachRebuild)
{
    const QPalette Saved = QApplication::palette();
    TGradient Grad;
    Grad.SetColor1(clBtnFace);
    QPalette Changed = Saved;
    Changed.setColor(QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(Changed);
    // The change reaches widgets as Qt's posted palette events, ahead of any repaint.
    QApplication::processEvents();
    Grad.SetColor2(clWhite);
    PALETTEENTRY First{};
    ASSERT_EQ(GetPaletteEntries(Grad.GetPalette(), 0, 1, &First), 1u);
    EXPECT_EQ(RgbOf(First), RGB(10, 20, 30));
    QApplication::setPalette(Saved);
}
