// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GraphicControl_p.h"

#include <QPaintEvent>
#include <QPainter>
#include <utility>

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

// The control as its kept picture sees it.
class TControlSource final : public TPictureSource {
public:
    explicit TControlSource(TGraphicControl &Control) : FControl(Control) {}
    [[nodiscard]] QRect Bounds() const override { return FControl.rect(); }
    [[nodiscard]] bool Opaque() const override { return (FControl.ControlStyle() & csOpaque) != 0; }
    [[nodiscard]] bool WorthKeeping() const override
    {
        return TGraphicControlAccess::PictureWorthKeeping(FControl);
    }
    void Paint(TCanvas &Canvas) override { TGraphicControlAccess::PaintTo(FControl, Canvas); }

private:
    TGraphicControl &FControl;
};

} // namespace
} // namespace Orvel::Internal

using Orvel::Internal::TCanvasScope;

TGraphicControl::TGraphicControl(QWidget *AOwner)
    : QWidget(AOwner), d(std::make_unique<TGraphicControlPrivate>())
{
    d->FBounds = geometry();
    d->FCanvas = &Orvel::Internal::IdleCanvas();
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
    if (!std::exchange(d->FMovedOnly, false))
        d->FPicture.Invalidate();
    update();
}

void TGraphicControl::SetKeptPicture(bool Enabled)
{
    d->FPicture.SetEnabled(Enabled);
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
    Orvel::Internal::TControlSource Source(*this);
    d->FPicture.Paint(Painter, Event->rect(), Source);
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
    d->FPicture.Drop();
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
