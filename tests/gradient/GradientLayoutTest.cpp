// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Gradient.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QPushButton>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

enum class TLayoutKind { Column, Row, Grid };
// Tight: a window resized far below what its layout needs; Natural: a window at its layout's
// size hint; Adjusted: Form > Adjust Size, QWidget::adjustSize; Roomy: far larger.
enum class TRoom { Tight, Natural, Adjusted, Roomy };

struct TLayoutCase {
    TLayoutKind Kind;
    TRoom Room;
};

// Three gradients and a button, as a form lays them out.
class TForm {
public:
    QWidget Window;
    std::array<TGradient *, 3> Grads{};
    QPushButton *Button = nullptr;

    explicit TForm(const TLayoutCase &Case)
    {
        for (TGradient *&Grad : Grads)
            Grad = new TGradient;
        Button = new QPushButton("PushButton");
        QLayout *Layout = nullptr;
        if (Case.Kind == TLayoutKind::Grid) {
            auto *Grid = new QGridLayout(&Window);
            Grid->addWidget(Grads[0], 0, 0);
            Grid->addWidget(Grads[1], 0, 1);
            Grid->addWidget(Grads[2], 1, 0);
            Grid->addWidget(Button, 1, 1);
            Layout = Grid;
        } else {
            QBoxLayout *Box = nullptr;
            if (Case.Kind == TLayoutKind::Column)
                Box = new QVBoxLayout(&Window);
            else
                Box = new QHBoxLayout(&Window);
            for (TGradient *Grad : Grads)
                Box->addWidget(Grad);
            Box->addWidget(Button);
            Layout = Box;
        }
        switch (Case.Room) {
        case TRoom::Tight:
            Window.resize(20, 20);
            break;
        case TRoom::Natural:
            Window.resize(Layout->sizeHint());
            break;
        case TRoom::Adjusted:
            Window.adjustSize();
            break;
        case TRoom::Roomy:
            Window.resize(600, 500);
            break;
        }
        Window.show();
        Layout->activate();
        QApplication::processEvents();
    }
};

std::string Describe(const TGradient &Grad)
{
    const QRect G = Grad.geometry();
    return "gradient at " + std::to_string(G.x()) + "," + std::to_string(G.y()) + " size " +
           std::to_string(G.width()) + "x" + std::to_string(G.height());
}

class GradientLayoutTest : public testing::TestWithParam<TLayoutCase> {};

} // namespace

TEST(GradientLayoutHintsTest, HintIsTheDefaultSizeAndTheMinimumIsSmallButVisible)
{
    TGradient Grad;
    EXPECT_EQ(Grad.sizeHint(), QSize(TGradient::DefaultSize, TGradient::DefaultSize));
    const QSize Minimum = Grad.minimumSizeHint();
    EXPECT_GE(Minimum.width(), 8);
    EXPECT_GE(Minimum.height(), 8);
    EXPECT_LT(Minimum.width(), TGradient::DefaultSize);
    EXPECT_LT(Minimum.height(), TGradient::DefaultSize);
    EXPECT_EQ(Grad.sizePolicy(), QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));

    // The hint is the default, not the current size, as a layout must see it whatever the
    // control was given before.
    Grad.SetBounds(0, 0, 200, 10);
    EXPECT_EQ(Grad.sizeHint(), QSize(TGradient::DefaultSize, TGradient::DefaultSize));
}

TEST_P(GradientLayoutTest, GradientsStayVisibleAndGrowWithTheForm)
{
    const TLayoutCase &Case = GetParam();
    TForm Form(Case);
    for (const TGradient *Grad : Form.Grads) {
        SCOPED_TRACE(Describe(*Grad));
        // What the layout gave is what the control paints into.
        EXPECT_EQ(Grad->Width(), Grad->geometry().width());
        EXPECT_EQ(Grad->Height(), Grad->geometry().height());
        EXPECT_TRUE(Grad->isVisible());
        EXPECT_GE(Grad->Width(), Grad->minimumSizeHint().width());
        EXPECT_GE(Grad->Height(), Grad->minimumSizeHint().height());
        switch (Case.Room) {
        case TRoom::Tight:
            EXPECT_TRUE(Grad->Width() < TGradient::DefaultSize ||
                        Grad->Height() < TGradient::DefaultSize)
                << "a crowded layout shrinks the gradients";
            break;
        case TRoom::Adjusted:
            EXPECT_GE(Grad->Width(), TGradient::DefaultSize);
            EXPECT_GE(Grad->Height(), TGradient::DefaultSize);
            break;
        case TRoom::Natural:
            EXPECT_GE(Grad->Width(), TGradient::DefaultSize);
            EXPECT_GE(Grad->Height(), TGradient::DefaultSize);
            EXPECT_TRUE(Grad->Width() == TGradient::DefaultSize ||
                        Grad->Height() == TGradient::DefaultSize)
                << "an adjusted form gives the gradients their hint";
            break;
        case TRoom::Roomy:
            EXPECT_GT(Grad->Width(), TGradient::DefaultSize);
            EXPECT_GT(Grad->Height(), TGradient::DefaultSize);
            break;
        }
    }
    // Gradients side by side share the room alike, within a pixel of what cannot be shared
    // (in the grid: the two of the first row, and the two of the first column), and none
    // covers the button.
    const bool Grid = Case.Kind == TLayoutKind::Grid;
    const QSize First = Form.Grads[0]->size();
    const QSize Beside = Form.Grads[1]->size();
    const QSize Below = Form.Grads[Grid ? 2 : 1]->size();
    EXPECT_LE(std::abs(First.height() - Beside.height()), 1);
    EXPECT_LE(std::abs(First.width() - Below.width()), 1);
    for (const TGradient *Grad : Form.Grads)
        EXPECT_FALSE(Grad->geometry().intersects(Form.Button->geometry())) << Describe(*Grad);
}

TEST_P(GradientLayoutTest, LaidOutGradientShowsItsPictureAtTheSizeItWasGiven)
{
    TForm Form(GetParam());
    const auto Setup = [](TGradient &Grad) {
        Grad.SetShape(gsEllipse);
        Grad.SetFillBackground(true);
        Grad.SetColor1(clYellow);
    };
    TGradient *Grad = Form.Grads[0];
    Setup(*Grad);
    const QImage Shown = Form.Window.grab(Grad->geometry()).toImage();
    TGradient Twin;
    Setup(Twin);
    Twin.SetBounds(0, 0, Grad->width(), Grad->height());
    EXPECT_EQ(Shown.convertToFormat(QImage::Format_RGB32),
              Twin.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

std::vector<TLayoutCase> AllLayoutCases()
{
    std::vector<TLayoutCase> Cases;
    for (TLayoutKind Kind : {TLayoutKind::Column, TLayoutKind::Row, TLayoutKind::Grid})
        for (TRoom Room : {TRoom::Tight, TRoom::Natural, TRoom::Adjusted, TRoom::Roomy})
            Cases.push_back({Kind, Room});
    return Cases;
}

std::string LayoutCaseName(const testing::TestParamInfo<TLayoutCase> &Info)
{
    static const char *const Kinds[] = {"Column", "Row", "Grid"};
    static const char *const Rooms[] = {"Tight", "Natural", "Adjusted", "Roomy"};
    return std::string(Kinds[static_cast<int>(Info.param.Kind)]) +
           Rooms[static_cast<int>(Info.param.Room)];
}

INSTANTIATE_TEST_SUITE_P(Layouts, GradientLayoutTest, testing::ValuesIn(AllLayoutCases()),
                         LayoutCaseName);
