// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Align.h"
#include "Canvas.h"
#include "Colors.h"
#include "OrvelClassicExport.h"

#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QRect>

// A form: a top-level window whose whole area is the client area, shown either as an ordinary
// window (show(), such as a program's main window) or modally (exec(), such as a dialog). Its
// settings decide what kind of window it is:
// - ClientWidth, ClientHeight: the size of the client area;
// - BorderStyle: bsSizeable lets the user resize the window; bsSingle fixes its size;
//   bsToolWindow fixes its size and gives it a small caption with no minimise button;
// - BorderIcons: which title-bar buttons the window offers;
// - Position: poScreenCenter centres the whole window, frame included, on the screen when it is
//   first shown, wherever its owner is; poDesigned leaves the place to the platform;
// - Color: the background colour, filled unless BrushStyle is bsClear;
// - FontHeight, FontColor: the form font's size and colour in the framework's terms; the classic
//   font names a form description may use are mapped onto platform fonts (Fonts.h).
// Escape closes a form with the result Rejected only while it is shown modally.
// The form arranges its aligned and anchored children (Align.h) whenever its size changes and
// shows the hints of its children as tool tips (Hints.h). A form built from a form description
// calls DoCreate once the children exist; it arranges them and then emits Create, to which the
// description binds the create handler.
class ORVEL_CLASSIC_EXPORT TForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE SetFontColor)

public:
    // The modal result of a form closed with OK.
    static constexpr int mrOk = 1;

    enum TFormBorderStyle : std::uint8_t { bsSizeable, bsSingle, bsToolWindow };
    Q_ENUM(TFormBorderStyle)

    enum TBorderIcon : std::uint8_t {
        biSystemMenu = 1, // the window menu and the close button
        biMinimize = 2,
        biMaximize = 4,
    };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)

    enum TPosition : std::uint8_t { poDesigned, poScreenCenter };
    Q_ENUM(TPosition)

    explicit TForm(QWidget *AOwner = nullptr);

    [[nodiscard]] int ClientWidth() const { return width(); }
    [[nodiscard]] int ClientHeight() const { return height(); }
    [[nodiscard]] TFormBorderStyle BorderStyle() const noexcept { return FBorderStyle; }
    [[nodiscard]] TBorderIcons BorderIcons() const noexcept { return FBorderIcons; }
    [[nodiscard]] TPosition Position() const noexcept { return FPosition; }
    [[nodiscard]] TColor Color() const noexcept { return FColor; }
    [[nodiscard]] TBrushStyle BrushStyle() const noexcept { return FBrushStyle; }
    [[nodiscard]] int FontHeight() const noexcept { return FFontHeight; }
    [[nodiscard]] TColor FontColor() const noexcept { return FFontColor; }

    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    void SetBorderStyle(TFormBorderStyle Value);
    void SetBorderIcons(TBorderIcons Value);
    void SetPosition(TPosition Value);
    void SetColor(TColor Value);
    void SetBrushStyle(TBrushStyle Value);
    void SetFontHeight(int Value);
    void SetFontColor(TColor Value);

    // Destroys the form once the events still pending for it have been processed.
    void Release() { deleteLater(); }

    // Arranges the children over the client area: anchored ones follow the change of size
    // since the last call (only while the form is a window), aligned ones fill their edges.
    void Realign();

    // Where the top-left corner of a window's frame goes so that the whole window, frame
    // included, is centred on Screen; Frame is the frame's width on each side of the client area.
    [[nodiscard]] static QPoint CenteredFramePos(const QRect &Screen, const QSize &Client,
                                                 const QMargins &Frame);

signals:
    void Create(QObject *Sender);

protected:
    // Ends the building of the form: arranges the children, then emits Create.
    void DoCreate();

    bool event(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    [[nodiscard]] bool FixedSize() const noexcept { return FBorderStyle != bsSizeable; }
    void SetClientSize(int Width, int Height);
    void UpdateWindowFlags();
    void UpdateBackground();
    void CenterOnScreen();

    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons = TBorderIcons(biSystemMenu | biMinimize | biMaximize);
    TPosition FPosition = poDesigned;
    TColor FColor = clBtnFace;
    TBrushStyle FBrushStyle = bsSolid;
    int FFontHeight = 0;
    TColor FFontColor = clWindowText;
    bool FShown = false;
    // The frame the window was last centred with, while the platform may still report a
    // different one.
    bool FCentring = false;
    QMargins FCenteredFrame;
    QSize FAlignedSize; // the client size the children were last arranged for
    TAnchorRecord FAnchoring;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)
