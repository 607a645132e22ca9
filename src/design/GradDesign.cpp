// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradDesign.h"

#include "Beep.h"
#include "CheckBox.h"
#include "DesignResources.h"
#include "Edit.h"
#include "GradAbout.h"
#include "Gradient.h"
#include "RadioButton.h"
#include "Random.h"
#include "Shape.h"
#include "SpeedButton.h"
#include "TrackBar.h"
#include "UpDown.h"
#include "ui_GradDesign.h"

#include <algorithm>
#include <array>

QPointer<TDesignForm> DesignForm;

namespace {

// The shape buttons, each with the tag it carries in the form description. They run circle to
// rectangle, which is not the order of TGrdShapeType; Back and Next step through them by tag.
struct TShapeRow {
    std::uint8_t Tag;
    TGrdShapeType Shape;
    // A pointer to member lets a constant table name a button of any dialog instance; it is
    // applied to FUi.get() when the button is needed.
    TSpeedButton *Ui::DesignForm::*Button;
};

// Tags must stay contiguous from 1, because BackNextBtnClick counts up to the table's size. The
// rectangle must stay last, because lookups that fail fall back to the last row.
constexpr std::array<TShapeRow, 6> ShapeRows = {{
    {1, gsCircle, &Ui::DesignForm::CircleBtn},
    {2, gsEllipse, &Ui::DesignForm::EllipseBtn},
    {3, gsRoundSquare, &Ui::DesignForm::RoundSquareBtn},
    {4, gsRoundRect, &Ui::DesignForm::RoundRectBtn},
    {5, gsSquare, &Ui::DesignForm::SquareBtn},
    {6, gsRectangle, &Ui::DesignForm::RectangleBtn},
}};

// The style radio buttons, each with its tag.
struct TStyleRow {
    std::uint8_t Tag;
    TGradientType Style;
    TRadioButton *Ui::DesignForm::*Radio;
};

// The last row doubles as the style CheckedStyle reports when no radio button is checked.
constexpr std::array<TStyleRow, 3> StyleRows = {{
    {1, gtRadial, &Ui::DesignForm::RadialRadio},
    {2, gtLinear, &Ui::DesignForm::LinearRadio},
    {3, gtBiLinear, &Ui::DesignForm::BiLinearRadio},
}};

// Returns a pointer into the table passed in, so that table must outlive the result; an unknown
// tag gives null, and the caller decides between ignoring it and falling back.
template <class TRow, std::size_t Count>
const TRow *RowOfTag(const std::array<TRow, Count> &Rows, int Tag)
{
    const auto Found =
        std::find_if(Rows.begin(), Rows.end(), [Tag](const TRow &Row) { return Row.Tag == Tag; });
    return Found == Rows.end() ? nullptr : &*Found;
}

// A number outside the table stands for the last button, the rectangle.
const TShapeRow &ShapeRowOfNum(int Num)
{
    const TShapeRow *Row = RowOfTag(ShapeRows, Num);
    return Row != nullptr ? *Row : ShapeRows.back();
}

// A null sender, or one without a Tag property, gives 0, which matches no row in either table.
int TagOf(const QObject *Sender)
{
    return Sender == nullptr ? 0 : Sender->property("Tag").toInt();
}

// Control characters (editing keys, clipboard shortcuts) and digits pass; anything else is
// discarded with the default beep.
void DigitKeyFilter(QChar &Key)
{
    // Ctrl+V arrives as character 22 and passes, so pasted text is not filtered here. A minus sign
    // (45) is neither below 32 nor a digit and is dropped.
    if (Key.unicode() < 32 || (Key >= u'0' && Key <= u'9'))
        return;
    Key = QChar();
    TBeep::Play();
}

// The channels' low bytes; the result is always a plain RGB colour.
TColor ComposeColor(const TTrackBar *R, const TTrackBar *G, const TTrackBar *B)
{
    return TColor::FromRgb(static_cast<std::uint8_t>(R->Position()),
                           static_cast<std::uint8_t>(G->Position()),
                           static_cast<std::uint8_t>(B->Position()));
}

// The dialog edits channels. Channels that still are those of the saved system colour give that
// system colour back, so that OK with nothing changed, or a preview that leaves the channels as
// they were loaded, keeps a colour that follows the palette instead of freezing its current value.
TColor KeepingSystemColor(TColor Composed, TColor Saved)
{
    return Saved.IsSystem() && Composed == Orvel::ColorToRGB(Saved) ? Saved : Composed;
}

} // namespace

// The pictures must be registered before setupUi, which creates the widgets that show them.
TDesignForm::TDesignForm(QWidget *AOwner) : TForm(AOwner), FUi(std::make_unique<Ui::DesignForm>())
{
    InitDesignResources();
    FUi->setupUi(this);
    FUi->R1Track->setFocus();
}

// Defaulted here rather than in the header because unique_ptr needs the complete Ui::DesignForm to
// delete it.
TDesignForm::~TDesignForm() = default;

void TDesignForm::done(int Result)
{
    TForm::done(Result);
    setEnabled(false);
}

// Undoes the disabling in done, so that a dialog shown a second time accepts input again.
void TDesignForm::showEvent(QShowEvent *Event)
{
    setEnabled(true);
    TForm::showEvent(Event);
}

void TDesignForm::SetDesignGradient(TGradient *AGradient, IFormDesignerRef ADesigner)
{
    if (AGradient == nullptr) {
        qWarning("TDesignForm::SetDesignGradient: no control to edit");
        return;
    }
    FGradient = AGradient;
    FDesigner = std::move(ADesigner);
    FBuffer = {AGradient->Color1(),
               AGradient->Color2(),
               AGradient->Shape(),
               AGradient->Style(),
               AGradient->FillBackground(),
               static_cast<TGradientAngle>(AGradient->Angle()),
               static_cast<std::uint8_t>(AGradient->PortionFactor())};
    ShowTitle();
    SetupData();
}

void TDesignForm::ShowTitle()
{
    if (FGradient != nullptr)
        setWindowTitle(tr("Gradient Designer - ") + FGradient->objectName());
}

void TDesignForm::changeEvent(QEvent *Event)
{
    TForm::changeEvent(Event);
    // The form's texts, then the one set here; numbers, values and choices stay as they are.
    if (Event->type() == QEvent::LanguageChange) {
        FUi->retranslateUi(this);
        ShowTitle();
    }
}

void TDesignForm::SetupData()
{
    ShowColorChannels(FBuffer.Color1, FUi->R1ValLabel, FUi->G1ValLabel, FUi->B1ValLabel);
    ShowColorChannels(FBuffer.Color2, FUi->R2ValLabel, FUi->G2ValLabel, FUi->B2ValLabel);
    // The swatches are painted after the track bars are set, because TrackChange paints them with
    // the composed RGB colour; this order leaves them showing the colour as stored.
    FUi->Color1Shape->SetBrushColor(FBuffer.Color1);
    FUi->Color2Shape->SetBrushColor(FBuffer.Color2);
    // A value outside the tables sets no button down and checks no radio button.
    for (const TShapeRow &Row : ShapeRows)
        if (Row.Shape == FBuffer.Shape)
            (FUi.get()->*Row.Button)->SetDown(true);
    for (const TStyleRow &Row : StyleRows)
        if (Row.Style == FBuffer.Style)
            (FUi.get()->*Row.Radio)->SetChecked(true);
    FUi->FBCheck->SetChecked(FBuffer.FillBackground);
    FUi->AngleUpDown->SetPosition(FBuffer.Angle);
    FUi->PFUpDown->SetPosition(FBuffer.PortionFactor);
}

void TDesignForm::ShowColorChannels(TColor Color, QLabel *RLabel, QLabel *GLabel, QLabel *BLabel)
{
    // A system colour has no channels of its own to show, so it is resolved to its current RGB
    // value first.
    const TColor Rgb = Orvel::ColorToRGB(Color);
    ShowChannelValue(Rgb.Red(), RLabel);
    ShowChannelValue(Rgb.Green(), GLabel);
    ShowChannelValue(Rgb.Blue(), BLabel);
}

// The caption is written even when the track bar already had the value and ran no handler.
void TDesignForm::ShowChannelValue(int Value, QLabel *Label)
{
    // Each value label finds its track bar through its buddy, so the buddy links in the form
    // description are what makes loading work. A label without one only gets its caption.
    if (auto *Track = qobject_cast<TTrackBar *>(Label->buddy()))
        Track->SetPosition(Value);
    Label->setText(QString::number(Value));
}

void TDesignForm::UpdateDesigner()
{
    if (FDesigner != nullptr)
        FDesigner->Modified();
}

TColor TDesignForm::GetDesignerColor1() const
{
    return KeepingSystemColor(ComposeColor(FUi->R1Track, FUi->G1Track, FUi->B1Track),
                              FBuffer.Color1);
}

TColor TDesignForm::GetDesignerColor2() const
{
    return KeepingSystemColor(ComposeColor(FUi->R2Track, FUi->G2Track, FUi->B2Track),
                              FBuffer.Color2);
}

// Also turns false once the control is destroyed, because the QPointer then reads null. Handlers
// rely on this test before they dereference FGradient.
bool TDesignForm::CanPreview() const
{
    return FUi->PreviewBox->Checked() && FGradient != nullptr;
}

TSpeedButton *TDesignForm::GetShapeBtn(std::uint8_t Num) const
{
    return FUi.get()->*ShapeRowOfNum(Num).Button;
}

// With no button down the rectangle's tag, 6, is returned, so Next then moves on to the circle and
// Back to the square.
std::uint8_t TDesignForm::GetShapeNum() const
{
    for (const TShapeRow &Row : ShapeRows)
        if (GetShapeBtn(Row.Tag)->Down())
            return Row.Tag;
    return ShapeRows.back().Tag;
}

// The first checked radio button's style; with none checked, the last row's.
TGradientType TDesignForm::CheckedStyle() const
{
    for (const TStyleRow &Row : StyleRows)
        if ((FUi.get()->*Row.Radio)->Checked())
            return Row.Style;
    return StyleRows.back().Style;
}

// Tags 1 to 3 are red, green and blue of the first colour, 4 to 6 the same channels of the second.
QLabel *TDesignForm::ValueLabelOfTag(int Tag) const
{
    switch (Tag) {
    case 1:
        return FUi->R1ValLabel;
    case 2:
        return FUi->G1ValLabel;
    case 3:
        return FUi->B1ValLabel;
    case 4:
        return FUi->R2ValLabel;
    case 5:
        return FUi->G2ValLabel;
    case 6:
        return FUi->B2ValLabel;
    default:
        return nullptr;
    }
}

// The tag selects both the caption and the colour: tag 5 updates G2ValLabel and then recomposes
// the second colour from all three of its track bars. A tag below 4, including the 0 of an
// untagged sender, refreshes the first colour.
void TDesignForm::TrackChange(QObject *Sender)
{
    const int Tag = TagOf(Sender);
    auto *Track = qobject_cast<TTrackBar *>(Sender);
    if (QLabel *Label = ValueLabelOfTag(Tag); Label != nullptr && Track != nullptr)
        Label->setText(QString::number(Track->Position()));
    if (Tag >= 4) {
        const TColor Color = GetDesignerColor2();
        FUi->Color2Shape->SetBrushColor(Color);
        if (CanPreview()) {
            FGradient->SetColor2(Color);
            UpdateDesigner();
        }
    } else {
        const TColor Color = GetDesignerColor1();
        FUi->Color1Shape->SetBrushColor(Color);
        if (CanPreview()) {
            FGradient->SetColor1(Color);
            UpdateDesigner();
        }
    }
}

// The explicit TrackChange refreshes even when the position does not change.
void TDesignForm::SetTrackPos(TTrackBar *Track, int Value)
{
    Track->SetPosition(Value);
    TrackChange(Track);
}

void TDesignForm::SwapTrackPos(TTrackBar *First, TTrackBar *Second)
{
    // Saved first because the next line overwrites it: with 200 and 50, First becomes 50 and
    // Second then gets the saved 200. While previewing, the control passes through the
    // intermediate colours.
    const int Saved = First->Position();
    SetTrackPos(First, Second->Position());
    SetTrackPos(Second, Saved);
}

void TDesignForm::SwapBtnClick(QObject *)
{
    SwapTrackPos(FUi->R1Track, FUi->R2Track);
    SwapTrackPos(FUi->G1Track, FUi->G2Track);
    SwapTrackPos(FUi->B1Track, FUi->B2Track);
}

void TDesignForm::RandomBtnClick(QObject *)
{
    TRandom &Generator = TRandom::Global();
    Generator.Randomize();
    for (TTrackBar *Track :
         {FUi->R1Track, FUi->G1Track, FUi->B1Track, FUi->R2Track, FUi->G2Track, FUi->B2Track})
        SetTrackPos(Track, Generator.Random(256));
}

// Without preview nothing is lost: the button that is down keeps the choice until FromDsgnToGrad
// reads it. A sender with an unknown tag is ignored here, not taken for the rectangle.
void TDesignForm::ShapeChange(QObject *Sender)
{
    if (!CanPreview())
        return;
    const TShapeRow *Row = RowOfTag(ShapeRows, TagOf(Sender));
    if (Row == nullptr)
        return;
    FGradient->SetShape(Row->Shape);
    UpdateDesigner();
}

void TDesignForm::BackNextBtnClick(QObject *Sender)
{
    // Back (tag 1) and Next step through the buttons and wrap around at either end.
    constexpr int Last = ShapeRows.size();
    // Back from the circle (1) wraps to 6, the rectangle, and Next from 6 wraps to 1. An int holds
    // the number while it is stepped.
    int Num = GetShapeNum();
    if (TagOf(Sender) == 1)
        Num = Num <= 1 ? Last : Num - 1;
    else
        Num = Num >= Last ? 1 : Num + 1;
    TSpeedButton *Button = GetShapeBtn(static_cast<std::uint8_t>(Num));
    Button->SetDown(true);
    // Called directly, so that the new shape reaches the control without depending on SetDown to
    // raise a click.
    ShapeChange(Button);
}

// Writes nothing to the gradient itself; that is the work of StyleRadioClick.
void TDesignForm::CheckRadio(TRadioButton *Radio)
{
    Radio->SetChecked(true);
    Radio->setFocus();
}

void TDesignForm::RadialBtnClick(QObject *)
{
    CheckRadio(FUi->RadialRadio);
}

void TDesignForm::LinearBtnClick(QObject *)
{
    CheckRadio(FUi->LinearRadio);
}

void TDesignForm::BiLinearBtnClick(QObject *)
{
    CheckRadio(FUi->BiLinearRadio);
}

void TDesignForm::StyleRadioClick(QObject *Sender)
{
    if (!CanPreview())
        return;
    const TStyleRow *Row = RowOfTag(StyleRows, TagOf(Sender));
    if (Row == nullptr)
        return;
    FGradient->SetStyle(Row->Style);
    UpdateDesigner();
}

void TDesignForm::ToggleCheckBox(TCheckBox *Box)
{
    Box->SetChecked(!Box->Checked());
    Box->setFocus();
}

void TDesignForm::FBCheckClick(QObject *)
{
    if (!CanPreview())
        return;
    FGradient->SetFillBackground(FUi->FBCheck->Checked());
    UpdateDesigner();
}

void TDesignForm::FBBtnClick(QObject *)
{
    ToggleCheckBox(FUi->FBCheck);
}

// The spin buttons' position, not the raw text, is taken: their range is the only check.
void TDesignForm::AngleEditChange(QObject *)
{
    if (!CanPreview())
        return;
    FGradient->SetAngle(FUi->AngleUpDown->Position());
    UpdateDesigner();
}

// Replaces whatever was typed, even an empty text, with the position that is really in use.
void TDesignForm::AngleEditExit(QObject *)
{
    FUi->AngleEdit->SetText(QString::number(FUi->AngleUpDown->Position()));
}

void TDesignForm::AngleEditKeyPress(QObject *, QChar &Key)
{
    DigitKeyFilter(Key);
}

void TDesignForm::AngleUpDownMouseDown(QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers,
                                       int, int)
{
    if (Button == Qt::LeftButton)
        FUi->AngleEdit->setFocus();
}

void TDesignForm::ZeroBtnClick(QObject *)
{
    FUi->AngleUpDown->SetPosition(0);
    FUi->AngleEdit->setFocus();
}

void TDesignForm::RightBtnClick(QObject *)
{
    FUi->AngleUpDown->SetPosition(90);
    FUi->AngleEdit->setFocus();
}

void TDesignForm::PFEditChange(QObject *)
{
    if (!CanPreview())
        return;
    FGradient->SetPortionFactor(FUi->PFUpDown->Position());
    UpdateDesigner();
}

void TDesignForm::PFEditExit(QObject *)
{
    FUi->PFEdit->SetText(QString::number(FUi->PFUpDown->Position()));
}

void TDesignForm::PFEditKeyPress(QObject *, QChar &Key)
{
    DigitKeyFilter(Key);
}

void TDesignForm::PFUpDownMouseDown(QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                                    int)
{
    if (Button == Qt::LeftButton)
        FUi->PFEdit->setFocus();
}

void TDesignForm::PreviewBtnClick(QObject *)
{
    ToggleCheckBox(FUi->PreviewBox);
}

// Checking Preview writes every widget value, including changes made while it was off. Unchecking
// restores the buffer but leaves the widgets alone, so checking it again brings the edits back.
void TDesignForm::PreviewBoxClick(QObject *)
{
    if (FUi->PreviewBox->Checked())
        FromDsgnToGrad();
    else
        FromBufToGrad();
}

// Tests only for a live control, not CanPreview, because OK must commit the values with Preview
// off too. FBuffer is not updated, so a later FromBufToGrad still returns to the settings saved at
// binding.
void TDesignForm::FromDsgnToGrad()
{
    if (FGradient == nullptr)
        return;
    FGradient->SetColor1(GetDesignerColor1());
    FGradient->SetColor2(GetDesignerColor2());
    FGradient->SetShape(ShapeRowOfNum(GetShapeNum()).Shape);
    FGradient->SetStyle(CheckedStyle());
    FGradient->SetFillBackground(FUi->FBCheck->Checked());
    FGradient->SetAngle(FUi->AngleUpDown->Position());
    FGradient->SetPortionFactor(FUi->PFUpDown->Position());
    UpdateDesigner();
}

// Colours go back as they were stored, so a system colour returns as a system colour and not as
// its RGB value.
void TDesignForm::FromBufToGrad()
{
    if (FGradient == nullptr)
        return;
    FGradient->SetColor1(FBuffer.Color1);
    FGradient->SetColor2(FBuffer.Color2);
    FGradient->SetShape(FBuffer.Shape);
    FGradient->SetStyle(FBuffer.Style);
    FGradient->SetFillBackground(FBuffer.FillBackground);
    FGradient->SetAngle(FBuffer.Angle);
    FGradient->SetPortionFactor(FBuffer.PortionFactor);
    // One notification covers all seven settings.
    UpdateDesigner();
}

void TDesignForm::AboutBtnClick(QObject *)
{
    ShowGradientAbout(this);
}
