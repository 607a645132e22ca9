// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "KestrovaResources.h"

#include <QtGlobal>

void InitKestrovaResources()
{
    Q_INIT_RESOURCE(Kestrova);
}
