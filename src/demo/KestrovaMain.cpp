#include "KestrovaMain.h"

TMainForm::TMainForm(QWidget *AOwner) : TForm(AOwner)
{
    setupUi(this);
    DoCreate();
}

void TMainForm::FormCreate(QObject *)
{
    // The aligned gradients and bevels cover the whole client area, so painting the form's
    // own background first would only make it flicker.
    SetBrushStyle(bsClear);
}
