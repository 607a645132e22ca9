// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// An application's use of the installed headers, built once as C++17 and once as C++20: the
// colour writers' overloads, the system colours' names, a polygon's points handed across to the
// library's canvas, and the version macros.
#include <orvel/Gradient.h>

#include <QColor>
#include <QImage>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Whether TGradient::setColor1 takes an argument of type T.
template <typename T, typename = void> struct TakesColor1 : std::false_type {
};
template <typename T>
struct TakesColor1<T,
                   std::void_t<decltype(std::declval<TGradient &>().setColor1(std::declval<T>()))>>
    : std::true_type {
};

static_assert(TakesColor1<Qt::GlobalColor>::value && TakesColor1<int>::value &&
              TakesColor1<unsigned>::value && TakesColor1<QColor>::value &&
              TakesColor1<TColor>::value);
// A system colour's name is not a colour: the colour is the global clBtnFace.
static_assert(!TakesColor1<Orvel::TSystemColorName>::value);
static_assert(
    std::is_same_v<std::remove_cv_t<decltype(Orvel::clBtnFace)>, Orvel::TSystemColorName>);

struct TColorWrite {
    const char *Call;
    void (*Write)(TGradient &);
    TColor Color1;
    TColor Color2;
};

// Each from the defaults, blue to black.
const TColorWrite ColorWrites[] = {
    {"setColor1(Qt::red)", [](TGradient &G) { G.setColor1(Qt::red); }, clRed, clBlack},
    {"setColor2(0xff0000)", [](TGradient &G) { G.setColor2(0xff0000); }, clBlue, clBlue},
    {"setColor1(0x0000ffu)", [](TGradient &G) { G.setColor1(0x0000ffu); }, clRed, clBlack},
    {"setColor2(Qt::darkBlue)", [](TGradient &G) { G.setColor2(Qt::darkBlue); }, clBlue, clNavy},
    {"setColor1(QColor(0, 128, 128))", [](TGradient &G) { G.setColor1(QColor(0, 128, 128)); },
     clTeal, clBlack},
    {"setColor2(clBtnFace)", [](TGradient &G) { G.setColor2(clBtnFace); }, clBlue, clBtnFace},
    {"SetColor1(Qt::green)", [](TGradient &G) { G.SetColor1(Qt::green); }, clLime, clBlack},
    {"SetColor2(0x00ffff)", [](TGradient &G) { G.SetColor2(0x00ffff); }, clBlue, clYellow},
    {"setColor2System(Orvel::clBtnFace)", [](TGradient &G) { G.setColor2System(Orvel::clBtnFace); },
     clBlue, clBtnFace},
};

TEST(ApplicationTest, ColourWritersTakeQtColoursAndClassicIntegers)
{
    for (const TColorWrite &Case : ColorWrites) {
        SCOPED_TRACE(Case.Call);
        TGradient Grad;
        Case.Write(Grad);
        EXPECT_EQ(Grad.Color1(), Case.Color1);
        EXPECT_EQ(Grad.Color2(), Case.Color2);
    }
}

constexpr int ButtonFaceIndex(Orvel::TSystemColorName Name)
{
    switch (Name) {
    case Orvel::clBtnFace:
        return 15;
    case Orvel::clNone:
        return -1;
    default:
        return 0;
    }
}
static_assert(ButtonFaceIndex(Orvel::clBtnFace) == 15 && ButtonFaceIndex(Orvel::clNone) == -1);

TEST(ApplicationTest, SystemColourNamesAreTheEnumerationsValues)
{
    TGradient Grad;
    Grad.SetColor1(clHighlight);
    EXPECT_EQ(Grad.Color1System(), Orvel::clHighlight);
    EXPECT_EQ(Grad.Color2System(), Orvel::clNone);
    EXPECT_EQ(Grad.property("Color1System").toInt(), static_cast<int>(Orvel::clHighlight));
}

// Paints two triangles through the canvas: the points of one in a std::vector, of the other in
// a C array.
class TTriangles : public TGraphicControl {
public:
    TTriangles() { SetBounds(0, 0, 20, 10); }

protected:
    void Paint() override
    {
        Canvas().SetPenStyle(psClear);
        Canvas().SetBrushColor(clWhite);
        Canvas().FillRect({0, 0, 20, 10});
        Canvas().SetBrushColor(clRed);
        const std::vector<TPoint> Left{{0, 0}, {8, 0}, {0, 8}};
        Canvas().Polygon(Left);
        Canvas().SetBrushColor(clBlue);
        const TPoint Right[] = {{10, 0}, {18, 0}, {10, 8}};
        Canvas().Polygon(Right);
    }
};

TEST(ApplicationTest, PolygonPointsReachTheLibrarysCanvas)
{
    TTriangles Control;
    QImage Image(20, 10, QImage::Format_RGB32);
    Image.fill(Qt::black);
    Control.render(&Image);
    EXPECT_EQ(Image.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(Image.pixel(7, 7), qRgb(255, 255, 255));
    EXPECT_EQ(Image.pixel(11, 1), qRgb(0, 0, 255));
    EXPECT_EQ(Image.pixel(17, 7), qRgb(255, 255, 255));
}

// The settings as a value an application keeps: a copy is its own after either is written, and
// each write answers what it did to a control that shows the settings.
TEST(ApplicationTest, SettingsAreAValueWithTheControlsRules)
{
    TGradient Grad;
    TGradientSettings Settings = Grad.Settings();
    const TGradientSettings Before = Settings;
    EXPECT_EQ(Settings.SetShape(gsCircle), TSettingsChange::Rebuild);
    EXPECT_EQ(Settings.SetAngle(200), TSettingsChange::Ignored);
    EXPECT_EQ(Settings.SetAngle(30), TSettingsChange::Stored); // a circle shows no angle
    EXPECT_EQ(Settings.SetRoundFactor(-1), TSettingsChange::Repaint);
    EXPECT_EQ(Settings.SetColor1(Qt::red), TSettingsChange::Rebuild);
    EXPECT_EQ(Settings.Color1(), clRed);
    EXPECT_TRUE(Before == Grad.Settings());
    EXPECT_TRUE(Settings != Before);
    Grad.SetSettings(Settings);
    EXPECT_TRUE(Grad.Settings() == Settings);
    EXPECT_EQ(Grad.Shape(), gsCircle);
    EXPECT_EQ(Grad.Angle(), 30);
    EXPECT_EQ(Grad.RoundFactor(), 0);
}

#if !defined(ORVEL_VERSION) || ORVEL_VERSION < ORVEL_VERSION_CHECK(1, 0, 0)
#error "ORVEL_VERSION is missing, or not usable in #if"
#endif

TEST(ApplicationTest, VersionMacrosGiveTheProjectsVersion)
{
    EXPECT_STREQ(ORVEL_VERSION_STR, ORVEL_PROJECT_VERSION);
    int Major = -1, Minor = -1, Patch = -1;
    ASSERT_EQ(std::sscanf(ORVEL_PROJECT_VERSION, "%d.%d.%d", &Major, &Minor, &Patch), 3);
    EXPECT_EQ(ORVEL_VERSION, ORVEL_VERSION_CHECK(Major, Minor, Patch));
    EXPECT_EQ(ORVEL_VERSION, (Major << 16) | (Minor << 8) | Patch);
    EXPECT_GT(ORVEL_VERSION_CHECK(1, 2, 0), ORVEL_VERSION_CHECK(1, 1, 255));
    EXPECT_GT(ORVEL_VERSION_CHECK(2, 0, 0), ORVEL_VERSION_CHECK(1, 255, 255));
}

} // namespace
