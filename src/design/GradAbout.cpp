// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradAbout.h"

#include "DesignResources.h"
#include "Fonts.h"
#include "ui_GradAbout.h"

#include <QCoreApplication>
#include <QEvent>

QPointer<TAboutForm> AboutForm;

TAboutForm::TAboutForm(QWidget *AOwner) : TForm(AOwner), FUi(std::make_unique<Ui::AboutForm>())
{
    InitDesignResources();
    FUi->setupUi(this);
    // The captions are 12 pixels whatever the screen's resolution, so that the product name
    // fits its label with the fonts of every platform; the form file gives them 9 pt, the same
    // at 96 pixels per inch, so that Designer draws them as the program does.
    ApplyFontHeight(FUi->NameLabel, -12);
    ApplyFontHeight(FUi->CopyrightLabel, -12);
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::changeEvent(QEvent *Event)
{
    TForm::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        FUi->retranslateUi(this);
}

void ShowGradientAbout(QWidget *Owner)
{
    AboutForm = new TAboutForm(Owner);
    // The owner may destroy the box while it is shown; then there is nothing left to release.
    QPointer<TAboutForm> Box = AboutForm;
    Box->exec();
    if (Box != nullptr)
        Box->Release();
}
