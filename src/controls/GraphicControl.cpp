#include "GraphicControl_p.h"

#include "QtCanvas.h"
#include "SolidRows.h"
#include "raster/DeviceMap.h"
#include "raster/PaintedRows.h"
#include "raster/SpanWriter.h"

#include <QPaintEvent>
#include <QPainter>
#include <optional>
#include <utility>

using Orvel::Internal::TDeviceMap;
using Orvel::Internal::TPaintedRows;
using Orvel::Internal::TQtCanvas;
using Orvel::Internal::TSolidRows;

namespace Orvel::Internal {
namespace {

// Points the control at a canvas for the length of one paint, whatever way the paint ends.
class TCanvasScope {
public:
    TCanvasScope(TCanvas *&Slot, TCanvas &Canvas) : FSlot(Slot), FPrevious(Slot)
    {
        FSlot = &Canvas;
    }
    ~TCanvasScope() { FSlot = FPrevious; }
    TCanvasScope(const TCanvasScope &) = delete;
    TCanvasScope &operator=(const TCanvasScope &) = delete;

private:
    TCanvas *&FSlot;
    TCanvas *FPrevious;
};

// The canvas of a control that is not painting: it keeps a pen and a brush like any other and
// draws nowhere, so that Canvas() always has a canvas to give.
class TIdleCanvas final : public TCanvas {
public:
    void FillRect(const TRect &) override {}
    void Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void RoundRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                   std::int32_t) override
    {
    }
    void Polygon(std::span<const TPoint>) override {}
};

TCanvas &IdleCanvas()
{
    static TIdleCanvas Idle;
    return Idle;
}

// The image whose pixels Painter writes, when every device pixel of Device is among the ones it
// may write; nullptr otherwise.
QImage *WholeTarget(QPainter &Painter, const QRect &Device)
{
    QRect Allowed;
    QImage *Target = DirectImage(Painter, Allowed);
    return Target != nullptr && Allowed.contains(Device) ? Target : nullptr;
}

} // namespace
} // namespace Orvel::Internal

void TGraphicControlPrivate::PictureKept(qreal Ratio, bool Transparent)
{
    FCacheRatio = Ratio;
    // An opaque picture is copied as it is; the runs are only for one with transparent parts.
    FCacheRows->Clear();
    FCacheRowsPending = Transparent;
    FCacheStale = false;
    FCacheIncomplete = false;
}

using Orvel::Internal::MaxCachedPixels;
using Orvel::Internal::TCanvasScope;

TGraphicControl::TGraphicControl(QWidget *AOwner)
    : QWidget(AOwner), d(std::make_unique<TGraphicControlPrivate>())
{
    d->FBounds = geometry();
    d->FCanvas = &Orvel::Internal::IdleCanvas();
    d->FCacheRows = std::make_unique<TSolidRows>();
    // Painting through our own canvas only; no background is filled for us.
    setAttribute(Qt::WA_NoSystemBackground);
}

TGraphicControl::~TGraphicControl() = default;

TControlStyle TGraphicControl::ControlStyle() const noexcept
{
    return d->FControlStyle;
}

TCanvas &TGraphicControl::Canvas() const
{
    return *d->FCanvas;
}

void TGraphicControl::SetControlStyle(TControlStyle Style)
{
    d->FControlStyle = Style;
    setAttribute(Qt::WA_OpaquePaintEvent, (Style & csOpaque) != 0);
}

void TGraphicControl::SetWidth(int Value)
{
    SetBounds(x(), y(), Value, height());
}

void TGraphicControl::SetHeight(int Value)
{
    SetBounds(x(), y(), width(), Value);
}

Controls::TAlign TGraphicControl::Align() const noexcept
{
    return d->FAlign;
}

void TGraphicControl::SetAlign(Controls::TAlign Value)
{
    d->FAlign = Controls::ToAlign(Value);
}

Controls::TAnchorSet TGraphicControl::Anchors() const noexcept
{
    return d->FAnchors;
}

void TGraphicControl::SetAnchors(Controls::TAnchorSet Value)
{
    d->FAnchors = Controls::ToAnchorSet(Value.toInt());
}

void TGraphicControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Qt sends move and resize events for this change; they must not call back here.
    d->FInSetBounds = true;
    setGeometry(ALeft, ATop, std::max(AWidth, 0), std::max(AHeight, 0));
    d->FInSetBounds = false;
    // Whoever changed the geometry, the size before it is the one of the last bounds.
    d->FMovedOnly = geometry().size() == d->FBounds.size();
    d->FBounds = geometry();
}

void TGraphicControl::Invalidate()
{
    // A move alone changes no pixel of the picture: the repaint after it puts the same picture
    // at the new place. The device mapping snaps the place, not the picture.
    if (!std::exchange(d->FMovedOnly, false)) {
        d->FCacheStale = true;
        d->FShownUnkept = false;
        d->FRecordLost = false;
    }
    update();
}

void TGraphicControl::SetImageCache(bool Enabled)
{
    d->FCacheEnabled = Enabled;
    d->FCacheStale = true;
    d->FShownUnkept = false;
    d->FRecordLost = false;
    if (!Enabled)
        DropCache();
}

void TGraphicControl::DropCache()
{
    d->FCache = QImage();
    d->FCacheRows->Clear();
    d->FCacheIncomplete = false;
}

void TGraphicControl::PaintTo(TCanvas &Target)
{
    TCanvasScope Scope(d->FCanvas, Target);
    Paint();
}

void TGraphicControl::paintEvent(QPaintEvent *Event)
{
    // A bounds change is over once its repaint comes.
    d->FMovedOnly = false;
    QPainter Painter(this);
    // The direct paint, the kept picture and its copy all go through this one map: the
    // control's place snapped to a device pixel, everything else relative to it.
    const std::optional<TDeviceMap> Map = TDeviceMap::Of(Painter.deviceTransform());
    const QRect Device = Map ? Map->Rect(rect()) : QRect();
    if (!d->FCacheEnabled || Device.isEmpty() || !PictureWorthKeeping() ||
        qint64{Device.width()} * Device.height() > MaxCachedPixels) {
        DropCache();
        TQtCanvas Target(Painter, Event->rect());
        PaintTo(Target);
        return;
    }
    const bool Fresh =
        d->FCacheStale || d->FCache.size() != Device.size() || d->FCacheRatio != Map->Scale();
    if (Fresh && !d->FShownUnkept && TQtCanvas::WritesImageRows(Painter)) {
        // The first paint of a changed picture goes straight onto the target where the canvas
        // writes the target's pixels itself: a picture that changes before every paint (an
        // animation, a drag in a designer) never pays for a copy it does not show again. The
        // next paint with nothing changed keeps the picture.
        TQtCanvas Target(Painter, Event->rect());
        PaintTo(Target);
        d->FShownUnkept = true;
        return;
    }
    QImage *const Whole = Fresh && Event->rect().contains(rect())
                              ? Orvel::Internal::WholeTarget(Painter, Device)
                              : nullptr;
    if (Whole != nullptr && (d->FControlStyle & csOpaque) != 0) {
        // An opaque picture shown once is painted straight onto the target again, every pixel
        // of it, and taken from there: a paint and a copy, where painting the picture and
        // copying it out would take the memory of two images through the paint.
        // Every pixel of it is opaque, so its bits are those of an RGB32 image whichever 32-bit
        // format the target has.
        if (d->FCache.size() != Device.size() || d->FCache.format() != QImage::Format_RGB32)
            d->FCache = QImage(Device.size(), QImage::Format_RGB32);
        TPaintedRows Painted(Device, TPaintedRows::WholeRows);
        // Memory that could not be had leaves no picture; the target shows it already.
        if (!d->FCache.isNull())
            Painted.CopyInto(d->FCache.bits(), d->FCache.bytesPerLine(), Whole->constBits(),
                             Whole->bytesPerLine());
        {
            TQtCanvas Target(Painter, Event->rect());
            // Rows that the paint reports final as it goes (a block of polygons, a row of bands)
            // are copied then, while they are at hand; the rest after the paint, every row when
            // the canvas cannot report them.
            if (!Target.RecordPainted(Painted))
                Painted.Lose();
            PaintTo(Target);
        }
        Painted.TakeRest();
        d->PictureKept(Map->Scale(), false);
        return;
    }
    if (Whole != nullptr && !d->FRecordLost) {
        // The same with transparent parts, when the canvas can tell which pixels it wrote: the
        // picture is what it wrote, taken from the target, and transparent elsewhere. When it
        // cannot, the target shows the picture already and the picture is painted on its own.
        if (d->FCache.size() != Device.size() ||
            d->FCache.format() != QImage::Format_ARGB32_Premultiplied)
            d->FCache = QImage(Device.size(), QImage::Format_ARGB32_Premultiplied);
        TPaintedRows Painted(Device);
        {
            TQtCanvas Target(Painter, rect());
            // Each row goes into the picture as soon as it is painted, while it is at hand.
            if (Target.RecordPainted(Painted)) {
                Painted.CopyInto(d->FCache.bits(), d->FCache.bytesPerLine(), Whole->constBits(),
                                 Whole->bytesPerLine());
                // A row that repeats another (the lower half of a figure the same upside down)
                // is copied from that one when the picture goes down.
                Painted.LeaveCopies();
            } else
                Painted.Lose();
            PaintTo(Target);
        }
        if (Painted.Lost()) {
            d->FRecordLost = true;
            RenderCache(Device.size(), Map->Scale());
            return;
        }
        d->PictureKept(Map->Scale(), false);
        d->FCacheRows->Take(Painted);
        // Repaints copy the runs alone; the rest is made only if another repaint has to take
        // the whole picture.
        d->FCacheIncomplete = true;
        return;
    }
    if (Fresh) {
        RenderCache(Device.size(), Map->Scale());
    } else if (d->FCacheRowsPending) {
        // Kept for another repaint: worth finding the opaque runs that will be copied from now
        // on. A picture shown once is blended, which costs less than finding them.
        d->FCacheRows->Scan(d->FCache);
        d->FCacheRowsPending = false;
    }
    // The device pixels the direct paint would cover, in the picture's own pixels.
    const QPoint Origin = Device.topLeft();
    const QRect Source = Map->Rect(Event->rect() & rect()).translated(-Origin) & d->FCache.rect();
    if (d->FCacheRows->CopyTo(Painter, d->FCache, Source, Origin))
        return;
    if (std::exchange(d->FCacheIncomplete, false))
        d->FCacheRows->Complete(d->FCache);
    // Painting in device pixels, the picture goes down pixel for pixel.
    Painter.setWorldTransform(Painter.deviceTransform().inverted() * Painter.worldTransform());
    Painter.drawImage(Origin + Source.topLeft(), d->FCache, Source);
}

void TGraphicControl::RenderCache(QSize DeviceSize, qreal Ratio)
{
    // An opaque control paints every pixel, so its picture needs no alpha channel, no clearing
    // before each paint and no blending onto the target: a copy puts it down.
    const bool Opaque = (d->FControlStyle & csOpaque) != 0;
    const QImage::Format Format =
        Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    bool Clear = false;
    if (d->FCache.size() != DeviceSize || d->FCache.format() != Format) {
        d->FCache = QImage(DeviceSize, Format);
        // Fresh memory is cleared once, so that no pixel of an earlier allocation ever shows.
        d->FCache.fill(Qt::transparent);
    } else {
        // What the control leaves unpainted shows what lies behind it.
        Clear = !Opaque;
    }
    QPainter Painter(&d->FCache);
    Painter.scale(Ratio, Ratio);
    // Cleared as the figure under all others where the canvas writes the rows itself: then
    // each pixel is written once, transparent only where nothing covers it, instead of twice.
    const std::optional<TDeviceMap> Map = TDeviceMap::Of(Painter.deviceTransform());
    const bool ClearAsFigure = Clear && Map && Map->Rect(rect()) == d->FCache.rect() &&
                               TQtCanvas::WritesImageRows(Painter);
    if (Clear && !ClearAsFigure)
        d->FCache.fill(Qt::transparent);
    TQtCanvas Target(Painter, rect());
    if (ClearAsFigure)
        Target.ClearBox({0, 0, width(), height()});
    PaintTo(Target);
    d->PictureKept(Ratio, !Opaque);
}

bool TGraphicControl::event(QEvent *Event)
{
    // System colours are read from the widget's own palette when painting, which Qt resolves
    // through its parents and the application's; Qt posts these events when either changes,
    // ahead of the repaints that follow.
    if (Event->type() == QEvent::ApplicationPaletteChange ||
        Event->type() == QEvent::PaletteChange) {
        d->FMovedOnly = false;
        Invalidate();
    }
    return QWidget::event(Event);
}

void TGraphicControl::hideEvent(QHideEvent *Event)
{
    DropCache();
    QWidget::hideEvent(Event);
}

void TGraphicControl::moveEvent(QMoveEvent *)
{
    GeometryChanged();
}

void TGraphicControl::resizeEvent(QResizeEvent *)
{
    GeometryChanged();
}

void TGraphicControl::GeometryChanged()
{
    // A change made elsewhere (a layout, Designer, QWidget::resize) goes through SetBounds
    // like ours; move and resize events of one change reach it only once.
    if (d->FInSetBounds || geometry() == d->FBounds)
        return;
    SetBounds(x(), y(), width(), height());
}
