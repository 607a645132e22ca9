// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "OrvelClassicExport.h"

// The system's default beep, with a count of the beeps played so far so that callers can tell
// that one sounded.
class ORVEL_CLASSIC_EXPORT TBeep {
public:
    static void Play();
    [[nodiscard]] static int Count() noexcept;
};
