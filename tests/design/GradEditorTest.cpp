// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradEditor.h"
#include "DesignFixture.h"
#include "GradAbout.h"
#include "GradReg.h"
#include "ModalDriver.h"
#include "Registration.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(GradEditorTest, TwoVerbsShownWithAnEllipsis)
{
    TGradient Gradient;
    const TGradientEditor Editor(&Gradient, nullptr);
    ASSERT_EQ(Editor.GetVerbCount(), 2);
    EXPECT_EQ(Editor.GetVerb(0), "Gradient Designer...");
    EXPECT_EQ(Editor.GetVerb(1), "About...");
    EXPECT_EQ(Editor.GetVerb(2), "");
    EXPECT_EQ(Editor.GetVerb(-1), "");
}

TEST(GradEditorTest, RegisterPutsOnlyTGradientOnOrvelAndBindsItsEditor)
{
    // Registrations outlive a single test, so the list is emptied first and again at the end. The
    // second Register must not add another palette entry.
    UnregisterAll();
    Register();
    Register();
    const auto &Palette = RegisteredComponents();
    ASSERT_EQ(Palette.size(), 1u);
    EXPECT_EQ(Palette[0].Page, "Orvel");
    EXPECT_EQ(Palette[0].Class.MetaObject, &TGradient::staticMetaObject);
    TGradient Gradient;
    const auto Editor = GetComponentEditor(&Gradient, nullptr);
    ASSERT_NE(Editor, nullptr);
    EXPECT_NE(dynamic_cast<TGradientEditor *>(Editor.get()), nullptr);
    UnregisterAll();
}

// The editor opened on a control away from its defaults, with a designer that records.
class GradEditorVerbTest : public ::testing::Test {
protected:
    GradEditorVerbTest()
    {
        Gradient.SetShape(gsRoundRect);
        Gradient.SetAngle(45);
        Gradient.SetPortionFactor(60);
        Before = Gradient.Settings();
    }

    void Run(int Verb, TModalDriver::TAction Action)
    {
        TModalDriver Driver(std::move(Action));
        // The editor is a temporary that dies with this statement, so any reference to the
        // designer it held is gone before the use counts are checked.
        TGradientEditor(&Gradient, Designer).ExecuteVerb(Verb);
        EXPECT_TRUE(Driver.Ran());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TGradient Gradient;
    TGradientSettings Before;
    // Declared after Gradient because its initializer takes that member; it is also destroyed
    // before the control.
    std::shared_ptr<TRecordingDesigner> Designer = std::make_shared<TRecordingDesigner>(Gradient);
};

TEST_F(GradEditorVerbTest, OkLeavesTheDialogsSettingsAndReleasesDialogAndDesigner)
{
    Run(0, [](QWidget *Modal) {
        ASSERT_EQ(Modal, DesignForm.data());
        QTest::mouseClick(Modal->findChild<QWidget *>("CircleBtn"), Qt::LeftButton);
        QTest::mouseClick(Modal->findChild<QWidget *>("OkBtn"), Qt::LeftButton);
    });
    EXPECT_EQ(Gradient.Shape(), gsCircle);
    // Only the shape was clicked, so the angle set by the fixture must come through OK unchanged.
    EXPECT_EQ(Gradient.Angle(), 45);
    EXPECT_TRUE(Designer->UpToDate());
    EXPECT_EQ(DesignForm, nullptr);
    // The fixture's own pointer is the one reference left; a higher count would mean the dialog or
    // the editor still holds the designer.
    EXPECT_EQ(Designer.use_count(), 1);
}

TEST_F(GradEditorVerbTest, CancelOrClosingTheWindowLeavesTheControlAsItWas)
{
    for (const char *Close : {"CancelBtn", "Escape"}) {
        Run(0, [Close](QWidget *Modal) {
            QTest::mouseClick(Modal->findChild<QWidget *>("CircleBtn"), Qt::LeftButton);
            if (QWidget *Button = Modal->findChild<QWidget *>(Close))
                QTest::mouseClick(Button, Qt::LeftButton);
            else
                QTest::keyClick(Modal, Qt::Key_Escape);
        });
        EXPECT_EQ(Gradient.Settings(), Before) << Close;
        EXPECT_TRUE(Designer->UpToDate()) << Close;
    }
    EXPECT_EQ(Designer.use_count(), 1);
}

TEST_F(GradEditorVerbTest, AboutVerbChangesNothingAndNeedsNoDesigner)
{
    Designer.reset();
    Run(1, [](QWidget *Modal) {
        EXPECT_EQ(Modal, AboutForm.data());
        QTest::keyClick(Modal, Qt::Key_Return);
    });
    EXPECT_EQ(Gradient.Settings(), Before);
    EXPECT_EQ(AboutForm, nullptr);
}

TEST_F(GradEditorVerbTest, OtherVerbsAndAVanishedControlDoNothing)
{
    // The editor outlives its control here, and verb 0 must notice that instead of opening a
    // dialog on a destroyed object.
    auto Doomed = std::make_unique<TGradient>();
    TGradientEditor Editor(Doomed.get(), Designer);
    Doomed.reset();
    Editor.ExecuteVerb(0);
    TGradientEditor(&Gradient, Designer).ExecuteVerb(2);
    TGradientEditor(&Gradient, Designer).ExecuteVerb(-1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Designer->Count(), 0);
}

} // namespace
