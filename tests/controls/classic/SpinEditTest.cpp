// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The edit's notifications and the spin buttons bound to it.
#include "Beep.h"
#include "Edit.h"
#include "UpDown.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Keeps digits and control characters, discards the rest with a beep.
void DigitsOnly(QObject *, QChar &Key)
{
    if (Key.unicode() >= 32 && !(Key >= u'0' && Key <= u'9')) {
        Key = QChar();
        TBeep::Play();
    }
}

} // namespace

class EditTest : public ::testing::Test {
protected:
    EditTest()
    {
        QObject::connect(&Edit, &TEdit::OnKeyPress, &DigitsOnly);
        Other.setFocusPolicy(Qt::StrongFocus);
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        Edit.setFocus();
    }
    QWidget Window;
    TEdit &Edit = *new TEdit(&Window);
    QWidget &Other = *new QWidget(&Window);
};

TEST_F(EditTest, DiscardedCharactersNeverReachTheText)
{
    const int Beeps = TBeep::Count();
    QTest::keyClicks(&Edit, "1a-2 ");
    QTest::keyClick(&Edit, Qt::Key_Eacute, Qt::NoModifier);
    EXPECT_EQ(Edit.Text(), "12");
    EXPECT_EQ(TBeep::Count() - Beeps, 4);
    QTest::keyClick(&Edit, Qt::Key_Backspace);
    EXPECT_EQ(Edit.Text(), "1");
    EXPECT_EQ(TBeep::Count() - Beeps, 4);
}

TEST_F(EditTest, HandlerSeesEveryTypedCharacterAndMayReplaceIt)
{
    QString Seen;
    QObject::connect(&Edit, &TEdit::OnKeyPress, [&](QObject *Sender, QChar &Key) {
        EXPECT_EQ(Sender, &Edit);
        Seen += Key;
        if (Key == u'5')
            Key = u'6';
    });
    QTest::keyClicks(&Edit, "45");
    QTest::keyClick(&Edit, Qt::Key_Backspace);
    EXPECT_EQ(Seen, QString("45\b"));
    QTest::keyClick(&Edit, Qt::Key_5);
    EXPECT_EQ(Edit.Text(), "46");
}

TEST_F(EditTest, ChangeRunsForTypingAndCodeAndExitOnLeaving)
{
    QSignalSpy Changes(&Edit, &TEdit::OnChange);
    QSignalSpy Exits(&Edit, &TEdit::OnExit);
    QTest::keyClicks(&Edit, "7");
    Edit.SetText("9");
    Edit.SetText("9");
    EXPECT_EQ(Changes.count(), 2);
    EXPECT_EQ(Exits.count(), 0);
    QWidget Popup(nullptr, Qt::Popup);
    Popup.show(); // a popup takes the focus for a while: no exit
    Popup.close();
    EXPECT_EQ(Exits.count(), 0);
    Other.setFocus();
    EXPECT_EQ(Exits.count(), 1);
}

class UpDownTest : public ::testing::Test {
protected:
    UpDownTest()
    {
        Edit.setObjectName("Edit");
        UpDown.SetAssociate("Edit");
        UpDown.SetMax(179);
        UpDown.resize(17, 22);
    }
    void ClickArrow(bool Up)
    {
        QTest::mouseClick(&UpDown, Qt::LeftButton, {}, QPoint(8, Up ? 3 : 18));
    }
    QWidget Parent;
    TEdit &Edit = *new TEdit(&Parent);
    TUpDown &UpDown = *new TUpDown(&Parent);
};

TEST_F(UpDownTest, PositionIsWrittenIntoTheEditWithinTheRange)
{
    EXPECT_EQ(Edit.Text(), "0");
    UpDown.SetPosition(90);
    EXPECT_EQ(Edit.Text(), "90");
    UpDown.SetPosition(500);
    EXPECT_EQ(UpDown.Position(), 179);
    UpDown.SetPosition(-4);
    EXPECT_EQ(Edit.Text(), "0");
}

struct TTypedCase {
    const char *Text;
    int Expected; // the position read after 20 was in force

    friend void PrintTo(const TTypedCase &Case, std::ostream *Out)
    {
        *Out << '"' << Case.Text << "\" -> " << Case.Expected;
    }
};

class UpDownReadTest : public UpDownTest, public ::testing::WithParamInterface<TTypedCase> {};

TEST_P(UpDownReadTest, ReadsTheEditOnlyWhenItHoldsANumberInRange)
{
    UpDown.SetPosition(20);
    Edit.SetText(GetParam().Text);
    EXPECT_EQ(UpDown.Position(), GetParam().Expected);
    Edit.SetText("x");
    EXPECT_EQ(UpDown.Position(), GetParam().Expected); // an accepted number stays in force
}

INSTANTIATE_TEST_SUITE_P(Texts, UpDownReadTest,
                         ::testing::Values(TTypedCase{"5", 5}, TTypedCase{"179", 179},
                                           TTypedCase{"007", 7}, TTypedCase{"0", 0},
                                           TTypedCase{"200", 20}, TTypedCase{"180", 20},
                                           TTypedCase{"", 20}, TTypedCase{"-1", 20},
                                           TTypedCase{"1a", 20}, TTypedCase{" 5", 20},
                                           TTypedCase{"99999999999", 20}));

TEST_F(UpDownTest, ArrowsStepByOneAndStopAtTheEnds)
{
    ClickArrow(false);
    EXPECT_EQ(UpDown.Position(), 0);
    ClickArrow(true);
    ClickArrow(true);
    EXPECT_EQ(Edit.Text(), "2");
    UpDown.SetPosition(179);
    ClickArrow(true);
    EXPECT_EQ(Edit.Text(), "179");
    Edit.SetText("50"); // typed text is where the step starts
    ClickArrow(false);
    EXPECT_EQ(Edit.Text(), "49");
}

TEST_F(UpDownTest, ArrowKeysStepInTheSpinButtonsAndInTheEdit)
{
    QTest::keyClick(&Edit, Qt::Key_Up);
    QTest::keyClick(&Edit, Qt::Key_Up);
    QTest::keyClick(&UpDown, Qt::Key_Down);
    EXPECT_EQ(Edit.Text(), "1");
    QTest::keyClick(&UpDown, Qt::Key_Down);
    QTest::keyClick(&UpDown, Qt::Key_Down);
    EXPECT_EQ(Edit.Text(), "0");
}

TEST_F(UpDownTest, MouseDownReportsTheButtonBeforeStepping)
{
    QSignalSpy Downs(&UpDown, &TUpDown::OnMouseDown);
    QTest::mouseClick(&UpDown, Qt::RightButton, {}, QPoint(8, 3));
    EXPECT_EQ(UpDown.Position(), 0); // only the left button steps
    ClickArrow(true);
    ASSERT_EQ(Downs.count(), 2);
    EXPECT_EQ(Downs.at(0).at(1).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(Downs.at(1).at(1).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(Downs.at(1).at(3).toInt(), 8);
}
