// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Puts TGradient on the component palette page "Orvel" and binds TGradientEditor to it.
void Register();
