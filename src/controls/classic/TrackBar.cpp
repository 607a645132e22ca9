// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "TrackBar.h"

TTrackBar::TTrackBar(QWidget *AOwner) : QSlider(Qt::Horizontal, AOwner)
{
    setTickPosition(QSlider::NoTicks);
    connect(this, &QSlider::valueChanged, this, [this] { emit OnChange(this); });
}
