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
