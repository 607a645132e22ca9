// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

/// \file GradientRenderer.h
/// The gradient painted without a widget: onto any QPainter, or into a QImage. Applications
/// include it as `<orvel/GradientRenderer.h>`.

#include "GradientSettings.h"
#include "OrvelExport.h"

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QSize>

class QPainter;

namespace Orvel {

/// Paints the gradient of Settings into Target, in Painter's logical coordinates, exactly as a
/// TGradient of Target's size with those settings paints itself at Target's top-left corner:
/// the same bands, borders and background, device pixel for device pixel at any device pixel
/// ratio of the painter's device (its place snapped to a device pixel as a widget's is). What
/// lies outside the outline is left as it is unless FillBackground is set.
///
/// System colours (clBtnFace) resolve against SystemColors; the default is the application's
/// palette as a new QPalette holds it. The painter's state (transform, pen, brush, clip) is as
/// it was when the call returns; its clip and transform apply.
///
/// An empty Target paints nothing; a painter that is not active is refused with a warning, as
/// QPainter refuses calls. Sides above 16777215 (a widget's largest) are painted as 16777215.
///
/// May be called from any thread at once, each thread with its own painter, as QPainter on a
/// QImage may be. Off the GUI thread, pass SystemColors copied on the GUI thread when the
/// settings hold system colours and the application's palette may change meanwhile.
///
/// \code
/// QPdfWriter Writer("form.pdf");
/// QPainter Painter(&Writer);
/// TGradientSettings Settings;
/// Settings.SetShape(gsCircle);
/// Orvel::PaintGradient(Painter, QRect(0, 0, 400, 400), Settings);
/// \endcode
ORVEL_EXPORT void PaintGradient(QPainter &Painter, const QRect &Target,
                                const TGradientSettings &Settings,
                                const QPalette &SystemColors = QPalette());

/// The picture of a TGradient of Size (logical pixels) with Settings at DevicePixelRatio: an
/// image of Size times the ratio in device pixels (each side rounded to the nearest pixel,
/// halves up, as a widget's backing store rounds), with that ratio set, holding what
/// PaintGradient paints. Opaque pictures (gsRectangle, or FillBackground) are
/// QImage::Format_RGB32; others are QImage::Format_ARGB32_Premultiplied, transparent outside
/// the outline.
///
/// A null image for an empty Size, for a ratio that is not a positive finite number (with a
/// warning), and for a picture too large to hold (with a warning); sides above 16777215 are
/// taken as 16777215. Thread safety and SystemColors as for PaintGradient.
[[nodiscard]] ORVEL_EXPORT QImage GradientImage(const TGradientSettings &Settings, QSize Size,
                                                qreal DevicePixelRatio = 1,
                                                const QPalette &SystemColors = QPalette());

} // namespace Orvel
