#include "Beep.h"

#include <QApplication>

namespace {
int BeepsPlayed = 0;
}

void TBeep::Play()
{
    ++BeepsPlayed;
    QApplication::beep();
}

int TBeep::Count() noexcept
{
    return BeepsPlayed;
}
