// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The dialog as the stored layout makes it, before and after binding.
#include "DesignFixture.h"
#include "SpeedButton.h"
#include "TrackBar.h"
#include "UpDown.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

// The dialog is built while a message handler collects Qt's output, so a single message during
// streaming, such as one about a handler that could not be bound, fails the test and is printed
// with it.
TEST(DesignLayoutTest, LayoutStreamsInWithEveryHandlerBound)
{
    QStringList Warnings;
    static QStringList *Sink = &Warnings;
    // A Qt message handler is a plain function pointer. The lambda therefore captures nothing and
    // reaches the list through a static pointer.
    const auto Previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &Text) { *Sink << Text; });
    TDesignForm Form(nullptr);
    // The previous handler goes back before the first check, so messages from the rest of the test
    // take their usual way and are not counted.
    qInstallMessageHandler(Previous);
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join('\n').toStdString();

    EXPECT_EQ(Form.size(), QSize(249, 433));
    EXPECT_TRUE(Form.windowTitle().isEmpty());
    EXPECT_TRUE(Form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(Form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// These are the values before SetDesignGradient is called, on which the loading tests build: a
// track bar already at 0 does not move when a zero channel is loaded.
TEST(DesignLayoutTest, NewDialogShowsTheStartingState)
{
    TDesignForm Form(nullptr);
    for (const char *Name : {"R1", "G1", "B1", "R2", "G2", "B2"}) {
        const QString Prefix = QString::fromLatin1(Name);
        EXPECT_EQ(Form.findChild<TTrackBar *>(Prefix + "Track")->Position(), 0);
        // An empty label marks a dialog that has loaded nothing. A bound one shows "0" for a zero
        // channel.
        EXPECT_TRUE(Form.findChild<QLabel *>(Prefix + "ValLabel")->text().isEmpty());
        EXPECT_EQ(Form.findChild<QLabel *>(Prefix + "ValLabel")->buddy(),
                  Form.findChild<TTrackBar *>(Prefix + "Track"));
    }
    for (auto *Button : Form.findChildren<TSpeedButton *>())
        EXPECT_FALSE(Button->Down()) << Button->objectName().toStdString();
    for (auto *Radio : Form.findChildren<QRadioButton *>())
        EXPECT_FALSE(Radio->isChecked());
    EXPECT_FALSE(Form.findChild<QCheckBox *>("FBCheck")->isChecked());
    EXPECT_TRUE(Form.findChild<QCheckBox *>("PreviewBox")->isChecked());
    EXPECT_EQ(Form.findChild<QLineEdit *>("AngleEdit")->text(), "0");
    EXPECT_EQ(Form.findChild<QLineEdit *>("PFEdit")->maxLength(), 3);
    // With no shape button down the number falls back to 6, the Tag of RectangleBtn, so an
    // unloaded dialog still yields a valid shape.
    EXPECT_EQ(Form.GetShapeNum(), 6);
}

// One row of the stored layout. Tags repeat between groups: 1 is R1Track, CircleBtn, BackBtn and
// RadialRadio alike, so a tag identifies a control only within its own group.
struct TControlCase {
    const char *Name;
    // A 0 also matches a control without a Tag property, since an invalid QVariant converts to 0.
    int Tag;
    // Read as UTF-8, because the angle hints hold a degree sign. An empty string stands for no
    // hint.
    const char *Hint;
};

class ControlTableTest : public ::testing::TestWithParam<TControlCase> {};

// Each row gets a fresh unbound dialog, so the values come from the layout and not from a loaded
// control.
TEST_P(ControlTableTest, TagAndHintAsStored)
{
    TDesignForm Form(nullptr);
    const QWidget *Control = Form.findChild<QWidget *>(GetParam().Name);
    ASSERT_NE(Control, nullptr);
    EXPECT_EQ(Control->property("Tag").toInt(), GetParam().Tag);
    EXPECT_EQ(Control->toolTip(), QString::fromUtf8(GetParam().Hint));
}

// The control's name becomes the end of the test's name, as in TagAndHintAsStored/R1Track. It must
// therefore be unique in the table and hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Controls, ControlTableTest,
    ::testing::Values(TControlCase{"R1Track", 1, "Red intensity of Color1"},
                      TControlCase{"G1Track", 2, "Green intensity of Color1"},
                      TControlCase{"B1Track", 3, "Blue intensity of Color1"},
                      TControlCase{"R2Track", 4, "Red intensity of Color2"},
                      TControlCase{"G2Track", 5, "Green intensity of Color2"},
                      TControlCase{"B2Track", 6, "Blue intensity of Color2"},
                      TControlCase{"Color1Shape", 0, "Preview of Color1"},
                      TControlCase{"Color2Shape", 0, "Preview of Color2"},
                      TControlCase{"CircleBtn", 1, "Set Shape to gsCircle"},
                      TControlCase{"EllipseBtn", 2, "Set Shape to gsEllipse"},
                      TControlCase{"RoundSquareBtn", 3, "Set Shape to gsRoundSquare"},
                      TControlCase{"RoundRectBtn", 4, "Set Shape to gsRoundRect"},
                      TControlCase{"SquareBtn", 5, "Set Shape to gsSquare"},
                      TControlCase{"RectangleBtn", 6, "Set Shape to gsRectangle"},
                      TControlCase{"BackBtn", 1, "Set previous shape"},
                      TControlCase{"NextBtn", 2, "Set next shape"},
                      TControlCase{"RadialRadio", 1, ""}, TControlCase{"LinearRadio", 2, ""},
                      TControlCase{"BiLinearRadio", 3, ""},
                      TControlCase{"ZeroBtn", 0, "Set Angle to 0°"},
                      TControlCase{"RightBtn", 0, "Set Angle to 90°"},
                      TControlCase{"OkBtn", 0, ""}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// The order of the stops is part of the stored layout. The shape buttons are missing from the
// list, while BackBtn and NextBtn are in it.
TEST_F(DesignFormTest, FocusStartsOnTheFirstTrackAndTabSkipsSpeedButtons)
{
    Bind();
    QStringList Visited;
    // There are 20 stops, and the 21st round proves that Tab wraps round to R1Track. The name is
    // noted before the key is sent, so the first entry is the focus as the dialog opens. A new
    // stop needs a higher count as well as a new name in the list.
    for (int I = 0; I < 21; ++I) {
        Visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // One stop for the style radio buttons: the checked one.
    EXPECT_EQ(Visited.join(' ').toStdString(),
              "R1Track G1Track B1Track R2Track G2Track B2Track SwapBtn "
              "RandomBtn BackBtn NextBtn BiLinearRadio FBCheck AngleEdit "
              "AngleUpDown PFEdit PFUpDown PreviewBox OkBtn CancelBtn "
              "AboutBtn R1Track");
}

// One Alt key, the focus history before it and the control that must hold the focus afterwards.
struct TAccelCase {
    Qt::Key Key;
    // The controls focused in turn before the key, the last one holding the focus; empty for the
    // dialog as it opens.
    const char *Before;
    const char *Focused;
};

// GoogleTest finds this function by argument-dependent lookup and uses it in failure messages in
// place of a dump of bytes, for example "Alt+2 after [B2Track] focuses R2Track".
void PrintTo(const TAccelCase &C, std::ostream *Out)
{
    *Out << "Alt+" << QKeySequence(C.Key).toString().toStdString() << " after [" << C.Before
         << "] focuses " << C.Focused;
}

// Takes the parameter from WithParamInterface, because TestWithParam would bring in a second Test
// base beside the fixture's.
class AcceleratorTest : public DesignFormTest, public ::testing::WithParamInterface<TAccelCase> {};

// The target must not depend on where the focus has been: Alt+1 leads to R1Track even after
// G1Track and then PFEdit held it, and Alt+T to RadialRadio although BiLinearRadio is the checked
// one.
TEST_P(AcceleratorTest, AltKeyFocusesItsControl)
{
    Bind();
    const QString Before = QString::fromLatin1(GetParam().Before);
    // Without SkipEmptyParts an empty history would still yield one name to look up.
    for (const QString &Name : Before.split(' ', Qt::SkipEmptyParts)) {
        QWidget *Control = Ctl(Name.toLatin1().constData());
        ASSERT_NE(Control, nullptr);
        // The focus is set directly, since a click could also press the control and change its
        // state.
        Control->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), Control);
    }
    QTest::keyClick(QApplication::focusWidget(), GetParam().Key, Qt::AltModifier);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), GetParam().Focused);
}

// The fixture loads gtBiLinear, so BiLinearRadio is the checked style.
INSTANTIATE_TEST_SUITE_P(
    Keys, AcceleratorTest,
    ::testing::Values(
        TAccelCase{Qt::Key_2, "", "R2Track"}, TAccelCase{Qt::Key_1, "", "R1Track"},
        TAccelCase{Qt::Key_1, "B1Track", "R1Track"},
        TAccelCase{Qt::Key_1, "G1Track PFEdit", "R1Track"},
        TAccelCase{Qt::Key_2, "G2Track AngleEdit", "R2Track"},
        TAccelCase{Qt::Key_2, "B2Track", "R2Track"}, TAccelCase{Qt::Key_H, "", "BackBtn"},
        TAccelCase{Qt::Key_H, "NextBtn", "BackBtn"},
        TAccelCase{Qt::Key_H, "NextBtn R1Track", "BackBtn"},
        TAccelCase{Qt::Key_T, "", "RadialRadio"},
        TAccelCase{Qt::Key_T, "BiLinearRadio", "RadialRadio"},
        TAccelCase{Qt::Key_T, "LinearRadio FBCheck", "RadialRadio"},
        TAccelCase{Qt::Key_D, "", "RadialRadio"}, TAccelCase{Qt::Key_L, "", "LinearRadio"},
        TAccelCase{Qt::Key_N, "", "AngleEdit"}, TAccelCase{Qt::Key_P, "", "PFEdit"},
        TAccelCase{Qt::Key_F, "", "FBCheck"}, TAccelCase{Qt::Key_V, "", "PreviewBox"}),
    [](const auto &Info) {
        // Test names may not be empty or hold spaces. Key_1 with "G1Track PFEdit" becomes
        // G1Track_PFEdit_Alt1_R1Track, and an empty history gives Opened_Alt2_R2Track. The key is
        // part of the name because T and D both lead from the opened dialog to RadialRadio.
        const std::string Before = *Info.param.Before != 0 ? Info.param.Before : "Opened";
        std::string Name = Before + "_Alt" + QKeySequence(Info.param.Key).toString().toStdString() +
                           "_" + Info.param.Focused;
        std::replace(Name.begin(), Name.end(), ' ', '_');
        return Name;
    });
