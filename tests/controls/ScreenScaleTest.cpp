// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Partial repaints of a window at the screen's own scale, as Qt's backing store gives them. The
// folder runs once for each scale factor (tests/controls/CMakeLists.txt): fractional ones map a
// repaint's region to device pixels that are not whole logical pixels.
#include "Gradient.h"

#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// What the window's backing store holds, device pixel for device pixel.
QImage Grab(QWidget &Window)
{
    QCoreApplication::processEvents();
    QPaintDevice *Store = Window.backingStore()->paintDevice();
    if (Store == nullptr || Store->devType() != QInternal::Image)
        return {};
    QImage Image = static_cast<QImage *>(Store)->copy();
    Image.setDevicePixelRatio(1);
    return Image.convertToFormat(QImage::Format_RGB32);
}

int Differences(const QImage &A, const QImage &B)
{
    if (A.size() != B.size())
        return -1;
    int Count = 0;
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            Count += A.pixel(X, Y) != B.pixel(X, Y) ? 1 : 0;
    return Count;
}

class ScreenScaleTest : public ::testing::TestWithParam<QPoint> {};

// A sibling above the control goes away: Qt repaints what it uncovered, and the control must
// cover every device pixel of that region that is its own, as a full repaint of it does.
TEST_P(ScreenScaleTest, AnUncoveredPartShowsWhatAFullRepaintShows)
{
    QWidget Window;
    Window.setAutoFillBackground(true);
    QPalette Green = Window.palette();
    Green.setColor(QPalette::Window, Qt::green);
    Window.setPalette(Green);
    Window.resize(200, 100);
    auto *Grad = new TGradient(&Window);
    const QPoint At = GetParam();
    Grad->SetBounds(At.x(), At.y(), 65, 65);
    Grad->SetAngle(90);
    Grad->SetPortionFactor(255);
    Grad->SetColor1(0x0000FF);
    Grad->SetColor2(0xFF0000);
    auto *Cover = new QWidget(&Window);
    Cover->setAutoFillBackground(true);
    QPalette White = Cover->palette();
    White.setColor(QPalette::Window, Qt::white);
    Cover->setPalette(White);
    Cover->setGeometry(At.x() + 19, At.y() + 9, 30, 30);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Grab(Window);

    Cover->hide();
    const QImage Uncovered = Grab(Window);
    Grad->repaint();
    const QImage Full = Grab(Window);
    EXPECT_EQ(Differences(Uncovered, Full), 0)
        << "at scale " << Window.devicePixelRatio() << ", control at " << At.x() << ", " << At.y();
}

INSTANTIATE_TEST_SUITE_P(Places, ScreenScaleTest,
                         ::testing::Values(QPoint(1, 1), QPoint(0, 0), QPoint(2, 3), QPoint(3, 2),
                                           QPoint(7, 5), QPoint(10, 13)),
                         [](const auto &Info) {
                             return "At" + std::to_string(Info.param.x()) + "_" +
                                    std::to_string(Info.param.y());
                         });

} // namespace
