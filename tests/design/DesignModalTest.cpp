// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The dialog in its modal loop, ended as the component editor ends it.
#include "DesignFixture.h"
#include "GradAbout.h"
#include "ModalDriver.h"
#include "SpeedButton.h"
#include "TrackBar.h"

// Runs the dialog through exec() and then applies its result, since the dialog's end alone neither
// commits nor restores the settings.
class DesignModalTest : public DesignFormTest {
protected:
    // What the component editor does with the dialog's result.
    int RunAsEditor(TModalDriver::TAction Action)
    {
        Form->SetDesignGradient(&Gradient, Designer);
        // The driver must exist before exec(), which blocks until the dialog ends. Ran() then
        // shows that the action took place and the dialog did not just close.
        TModalDriver Driver(std::move(Action));
        const int Result = Form->exec();
        EXPECT_TRUE(Driver.Ran());
        // Any result other than mrOk restores the saved copy.
        if (Result == TForm::mrOk)
            Form->FromDsgnToGrad();
        else
            Form->FromBufToGrad();
        return Result;
    }
};

TEST_F(DesignModalTest, OkCommitsTheWorkingValuesEvenWithoutPreview)
{
    const int Result = RunAsEditor([this](QWidget *) {
        // End takes red from 0xF0 to 0xFF while preview is still on. The ellipse is chosen after
        // preview goes off, so only the commit after exec() can bring it to the control.
        QTest::keyClick(Ctl("R1Track"), Qt::Key_End);
        Click("PreviewBox");
        Click("EllipseBtn");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(Result, TForm::mrOk);
    EXPECT_EQ(Gradient.Color1(), 0x3080FF);
    EXPECT_EQ(Gradient.Shape(), gsEllipse);
    EXPECT_TRUE(Designer->UpToDate());
    ExpectUntouchedExtras();
}

// The parameter is true for Escape and false for the Cancel button.
class DesignCancelTest : public DesignModalTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DesignCancelTest, CancelAndEscapeRestoreTheSavedCopy)
{
    Gradient.SetColor1(clBtnFace);
    const TGradientSettings Saved = Gradient.Settings();
    const bool UseEscape = GetParam();
    RunAsEditor([&](QWidget *) {
        Click("SwapBtn");
        Click("CircleBtn");
        if (UseEscape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            Click("CancelBtn");
    });
    EXPECT_EQ(Gradient.Settings(), Saved);
    EXPECT_TRUE(Designer->UpToDate());
}

INSTANTIATE_TEST_SUITE_P(Ways, DesignCancelTest, ::testing::Values(false, true),
                         [](const auto &Info) { return Info.param ? "Escape" : "CancelButton"; });

TEST_F(DesignModalTest, AboutOpensAboveTheDialogAndReturnsToIt)
{
    bool AboutSeen = false;
    TModalDriver CloseAbout(
        [&](QWidget *Modal) {
            // Checks both that the modal window is the about box and that the dialog is its
            // parent.
            AboutSeen = Modal == AboutForm.data() && Modal->parentWidget() == Form;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        },
        Form);
    const int Result = RunAsEditor([&](QWidget *) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        // The key may return before the box has closed, so the test keeps processing events until
        // it has.
        QTRY_VERIFY(CloseAbout.Ran());
        // The dialog is usable again once the box has closed.
        QTRY_VERIFY(QApplication::activeModalWidget() == Form);
        QTest::keyClick(Ctl("G1Track"), Qt::Key_End);
        Click("OkBtn");
    });
    EXPECT_TRUE(AboutSeen);
    EXPECT_EQ(Result, TForm::mrOk);
    EXPECT_EQ(Gradient.Color1(), 0x30FFF0);
}

TEST_F(DesignModalTest, NoShapeButtonDownCommitsTheRectangle)
{
    TDesignForm Unbound(nullptr); // nothing loaded: no shape button down, no style checked
    Unbound.SetDesignGradient(&Gradient, nullptr);
    // Binding pressed the button for gsRoundRect. With it released, the rectangle can only come
    // from the fallback for no button down.
    for (auto *Button : Unbound.findChildren<TSpeedButton *>())
        Button->setChecked(false);
    Unbound.FromDsgnToGrad();
    EXPECT_EQ(Gradient.Shape(), gsRectangle);
}
