// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "ImageDifference.h"

#include <sstream>

TImageDifference CompareImages(const QImage &Actual, const QImage &Expected)
{
    TImageDifference Difference;
    if (Actual.size() != Expected.size()) {
        Difference.SizesDiffer = true;
        return Difference;
    }
    for (int Y = 0; Y < Expected.height(); ++Y)
        for (int X = 0; X < Expected.width(); ++X)
            if (Actual.pixel(X, Y) != Expected.pixel(X, Y) && Difference.Count++ == 0)
                Difference.First = {X, Y};
    return Difference;
}

std::string ImageDifference(const QImage &Actual, const QImage &Expected)
{
    const TImageDifference Difference = CompareImages(Actual, Expected);
    if (Difference.Same())
        return {};
    std::ostringstream Text;
    if (Difference.SizesDiffer) {
        Text << "size " << Actual.width() << " x " << Actual.height() << " instead of "
             << Expected.width() << " x " << Expected.height();
        return Text.str();
    }
    const QPoint P = Difference.First;
    Text << Difference.Count << " pixels differ, the first at pixel " << P.x() << "," << P.y()
         << ": " << std::hex << Actual.pixel(P) << " instead of " << Expected.pixel(P);
    return Text.str();
}

std::int64_t PixelsOutside(const QImage &Image, const QRect &Inside, QRgb Backdrop)
{
    std::int64_t Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Count += !Inside.contains(X, Y) && Image.pixel(X, Y) != Backdrop;
    return Count;
}
