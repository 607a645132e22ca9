// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Faults around the Gradient Designer: released while events are still pending for it, the
// control gone while it is open, no designer, palette creation failing while it previews.
#include "DesignFixture.h"
#include "GradDesign.h"
#include "Gradient.h"
#include "ModalDriver.h"
#include "PaintChecker.h"
#include "Palette_p.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

using Orvel::Internal::LivePaletteCount;
using Orvel::Internal::SetCreatePaletteFails;

namespace {

// A designer that only counts, for controls that may go away before it is told.
class TCountingDesigner : public IFormDesigner {
public:
    void Modified() override { ++Count; }
    int Count = 0;
};

// Input queued for the dialog's controls, as a fast user leaves it behind when the dialog
// closes.
void QueueEvents(TDesignForm &Form)
{
    for (const char *Name : {"R1Track", "G2Track", "AngleEdit", "PFEdit", "FBCheck", "CircleBtn",
                             "NextBtn", "PreviewBox", "SwapBtn"}) {
        QWidget *W = Form.findChild<QWidget *>(QString::fromLatin1(Name));
        ASSERT_NE(W, nullptr) << Name;
        const QPointF At(W->width() / 2.0, W->height() / 2.0);
        const QPointF Global = W->mapToGlobal(At);
        for (QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                W, new QMouseEvent(Type, At, Global, Qt::LeftButton,
                                   Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                   Qt::NoModifier));
        for (QEvent::Type Type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(W, new QKeyEvent(Type, Qt::Key_End, Qt::NoModifier));
        QCoreApplication::postEvent(
            W, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
    }
}

// A dialog that the driver's input failed to close would hold the test in its loop for ever.
void EndIfStillOpen(TDesignForm &Form)
{
    if (Form.isVisible()) {
        ADD_FAILURE() << "the input did not end the dialog";
        Form.reject();
    }
}

void ProcessEverything()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct TReleaseCase {
    const char *Title;
    bool Ok;
    bool WithDesigner;
};

void PrintTo(const TReleaseCase &Case, std::ostream *Out)
{
    *Out << Case.Title;
}

} // namespace

class DesignReleaseTest : public ::testing::TestWithParam<TReleaseCase> {};

// The component editor's path: bind, show modally, commit or restore, release. Input still
// pending when the loop ends changes nothing any more, and goes with the dialog.
TEST_P(DesignReleaseTest, ReleasedWithEventsPendingGoesCleanly)
{
    const TReleaseCase &C = GetParam();
    const std::size_t Handles = LivePaletteCount();
    QWidget FormUnderDesign;
    auto *Grad = new TGradient(&FormUnderDesign);
    Grad->SetBounds(10, 10, 120, 80);
    FormUnderDesign.show();
    auto Designer = std::make_shared<TRecordingDesigner>(*Grad);

    QPointer<TDesignForm> Form = new TDesignForm(nullptr);
    Form->SetDesignGradient(Grad, C.WithDesigner ? Designer : nullptr);
    TModalDriver Driver([&](QWidget *) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QueueEvents(*Form);
        QTest::keyClick(QApplication::focusWidget(), C.Ok ? Qt::Key_Return : Qt::Key_Escape);
        EndIfStillOpen(*Form);
    });
    const int Result = Form->exec();
    ASSERT_TRUE(Driver.Ran());
    EXPECT_EQ(Result == TForm::mrOk, C.Ok);
    if (Result == TForm::mrOk)
        Form->FromDsgnToGrad();
    else
        Form->FromBufToGrad();
    const TGradientSettings Settled = Grad->Settings();
    const int Notified = Designer->Count();
    Form->Release();
    QueueEvents(*Form);
    ProcessEverything();

    EXPECT_TRUE(Form.isNull());
    EXPECT_EQ(Grad->Settings(), Settled);
    EXPECT_EQ(Designer->Count(), Notified);
    if (C.WithDesigner) {
        EXPECT_TRUE(Designer->UpToDate());
    }
    EXPECT_EQ(TPaintChecker(*Grad).Check(), "");
    Grad->repaint();
    delete Grad;
    EXPECT_EQ(LivePaletteCount(), Handles);
}

INSTANTIATE_TEST_SUITE_P(Results, DesignReleaseTest,
                         ::testing::Values(TReleaseCase{"OkWithDesigner", true, true},
                                           TReleaseCase{"CancelWithDesigner", false, true},
                                           TReleaseCase{"OkWithoutDesigner", true, false}),
                         [](const auto &Info) { return std::string(Info.param.Title); });

// The form under design may close while the dialog is open: the dialog keeps working and
// writes nothing anywhere.
TEST(DesignFaultTest, ControlDestroyedWhileTheDialogIsOpen)
{
    auto Designer = std::make_shared<TCountingDesigner>();
    auto *Grad = new TGradient(nullptr);
    QPointer<TDesignForm> Form = new TDesignForm(nullptr);
    Form->SetDesignGradient(Grad, Designer);
    int Notified = -1;
    TModalDriver Driver([&](QWidget *) {
        delete Grad;
        Notified = Designer->Count;
        QWidget *Track = Form->findChild<QWidget *>("R1Track");
        QTest::keyClick(Track, Qt::Key_End);
        for (const char *Name : {"CircleBtn", "RadialRadio", "FBCheck", "PreviewBox", "PreviewBox",
                                 "SwapBtn", "RandomBtn"}) {
            QWidget *W = Form->findChild<QWidget *>(Name);
            QTest::mouseClick(W, Qt::LeftButton, {},
                              QPoint(std::min(6, W->width() / 2), W->height() / 2));
        }
        QTest::keyClicks(Form->findChild<QWidget *>("AngleEdit"), "120");
        QTest::mouseClick(Form->findChild<QWidget *>("OkBtn"), Qt::LeftButton);
        EndIfStillOpen(*Form);
    });
    EXPECT_EQ(Form->exec(), TForm::mrOk);
    ASSERT_TRUE(Driver.Ran());
    EXPECT_FALSE(Form->CanPreview());
    Form->FromDsgnToGrad();
    Form->Release();
    ProcessEverything();
    EXPECT_TRUE(Form.isNull());
    EXPECT_EQ(Designer->Count, Notified) << "nothing was written, so nothing was notified";
}

// With palette creation failing the previewed control has no palette and still paints; once
// creation works again the next write brings the palette back.
TEST_F(DesignFormTest, PaletteCreationFailingWhilePreviewing)
{
    Gradient.SetPaletteLock(false);
    const std::size_t Handles = LivePaletteCount();
    Bind();
    ASSERT_NE(Gradient.GetPalette(), nullptr);
    SetCreatePaletteFails(true);
    QTest::keyClick(Ctl("R1Track"), Qt::Key_Home);
    Click("EllipseBtn");
    const bool NoPalette = Gradient.GetPalette() == nullptr;
    const std::string Paint = TPaintChecker(Gradient).Check();
    SetCreatePaletteFails(false);
    EXPECT_TRUE(NoPalette);
    EXPECT_EQ(Paint, "");
    EXPECT_TRUE(Designer->UpToDate());

    QTest::keyClick(Ctl("G1Track"), Qt::Key_Home);
    EXPECT_NE(Gradient.GetPalette(), nullptr);
    EXPECT_EQ(LivePaletteCount(), Handles);
    EXPECT_EQ(TPaintChecker(Gradient).Check(), "");
}
