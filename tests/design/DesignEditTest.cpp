// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Editing in the dialog through real input on its controls.
#include "Beep.h"
#include "DesignFixture.h"
#include "ModalDriver.h"
#include "Random.h"
#include "Shape.h"
#include "SpeedButton.h"
#include "TrackBar.h"
#include "UpDown.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// Drives the gradient design dialog with simulated clicks and key presses and checks that the
// bound gradient, the dialog's own controls and the designer's notification count agree
// afterwards. Fixture tests call Bind() before any input, and those needing special starting
// values set them on Gradient before that call. An edit goes from a control into the dialog's
// working values and, while preview is on, on to Gradient with a notification. Counts are compared
// with a figure taken just before the input, so earlier notifications don't matter.
TEST_F(DesignFormTest, TrackKeysPreviewTheColourAndNotify)
{
    Bind();
    const int Before = Designer->Count();
    QTest::keyClick(Ctl("R1Track"), Qt::Key_Right);
    QTest::keyClick(Ctl("B2Track"), Qt::Key_PageUp);
    // Colours hold red in the lowest byte and blue in the third. Right adds 1 to red, 0xF0 to 0xF1
    // (241), and Page Up adds 10 to blue, 0x10 to 0x1A (26).
    EXPECT_EQ(Gradient.Color1(), 0x3080F1);
    EXPECT_EQ(Gradient.Color2(), 0x1A2030);
    EXPECT_EQ(Ctl<QLabel>("R1ValLabel")->text(), "241");
    EXPECT_EQ(Ctl<QLabel>("B2ValLabel")->text(), "26");
    EXPECT_EQ(Ctl<TShape>("Color1Shape")->BrushColor(), 0x3080F1);
    EXPECT_EQ(Designer->Count(), Before + 2);
    EXPECT_TRUE(Designer->UpToDate());
    ExpectUntouchedExtras();
}

TEST_F(DesignFormTest, UncheckingPreviewRestoresAndRecheckingWritesTheWorkingValues)
{
    const TGradientSettings Saved = Gradient.Settings();
    Bind();
    Click("CircleBtn");
    EXPECT_EQ(Gradient.Shape(), gsCircle);
    Click("PreviewBox");
    EXPECT_EQ(Gradient.Settings(), Saved);
    EXPECT_TRUE(Designer->UpToDate());

    const int Notified = Designer->Count();
    QTest::keyClick(Ctl("R1Track"), Qt::Key_Home);
    Click("RadialBtn");
    EXPECT_EQ(Gradient.Settings(), Saved); // edits stay in the dialog
    EXPECT_EQ(Ctl<TShape>("Color1Shape")->BrushColor(), 0x308000);
    EXPECT_EQ(Designer->Count(), Notified);

    Click("PreviewBtn"); // the picture button toggles the box
    EXPECT_TRUE(Ctl<QCheckBox>("PreviewBox")->isChecked());
    EXPECT_EQ(Gradient.Color1(), 0x308000);
    EXPECT_EQ(Gradient.Shape(), gsCircle);
    EXPECT_EQ(Gradient.Style(), gtRadial);
    EXPECT_TRUE(Designer->UpToDate());
}

TEST_F(DesignFormTest, SwapExchangesTheColoursAndNotifiesEvenWhenEqual)
{
    Bind();
    Click("SwapBtn");
    EXPECT_EQ(Gradient.Color1(), 0x102030);
    EXPECT_EQ(Gradient.Color2(), 0x3080F0);
    EXPECT_EQ(Ctl<QLabel>("R2ValLabel")->text(), "240");

    // Both colours black: swapping changes nothing but still runs every handler.
    for (const char *Name : {"R1Track", "G1Track", "B1Track", "R2Track", "G2Track", "B2Track"})
        QTest::keyClick(Ctl(Name), Qt::Key_Home);
    // With all six channels at 0 the swap moves no track, so the six notifications expected below
    // can't depend on a position changing: one per channel.
    const int Equalised = Designer->Count();
    QTest::keyClick(Ctl("AngleEdit"), Qt::Key_S, Qt::AltModifier); // the accelerator
    // Polls rather than comparing at once, as the click set off by the accelerator may complete
    // after keyClick returns.
    QTRY_COMPARE(Designer->Count(), Equalised + 6);
    EXPECT_EQ(Gradient.Color1(), clBlack);
    EXPECT_TRUE(Designer->UpToDate());
}

TEST_F(DesignFormTest, RandomDrawsSixChannelsAfterReseeding)
{
    Bind();
    // The comma operator makes the click happen before the seed is read.
    const auto FirstSeed = (Click("RandomBtn"), TRandom::Global().Seed());
    Click("RandomBtn");
    const auto Seed = TRandom::Global().Seed();
    EXPECT_NE(Seed, FirstSeed);

    // A second generator started from the reported seed must give the same numbers. This works
    // only if the tracks are visited in the order the dialog draws them: red, green, blue of the
    // first colour, then of the second.
    TRandom Replay;
    Replay.SetSeed(Seed);
    for (const char *Name : {"R1Track", "G1Track", "B1Track", "R2Track", "G2Track", "B2Track"}) {
        const int Position = Ctl<TTrackBar>(Name)->Position();
        EXPECT_EQ(Position, Replay.Random(256)) << Name;
        EXPECT_EQ(Ctl<QLabel>(QByteArray(Name).replace("Track", "ValLabel"))->text(),
                  QString::number(Position));
    }
    EXPECT_EQ(Gradient.Color1(), Form->GetDesignerColor1());
    EXPECT_EQ(Gradient.Color2(), Form->GetDesignerColor2());
    EXPECT_TRUE(Designer->UpToDate());
}

// One step of the shape cycle: the shape before the click, the button pressed and the shape it
// must lead to.
struct TCycleCase {
    TGrdShapeType Start;
    const char *Button;
    TGrdShapeType Expected;
};

class ShapeCycleTest : public DesignFormTest, public ::testing::WithParamInterface<TCycleCase> {};

TEST_P(ShapeCycleTest, BackAndNextWrapAroundTheButtons)
{
    // Set before Bind() so that the dialog opens with this shape's button down.
    Gradient.SetShape(GetParam().Start);
    Bind();
    Click(GetParam().Button);
    EXPECT_EQ(Gradient.Shape(), GetParam().Expected);
    // The button's Tag property must equal the shape number, because the number is used here to
    // look the button up.
    EXPECT_EQ(Form->GetShapeBtn(Form->GetShapeNum())->property("Tag").toInt(), Form->GetShapeNum());
    EXPECT_TRUE(Designer->UpToDate());
}

// Circle and rectangle are the two ends: Next from rectangle wraps to circle, and Back from circle
// wraps to rectangle.
INSTANTIATE_TEST_SUITE_P(Cycle, ShapeCycleTest,
                         ::testing::Values(TCycleCase{gsRectangle, "NextBtn", gsCircle},
                                           TCycleCase{gsCircle, "BackBtn", gsRectangle},
                                           TCycleCase{gsCircle, "NextBtn", gsEllipse},
                                           TCycleCase{gsRectangle, "BackBtn", gsSquare},
                                           TCycleCase{gsEllipse, "NextBtn", gsRoundSquare},
                                           TCycleCase{gsRoundRect, "BackBtn", gsRoundSquare}));

// With no button down, Back gives square, not the rectangle it reaches from circle. Each pass
// builds a fresh form, since the first click would leave a shape selected.
TEST(DesignShapeTest, FromNoShapeNextGivesCircleAndBackSquare)
{
    for (const auto &[Button, Expected] :
         {std::pair{"NextBtn", "CircleBtn"}, std::pair{"BackBtn", "SquareBtn"}}) {
        TDesignForm Form(nullptr); // unbound: no shape button down
        QTest::mouseClick(Form.findChild<QWidget *>(Button), Qt::LeftButton);
        EXPECT_TRUE(Form.findChild<TSpeedButton *>(Expected)->Down()) << Button;
    }
}

// Shape buttons notify on every click, unlike the style pictures, which stay silent when their
// radio is already checked.
TEST_F(DesignFormTest, ClickingTheDownShapeButtonStillNotifies)
{
    Bind();
    const int Before = Designer->Count();
    Click("RoundRectBtn");
    EXPECT_TRUE(Ctl<TSpeedButton>("RoundRectBtn")->Down());
    EXPECT_EQ(Designer->Count(), Before + 1);
}

TEST_F(DesignFormTest, StylePicturesCheckTheirRadioAndFocusIt)
{
    Bind();
    Click("LinearBtn");
    EXPECT_TRUE(Ctl<QRadioButton>("LinearRadio")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Ctl("LinearRadio"));
    EXPECT_EQ(Gradient.Style(), gtLinear);
    const int Before = Designer->Count();
    Click("LinearBtn"); // already checked: nothing to write
    EXPECT_EQ(Designer->Count(), Before);
    Click("RadialRadio");
    EXPECT_EQ(Gradient.Style(), gtRadial);
    EXPECT_TRUE(Designer->UpToDate());
}

TEST_F(DesignFormTest, FillBackgroundBoxAndPicture)
{
    Bind();
    Click("FBCheck");
    // The box starts checked, so the first click clears it and the picture then has to set it
    // again.
    EXPECT_FALSE(Gradient.FillBackground());
    Click("FBBtn");
    EXPECT_TRUE(Ctl<QCheckBox>("FBCheck")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Ctl("FBCheck"));
    EXPECT_TRUE(Gradient.FillBackground());
    EXPECT_TRUE(Designer->UpToDate());
}

TEST_F(DesignFormTest, RightAndZeroButtonsSetTheAngleAndFocusTheEdit)
{
    Bind();
    Click("RightBtn");
    EXPECT_EQ(Ctl<QLineEdit>("AngleEdit")->text(), "90");
    EXPECT_EQ(QApplication::focusWidget(), Ctl("AngleEdit"));
    EXPECT_EQ(Gradient.Angle(), 90);
    Click("ZeroBtn");
    EXPECT_EQ(Gradient.Angle(), 0);
    EXPECT_TRUE(Designer->UpToDate());
}

TEST_F(DesignFormTest, AngleAboveTheRangeKeepsThePreviousValue)
{
    Bind();
    QWidget *Edit = Ctl("AngleEdit");
    Edit->setFocus();
    // Selects the old text so that typing replaces it. The angle passes through 2 and 20; the
    // third digit makes 200, above the limit of 179, so 20 stays.
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Edit, "20");
    EXPECT_EQ(Gradient.Angle(), 20);
    QTest::keyClick(Edit, Qt::Key_0);
    EXPECT_EQ(Ctl<QLineEdit>("AngleEdit")->text(), "200");
    EXPECT_EQ(Gradient.Angle(), 20);
    EXPECT_TRUE(Designer->UpToDate());
    // Leaving the field is what replaces the refused text with the last accepted value.
    QTest::keyClick(Edit, Qt::Key_Tab);
    EXPECT_EQ(Ctl<QLineEdit>("AngleEdit")->text(), "20");
}

TEST_F(DesignFormTest, PortionFactorAboveTheRangeKeepsThePreviousValue)
{
    Bind();
    QWidget *Edit = Ctl("PFEdit");
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_End);
    // Two backspaces clear the initial "60". Typing then gives 2, 25 and 256, of which 25 is the
    // last accepted.
    QTest::keyClick(Edit, Qt::Key_Backspace);
    QTest::keyClick(Edit, Qt::Key_Backspace);
    QTest::keyClicks(Edit, "256");
    EXPECT_EQ(Gradient.PortionFactor(), 25);
    QTest::keyClick(Edit, Qt::Key_Tab);
    EXPECT_EQ(Ctl<QLineEdit>("PFEdit")->text(), "25");
}

TEST_F(DesignFormTest, RejectedCharactersBeepAndVanish)
{
    Bind();
    QWidget *Edit = Ctl("PFEdit");
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_End);
    // The beep counter is a running total, so only the difference counts: one beep each for the
    // letter, the minus sign, the space and the accented letter.
    const int Beeps = TBeep::Count();
    QTest::keyClicks(Edit, "a- ");
    QTest::keyClick(Edit, Qt::Key_Eacute);
    EXPECT_EQ(TBeep::Count() - Beeps, 4);
    EXPECT_EQ(Ctl<QLineEdit>("PFEdit")->text(), "60");
    QTest::keyClicks(Edit, "9");
    EXPECT_EQ(Ctl<QLineEdit>("PFEdit")->text(), "609"); // at most three characters
    QTest::keyClicks(Edit, "1");
    EXPECT_EQ(Ctl<QLineEdit>("PFEdit")->text(), "609");
    // 609 fits the length limit but not the range, so the property keeps 60 while the text
    // differs.
    EXPECT_EQ(Gradient.PortionFactor(), 60);
}

TEST_F(DesignFormTest, SpinButtonsStopAtTheirEndsAndFocusTheirEdit)
{
    // Both values start one step from their end, so the first of three clicks reaches 179 or 0 and
    // the other two must change nothing.
    Gradient.SetAngle(178);
    Gradient.SetPortionFactor(1);
    Bind();
    auto *Angle = Ctl<TUpDown>("AngleUpDown");
    auto *PF = Ctl<TUpDown>("PFUpDown");
    for (int I = 0; I < 3; ++I) {
        // A click near the top edge steps up, one near the bottom edge steps down. The portion
        // factor is clicked last in each round, which is why its edit holds the focus afterwards.
        QTest::mouseClick(Angle, Qt::LeftButton, {}, QPoint(Angle->width() / 2, 2));
        QTest::mouseClick(PF, Qt::LeftButton, {}, QPoint(PF->width() / 2, PF->height() - 2));
    }
    EXPECT_EQ(Gradient.Angle(), 179);
    EXPECT_EQ(Gradient.PortionFactor(), 0);
    EXPECT_EQ(Ctl<QLineEdit>("AngleEdit")->text(), "179");
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "PFEdit");
    // A right click on the angle's up half must not pull the focus over to the angle edit.
    QTest::mouseClick(Angle, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(QApplication::focusWidget(), Ctl("PFEdit"));
    EXPECT_TRUE(Designer->UpToDate());
}
