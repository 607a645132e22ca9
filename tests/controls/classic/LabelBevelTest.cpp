// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Bevel.h"
#include "Label.h"

#include <QFontInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr QRgb Under = qRgb(200, 10, 10);

// Renders the widget over a known colour, as its parent's background would be.
QImage Render(QWidget &Control)
{
    QImage Image(Control.size(), QImage::Format_RGB32);
    Image.fill(Under);
    Control.render(&Image, QPoint(), QRegion(), QWidget::DrawChildren);
    return Image;
}

TEST(LabelTest, DrawsOnlyItsLetters)
{
    TLabel Label;
    Label.setGeometry(0, 0, 60, 20);
    Label.SetCaption("Ab");
    Label.SetFontColor(clBlack);
    const QImage Image = Render(Label);
    int Covered = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Covered += Image.pixel(X, Y) != Under ? 1 : 0;
    EXPECT_GT(Covered, 10);
    EXPECT_LT(Covered, 60 * 20 / 4);
    EXPECT_EQ(Image.pixel(59, 19), Under);
}

TEST(LabelTest, KeepsItsSizeUnlessAutoSized)
{
    TLabel Label;
    Label.setGeometry(40, 5, 100, 30);
    Label.SetCaption("A much longer caption than before");
    EXPECT_EQ(Label.geometry(), QRect(40, 5, 100, 30));

    Label.SetAutoSize(true);
    EXPECT_EQ(Label.pos(), QPoint(40, 5));
    EXPECT_EQ(Label.size(), Label.sizeHint());

    // A right-aligned label grows to the left.
    Label.setAlignment(Qt::AlignRight | Qt::AlignTop);
    const int Right = Label.geometry().right();
    Label.SetCaption("Short");
    EXPECT_EQ(Label.geometry().right(), Right);
    EXPECT_EQ(Label.size(), Label.sizeHint());
}

TEST(LabelTest, FontHeightSurvivesANewFont)
{
    QWidget Parent;
    auto *Label = new TLabel(&Parent);
    Label->SetFontHeight(-21);
    Label->setFont(QFont("Liberation Serif"));
    EXPECT_EQ(Label->font().pixelSize(), 21);
    QFont Bigger = Parent.font();
    Bigger.setPixelSize(40);
    Parent.setFont(Bigger);
    EXPECT_EQ(Label->font().pixelSize(), 21);
    EXPECT_EQ(QFontInfo(Label->font()).family(), "Liberation Serif");
}

struct TBevelCase {
    TBevel::TBevelShape Shape;
    TBevel::TBevelStyle Style;
    const char *Picture; // s shadow, h highlight, . untouched
};

void PrintTo(const TBevelCase &Case, std::ostream *Out)
{
    *Out << "shape " << int(Case.Shape) << " style " << int(Case.Style);
}

class BevelTest : public ::testing::TestWithParam<TBevelCase> {};

TEST_P(BevelTest, DrawsTheEtchedLineAndNothingElse)
{
    const TBevelCase &Case = GetParam();
    TBevel Bevel;
    Bevel.resize(5, 4);
    Bevel.SetShape(Case.Shape);
    Bevel.SetStyle(Case.Style);
    const QImage Image = Render(Bevel);
    const TColor S = Orvel::ColorToRGB(clBtnShadow);
    const TColor H = Orvel::ColorToRGB(clBtnHighlight);
    auto Key = [&](QRgb P) {
        const TColor C = qRed(P) | qGreen(P) << 8 | qBlue(P) << 16;
        return P == Under ? '.' : C == S ? 's' : C == H ? 'h' : '?';
    };
    std::string Actual;
    for (int Y = 0; Y < 4; ++Y) {
        for (int X = 0; X < 5; ++X)
            Actual += Key(Image.pixel(X, Y));
        Actual += '\n';
    }
    EXPECT_EQ(Actual, Case.Picture);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BevelTest,
    ::testing::Values(
        TBevelCase{TBevel::bsTopLine, TBevel::bsLowered, "sssss\nhhhhh\n.....\n.....\n"},
        TBevelCase{TBevel::bsTopLine, TBevel::bsRaised, "hhhhh\nsssss\n.....\n.....\n"},
        TBevelCase{TBevel::bsBottomLine, TBevel::bsLowered, ".....\n.....\nsssss\nhhhhh\n"},
        TBevelCase{TBevel::bsLeftLine, TBevel::bsLowered, "sh...\nsh...\nsh...\nsh...\n"},
        TBevelCase{TBevel::bsRightLine, TBevel::bsLowered, "...sh\n...sh\n...sh\n...sh\n"},
        TBevelCase{TBevel::bsBox, TBevel::bsLowered, "ssssh\ns...h\ns...h\nhhhhh\n"}));

} // namespace
