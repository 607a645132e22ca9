// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Random numbers and button pictures.
#include "Glyph.h"
#include "Random.h"

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

TEST(RandomTest, DrawsStayBelowTheBoundAndCoverIt)
{
    TRandom Generator;
    Generator.SetSeed(1);
    // One counter per possible value. 400 draws over 4 values average 100 each, so the floor of 50
    // leaves a wide margin, and the fixed seed makes the counts repeatable.
    std::vector<int> Seen(4, 0);
    for (int I = 0; I < 400; ++I) {
        const int Value = Generator.Random(4);
        ASSERT_GE(Value, 0);
        ASSERT_LT(Value, 4);
        ++Seen[Value];
    }
    for (int Count : Seen)
        EXPECT_GT(Count, 50);
    EXPECT_EQ(Generator.Random(0), 0);
}

TEST(RandomTest, RandomizeGivesANewSeedEachTimeAndSeedsReplay)
{
    TRandom Generator;
    Generator.Randomize();
    // The seed has to be read before the draw: setting it again later must give the same first
    // number, A.
    const auto First = Generator.Seed();
    const int A = Generator.Random(1000000);
    Generator.Randomize();
    EXPECT_NE(Generator.Seed(), First);
    Generator.SetSeed(First);
    EXPECT_EQ(Generator.Random(1000000), A);
}

TEST(GlyphTest, SplitsTheStripAndClearsTheBottomLeftColour)
{
    // Two 2x2 images side by side: columns 0 and 1 are normal, 2 and 3 greyed. Pixel (0, 1) stays
    // green, so green becomes transparent, as pixel (1, 1) shows.
    QImage Strip(4, 2, QImage::Format_RGB32);
    Strip.fill(Qt::green);
    Strip.setPixel(0, 0, qRgb(255, 0, 0)); // normal image
    Strip.setPixel(2, 0, qRgb(0, 0, 255)); // greyed image
    const QIcon Icon = TGlyph::ToIcon(QPixmap::fromImage(Strip), 2);

    const QImage Normal = Icon.pixmap(QSize(2, 2), QIcon::Normal).toImage();
    const QImage Greyed = Icon.pixmap(QSize(2, 2), QIcon::Disabled).toImage();
    EXPECT_EQ(Normal.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(Normal.pixel(1, 1)), 0);
    EXPECT_EQ(Greyed.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_TRUE(TGlyph::ToIcon(QPixmap(), 2).isNull());
}
