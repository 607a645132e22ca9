// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The demonstration window pushed around as a user or a window manager might: resized,
// minimised, maximised and restored, and repainted over and over. It keeps its fixed size and
// shows the same picture every time.
#include "KestrovaMain.h"
#include "Palette_p.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

TEST(DemoWindowTest, ResizingMinimisingAndRepaintingChangeNothing)
{
    constexpr int Rounds = 300;
    const std::size_t Handles = Orvel::Internal::LivePaletteCount();
    {
        TMainForm Form;
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        const QSize Size = Form.size();
        const QImage Picture = Form.grab().toImage();
        ASSERT_EQ(Size, QSize(535, 374));

        std::mt19937 Random(7);
        const auto Draw = [&Random](int Low, int High) {
            return std::uniform_int_distribution<int>(Low, High)(Random);
        };
        for (int Round = 0; Round < Rounds; ++Round) {
            switch (Draw(0, 5)) {
            case 0:
                Form.resize(Draw(0, 2000), Draw(0, 2000));
                break;
            case 1:
                Form.setGeometry(Draw(-500, 500), Draw(-500, 500), Draw(1, 900), Draw(1, 900));
                break;
            case 2:
                Form.showMinimized();
                break;
            case 3:
                Form.showMaximized();
                break;
            case 4:
                Form.showNormal();
                break;
            default:
                Form.repaint();
                break;
            }
            QCoreApplication::processEvents();
            ASSERT_EQ(Form.size(), Size) << "round " << Round;
            if (Round % 10 == 0) {
                ASSERT_EQ(Form.grab().toImage(), Picture) << "round " << Round;
            }
        }
        Form.showNormal();
        QCoreApplication::processEvents();
        EXPECT_EQ(Form.grab().toImage(), Picture);
    }
    EXPECT_EQ(Orvel::Internal::LivePaletteCount(), Handles);
}
