// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Asserts what a screenshot of an example shows, so that a blank or half-drawn window fails:
//   check-picture FILE.png CHECK...
// Boxes are in percent of the picture's width and height, X0 Y0 X1 Y1, ends exclusive.
//   colours X0 Y0 X1 Y1 MIN   the box holds at least MIN different colours (bands are drawn)
//   has RRGGBB X0 Y0 X1 Y1    some pixel of the box has exactly this colour
//   columns X0 Y0 X1 Y1       every column of the box is a single colour (vertical stripes)
//   rows X0 Y0 X1 Y1          every row of the box is a single colour (horizontal stripes)
//   same OTHER.png            the two pictures are identical, pixel for pixel
// Exits with 1 and names the failing check.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <cstdio>

namespace {

QRect Box(const QImage &Picture, const QStringList &Args, qsizetype At)
{
    const auto X = [&](qsizetype I) { return Args.at(At + I).toInt() * Picture.width() / 100; };
    const auto Y = [&](qsizetype I) { return Args.at(At + I).toInt() * Picture.height() / 100; };
    return QRect(QPoint(X(0), Y(1)), QPoint(X(2) - 1, Y(3) - 1));
}

QSet<QRgb> Colours(const QImage &Picture, const QRect &Area)
{
    QSet<QRgb> Seen;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            Seen.insert(Picture.pixel(X, Y) & 0xFFFFFF);
    return Seen;
}

// Each line across the box, a column or a row, holds one colour, and the box more than one.
bool Stripes(const QImage &Picture, const QRect &Area, bool Columns)
{
    const int Lines = Columns ? Area.width() : Area.height();
    const int Length = Columns ? Area.height() : Area.width();
    for (int L = 0; L < Lines; ++L) {
        const auto At = [&](int I) {
            return Columns ? Picture.pixel(Area.left() + L, Area.top() + I)
                           : Picture.pixel(Area.left() + I, Area.top() + L);
        };
        for (int I = 1; I < Length; ++I)
            if (At(I) != At(0))
                return false;
    }
    return Colours(Picture, Area).size() > 1;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (Args.size() < 3) {
        std::fprintf(stderr, "usage: check-picture FILE.png CHECK...\n");
        return 2;
    }
    const QImage Picture = QImage(Args.at(1)).convertToFormat(QImage::Format_RGB32);
    if (Picture.isNull()) {
        std::fprintf(stderr, "check-picture: cannot read %s\n", qPrintable(Args.at(1)));
        return 1;
    }
    for (qsizetype At = 2; At < Args.size();) {
        const QString Check = Args.at(At);
        bool Passed = false;
        qsizetype Used = 0;
        if (Check == QLatin1String("colours") && At + 5 < Args.size()) {
            Used = 6;
            Passed = Colours(Picture, Box(Picture, Args, At + 1)).size() >= Args.at(At + 5).toInt();
        } else if (Check == QLatin1String("has") && At + 5 < Args.size()) {
            Used = 6;
            const QRgb Wanted = Args.at(At + 1).toUInt(nullptr, 16);
            Passed = Colours(Picture, Box(Picture, Args, At + 2)).contains(Wanted);
        } else if ((Check == QLatin1String("columns") || Check == QLatin1String("rows")) &&
                   At + 4 < Args.size()) {
            Used = 5;
            Passed =
                Stripes(Picture, Box(Picture, Args, At + 1), Check == QLatin1String("columns"));
        } else if (Check == QLatin1String("same") && At + 1 < Args.size()) {
            Used = 2;
            Passed = Picture == QImage(Args.at(At + 1)).convertToFormat(QImage::Format_RGB32);
        } else {
            std::fprintf(stderr, "check-picture: unknown or incomplete check at '%s'\n",
                         qPrintable(Check));
            return 2;
        }
        if (!Passed) {
            std::fprintf(stderr, "check-picture: %s: failed: %s\n", qPrintable(Args.at(1)),
                         qPrintable(Args.mid(At, Used).join(QLatin1Char(' '))));
            return 1;
        }
        At += Used;
    }
    return 0;
}
