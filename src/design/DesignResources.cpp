// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "DesignResources.h"

#include <QtGlobal>

static void InitOnce()
{
    Q_INIT_RESOURCE(DesignPictures);
    Q_INIT_RESOURCE(PalettePictures);
}

void InitDesignResources()
{
    static const bool Done = (InitOnce(), true);
    (void)Done;
}
