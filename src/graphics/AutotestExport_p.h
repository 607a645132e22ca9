// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The export macro of internals that the tests and the benchmark reach. Builds with either
// (ORVEL_AUTOTEST_EXPORTS) export them from the shared library; the installed configuration
// keeps them hidden, so that applications see the API alone.

#include "OrvelExport.h"

#ifdef ORVEL_AUTOTEST_EXPORTS
#define ORVEL_AUTOTEST_EXPORT ORVEL_EXPORT
#else
#define ORVEL_AUTOTEST_EXPORT
#endif

// The export macro of the few internals that the project's own modules use: the QML module names
// system colours with them, the demonstration program loads its catalogue. They are exported
// from every build, as Qt exports the private API its own modules share, but declared only in
// private headers, and their names carry the version ORVEL_PRIVATE_API (cmake/OrvelGradient.map),
// not the API's ORVEL_1: applications get no promise about them.
#define ORVEL_PRIVATE_EXPORT ORVEL_EXPORT
