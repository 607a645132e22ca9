// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The kept picture of a windowless control. Not installed: part of the library's insides, which
// tests reach.

#include "AutotestExport_p.h"
#include "SolidRows.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QtGlobal>

class QPainter;
class TCanvas;

namespace Orvel::Internal {

class TDeviceMap;

// What the kept picture asks of the control it pictures, at each paint.
class TPictureSource {
public:
    TPictureSource() = default;
    TPictureSource(const TPictureSource &) = delete;
    TPictureSource &operator=(const TPictureSource &) = delete;

    // The control's rectangle in its own logical pixels, (0, 0) at its top-left.
    [[nodiscard]] virtual QRect Bounds() const = 0;
    // Whether the control paints every pixel of Bounds.
    [[nodiscard]] virtual bool Opaque() const = 0;
    // Whether painting the picture again costs more than copying it; asked only where a
    // picture could be kept.
    [[nodiscard]] virtual bool WorthKeeping() const = 0;
    // Paints the control onto Canvas, in its logical pixels.
    virtual void Paint(TCanvas &Canvas) = 0;

protected:
    ~TPictureSource() = default;
};

// A picture of a control in device pixels, kept from one paint to the next so that a repaint
// with nothing changed is a copy. Every paint of the control goes through Paint, which takes one
// of five steps:
//
//   Unkept    No picture is kept: the control paints straight onto the target, and any picture
//             is freed. For a control with kept pictures off, one not worth keeping
//             (TPictureSource::WorthKeeping), one of no device pixels or of more than MaxPixels.
//   Straight  The first paint of a changed picture, where the canvas writes the target's pixels
//             itself: straight onto the target, nothing kept. A picture that changes before every
//             paint (an animation, a drag in a designer) never pays for a copy it does not show
//             again. Any paint of a changed picture that shows a small part of a large one, too
//             (TScene::ShowsLittle).
//   Record    The picture is painted straight onto the target again, which takes every device
//             pixel of the control, and its rows are taken from there as the rasteriser reports
//             them finished (TPaintedRows): a paint and a copy, where painting the picture on its
//             own and copying it out would take the memory of two images through the paint. An
//             opaque picture takes whole rows. One with transparent parts takes the opaque run of
//             each row; when the paint writes something that is not such a run (a polygon, a
//             pattern, a row in two runs) the record is lost, the target shows the picture
//             already, and the picture is made as in Keep, without a copy.
//   Keep      The picture is painted into an image of its own, then copied onto the target.
//   Copy      The picture kept is copied onto the target: the opaque runs of each row alone where
//             it has transparent parts only around one run a row (TSolidRows), else the image.
//
// The picture is changed, so that the next paint makes it again, by Invalidate, a change of its
// size or of the device pixel ratio. After a change, the first paint is Straight where it can be,
// and the next makes the picture: Record where the target allows it (an image behind the painter
// that takes every pixel of the control, the whole control exposed) and the record was not lost
// since the change, Keep otherwise. A repaint that shows a small part of a large picture (a
// control far larger than its window, a small part of it uncovered) makes none: it is Straight,
// and costs what it shows, until a repaint that shows the whole control records the picture or
// one that shows enough of it keeps it. A device whose pixels the canvas does not write (a printer,
// a recording) gets the picture from its first paint on, since painting through QPainter costs
// more than the copy. Every step gives the pixels a paint straight onto the target gives.
//
// All of this is chosen in one place, Choose, from what the paint finds (TScene) and what the
// picture remembers since the last change.
class ORVEL_AUTOTEST_EXPORT TKeptPicture {
public:
    // Controls with more device pixels than this paint straight onto the target, unkept.
    static constexpr qint64 MaxPixels = qint64{4096} * 4096;
    // A picture of more device pixels than this is made only by a repaint that shows at least
    // one in ShownShare of them; a smaller repaint paints what it shows.
    static constexpr qint64 LargePixels = qint64{1024} * 1024;
    static constexpr qint64 ShownShare = 16;

    enum class TStep { Unkept, Straight, Record, Keep, Copy };

    // What one paint finds.
    struct TScene {
        // A picture may be kept: kept pictures are on, and the control, of device pixels but no
        // more than MaxPixels, is worth keeping.
        bool Keepable = false;
        // The picture kept, if any, is not the one to show: changed, of another size or ratio.
        bool Changed = false;
        // The canvas writes the target's pixels itself (TQtCanvas::WritesImageRows).
        bool WritesRows = false;
        // The picture changed, the whole control is exposed, and the image behind the painter
        // takes every device pixel of it.
        bool WholeTarget = false;
        bool Opaque = false;
        // The repaint shows a small part of a large picture (LargePixels, ShownShare): making
        // the picture would paint far more than the repaint shows.
        bool ShowsLittle = false;
        // The painter draws on a vector device (a PDF, an SVG, a QPicture, a printer), which
        // takes the figures themselves and never a picture of them; the kept picture, made for
        // the screen, stays as it is.
        bool Vector = false;
    };

    TKeptPicture() = default;
    TKeptPicture(const TKeptPicture &) = delete;
    TKeptPicture &operator=(const TKeptPicture &) = delete;

    // Whether a picture is kept at all; off by default. Either way the next paint makes it
    // anew; off frees it.
    [[nodiscard]] bool Enabled() const noexcept { return FEnabled; }
    void SetEnabled(bool Enabled);
    // The picture changed: the next paint makes it again, straight onto the target first.
    void Invalidate() noexcept;
    // Frees the picture; the next paint that keeps one makes it again.
    void Drop();
    // Whether a picture is held to repaint from.
    [[nodiscard]] bool Held() const noexcept { return !FImage.isNull(); }

    // Paints Source through Painter, Exposed (in the control's logical pixels) and no less, by
    // the step Choose gives, and returns that step.
    TStep Paint(QPainter &Painter, const QRect &Exposed, TPictureSource &Source);

    // The step of a paint that finds Scene: the rules of the steps above.
    [[nodiscard]] TStep Choose(const TScene &Scene) const noexcept;

private:
    // How much of a picture in FImage is whole.
    enum class TForm {
        Whole,     // every pixel, with its opaque runs in FRuns or none known
        Unscanned, // every pixel; with transparent parts, its runs are to be found at the next
                   // copy, since it was kept for another repaint
        // The opaque runs alone (FRuns), some of them only in the rows they repeat: every other
        // pixel is as the memory had it, and the picture is completed before anything but the
        // runs is read.
        RunsOnly,
    };

    void PaintStraight(QPainter &Painter, const QRect &Exposed, TPictureSource &Source);
    // The Record step onto Target, the image behind Painter, for a picture of Device at Ratio.
    void RecordWholeRows(QPainter &Painter, const QRect &Exposed, const QRect &Device, qreal Ratio,
                         QImage &Target, TPictureSource &Source);
    // False when the record is lost.
    [[nodiscard]] bool RecordRuns(QPainter &Painter, const QRect &Device, qreal Ratio,
                                  QImage &Target, TPictureSource &Source);
    void Keep(QSize DeviceSize, qreal Ratio, TPictureSource &Source);
    void CopyOnto(QPainter &Painter, const TDeviceMap &Map, const QRect &Exposed,
                  const QRect &Bounds);
    // FImage holds the whole picture, of this ratio.
    void Kept(qreal Ratio, TForm Form);
    // FImage of this size and format, its pixels undefined when it is made anew (or null when
    // there was no memory for it); true when it is made anew.
    bool Reserve(QSize Size, QImage::Format Format);

    bool FEnabled = false;
    bool FChanged = true;
    // The picture since the last change has been painted once, straight onto the target.
    bool FShownUnkept = false;
    // Painting this picture onto the target could not tell which pixels it wrote: it is made on
    // its own, not after a second paint onto the target.
    bool FRecordLost = false;
    QImage FImage;
    qreal FRatio = 1; // device pixels per logical pixel of FImage
    TForm FForm = TForm::Whole;
    // The opaque run of each row of a picture with transparent parts, when it has no other
    // pixels: it then goes onto the target as copies of those runs. Empty otherwise.
    TSolidRows FRuns;
};

} // namespace Orvel::Internal
