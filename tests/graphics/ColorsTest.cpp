#include "Colors.h"
#include "Palette.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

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

TEST(ColorToRGBTest, UnknownSystemIndexIsBlack)
{
    for (const std::uint32_t Value :
         {0x80000019u, 0x800000FFu, 0x80000100u, 0x80FF0005u, 0xFF000005u, 0xFFFFFFFFu})
        EXPECT_EQ(ColorToRGB(static_cast<TColor>(Value)), clBlack) << std::hex << Value;
}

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
                << "system colour " << (Case.Color & 0xFF) << ", shift " << Shift;
    }
}
