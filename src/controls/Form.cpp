#include "Form.h"

#include <QGuiApplication>
#include <QScreen>

TForm::TForm(QWidget *AOwner)
    : QDialog(AOwner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
}

void TForm::showEvent(QShowEvent *Event)
{
    if (!FPlaced) {
        FPlaced = true;
        setFixedSize(size());
        const QScreen *Screen = QGuiApplication::primaryScreen();
        if (Screen != nullptr)
            move(Screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(Event);
}
