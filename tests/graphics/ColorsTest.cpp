// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Colors.h"
#include "Palette.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>
#include <limits>

using Orvel::ColorToRGB;
using Orvel::PaletteRGB;
using Orvel::RGB;
using Orvel::ToQColor;
using Orvel::ToQRgb;

namespace {

TColor FromQColor(const QColor &Color)
{
    return static_cast<TColor>(RGB(Color.red(), Color.green(), Color.blue()));
}

// Puts the application palette back however a test ends.
class ColorsTest : public ::testing::Test {
protected:
    void TearDown() override { QApplication::setPalette(FSaved); }

private:
    QPalette FSaved = QApplication::palette();
};

} // namespace

TEST(ColorToRGBTest, PlainValuesPassUnchanged)
{
    for (const TColor Color :
         {clBlack, clWhite, clBlue, clMaroon, static_cast<TColor>(RGB(0x12, 0x34, 0x56)),
          static_cast<TColor>(PaletteRGB(10, 20, 30)), static_cast<TColor>(0x01000007),
          static_cast<TColor>(0x7FFFFFFF)})
        EXPECT_EQ(ColorToRGB(Color), Color) << std::hex << Color;
}

// A negative value is a system colour whatever its middle bytes hold: the lowest byte is the
// index, and an index beyond the known system colours is black.
struct TSystemIndexCase {
    std::uint32_t Value;
    TColor Resolves; // a well-formed system colour, or clBlack
};

class SystemIndexTest : public ColorsTest,
                        public ::testing::WithParamInterface<TSystemIndexCase> {};

TEST_P(SystemIndexTest, LowestByteIsTheIndex)
{
    // Every role in its own colour, so that a wrong index cannot pass by accident.
    QPalette Palette;
    for (int G = 0; G < QPalette::NColorGroups; ++G)
        for (int R = 0; R < QPalette::NColorRoles; ++R)
            Palette.setColor(static_cast<QPalette::ColorGroup>(G),
                             static_cast<QPalette::ColorRole>(R), QColor(10 + R, 100 + G, 200 - R));
    QApplication::setPalette(Palette);
    const TSystemIndexCase &Case = GetParam();
    EXPECT_EQ(ColorToRGB(static_cast<TColor>(Case.Value)), ColorToRGB(Case.Resolves));
}

INSTANTIATE_TEST_SUITE_P(ColorToRGB, SystemIndexTest,
                         ::testing::Values(TSystemIndexCase{0x8000000Fu, clBtnFace},
                                           TSystemIndexCase{0xFF00000Fu, clBtnFace},
                                           TSystemIndexCase{0x80FF0005u, clWindow},
                                           TSystemIndexCase{0xFF000005u, clWindow},
                                           TSystemIndexCase{0x80000100u, clScrollBar},
                                           TSystemIndexCase{0xC0123418u, clInfoBk},
                                           TSystemIndexCase{0x80000019u, clBlack},
                                           TSystemIndexCase{0x800000FFu, clBlack},
                                           TSystemIndexCase{0xFFFFFF19u, clBlack},
                                           TSystemIndexCase{0xFFFFFFFFu, clBlack}));

// The system colours the forms use follow their roles in the application palette, and a change
// of the palette shows at the next resolution.
TEST_F(ColorsTest, SystemColoursFollowTheApplicationPalette)
{
    const struct {
        TColor Color;
        QPalette::ColorGroup Group;
        QPalette::ColorRole Role;
    } Cases[] = {
        {clBtnFace, QPalette::Active, QPalette::Button},
        {clBtnText, QPalette::Active, QPalette::ButtonText},
        {clBtnShadow, QPalette::Active, QPalette::Dark},
        {clBtnHighlight, QPalette::Active, QPalette::Light},
        {clWindow, QPalette::Active, QPalette::Base},
        {clWindowText, QPalette::Active, QPalette::WindowText},
        {clHighlight, QPalette::Active, QPalette::Highlight},
        {clHighlightText, QPalette::Active, QPalette::HighlightedText},
        {clGrayText, QPalette::Disabled, QPalette::Text},
        {clInfoBk, QPalette::Active, QPalette::ToolTipBase},
    };
    for (const int Shift : {0, 77}) {
        // Every role of every group in its own colour, with red, green and blue all different.
        QPalette Palette;
        for (int G = 0; G < QPalette::NColorGroups; ++G)
            for (int R = 0; R < QPalette::NColorRoles; ++R)
                Palette.setColor(static_cast<QPalette::ColorGroup>(G),
                                 static_cast<QPalette::ColorRole>(R),
                                 QColor(10 + R + Shift, 100 + G, 200 - R));
        QApplication::setPalette(Palette);
        for (const auto &Case : Cases)
            EXPECT_EQ(ColorToRGB(Case.Color), FromQColor(Palette.color(Case.Group, Case.Role)))
                << "system colour " << int{Case.Color.SystemIndex()} << ", shift " << Shift;
    }
}

// One colour in Qt's form and in the framework's: the channels must not swap on any way between
// them, the meta-type conversions that forms and Qt Designer use included.
struct TQtColorCase {
    QColor Qt;
    TColor Framework;
};

class QtColorTest : public ::testing::TestWithParam<TQtColorCase> {};

TEST_P(QtColorTest, ConvertsBothWaysWithTheChannelsInPlace)
{
    const auto &[Qt, Framework] = GetParam();
    EXPECT_EQ(Framework.Red(), Qt.red());
    EXPECT_EQ(Framework.Green(), Qt.green());
    EXPECT_EQ(Framework.Blue(), Qt.blue());
    EXPECT_EQ(TColor::FromQColor(Qt), Framework);
    EXPECT_EQ(TColor::FromQRgb(Qt.rgb()), Framework);
    EXPECT_EQ(ToQColor(Framework), Qt);
    EXPECT_EQ(ToQRgb(Framework), Qt.rgb());

    EXPECT_EQ(QVariant(Qt).value<TColor>(), Framework);
    EXPECT_EQ(QVariant(Framework.Value()).value<TColor>(), Framework);
    EXPECT_EQ(QVariant(Framework).value<QColor>(), Qt);
    EXPECT_EQ(QVariant(Framework).toInt(), Framework.Value());
}

INSTANTIATE_TEST_SUITE_P(Colors, QtColorTest,
                         ::testing::Values(TQtColorCase{QColor(255, 0, 0), clRed},
                                           TQtColorCase{QColor(0, 255, 0), clLime},
                                           TQtColorCase{QColor(0, 0, 255), clBlue},
                                           TQtColorCase{QColor(0x12, 0x34, 0x56), 0x563412},
                                           TQtColorCase{QColor(255, 255, 255), clWhite}));

// Text reaches a colour property from hand-written forms and from QObject::setProperty: what a
// developer would write is read, anything else is refused and leaves the property alone.
struct TColorTextCase {
    const char *Text;
    bool Converts;
    TColor Color;
};

class ColorTextTest : public ::testing::TestWithParam<TColorTextCase> {};

TEST_P(ColorTextTest, ReadsNumbersSystemNamesAndQtsColourNames)
{
    const auto &[Text, Converts, Color] = GetParam();
    QVariant Value(QString::fromLatin1(Text));
    ASSERT_EQ(Value.convert(QMetaType::fromType<TColor>()), Converts) << Text;
    if (Converts) {
        EXPECT_EQ(Value.value<TColor>(), Color) << Text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Colors, ColorTextTest,
    ::testing::Values(
        TColorTextCase{"255", true, clRed}, TColorTextCase{" 12 ", true, 12},
        TColorTextCase{"0x00FF00", true, clLime}, TColorTextCase{"-2147483633", true, clBtnFace},
        TColorTextCase{"0x8000000F", true, clBtnFace}, TColorTextCase{"clInfoBk", true, clInfoBk},
        TColorTextCase{"#0000ff", true, clBlue}, TColorTextCase{"white", true, clWhite},
        TColorTextCase{"4294967296", false, {}}, TColorTextCase{"-2147483649", false, {}},
        TColorTextCase{"clNoSuchColour", false, {}}, TColorTextCase{"gsCircle", false, {}},
        TColorTextCase{"", false, {}}));

// Style sheets give numbers as doubles (qproperty-Color1: 255): a whole number in the range of
// the integer form is read as that form; anything else is refused.
struct TColorNumberCase {
    double Number;
    bool Converts;
    TColor Color;
};

class ColorNumberTest : public ::testing::TestWithParam<TColorNumberCase> {};

TEST_P(ColorNumberTest, ReadsWholeNumbersOfTheIntegerForm)
{
    const auto &[Number, Converts, Color] = GetParam();
    QVariant Value(Number);
    ASSERT_EQ(Value.convert(QMetaType::fromType<TColor>()), Converts) << Number;
    if (Converts) {
        EXPECT_EQ(Value.value<TColor>(), Color) << Number;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Colors, ColorNumberTest,
    ::testing::Values(TColorNumberCase{255, true, clRed}, TColorNumberCase{0, true, clBlack},
                      TColorNumberCase{-2147483633.0, true, clBtnFace},
                      TColorNumberCase{2147483663.0, true, clBtnFace},
                      TColorNumberCase{4294967295.0, true, TColor(-1)},
                      TColorNumberCase{4294967296.0, false, {}},
                      TColorNumberCase{-2147483649.0, false, {}}, TColorNumberCase{1.5, false, {}},
                      TColorNumberCase{std::numeric_limits<double>::quiet_NaN(), false, {}},
                      TColorNumberCase{std::numeric_limits<double>::infinity(), false, {}}));

// A widget resolves system colours against its own palette, whatever the application's holds.
TEST_F(ColorsTest, SystemColoursResolveAgainstAGivenPalette)
{
    QPalette Own = QApplication::palette();
    Own.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    Own.setColor(QPalette::Disabled, QPalette::Text, QColor(4, 5, 6));
    EXPECT_EQ(ColorToRGB(clBtnFace, Own), TColor::FromRgb(1, 2, 3));
    EXPECT_EQ(ColorToRGB(clGrayText, Own), TColor::FromRgb(4, 5, 6));
    EXPECT_NE(ColorToRGB(clBtnFace), TColor::FromRgb(1, 2, 3)) << "the application's is untouched";
    EXPECT_EQ(ColorToRGB(clRed, Own), clRed);
    EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x800000FF), Own), clBlack);
    EXPECT_EQ(ColorToRGB(clWindow, QApplication::palette()), ColorToRGB(clWindow));
}

TEST_F(ColorsTest, SystemColourConvertsToItsCurrentColourAndKeepsItsValueAsInteger)
{
    QPalette Palette = QApplication::palette();
    Palette.setColor(QPalette::Active, QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(Palette);
    EXPECT_EQ(ToQColor(clBtnFace), QColor(10, 20, 30));
    EXPECT_EQ(QVariant(clBtnFace).value<QColor>(), QColor(10, 20, 30));
    EXPECT_EQ(QVariant(static_cast<int>(0x8000000F)).value<TColor>(), clBtnFace);
    EXPECT_TRUE(clBtnFace.IsSystem());
    EXPECT_EQ(clBtnFace.SystemIndex(), 15);
    EXPECT_FALSE(clWhite.IsSystem());
}
