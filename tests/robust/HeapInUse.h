// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <malloc.h>

// Whether HeapInUse means anything: AddressSanitizer brings its own heap, which the C library
// knows nothing of.
[[nodiscard]] constexpr bool HeapMeasured() noexcept
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

// The bytes the C library's heap has handed out and not had back.
[[nodiscard]] inline long HeapInUse()
{
    return static_cast<long>(mallinfo2().uordblks);
}
