// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <ostream>

// The first part of a parameterised test's case: GoogleTest prints the case by its name, in a
// failure message and in the list of parameters, in place of the bytes of the whole case. A
// case derives from it and its tables open each entry with {"Name"}.
struct TNamedCase {
    const char *Name;
};

inline std::ostream &operator<<(std::ostream &Out, const TNamedCase &Case)
{
    return Out << Case.Name;
}
