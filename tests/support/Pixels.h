// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Canvas.h"

#include <QImage>
#include <QRegion>
#include <functional>
#include <string>

class TGraphicControl;
class QWidget;

// An image of the given size filled with Background, then painted by Draw through a QPainter
// canvas.
QImage PaintImage(int Width, int Height, const std::function<void(TCanvas &)> &Draw,
                  QRgb Background = qRgb(1, 2, 3));

// Where PaintVia paints: a QImage of a 32-bit format, whose rows the canvas writes itself, or a
// QPixmap, which QPainter alone fills figure by figure as the calls come.
enum class TPaintTarget { Image, Pixmap };

// Draw painted on a target of Size in Format, filled with Background first, through a painter
// clipped to Clip (no clip when it is empty) and translated by Offset, both in device
// coordinates. Returned as RGB32, so that the targets compare pixel for pixel.
QImage PaintVia(TPaintTarget Target, QImage::Format Format, QSize Size, QPoint Offset,
                const QRegion &Clip, const std::function<void(TCanvas &)> &Draw,
                QRgb Background = qRgb(1, 2, 3));

// The control painted as its paint event would paint it, over Background.
QImage PaintControl(TGraphicControl &Control, QRgb Background = qRgb(1, 2, 3));

// The widget as a window's backing store at this device pixel ratio receives it: rendered into
// an image filled with Background first, its sides d times the widget's rounded to the nearest
// pixel (halves up), as the canvas rounds. The image's own ratio is 1, so
// that its pixels are addressed as device pixels.
QImage RenderAtRatio(QWidget &Widget, qreal Ratio, QRgb Background = qRgb(1, 2, 3));

// The pixel as 0xRRGGBB.
std::uint32_t PixelRGB(const QImage &Image, int X, int Y);

// A compact picture of a small image for failure messages: one character per distinct colour.
std::string Ascii(const QImage &Image);
