// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

/// \file GraphicControl.h
/// TGraphicControl, the base of windowless controls such as TGradient, and its style flags.

#include "Canvas.h"
#include "ControlAlign.h"
#include "OrvelExport.h"
#include "Palette.h"

#include <QWidget>
#include <cstdint>
#include <memory>

struct TGraphicControlPrivate;
namespace Orvel::Internal {
struct TGraphicControlAccess;
} // namespace Orvel::Internal

/// The flags of TGraphicControl::ControlStyle().
enum TControlStyleFlag : std::uint32_t {
    csOpaque = 1u << 0, ///< the control paints every pixel of its bounds
    /// Its image may be painted onto other canvases: what the control declares of itself. Its
    /// own repaints come from a kept picture only when it keeps one (SetKeptPicture).
    csReplicatable = 1u << 1,
};
/// A set of TControlStyleFlag values, or-ed together.
using TControlStyle = std::uint32_t;

/// A windowless control: a QWidget without a native window of its own that paints through a
/// TCanvas. Every change of geometry, whoever makes it (code, a layout, Qt Designer), reaches the
/// virtual SetBounds once.
///
/// A control derives from it, implements Paint() and calls Invalidate() when its picture
/// changes.
///
/// Align and Anchors say how the control's parent form arranges it; the control itself only
/// keeps them. Their setters are not named as Qt names its own, so that Qt Designer saves them
/// as forms have always carried them (stdset="0"), which any widget may carry.
class ORVEL_EXPORT TGraphicControl : public QWidget {
    Q_OBJECT
    /// How the parent form arranges the control; Controls::alNone by default.
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    /// The parent's edges the control keeps its distance to; akLeft and akTop by default.
    Q_PROPERTY(Controls::TAnchorSet Anchors READ Anchors WRITE SetAnchors)

public:
    /// A control inside AOwner (a parent widget, or none), with no style flags set.
    explicit TGraphicControl(QWidget *AOwner = nullptr);
    ~TGraphicControl() override;

    /// The control's TControlStyleFlag values.
    [[nodiscard]] TControlStyle ControlStyle() const noexcept;
    /// Sets the control's TControlStyleFlag values. csOpaque also tells Qt that nothing behind
    /// the control needs painting.
    void SetControlStyle(TControlStyle Style);

    /// The control's width in pixels, QWidget::width().
    [[nodiscard]] int Width() const { return width(); }
    /// The control's height in pixels, QWidget::height().
    [[nodiscard]] int Height() const { return height(); }
    /// Resizes the control to this width, keeping its place and height; through SetBounds.
    void SetWidth(int Value);
    /// Resizes the control to this height, keeping its place and width; through SetBounds.
    void SetHeight(int Value);

    /// How the control's parent form arranges it: along one of its edges, filling what is
    /// left, or not at all (alNone, the default).
    [[nodiscard]] Controls::TAlign Align() const noexcept;
    /// Sets Align. A value that names no alignment is taken as alNone.
    void SetAlign(Controls::TAlign Value);
    /// The parent's edges that the control keeps its distance to as the parent is resized
    /// (akLeft and akTop by default).
    [[nodiscard]] Controls::TAnchorSet Anchors() const noexcept;
    /// Sets Anchors. Bits that name no edge are dropped.
    void SetAnchors(Controls::TAnchorSet Value);

    /// Moves and resizes the control: its left and top edges in the parent's coordinates,
    /// then its width and height. Overrides call the base first.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    /// Asks for a repaint. The repaint that a move alone asks for, from an override of
    /// SetBounds after it has called the base, copies the kept picture (SetKeptPicture): a move
    /// changes none of its pixels.
    virtual void Invalidate();

    /// The control's logical palette, nullptr when it has none.
    [[nodiscard]] virtual Orvel::HPALETTE GetPalette() const { return nullptr; }

protected:
    /// Draws the control onto Canvas(); called with the canvas ready.
    virtual void Paint() = 0;
    /// The canvas of the paint under way. Outside a paint it is a canvas that draws nowhere.
    [[nodiscard]] TCanvas &Canvas() const;

    /// Turns the kept picture on or off (off by default). The kept picture is the painted picture
    /// in an image of the control's size in device pixels, which repaints copy until
    /// Invalidate, a resize, a change of the application's palette (system colours) or of the
    /// device pixel ratio makes it stale; a move keeps it, and hiding the control frees it. The
    /// picture is made at the first paint after a change that the canvas cannot write straight
    /// into the target's pixels, and otherwise at the second: the first then paints the target
    /// itself. A repaint that shows a small part of a large control (one far larger than its
    /// window) makes none and paints only what it shows. Only for controls whose picture changes
    /// through Invalidate alone.
    void SetKeptPicture(bool Enabled);

    /// With the kept picture on (SetKeptPicture): whether the current picture is worth keeping,
    /// that is, whether painting it again costs more than copying it. A control whose picture is
    /// a few plain fills answers false and is painted straight onto the target. Asked at each
    /// paint.
    [[nodiscard]] virtual bool PictureWorthKeeping() const { return true; }

    /// Paints the control: Paint() onto a canvas of the widget, or the kept picture.
    void paintEvent(QPaintEvent *Event) override;
    /// A move made other than through SetBounds (a layout, Qt Designer) reaches SetBounds.
    void moveEvent(QMoveEvent *Event) override;
    /// A resize made other than through SetBounds reaches SetBounds; one change of geometry
    /// reaches it once, whether it moved the control, resized it or both.
    void resizeEvent(QResizeEvent *Event) override;
    /// A change of the control's palette or the application's repaints it, since system colours
    /// follow them.
    bool event(QEvent *Event) override;
    /// Frees the kept picture.
    void hideEvent(QHideEvent *Event) override;

private:
    friend struct Orvel::Internal::TGraphicControlAccess;

    // Paints the control onto Target, as the paint event does onto the screen.
    void PaintTo(TCanvas &Target);
    void GeometryChanged();

    std::unique_ptr<TGraphicControlPrivate> const d;
};
