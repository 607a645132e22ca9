// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Form.h"

#include "Fonts.h"
#include "Hints.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

TForm::TForm(QWidget *AOwner) : QDialog(AOwner, Qt::Window)
{
    InstallFontSubstitutes();
    UpdateWindowFlags();
    UpdateBackground();
}

void TForm::SetClientWidth(int Value)
{
    SetClientSize(Value, height());
}

void TForm::SetClientHeight(int Value)
{
    SetClientSize(width(), Value);
}

void TForm::SetClientSize(int Width, int Height)
{
    const QSize Size(std::max(Width, 0), std::max(Height, 0));
    if (FixedSize() && isWindow())
        setFixedSize(Size);
    else
        resize(Size);
}

void TForm::SetBorderStyle(TFormBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    // The size is the user's to change only on a window; a form shown inside another widget,
    // as Qt Designer shows the form it edits, stays resizable by whoever placed it.
    if (!isWindow())
        return;
    if (FixedSize()) {
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    UpdateWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons Value)
{
    if (Value == FBorderIcons)
        return;
    FBorderIcons = Value;
    UpdateWindowFlags();
}

void TForm::SetPosition(TPosition Value)
{
    FPosition = Value;
}

void TForm::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    UpdateBackground();
}

void TForm::SetBrushStyle(TBrushStyle Value)
{
    if (Value == FBrushStyle)
        return;
    FBrushStyle = Value;
    UpdateBackground();
}

void TForm::SetFontHeight(int Value)
{
    if (Value == FFontHeight)
        return;
    FFontHeight = Value;
    ApplyFontHeight(this, FFontHeight);
}

void TForm::SetFontColor(TColor Value)
{
    if (Value == FFontColor)
        return;
    FFontColor = Value;
    ApplyFontColor(this, FFontColor);
}

void TForm::Realign()
{
    // Anchoring follows changes of the window's size. A form inside another widget, as Qt
    // Designer shows the form it edits, is sized by whoever placed it, while it is being built
    // too: anchored children would drift with every such resize.
    if (isWindow() && FAlignedSize.isValid() && FAlignedSize != size())
        FAnchoring.Anchor(this, FAlignedSize, size());
    FAlignedSize = size();
    AlignControls(this, rect());
}

void TForm::DoCreate()
{
    Realign();
    emit Create(this);
}

QPoint TForm::CenteredFramePos(const QRect &Screen, const QSize &Client, const QMargins &Frame)
{
    const int Width = Client.width() + Frame.left() + Frame.right();
    const int Height = Client.height() + Frame.top() + Frame.bottom();
    return {Screen.left() + (Screen.width() - Width) / 2,
            Screen.top() + (Screen.height() - Height) / 2};
}

bool TForm::event(QEvent *Event)
{
    // A child without a tool tip of its own passes the request up to us.
    if (Event->type() == QEvent::ToolTip) {
        if (!ShowChildHint(this, static_cast<QHelpEvent &>(*Event)))
            Event->ignore();
        return true;
    }
    if (Event->type() == QEvent::Show && !FShown && isWindow()) {
        FShown = true;
        if (FPosition == poScreenCenter) {
            CenterOnScreen();
            // Under a window manager the frame is known only once the window is on the screen.
            if (QWindow *Window = windowHandle()) {
                FCentring = true;
                Window->installEventFilter(this);
            }
        }
    }
    return QDialog::event(Event);
}

bool TForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (FCentring && Watched == windowHandle() && Event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        FCentring = false;
        Watched->removeEventFilter(this);
        if (windowHandle()->frameMargins() != FCenteredFrame)
            CenterOnScreen();
    }
    return QDialog::eventFilter(Watched, Event);
}

void TForm::changeEvent(QEvent *Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        ApplyFontHeight(this, FFontHeight);
    // Window managers honour a fixed size, but not every platform does: a window of fixed size
    // refuses to be maximised or go full screen however it is asked.
    constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (Event->type() == QEvent::WindowStateChange && FixedSize() && (windowState() & Enlarged))
        setWindowState(windowState() & ~Enlarged);
}

void TForm::resizeEvent(QResizeEvent *Event)
{
    QDialog::resizeEvent(Event);
    Realign();
}

void TForm::keyPressEvent(QKeyEvent *Event)
{
    // A window that is not modal, such as a program's main window, stays open on Escape.
    if (!isModal() && Event->matches(QKeySequence::Cancel)) {
        Event->ignore();
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TForm::UpdateWindowFlags()
{
    // A form placed inside another widget, as Qt Designer shows the form it edits, stays a
    // child: window flags would make it a window of its own.
    if (!isWindow())
        return;
    const bool Tool = FBorderStyle == bsToolWindow;
    Qt::WindowFlags Flags =
        (Tool ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (FBorderIcons & biSystemMenu)
        Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A tool window's small caption offers no minimise button.
    if ((FBorderIcons & biMinimize) && !Tool)
        Flags |= Qt::WindowMinimizeButtonHint;
    // A window of fixed size cannot be maximised, whatever its icons say.
    if ((FBorderIcons & biMaximize) && !FixedSize())
        Flags |= Qt::WindowMaximizeButtonHint;
    if (Flags == windowFlags())
        return;
    const bool Visible = isVisible();
    setWindowFlags(Flags);
    // Changing the flags hides a window; put it back as it was.
    if (Visible)
        show();
}

void TForm::UpdateBackground()
{
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Orvel::ToQColor(FColor));
    setPalette(Palette);
    // With a clear brush nothing is filled before the children paint.
    setAttribute(Qt::WA_NoSystemBackground, FBrushStyle == bsClear);
}

void TForm::CenterOnScreen()
{
    const QScreen *Screen = QGuiApplication::primaryScreen();
    if (Screen == nullptr)
        return;
    const QWindow *Window = windowHandle();
    FCenteredFrame = Window != nullptr ? Window->frameMargins() : QMargins();
    // move() places the frame's corner where the frame is known, and the client's where not.
    move(CenteredFramePos(Screen->geometry(), size(), FCenteredFrame));
}
