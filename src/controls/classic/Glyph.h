// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "OrvelClassicExport.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>

// A button picture stored as a strip of equally wide images: the normal image first, then, when
// the strip holds two, the greyed one shown while the button is disabled. The colour of the
// strip's bottom-left pixel is transparent in every image.
class ORVEL_CLASSIC_EXPORT TGlyph {
public:
    [[nodiscard]] static QIcon ToIcon(const QPixmap &Strip, int NumGlyphs);
    // Shows the strip's images on the button, at the size of one image.
    static void ApplyTo(QAbstractButton &Button, const QPixmap &Strip, int NumGlyphs);
};
