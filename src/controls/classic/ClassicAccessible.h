// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The classic controls' accessible interfaces, as Qt's own widgets have theirs: speed and bitmap
// buttons as buttons, spin buttons as spin boxes with a value, bevels as separators, shapes as
// pictures. Each of those controls calls this when it is made, so that an application gets them
// without a line of its own; the factory goes into Qt's list once per process.
void InstallClassicAccessibility();
