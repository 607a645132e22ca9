// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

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
