// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "SolidRows.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Orvel::Internal;

namespace {

// A picture drawn as text, one character a pixel: '.' transparent, 'a' and 'b' opaque colours,
// 'h' half transparent, 'z' alpha 0 with colour left in it.
QImage Picture(const std::vector<std::string> &Rows)
{
    QImage Image(static_cast<int>(Rows[0].size()), static_cast<int>(Rows.size()),
                 QImage::Format_ARGB32_Premultiplied);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            QRgb Pixel = 0;
            switch (Rows[Y][X]) {
            case 'a':
                Pixel = qRgb(200, 10, 20);
                break;
            case 'b':
                Pixel = qRgb(5, 150, 250);
                break;
            case 'h':
                Pixel = qRgba(40, 40, 40, 128);
                break;
            case 'z':
                Pixel = qRgba(9, 0, 0, 0);
                break;
            }
            reinterpret_cast<QRgb *>(Image.scanLine(Y))[X] = Pixel;
        }
    return Image;
}

struct TScanCase {
    const char *Name;
    std::vector<std::string> Rows;
    bool Solid;
};

void PrintTo(const TScanCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

class SolidRowsTest : public ::testing::TestWithParam<TScanCase> {};

// A picture of transparent-opaque-transparent rows is copied run by run, and lands exactly as
// source-over would put it, wherever it is placed and whatever part is asked for; any
// other picture is refused and left to the painter.
TEST_P(SolidRowsTest, CopiesExactlyWhatSourceOverGives)
{
    const TScanCase &Case = GetParam();
    const QImage Source = Picture(Case.Rows);
    TSolidRows Rows;
    ASSERT_EQ(Rows.Scan(Source), Case.Solid);
    if (!Case.Solid) {
        EXPECT_TRUE(Rows.IsEmpty());
        return;
    }
    const QRect Parts[] = {Source.rect(), QRect(1, 1, 3, 2), QRect(-2, -2, 40, 3)};
    for (const QImage::Format Format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32})
        for (const QPoint Offset : {QPoint(0, 0), QPoint(3, 2), QPoint(-2, -1), QPoint(9, 5)})
            for (const QRect &Part : Parts) {
                QImage Expected(12, 8, Format), Copied(12, 8, Format);
                Expected.fill(qRgb(1, 2, 3));
                Copied.fill(qRgb(1, 2, 3));
                {
                    QPainter Painter(&Expected);
                    Painter.setClipRect(QRect(0, 0, 11, 7));
                    Painter.drawImage(Offset + Part.topLeft(), Source, Part);
                }
                {
                    QPainter Painter(&Copied);
                    Painter.setClipRect(QRect(0, 0, 11, 7));
                    ASSERT_TRUE(Rows.CopyTo(Painter, Source, Part, Offset));
                }
                EXPECT_EQ(Copied, Expected) << "format " << Format << " offset " << Offset.x()
                                            << "," << Offset.y() << " part " << Part.x();
            }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SolidRowsTest,
    ::testing::Values(
        TScanCase{"RoundCorners", {"..aa..", ".abba.", "abbbba", ".abba.", "..aa.."}, true},
        TScanCase{"EmptyAndFullRows", {"......", "aaaaaa", "......", "abbbbb"}, true},
        TScanCase{"HalfTransparentPixel", {"..aa..", ".ahba."}, false},
        TScanCase{"TwoRuns", {"..aa..", "aa..aa"}, false},
        TScanCase{"ColourUnderZeroAlpha", {"..aa..", "z.aa.."}, false}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(SolidRowsTest, LeavesPaintersItCannotWriteThroughToThem)
{
    const QImage Source = Picture({"aa", "bb"});
    TSolidRows Rows;
    ASSERT_TRUE(Rows.Scan(Source));
    QImage Target(4, 4, QImage::Format_RGB32);
    QPainter Painter(&Target);
    Painter.setOpacity(0.5);
    EXPECT_FALSE(Rows.CopyTo(Painter, Source, Source.rect(), {})) << "blended by opacity";
    Painter.setOpacity(1);
    EXPECT_FALSE(TSolidRows().CopyTo(Painter, Source, Source.rect(), {})) << "nothing scanned";
}

} // namespace
