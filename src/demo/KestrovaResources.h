// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Registers the program's own pictures: its icon, ":/orvel/MAINICON". A static library's
// resources are not registered on their own; call this once the application object exists.
void InitKestrovaResources();
