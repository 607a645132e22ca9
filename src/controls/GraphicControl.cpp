#include "GraphicControl.h"

#include "QtCanvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <stdexcept>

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

} // namespace

TGraphicControl::TGraphicControl(QWidget *AOwner) : QWidget(AOwner), FBounds(geometry())
{
    // Painting through our own canvas only; no background is filled for us.
    setAttribute(Qt::WA_NoSystemBackground);
}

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
    update();
}

void TGraphicControl::SetImageCache(bool Enabled)
{
    FCacheEnabled = Enabled;
    FCacheStale = true;
    if (!Enabled)
        FCache = QImage();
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
    if (!FCacheEnabled || qint64{width()} * height() > MaxCachedPixels) {
        TQtCanvas Target(Painter, Event->rect());
        PaintTo(Target);
        return;
    }
    if (FCacheStale || FCache.size() != size())
        RenderCache();
    Painter.drawImage(Event->rect(), FCache, Event->rect());
}

void TGraphicControl::RenderCache()
{
    if (FCache.size() != size())
        FCache = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    // What the control leaves unpainted shows what lies behind it.
    FCache.fill(Qt::transparent);
    QPainter Painter(&FCache);
    TQtCanvas Target(Painter, FCache.rect());
    PaintTo(Target);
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
