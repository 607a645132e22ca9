#pragma once

#include "Canvas.h"

#include <QImage>
#include <functional>
#include <string>

class TGraphicControl;

// An image of the given size filled with Background, then painted by Draw through a QPainter
// canvas.
QImage PaintImage(int Width, int Height, const std::function<void(TCanvas &)> &Draw,
                  QRgb Background = qRgb(1, 2, 3));

// The control painted as its paint event would paint it, over Background.
QImage PaintControl(TGraphicControl &Control, QRgb Background = qRgb(1, 2, 3));

// The pixel as 0xRRGGBB.
std::uint32_t PixelRGB(const QImage &Image, int X, int Y);

// A compact picture of a small image for failure messages: one character per distinct colour.
std::string Ascii(const QImage &Image);
