// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Registers the button pictures of the design-time dialogs (under ":/design/"), the component
// palette pictures (under ":/palette/") and the product icon (":/orvel/MAINICON"). A static
// library's resources are not registered on their own; the dialogs and the package call this
// before they use them.
void InitDesignResources();
