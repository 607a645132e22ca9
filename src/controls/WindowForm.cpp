#include "WindowForm.h"

#include "Fonts.h"
#include "Hints.h"

#include <QHelpEvent>
#include <QScreen>

namespace {

QColor ToQColor(TColor Color)
{
    const TColor Rgb = ColorToRGB(Color);
    return QColor(Rgb & 0xFF, (Rgb >> 8) & 0xFF, (Rgb >> 16) & 0xFF);
}

} // namespace

TWindowForm::TWindowForm(QWidget *AOwner) : QWidget(AOwner, Qt::Window)
{
    InstallFontSubstitutes();
    UpdateWindowFlags();
    UpdateBackground();
}

void TWindowForm::SetClientWidth(int Value)
{
    SetClientSize(Value, height());
}

void TWindowForm::SetClientHeight(int Value)
{
    SetClientSize(width(), Value);
}

void TWindowForm::SetClientSize(int Width, int Height)
{
    const QSize Size(std::max(Width, 0), std::max(Height, 0));
    if (FBorderStyle == bsSingle)
        setFixedSize(Size);
    else
        resize(Size);
}

void TWindowForm::SetBorderStyle(TFormBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    if (FBorderStyle == bsSingle) {
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    UpdateWindowFlags();
}

void TWindowForm::SetBorderIcons(TBorderIcons Value)
{
    if (Value == FBorderIcons)
        return;
    FBorderIcons = Value;
    UpdateWindowFlags();
}

void TWindowForm::SetPosition(TPosition Value)
{
    FPosition = Value;
}

void TWindowForm::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    UpdateBackground();
}

void TWindowForm::SetBrushStyle(TBrushStyle Value)
{
    if (Value == FBrushStyle)
        return;
    FBrushStyle = Value;
    UpdateBackground();
}

void TWindowForm::SetFontHeight(int Value)
{
    if (Value == FFontHeight)
        return;
    FFontHeight = Value;
    ApplyFontHeight(this, FFontHeight);
}

void TWindowForm::SetFontColor(TColor Value)
{
    if (Value == FFontColor)
        return;
    FFontColor = Value;
    ApplyFontColor(this, FFontColor);
}

void TWindowForm::Realign()
{
    if (FAlignedSize.isValid() && FAlignedSize != size())
        AnchorControls(this, FAlignedSize, size());
    FAlignedSize = size();
    AlignControls(this, rect());
}

void TWindowForm::DoCreate()
{
    Realign();
    emit Create(this);
}

bool TWindowForm::event(QEvent *Event)
{
    // A child without a tool tip of its own passes the request up to us.
    if (Event->type() == QEvent::ToolTip) {
        if (!ShowChildHint(this, static_cast<QHelpEvent &>(*Event)))
            Event->ignore();
        return true;
    }
    if (Event->type() == QEvent::Show && !FShown) {
        FShown = true;
        if (FPosition == poScreenCenter)
            CenterOnScreen();
    }
    return QWidget::event(Event);
}

void TWindowForm::changeEvent(QEvent *Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        ApplyFontHeight(this, FFontHeight);
    // Window managers honour a fixed size, but not every platform does: a window of fixed size
    // refuses to be maximised or go full screen however it is asked.
    constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (Event->type() == QEvent::WindowStateChange && FBorderStyle == bsSingle &&
        (windowState() & Enlarged))
        setWindowState(windowState() & ~Enlarged);
}

void TWindowForm::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    Realign();
}

void TWindowForm::UpdateWindowFlags()
{
    Qt::WindowFlags Flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (FBorderIcons & biSystemMenu)
        Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (FBorderIcons & biMinimize)
        Flags |= Qt::WindowMinimizeButtonHint;
    // A window of fixed size cannot be maximised, whatever its icons say.
    if ((FBorderIcons & biMaximize) && FBorderStyle == bsSizeable)
        Flags |= Qt::WindowMaximizeButtonHint;
    const bool Visible = isVisible();
    setWindowFlags(Flags);
    // Changing the flags hides a window; put it back as it was.
    if (Visible)
        show();
}

void TWindowForm::UpdateBackground()
{
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, ToQColor(FColor));
    setPalette(Palette);
    // With a clear brush nothing is filled before the children paint.
    setAttribute(Qt::WA_NoSystemBackground, FBrushStyle == bsClear);
}

void TWindowForm::CenterOnScreen()
{
    const QScreen *Target = screen();
    if (Target == nullptr)
        return;
    // The whole window, frame included, goes to the middle of the screen.
    const QRect Screen = Target->geometry();
    const QSize Frame = frameGeometry().size();
    move(Screen.left() + (Screen.width() - Frame.width()) / 2,
         Screen.top() + (Screen.height() - Frame.height()) / 2);
}
