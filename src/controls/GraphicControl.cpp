#include "GraphicControl.h"

#include "QtCanvas.h"
#include "SolidRows.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <stdexcept>

using Orvel::Internal::TQtCanvas;
using Orvel::Internal::TSolidRows;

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

// The device pixels per logical pixel of a painter that only scales and translates, or 0 when
// it turns, shears or scales the two axes differently; a cached picture is then of no use.
qreal DeviceRatio(const QPainter &Painter)
{
    const QTransform &T = Painter.deviceTransform();
    if (T.type() > QTransform::TxScale || T.m11() <= 0 || !qFuzzyCompare(T.m11(), T.m22()))
        return 0;
    return T.m11();
}

// The device pixels of Size logical ones: each side Ratio times as long, rounded to the nearest
// pixel, halves up, as the canvas rounds the far edges of the figures it maps.
QSize DeviceSize(QSize Size, qreal Ratio)
{
    return {static_cast<int>(std::floor(Size.width() * Ratio + 0.5)),
            static_cast<int>(std::floor(Size.height() * Ratio + 0.5))};
}

} // namespace

TGraphicControl::TGraphicControl(QWidget *AOwner)
    : QWidget(AOwner), FBounds(geometry()), FCacheRows(std::make_unique<TSolidRows>())
{
    // Painting through our own canvas only; no background is filled for us.
    setAttribute(Qt::WA_NoSystemBackground);
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::SetControlStyle(TControlStyle Style)
{
    FControlStyle = Style;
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

void TGraphicControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Qt sends move and resize events for this change; they must not call back here.
    FInSetBounds = true;
    setGeometry(ALeft, ATop, std::max(AWidth, 0), std::max(AHeight, 0));
    FInSetBounds = false;
    FBounds = geometry();
}

void TGraphicControl::Invalidate()
{
    FCacheStale = true;
    FShownUnkept = false;
    update();
}

void TGraphicControl::SetImageCache(bool Enabled)
{
    FCacheEnabled = Enabled;
    FCacheStale = true;
    FShownUnkept = false;
    if (!Enabled) {
        FCache = QImage();
        FCacheRows->Clear();
    }
}

void TGraphicControl::PaintTo(TCanvas &Target)
{
    TCanvasScope Scope(FCanvas, Target);
    Paint();
}

TCanvas &TGraphicControl::Canvas() const
{
    if (FCanvas == nullptr)
        throw std::logic_error("TGraphicControl: the canvas is ready only while painting");
    return *FCanvas;
}

void TGraphicControl::paintEvent(QPaintEvent *Event)
{
    QPainter Painter(this);
    const qreal Ratio = DeviceRatio(Painter);
    if (!FCacheEnabled || Ratio == 0 || !PictureWorthKeeping() ||
        qint64{width()} * height() * Ratio * Ratio > MaxCachedPixels) {
        FCache = QImage();
        FCacheRows->Clear();
        TQtCanvas Target(Painter, Event->rect());
        PaintTo(Target);
        return;
    }
    const QSize Device = DeviceSize(size(), Ratio);
    const bool Fresh = FCacheStale || FCache.size() != Device || FCacheRatio != Ratio;
    if (Fresh && !FShownUnkept) {
        // The first paint of a changed picture goes straight onto the target where the canvas
        // writes the target's pixels itself: a picture that changes before every paint (an
        // animation, a drag in a designer) never pays for a copy it does not show again. The
        // next paint with nothing changed keeps the picture.
        TQtCanvas Target(Painter, Event->rect());
        if (Target.WritesImageRows()) {
            PaintTo(Target);
            FShownUnkept = true;
            return;
        }
    }
    if (Fresh) {
        RenderCache(Device, Ratio);
    } else if (FCacheRowsPending) {
        // Kept for another repaint: worth finding the opaque runs that will be copied from now
        // on. A picture shown once is blended, which costs less than finding them.
        FCacheRows->Scan(FCache);
        FCacheRowsPending = false;
    }
    // The picture goes down device pixel for device pixel: painting in device units, at the
    // place of the control's origin.
    const QRect Area = Event->rect() & rect();
    const QPoint From(static_cast<int>(std::floor(Area.left() * Ratio)),
                      static_cast<int>(std::floor(Area.top() * Ratio)));
    const QPoint To(static_cast<int>(std::ceil((Area.right() + 1) * Ratio)),
                    static_cast<int>(std::ceil((Area.bottom() + 1) * Ratio)));
    const QRect Source = QRect(From, To - QPoint(1, 1)) & FCache.rect();
    if (FCacheRows->CopyTo(Painter, FCache, Source))
        return;
    Painter.setWorldTransform(QTransform::fromScale(1 / Ratio, 1 / Ratio));
    Painter.drawImage(Source.topLeft(), FCache, Source);
}

void TGraphicControl::RenderCache(QSize DeviceSize, qreal Ratio)
{
    // An opaque control paints every pixel, so its picture needs no alpha channel, no clearing
    // before each paint and no blending onto the target: a copy puts it down.
    const bool Opaque = (FControlStyle & csOpaque) != 0;
    const QImage::Format Format =
        Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    if (FCache.size() != DeviceSize || FCache.format() != Format) {
        FCache = QImage(DeviceSize, Format);
        // Fresh memory is cleared once, so that no pixel of an earlier allocation ever shows.
        FCache.fill(Qt::transparent);
    } else if (!Opaque) {
        // What the control leaves unpainted shows what lies behind it.
        FCache.fill(Qt::transparent);
    }
    FCacheRatio = Ratio;
    QPainter Painter(&FCache);
    Painter.scale(Ratio, Ratio);
    TQtCanvas Target(Painter, rect());
    PaintTo(Target);
    // An opaque picture is copied as it is; the runs are only for one with transparent parts.
    FCacheRows->Clear();
    FCacheRowsPending = !Opaque;
    FCacheStale = false;
}

bool TGraphicControl::event(QEvent *Event)
{
    // System colours are read from the application's palette when painting; Qt posts these
    // events when the palette changes, ahead of the repaints that follow.
    if (Event->type() == QEvent::ApplicationPaletteChange || Event->type() == QEvent::PaletteChange)
        Invalidate();
    return QWidget::event(Event);
}

void TGraphicControl::hideEvent(QHideEvent *Event)
{
    FCache = QImage();
    FCacheRows->Clear();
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
    if (FInSetBounds || geometry() == FBounds)
        return;
    SetBounds(x(), y(), width(), height());
}
