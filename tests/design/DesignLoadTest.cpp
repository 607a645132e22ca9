// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Binding the dialog to a control: the saved copy, the caption and the loading that runs the
// handlers.
#include "DesignFixture.h"
#include "Shape.h"
#include "SpeedButton.h"
#include "TrackBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

// The caption is checked as binding makes it, hence a second dialog for the cleared name. An empty
// name leaves the prefix with its trailing space.
TEST_F(DesignFormTest, CaptionNamesTheControl)
{
    Bind();
    EXPECT_EQ(Form->windowTitle().toStdString(), "Gradient Designer - Gradient1");
    Gradient.setObjectName(QString());
    TDesignForm Other(nullptr);
    Other.SetDesignGradient(&Gradient, nullptr);
    EXPECT_EQ(Other.windowTitle().toStdString(), "Gradient Designer - ");
}

TEST_F(DesignFormTest, LoadingShowsTheSavedSettingsAndLeavesThemOnTheControl)
{
    const TGradientSettings Saved = Gradient.Settings();
    Bind();
    EXPECT_EQ(Ctl<TTrackBar>("R1Track")->Position(), 0xF0);
    EXPECT_EQ(Ctl<TTrackBar>("G1Track")->Position(), 0x80);
    EXPECT_EQ(Ctl<TTrackBar>("B1Track")->Position(), 0x30);
    EXPECT_EQ(Ctl<QLabel>("R1ValLabel")->text(), "240");
    EXPECT_EQ(Ctl<QLabel>("B2ValLabel")->text(), "16");
    EXPECT_EQ(Ctl<TShape>("Color2Shape")->BrushColor(), 0x102030);
    EXPECT_TRUE(Ctl<TSpeedButton>("RoundRectBtn")->Down());
    EXPECT_EQ(Form->GetShapeNum(), 4);
    EXPECT_TRUE(Ctl<QRadioButton>("BiLinearRadio")->isChecked());
    EXPECT_TRUE(Ctl<QCheckBox>("FBCheck")->isChecked());
    EXPECT_EQ(Ctl<QLineEdit>("AngleEdit")->text(), "45");
    EXPECT_EQ(Ctl<QLineEdit>("PFEdit")->text(), "60");

    EXPECT_EQ(Gradient.Settings(), Saved);
    EXPECT_GT(Designer->Count(), 0); // the loading handlers wrote and told the designer
    EXPECT_TRUE(Designer->UpToDate());
    EXPECT_EQ(Form->Buffer().Color1, 0x3080F0);
}

// Black leaves the Color2 track bars at their starting 0, so no move can fill the labels. Loading
// has to write the "0" itself.
TEST_F(DesignFormTest, ZeroChannelsLabelledEvenWithoutAHandlerRun)
{
    Gradient.SetColor2(clBlack);
    Bind();
    EXPECT_EQ(Ctl<QLabel>("R2ValLabel")->text(), "0");
    EXPECT_EQ(Ctl<QLabel>("G2ValLabel")->text(), "0");
}

TEST_F(DesignFormTest, SystemColourIsShownResolvedAndRestoredByCancel)
{
    Gradient.SetColor1(clBtnFace);
    const TColor Rgb = Orvel::ColorToRGB(clBtnFace);
    ASSERT_NE(Rgb, 0);
    Bind();
    EXPECT_EQ(Ctl<TShape>("Color1Shape")->BrushColor(), clBtnFace);
    EXPECT_EQ(Ctl<TTrackBar>("R1Track")->Position(), Rgb.Red());
    // Loading moved the track bars while previewing, to the channels of the system colour,
    // which stays the system colour, also on OK.
    EXPECT_EQ(Gradient.Color1(), clBtnFace);
    Form->FromDsgnToGrad();
    EXPECT_EQ(Gradient.Color1(), clBtnFace);
    // Another channel is a colour of its own; Cancel brings the system colour back.
    QTest::keyClick(Ctl<TTrackBar>("G1Track"), Qt::Key_Home);
    EXPECT_FALSE(Gradient.Color1().IsSystem());
    Form->FromDsgnToGrad();
    EXPECT_FALSE(Gradient.Color1().IsSystem());
    Form->FromBufToGrad();
    EXPECT_EQ(Gradient.Color1(), clBtnFace);
    EXPECT_TRUE(Designer->UpToDate());
}

TEST(DesignUnboundTest, UnboundDialogWritesNothing)
{
    TDesignForm Form(nullptr);
    // PreviewBox starts checked, so it is the lack of a control that rules out previewing.
    EXPECT_FALSE(Form.CanPreview());
    Form.FromDsgnToGrad();
    Form.FromBufToGrad();
    Form.SetDesignGradient(nullptr, nullptr); // refused with a warning, nothing bound
    EXPECT_FALSE(Form.CanPreview());
    EXPECT_TRUE(Form.windowTitle().isEmpty());
}

// The designer is optional: a move of a track bar must reach the control without one. Green 9
// lands in the second byte, 9 << 8 = 0x900, with red and blue at 0.
TEST(DesignUnboundTest, NoDesignerStillPreviews)
{
    TGradient Gradient;
    TDesignForm Form(nullptr);
    Form.SetDesignGradient(&Gradient, nullptr);
    Form.findChild<TTrackBar *>("G2Track")->SetPosition(9);
    EXPECT_EQ(Gradient.Color2(), 9 << 8);
}
