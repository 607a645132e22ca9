// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "KeptPicture.h"

#include "PaintedRows.h"
#include "QtCanvas.h"
#include "raster/DeviceMap.h"
#include "raster/SpanWriter.h"

#include <QPaintEngine>
#include <QPainter>
#include <optional>

namespace Orvel::Internal {

namespace {

// The image whose pixels Painter writes, when every device pixel of Device is among the ones it
// may write; nullptr otherwise.
QImage *WholeTarget(QPainter &Painter, const QRect &Device)
{
    QRect Allowed;
    QImage *Target = DirectImage(Painter, Allowed);
    return Target != nullptr && Allowed.contains(Device) ? Target : nullptr;
}

// The part of Device (device pixels) that a paint through Painter can show: no more than Qt's
// clip of the repaint, nor than the image or pixmap it lands in, which may be far smaller than
// the control.
QRect Visible(QPainter &Painter, QRect Device)
{
    QPaintEngine *Engine = Painter.paintEngine();
    if (const QRegion System = Engine->systemClip(); !System.isEmpty())
        Device &= System.boundingRect();
    const QPaintDevice *Target = Engine->paintDevice();
    if (Target != nullptr &&
        (Target->devType() == QInternal::Image || Target->devType() == QInternal::Pixmap))
        Device &= QRect(0, 0, Target->width(), Target->height());
    return Device;
}

} // namespace

void TKeptPicture::SetEnabled(bool Enabled)
{
    FEnabled = Enabled;
    Invalidate();
    if (!Enabled)
        Drop();
}

void TKeptPicture::Invalidate() noexcept
{
    FChanged = true;
    FShownUnkept = false;
    FRecordLost = false;
}

void TKeptPicture::Drop()
{
    FImage = QImage();
    FRuns.Clear();
    FForm = TForm::Whole;
}

TKeptPicture::TStep TKeptPicture::Choose(const TScene &Scene) const noexcept
{
    if (Scene.Vector)
        return TStep::Straight;
    if (!Scene.Keepable)
        return TStep::Unkept;
    if (Scene.Changed && !FShownUnkept && Scene.WritesRows)
        return TStep::Straight;
    // An opaque picture takes whole rows, which any paint can give.
    if (Scene.WholeTarget && (Scene.Opaque || !FRecordLost))
        return TStep::Record;
    // Keep paints the whole picture, far more than such a repaint shows.
    if (Scene.Changed && Scene.ShowsLittle)
        return TStep::Straight;
    return Scene.Changed ? TStep::Keep : TStep::Copy;
}

TKeptPicture::TStep TKeptPicture::Paint(QPainter &Painter, const QRect &Exposed,
                                        TPictureSource &Source)
{
    // The straight paint, the picture and its copy all go through this one map: the control's
    // place snapped to a device pixel, everything else relative to it.
    const QRect Bounds = Source.Bounds();
    const std::optional<TDeviceMap> Map = TDeviceMap::Of(Painter.deviceTransform());
    const QRect Device = Map ? Map->Rect(Bounds) : QRect();
    TScene Scene;
    Scene.Vector = TQtCanvas::DrawsOutlines(Painter);
    Scene.Opaque = Source.Opaque();
    Scene.Keepable = FEnabled && !Device.isEmpty() && Source.WorthKeeping() &&
                     qint64{Device.width()} * Device.height() <= MaxPixels;
    QImage *Whole = nullptr;
    if (Scene.Keepable) {
        Scene.Changed = FChanged || FImage.size() != Device.size() || FRatio != Map->Scale();
        Scene.WritesRows = Scene.Changed && TQtCanvas::WritesImageRows(Painter);
        if (Scene.Changed && Exposed.contains(Bounds))
            Whole = WholeTarget(Painter, Device);
        Scene.WholeTarget = Whole != nullptr;
        const QRect Shown =
            Visible(Painter, DeviceClip(Painter.deviceTransform(), *Map, Exposed, Bounds));
        const qint64 Pixels = qint64{Device.width()} * Device.height();
        Scene.ShowsLittle =
            Pixels > LargePixels && qint64{Shown.width()} * Shown.height() * ShownShare < Pixels;
    }
    const TStep Step = Choose(Scene);
    switch (Step) {
    case TStep::Unkept:
        Drop();
        PaintStraight(Painter, Exposed, Source);
        break;
    case TStep::Straight:
        PaintStraight(Painter, Exposed, Source);
        if (!Scene.Vector)
            FShownUnkept = true;
        break;
    case TStep::Record:
        if (Scene.Opaque) {
            RecordWholeRows(Painter, Exposed, Device, Map->Scale(), *Whole, Source);
        } else if (!RecordRuns(Painter, Device, Map->Scale(), *Whole, Source)) {
            FRecordLost = true;
            Keep(Device.size(), Map->Scale(), Source);
        }
        break;
    case TStep::Keep:
        Keep(Device.size(), Map->Scale(), Source);
        CopyOnto(Painter, *Map, Exposed, Bounds);
        break;
    case TStep::Copy:
        // Kept for another repaint: worth finding the opaque runs that will be copied from now
        // on. A picture shown once is blended, which costs less than finding them.
        if (FForm == TForm::Unscanned) {
            FRuns.Scan(FImage);
            FForm = TForm::Whole;
        }
        CopyOnto(Painter, *Map, Exposed, Bounds);
        break;
    }
    return Step;
}

void TKeptPicture::PaintStraight(QPainter &Painter, const QRect &Exposed, TPictureSource &Source)
{
    TQtCanvas Target(Painter, Exposed, Source.Bounds());
    Source.Paint(Target);
}

bool TKeptPicture::Reserve(QSize Size, QImage::Format Format)
{
    if (FImage.size() == Size && FImage.format() == Format)
        return false;
    FImage = QImage(Size, Format);
    return true;
}

void TKeptPicture::RecordWholeRows(QPainter &Painter, const QRect &Exposed, const QRect &Device,
                                   qreal Ratio, QImage &Target, TPictureSource &Source)
{
    // Every pixel of the picture is opaque, so its bits are those of an RGB32 image whichever
    // 32-bit format the target has.
    Reserve(Device.size(), QImage::Format_RGB32);
    TPaintedRows Painted(Device, TPaintedRows::WholeRows);
    // Memory that could not be had leaves no picture; the target shows it already.
    if (!FImage.isNull())
        Painted.CopyInto(FImage.bits(), FImage.bytesPerLine(), Target.constBits(),
                         Target.bytesPerLine());
    {
        TQtCanvas Canvas(Painter, Exposed);
        // Rows that the paint reports final as it goes (a block of polygons, a row of bands) are
        // copied then, while they are at hand; the rest after the paint, every row when the
        // canvas cannot report them.
        if (!Canvas.RecordPainted(Painted))
            Painted.Lose();
        Source.Paint(Canvas);
    }
    Painted.TakeRest();
    Kept(Ratio, TForm::Whole);
}

bool TKeptPicture::RecordRuns(QPainter &Painter, const QRect &Device, qreal Ratio, QImage &Target,
                              TPictureSource &Source)
{
    // The picture is what the paint wrote, taken from the target, and transparent elsewhere.
    Reserve(Device.size(), QImage::Format_ARGB32_Premultiplied);
    TPaintedRows Painted(Device);
    {
        TQtCanvas Canvas(Painter, Source.Bounds());
        // Each row goes into the picture as soon as it is painted, while it is at hand.
        if (Canvas.RecordPainted(Painted)) {
            Painted.CopyInto(FImage.bits(), FImage.bytesPerLine(), Target.constBits(),
                             Target.bytesPerLine());
            // A row that repeats another (the lower half of a figure the same upside down) is
            // copied from that one when the picture goes down.
            Painted.LeaveCopies();
        } else {
            Painted.Lose();
        }
        Source.Paint(Canvas);
    }
    if (Painted.Lost())
        return false;
    Kept(Ratio, TForm::Whole);
    FRuns.Take(Painted);
    // Repaints copy the runs alone; the rest is made only if another repaint has to take the
    // whole picture.
    FForm = TForm::RunsOnly;
    return true;
}

void TKeptPicture::Keep(QSize DeviceSize, qreal Ratio, TPictureSource &Source)
{
    // An opaque control paints every pixel, so its picture needs no alpha channel, no clearing
    // before each paint and no blending onto the target: a copy puts it down.
    const bool Opaque = Source.Opaque();
    const QRect Bounds = Source.Bounds();
    bool Clear = false;
    if (Reserve(DeviceSize, Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied))
        // Fresh memory is cleared once, so that no pixel of an earlier allocation ever shows.
        FImage.fill(Qt::transparent);
    else
        // What the control leaves unpainted shows what lies behind it.
        Clear = !Opaque;
    QPainter Painter(&FImage);
    Painter.scale(Ratio, Ratio);
    // Cleared as the figure under all others where the canvas writes the rows itself: then each
    // pixel is written once, transparent only where nothing covers it, instead of twice.
    const std::optional<TDeviceMap> Map = TDeviceMap::Of(Painter.deviceTransform());
    const bool ClearAsFigure =
        Clear && Map && Map->Rect(Bounds) == FImage.rect() && TQtCanvas::WritesImageRows(Painter);
    if (Clear && !ClearAsFigure)
        FImage.fill(Qt::transparent);
    TQtCanvas Target(Painter, Bounds);
    if (ClearAsFigure)
        Target.ClearBox({0, 0, Bounds.width(), Bounds.height()});
    Source.Paint(Target);
    Kept(Ratio, Opaque ? TForm::Whole : TForm::Unscanned);
}

void TKeptPicture::Kept(qreal Ratio, TForm Form)
{
    FRatio = Ratio;
    FRuns.Clear();
    FForm = Form;
    FChanged = false;
}

void TKeptPicture::CopyOnto(QPainter &Painter, const TDeviceMap &Map, const QRect &Exposed,
                            const QRect &Bounds)
{
    // The device pixels the straight paint would cover, in the picture's own pixels.
    const QPoint Origin = Map.Rect(Bounds).topLeft();
    const QRect Source =
        DeviceClip(Painter.deviceTransform(), Map, Exposed, Bounds).translated(-Origin) &
        FImage.rect();
    if (FRuns.CopyTo(Painter, FImage, Source, Origin))
        return;
    if (FForm == TForm::RunsOnly) {
        FRuns.Complete(FImage);
        FForm = TForm::Whole;
    }
    // Painting in device pixels, the picture goes down pixel for pixel.
    Painter.setWorldTransform(Painter.deviceTransform().inverted() * Painter.worldTransform());
    Painter.drawImage(Origin + Source.topLeft(), FImage, Source);
}

} // namespace Orvel::Internal
