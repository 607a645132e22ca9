#pragma once

#include "Canvas.h"
#include "OrvelExport.h"
#include "Palette.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace Orvel::Internal {
class TSolidRows;
}

enum TControlStyleFlag : std::uint32_t {
    csOpaque = 1u << 0,       // the control paints every pixel of its bounds
    csReplicatable = 1u << 1, // its image may be painted onto other canvases
};
using TControlStyle = std::uint32_t;

// A windowless control: a QWidget without a native window of its own that paints through a
// TCanvas. Every change of geometry, whoever makes it (code, a layout, Qt Designer), reaches the
// virtual SetBounds once.
class ORVEL_EXPORT TGraphicControl : public QWidget {
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget *AOwner = nullptr);
    ~TGraphicControl() override;

    [[nodiscard]] TControlStyle ControlStyle() const noexcept { return FControlStyle; }
    // csOpaque also tells Qt that nothing behind the control needs painting.
    void SetControlStyle(TControlStyle Style);

    [[nodiscard]] int Width() const { return width(); }
    [[nodiscard]] int Height() const { return height(); }
    void SetWidth(int Value);
    void SetHeight(int Value);

    // Moves and resizes the control. Overrides call the base first.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    // Asks for a repaint.
    virtual void Invalidate();

    // The control's logical palette, nullptr when it has none.
    [[nodiscard]] virtual Orvel::HPALETTE GetPalette() const { return nullptr; }

    // Paints the control onto Target, as the paint event does onto the screen.
    void PaintTo(TCanvas &Target);

    // Controls with more pixels than this paint straight to the screen, uncached.
    static constexpr qint64 MaxCachedPixels = qint64{4096} * 4096;
    [[nodiscard]] bool HasCachedImage() const noexcept { return !FCache.isNull(); }

protected:
    // Draws the control onto Canvas(); called with the canvas ready.
    virtual void Paint() = 0;
    [[nodiscard]] TCanvas &Canvas() const;

    // Keeps the painted picture in an image of the control's size in device pixels, and
    // repaints from it until Invalidate, a resize, a change of the application's palette
    // (system colours) or of the device pixel ratio makes it stale; hiding the control frees
    // it. The picture is made at the first paint after a change that the canvas cannot write
    // straight into the target's pixels, and otherwise at the second: the first then paints
    // the target itself. Only for controls whose picture changes through Invalidate alone.
    void SetImageCache(bool Enabled);

    // With the image cache on: whether the current picture is worth keeping, that is, whether
    // painting it again costs more than copying it. A control whose picture is a few plain
    // fills answers false and is painted straight onto the target. Asked at each paint.
    [[nodiscard]] virtual bool PictureWorthKeeping() const { return true; }

    void paintEvent(QPaintEvent *Event) override;
    void moveEvent(QMoveEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    bool event(QEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;

private:
    void GeometryChanged();
    void RenderCache(QSize DeviceSize, qreal Ratio);

    TControlStyle FControlStyle = 0;
    QRect FBounds;
    bool FInSetBounds = false;
    TCanvas *FCanvas = nullptr;
    bool FCacheEnabled = false;
    bool FCacheStale = true;
    // The picture since the last Invalidate has been painted once, straight onto the target.
    bool FShownUnkept = false;
    QImage FCache;
    qreal FCacheRatio = 1; // device pixels per logical pixel of FCache
    // The opaque run of each row of a picture with transparent parts, when it has no other
    // pixels: it then goes onto the target as copies of those runs. Empty otherwise.
    std::unique_ptr<Orvel::Internal::TSolidRows> FCacheRows;
    bool FCacheRowsPending = false; // the runs are to be found at the next repaint
};
