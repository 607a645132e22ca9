// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Creating, painting, resizing and destroying controls thousands of times, with faults thrown
// in: the palette handles and the heap stay flat.
#include "Gradient.h"
#include "GraphicControl_p.h"
#include "HeapInUse.h"
#include "PaintChecker.h"
#include "Palette_p.h"
#include "QtCanvas.h"
#include "RecordingCanvas.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <stdexcept>

using namespace Orvel::Internal;

using Orvel::Internal::LivePaletteCount;
using Orvel::Internal::SetCreatePaletteFails;

namespace {

// Any settings, all inside their ranges.
void RandomSettings(TGradient &Grad, std::mt19937 &Random)
{
    const auto Draw = [&Random](int Low, int High) {
        return std::uniform_int_distribution<int>(Low, High)(Random);
    };
    Grad.SetShape(static_cast<TGrdShapeType>(Draw(0, LastShape)));
    Grad.SetStyle(static_cast<TGradientType>(Draw(0, LastStyle)));
    Grad.SetAngle(Draw(0, MaxAngle));
    Grad.SetColor1(Draw(0, 0xFFFFFF));
    Grad.SetColor2(Draw(0, 7) == 0 ? clBtnFace : Draw(0, 0xFFFFFF));
    Grad.SetPortionFactor(Draw(0, 255));
    Grad.SetRoundFactor(Draw(0, 255));
    Grad.SetBorder1(Draw(0, 3) == 0 ? Draw(0, 40) : 0);
    Grad.SetBorder2(Draw(0, 3) == 0 ? Draw(0, 40) : 0);
    Grad.SetPaletteLock(Draw(0, 1) == 1);
    Grad.SetFillBackground(Draw(0, 1) == 1);
}

// Restores palette creation whatever a cycle does.
struct TPaletteFailure {
    explicit TPaletteFailure(bool Fails) { SetCreatePaletteFails(Fails); }
    ~TPaletteFailure() { SetCreatePaletteFails(false); }
};

class LongUseTest : public ::testing::Test {
protected:
    LongUseTest() { Form.resize(320, 240); }

    // One life of a control on a shown form: created, set up, painted on screen and off it,
    // resized and painted again, then destroyed. Every fifth cycle palette creation fails
    // for a while, every seventh a canvas fails in the middle of a paint.
    void Cycle(int Index)
    {
        // The settings repeat, so that once the caches of Qt and the C library have seen them
        // all, the heap can only grow by what a cycle leaks.
        const int Kind = Index % Variety;
        std::mt19937 Random(static_cast<std::uint32_t>(Kind));
        const auto Draw = [&Random](int Low, int High) {
            return std::uniform_int_distribution<int>(Low, High)(Random);
        };
        auto Grad = std::make_unique<TGradient>(&Form);
        {
            const TPaletteFailure Failure(Kind % 5 == 0);
            RandomSettings(*Grad, Random);
            Grad->SetBounds(Draw(-20, 300), Draw(-20, 220), Draw(0, 200), Draw(0, 150));
        }
        Grad->show();
        Grad->repaint();
        // The first paint on screen goes straight to the window; the second, with nothing
        // changed, makes the control's picture.
        Grad->repaint();
        if (!Grad->visibleRegion().isEmpty())
            Painted += Orvel::Internal::HasKeptPicture(*Grad) ? 1 : 0;
        PaintOffScreen(*Grad);
        if (Kind % 7 == 0) {
            TRecordingCanvas Failing;
            Failing.ThrowAtDrawingCall(Draw(0, 20));
            try {
                Orvel::Internal::PaintTo(*Grad, Failing);
            } catch (const std::runtime_error &) {
                EXPECT_EQ(Failing.SelectedPalette(), nullptr) << "cycle " << Index;
            }
        }
        Grad->SetBounds(Grad->x(), Grad->y(), Draw(0, 300), Draw(0, 200));
        Grad->repaint();
        if (Index % 50 == 0) {
            EXPECT_EQ(TPaintChecker(*Grad).Check(), "")
                << "cycle " << Index << ": " << TPaintChecker::Describe(*Grad);
        }
    }

    static void PaintOffScreen(TGradient &Grad)
    {
        QImage Image(std::max(Grad.Width(), 1), std::max(Grad.Height(), 1), QImage::Format_RGB32);
        QPainter Painter(&Image);
        TQtCanvas Canvas(Painter, Image.rect());
        Orvel::Internal::PaintTo(Grad, Canvas);
    }

    static constexpr int Variety = 500;
    QWidget Form;
    int Painted = 0;
};

} // namespace

TEST_F(LongUseTest, ThousandsOfControlLivesLeaveNoHandleAndNoMemoryBehind)
{
    constexpr int WarmUp = 2 * Variety;
    constexpr int Cycles = 5000;
    // Growth of the heap in use allowed over all the cycles: less than 4 bytes a cycle.
    constexpr long Slack = 16 * 1024;

    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    const std::size_t Handles = LivePaletteCount();
    for (int I = 0; I < WarmUp; ++I)
        Cycle(I);
    QCoreApplication::processEvents();
    const long HeapBefore = HeapInUse();
    for (int I = WarmUp; I < WarmUp + Cycles; ++I) {
        Cycle(I);
        ASSERT_EQ(LivePaletteCount(), Handles) << "cycle " << I;
    }
    QCoreApplication::processEvents();
    const long Growth = HeapInUse() - HeapBefore;
    RecordProperty("HeapGrowth", std::to_string(Growth));
    // Most controls land on the form's visible part and are painted there.
    EXPECT_GT(Painted, (WarmUp + Cycles) / 2);
    if (HeapMeasured()) {
        EXPECT_LT(Growth, Slack) << Cycles << " cycles";
    }
}
