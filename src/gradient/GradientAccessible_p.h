// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

class TGradient;

namespace Orvel::Internal {

// Puts the gradient's accessible interface into Qt's list of factories, once per process; every
// TGradient calls it when it is made, so an application gets it without a line of its own.
void InstallGradientAccessibility();

// Tells assistive technology that what the gradient shows changed: its name and description.
void NotifyGradientShown(TGradient *Control);

} // namespace Orvel::Internal
