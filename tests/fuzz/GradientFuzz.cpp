// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The libFuzzer entry points: every input runs through RunGradientFuzzCase, and a fault it
// reports ends the run like a crash, so that libFuzzer keeps the input.
#include "GradientFuzzCase.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The control is a widget; it needs an application but never a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int Argc = 1;
    static char Name[] = "gradient_fuzz";
    static char *Argv[] = {Name, nullptr};
    static QApplication App(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const std::string Fault = RunGradientFuzzCase(Data, Size);
    if (!Fault.empty()) {
        std::fprintf(stderr, "gradient_fuzz: %s\n", Fault.c_str());
        std::abort();
    }
    return 0;
}
