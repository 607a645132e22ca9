// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Pixels.h"

#include "GraphicControl.h"
#include "GraphicControl_p.h"
#include "QtCanvas.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cmath>
#include <map>

using namespace Orvel::Internal;

QImage PaintImage(int Width, int Height, const std::function<void(TCanvas &)> &Draw,
                  QRgb Background)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Background);
    {
        // The canvas puts what it holds back down when it goes.
        QPainter Painter(&Image);
        TQtCanvas Canvas(Painter, Image.rect());
        Draw(Canvas);
    }
    return Image;
}

QImage PaintVia(TPaintTarget Target, QImage::Format Format, QSize Size, QPoint Offset,
                const QRegion &Clip, const std::function<void(TCanvas &)> &Draw, QRgb Background)
{
    QImage Image(Size, Format);
    Image.fill(Background);
    QPixmap Pixmap = QPixmap::fromImage(Image);
    QPainter Painter;
    if (Target == TPaintTarget::Pixmap)
        Painter.begin(&Pixmap);
    else
        Painter.begin(&Image);
    // Set before the translation, so the clip is in image coordinates; an empty region means no
    // clipping.
    if (!Clip.isEmpty())
        Painter.setClipRegion(Clip);
    Painter.translate(Offset);
    {
        // Undoes the translation to cover the whole image: Offset (5, 3) gives a rectangle
        // starting at (-5, -3).
        TQtCanvas Canvas(Painter, QRect(-Offset, Size));
        Draw(Canvas);
    }
    Painter.end();
    return (Target == TPaintTarget::Pixmap ? Pixmap.toImage() : Image)
        .convertToFormat(QImage::Format_RGB32);
}

QImage PaintControl(TGraphicControl &Control, QRgb Background)
{
    return PaintImage(
        Control.Width(), Control.Height(),
        [&](TCanvas &Canvas) { Orvel::Internal::PaintTo(Control, Canvas); }, Background);
}

QImage RenderAtRatio(QWidget &Widget, qreal Ratio, QRgb Background)
{
    // Halves round up: width 101 at ratio 1.5 is 151.5, giving 152 pixels.
    QImage Image(static_cast<int>(std::floor(Widget.width() * Ratio + 0.5)),
                 static_cast<int>(std::floor(Widget.height() * Ratio + 0.5)), QImage::Format_RGB32);
    Image.fill(Background);
    Image.setDevicePixelRatio(Ratio);
    Widget.render(&Image, QPoint(), QRegion(), QWidget::DrawChildren);
    Image.setDevicePixelRatio(1);
    return Image;
}

std::uint32_t PixelRGB(const QImage &Image, int X, int Y)
{
    return Image.pixel(X, Y) & 0xFFFFFFu;
}

std::string Ascii(const QImage &Image)
{
    std::map<QRgb, char> Keys;
    std::string Text = "\n";
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X) {
            const QRgb P = Image.pixel(X, Y);
            // Letters follow first appearance, row by row; a 27th colour gets 'a' again.
            auto [It, New] = Keys.try_emplace(P, static_cast<char>('a' + Keys.size() % 26));
            Text += It->second;
        }
        Text += '\n';
    }
    return Text;
}
