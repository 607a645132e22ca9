// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "KestrovaMain.h"

#include "Translations.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The program's texts, the window's and the command line's, in the user's language from the
// moment the application object exists.
void InstallKestrovaTranslations()
{
    Orvel::Internal::InstallTranslations(QStringLiteral("kestrova"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallKestrovaTranslations)

TMainForm::TMainForm(QWidget *AOwner) : TForm(AOwner)
{
    setupUi(this);
    NameAccessibly();
    DoCreate();
}

void TMainForm::changeEvent(QEvent *Event)
{
    TForm::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        NameAccessibly();
    }
}

void TMainForm::FormCreate(QObject *)
{
    // The aligned gradients and bevels cover the whole client area, so painting the form's
    // own background first would only make it flicker.
    SetBrushStyle(bsClear);
}

void TMainForm::NameAccessibly()
{
    // Each caption names the gradient it stands over or above, as a person reads the window;
    // the captions carry no accelerator, so tying them changes no key.
    const std::pair<TLabel *, TGradient *> Captions[] = {
        {NameLabel, NameGrad},       {CopyLabel, CopyGrad},         {CircleLabel, CircleGrad},
        {EllipseLabel, EllipseGrad}, {RSquareLabel, RSquareGrad},   {RRectLabel, RRectGrad},
        {SquareLabel, SquareGrad},   {RectLabel, RectGrad},         {RadialLabel, RadialGrad},
        {LinearLabel, LinearGrad},   {BiLinearLabel, BiLinearGrad}, {FBFLabel, FBFGrad},
        {FBTLabel, FBTGrad},         {VertLabel, VertGrad},         {IncLinedLabel, IncLineGrad},
        {HorLabel, HorGrad},         {MinLabel, MinGrad},           {MaxLabel, MaxGrad},
    };
    for (const auto &[Label, Gradient] : Captions)
        Label->setBuddy(Gradient);
    CenterGrad->setAccessibleName(tr("Background"));
}
