// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Colors.h"
#include "Form.h"
#include "GradientProps_p.h"
#include "IFormDesigner.h"

#include <QPointer>
#include <cstdint>
#include <memory>

class QLabel;
class TCheckBox;
class TGradient;
class TRadioButton;
class TSpeedButton;
class TTrackBar;

namespace Ui {
class DesignForm;
}

// The settings of the edited control that the dialog can change, as they were when it was bound.
struct TDesignBuffer {
    TColor Color1 = 0; // as stored, so possibly a system colour
    TColor Color2 = 0;
    TGrdShapeType Shape = gsRectangle;
    TGradientType Style = gtRadial;
    bool FillBackground = false;
    TGradientAngle Angle = 0;
    std::uint8_t PortionFactor = 0;
};

// The Gradient Designer: edits Color1, Color2, Shape, Style, FillBackground, Angle and
// PortionFactor of one TGradient. While Preview is checked every change is written to the
// control at once and the form designer is told; unchecking Preview puts the saved settings
// back. The caller ends the modal loop with FromDsgnToGrad on OK and FromBufToGrad otherwise.
//
// The working values live in the dialog's controls, and the controls' own notifications run
// the handlers, during loading too: nothing shields the control from the handlers.
class TDesignForm : public TForm {
    Q_OBJECT

public:
    explicit TDesignForm(QWidget *AOwner);
    ~TDesignForm() override;

    // Binds the control to edit (required) and the designer to notify (may be null), saves the
    // control's settings and loads them into the dialog.
    void SetDesignGradient(TGradient *AGradient, IFormDesignerRef ADesigner);
    void SetupData();
    void UpdateDesigner();
    [[nodiscard]] TColor GetDesignerColor1() const;
    [[nodiscard]] TColor GetDesignerColor2() const;
    [[nodiscard]] bool CanPreview() const;
    [[nodiscard]] std::uint8_t GetShapeNum() const;
    [[nodiscard]] TSpeedButton *GetShapeBtn(std::uint8_t Num) const;
    void FromDsgnToGrad();
    void FromBufToGrad();

    [[nodiscard]] const TDesignBuffer &Buffer() const noexcept { return FBuffer; }

    // Ends the modal loop. The dialog then takes no more input until it is shown again, so
    // that input still queued for it cannot edit the control after the editor has committed
    // or restored the settings.
    void done(int Result) override;

public slots:
    void TrackChange(QObject *Sender);
    void SwapBtnClick(QObject *Sender);
    void RandomBtnClick(QObject *Sender);
    void ShapeChange(QObject *Sender);
    void BackNextBtnClick(QObject *Sender);
    void RadialBtnClick(QObject *Sender);
    void LinearBtnClick(QObject *Sender);
    void BiLinearBtnClick(QObject *Sender);
    void StyleRadioClick(QObject *Sender);
    void FBCheckClick(QObject *Sender);
    void FBBtnClick(QObject *Sender);
    void AngleEditChange(QObject *Sender);
    void AngleEditExit(QObject *Sender);
    void AngleEditKeyPress(QObject *Sender, QChar &Key);
    void AngleUpDownMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                              int X, int Y);
    void ZeroBtnClick(QObject *Sender);
    void RightBtnClick(QObject *Sender);
    void PFEditChange(QObject *Sender);
    void PFEditExit(QObject *Sender);
    void PFEditKeyPress(QObject *Sender, QChar &Key);
    void PFUpDownMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                           int X, int Y);
    void PreviewBtnClick(QObject *Sender);
    void PreviewBoxClick(QObject *Sender);
    void AboutBtnClick(QObject *Sender);

protected:
    void showEvent(QShowEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    // "Gradient Designer - " and the bound control's name, in the user's language.
    void ShowTitle();
    void ShowColorChannels(TColor Color, QLabel *RLabel, QLabel *GLabel, QLabel *BLabel);
    void ShowChannelValue(int Value, QLabel *Label);
    void SetTrackPos(TTrackBar *Track, int Value);
    void SwapTrackPos(TTrackBar *First, TTrackBar *Second);
    void CheckRadio(TRadioButton *Radio);
    void ToggleCheckBox(TCheckBox *Box);
    [[nodiscard]] QLabel *ValueLabelOfTag(int Tag) const;
    [[nodiscard]] TGradientType CheckedStyle() const;

    std::unique_ptr<Ui::DesignForm> FUi;
    // The control is not owned; the pointer clears itself should the control go first.
    QPointer<TGradient> FGradient;
    IFormDesignerRef FDesigner;
    TDesignBuffer FBuffer;
};

// The dialog that the component editor has opened; null once it has been destroyed.
extern QPointer<TDesignForm> DesignForm;
