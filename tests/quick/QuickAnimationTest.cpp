// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "QuickFixtures.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// An animation of one setting and the value it ends at.
struct TAnimationCase {
    const char *Name;
    const char *Behaviour; // inside TGradient { }
    const char *Property;
    QVariant End;
};

void PrintTo(const TAnimationCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TAnimationCase Animations[] = {
    {"Angle", "Behavior on angle { NumberAnimation { duration: 300 } }", "angle", 170},
    {"Color1", "Behavior on color1 { ColorAnimation { duration: 300 } }", "color1",
     QColor(Qt::yellow)},
    {"Color2", "Behavior on color2 { ColorAnimation { duration: 300 } }", "color2",
     QColor(Qt::white)},
};

class QuickAnimationTest : public ::testing::TestWithParam<TAnimationCase> {};

} // namespace

// Each frame of the animation shows a new picture, painted once; nothing is painted between
// frames or after the animation ends.
TEST_P(QuickAnimationTest, EachFrameOnePaint)
{
    const TAnimationCase &Case = GetParam();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    TQmlHost Host;
    const auto Object = Host.Create(QByteArray("import QtQuick\nimport Orvel\n"
                                               "Window { width: 120; height: 90; visible: true\n"
                                               " TGradient { objectName: 'g'; width: 100; "
                                               "height: 80; angle: 10; ") +
                                    Case.Behaviour + " } }");
    ASSERT_NE(Object, nullptr) << Host.Errors.join('\n').toStdString();
    auto *Window = qobject_cast<QQuickWindow *>(Object.get());
    ASSERT_NE(Window, nullptr);
    auto *Item = Window->findChild<TQuickGradient *>("g");
    ASSERT_NE(Item, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    QTest::qWait(50);

    std::vector<int> PaintsAtFrame;
    QObject::connect(Window, &QQuickWindow::frameSwapped, Window,
                     [&] { PaintsAtFrame.push_back(Item->PaintCount()); });
    const int Before = Item->PaintCount();
    Item->setProperty(Case.Property, Case.End);
    QElapsedTimer Clock;
    Clock.start();
    while (Item->property(Case.Property) != Case.End && Clock.elapsed() < 5000)
        QTest::qWait(10);
    ASSERT_EQ(Item->property(Case.Property), Case.End) << "the animation did not finish";
    QTest::qWait(100);

    ASSERT_GE(PaintsAtFrame.size(), 3u) << "frames shown while animating";
    int Previous = Before;
    for (std::size_t I = 0; I < PaintsAtFrame.size(); ++I) {
        EXPECT_LE(PaintsAtFrame[I] - Previous, 1) << "frame " << I;
        Previous = PaintsAtFrame[I];
    }
    EXPECT_GE(Item->PaintCount() - Before, 3) << "the picture changed while animating";
    EXPECT_EQ(Item->PaintCount(), PaintsAtFrame.back()) << "painted without a frame";
}

INSTANTIATE_TEST_SUITE_P(Behaviours, QuickAnimationTest, ::testing::ValuesIn(Animations),
                         [](const auto &Info) { return std::string(Info.param.Name); });
