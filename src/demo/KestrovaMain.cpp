#include "KestrovaMain.h"

#include "Translations.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The program's texts, the window's and the command line's, in the user's language from the
// moment the application object exists.
void InstallKestrovaTranslations()
{
    InstallTranslations(QStringLiteral("kestrova"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallKestrovaTranslations)

TMainForm::TMainForm(QWidget *AOwner) : TForm(AOwner)
{
    setupUi(this);
    DoCreate();
}

void TMainForm::changeEvent(QEvent *Event)
{
    TForm::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        retranslateUi(this);
}

void TMainForm::FormCreate(QObject *)
{
    // The aligned gradients and bevels cover the whole client area, so painting the form's
    // own background first would only make it flicker.
    SetBrushStyle(bsClear);
}
