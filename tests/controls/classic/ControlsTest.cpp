// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The notification rules of the framework's standard controls, which the design-time dialogs
// rely on.
#include "BitBtn.h"
#include "CheckBox.h"
#include "RadioButton.h"
#include "SpeedButton.h"
#include "TrackBar.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(TrackBarTest, ChangeRunsOnlyOnARealChange)
{
    TTrackBar Track;
    Track.setRange(0, 255);
    QSignalSpy Changes(&Track, &TTrackBar::OnChange);

    Track.SetPosition(7);
    Track.SetPosition(7);
    EXPECT_EQ(Changes.count(), 1);
    EXPECT_EQ(Changes.at(0).at(0).value<QObject *>(), &Track);

    Track.SetPosition(300);
    EXPECT_EQ(Track.Position(), 255);
    Track.SetPosition(999);
    EXPECT_EQ(Changes.count(), 2);
}

TEST(TrackBarTest, KeyboardMovesRunChange)
{
    TTrackBar Track;
    Track.setRange(0, 255);
    QSignalSpy Changes(&Track, &TTrackBar::OnChange);
    QTest::keyClick(&Track, Qt::Key_Right);
    EXPECT_EQ(Track.Position(), 1);
    QTest::keyClick(&Track, Qt::Key_Left);
    QTest::keyClick(&Track, Qt::Key_Left); // already at the end: no change
    EXPECT_EQ(Changes.count(), 2);
}

TEST(CheckBoxTest, EveryChangeOfStateRunsClick)
{
    TCheckBox Box;
    Box.setText("Box");
    Box.adjustSize();
    QSignalSpy Clicks(&Box, &TCheckBox::OnClick);
    Box.SetChecked(true);
    Box.SetChecked(true);
    EXPECT_EQ(Clicks.count(), 1);
    QTest::mouseClick(&Box, Qt::LeftButton, {}, QPoint(4, Box.height() / 2));
    EXPECT_FALSE(Box.Checked());
    QTest::keyClick(&Box, Qt::Key_Space);
    EXPECT_TRUE(Box.Checked());
    EXPECT_EQ(Clicks.count(), 3);
}

class RadioButtonTest : public ::testing::Test {
protected:
    QWidget Group;
    TRadioButton *A = new TRadioButton(&Group);
    TRadioButton *B = new TRadioButton(&Group);
    QSignalSpy AClicks{A, &TRadioButton::OnClick};
    QSignalSpy BClicks{B, &TRadioButton::OnClick};
};

TEST_F(RadioButtonTest, CheckingByCodeRunsClickOnlyWhenNewlyChecked)
{
    A->SetChecked(true);
    A->SetChecked(true);
    EXPECT_EQ(AClicks.count(), 1);
    B->SetChecked(true);
    EXPECT_FALSE(A->Checked());
    EXPECT_EQ(AClicks.count(), 1);
    EXPECT_EQ(BClicks.count(), 1);
}

TEST_F(RadioButtonTest, ClickingTheCheckedButtonRunsNothing)
{
    QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(4, B->height() / 2));
    QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(4, B->height() / 2));
    EXPECT_TRUE(B->Checked());
    EXPECT_EQ(BClicks.count(), 1);
    EXPECT_EQ(AClicks.count(), 0);
}

class SpeedButtonTest : public ::testing::Test {
protected:
    SpeedButtonTest()
    {
        for (TSpeedButton *Button : {A, B})
            Button->SetGroupIndex(1);
        Other->SetGroupIndex(2);
        Other->SetDown(true);
    }
    QWidget Parent;
    TSpeedButton *A = new TSpeedButton(&Parent);
    TSpeedButton *B = new TSpeedButton(&Parent);
    TSpeedButton *Other = new TSpeedButton(&Parent);
    TSpeedButton *Momentary = new TSpeedButton(&Parent);
    QSignalSpy AClicks{A, &TSpeedButton::OnClick};
    QSignalSpy BClicks{B, &TSpeedButton::OnClick};
};

TEST_F(SpeedButtonTest, SetDownByCodeReleasesTheGroupSilently)
{
    A->SetDown(true);
    B->SetDown(true);
    EXPECT_FALSE(A->Down());
    EXPECT_TRUE(B->Down());
    EXPECT_TRUE(Other->Down()); // another group
    EXPECT_EQ(AClicks.count() + BClicks.count(), 0);
}

TEST_F(SpeedButtonTest, ClickPressesAndRunsClickEvenWhenDown)
{
    A->SetDown(true);
    QTest::mouseClick(B, Qt::LeftButton);
    EXPECT_TRUE(B->Down());
    EXPECT_FALSE(A->Down());
    QTest::mouseClick(B, Qt::LeftButton);
    EXPECT_TRUE(B->Down());
    EXPECT_EQ(BClicks.count(), 2);
}

TEST_F(SpeedButtonTest, MomentaryButtonNeverStaysDownNorTakesFocus)
{
    QSignalSpy Clicks(Momentary, &TSpeedButton::OnClick);
    Momentary->SetDown(true);
    QTest::mouseClick(Momentary, Qt::LeftButton);
    EXPECT_FALSE(Momentary->Down());
    EXPECT_EQ(Clicks.count(), 1);
    EXPECT_EQ(Momentary->focusPolicy(), Qt::NoFocus);
}

TEST(BitBtnTest, ModalResultEndsTheDialogAfterTheHandler)
{
    QDialog Dialog;
    auto *Ok = new TBitBtn(&Dialog);
    Ok->SetKind(TBitBtn::bkOK);
    auto *Plain = new TBitBtn(&Dialog);
    QSignalSpy OkClicks(Ok, &TBitBtn::OnClick);
    QSignalSpy Finished(&Dialog, &QDialog::finished);
    Dialog.open();

    QTest::mouseClick(Plain, Qt::LeftButton);
    EXPECT_TRUE(Dialog.isVisible());
    QTest::mouseClick(Ok, Qt::LeftButton);
    EXPECT_EQ(OkClicks.count(), 1);
    ASSERT_EQ(Finished.count(), 1);
    EXPECT_EQ(Finished.at(0).at(0).toInt(), TBitBtn::mrOk);
    EXPECT_FALSE(Ok->icon().isNull());
}
