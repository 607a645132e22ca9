// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// An application built without CMake, as C++17 with the flags pkg-config gives for
// OrvelGradient: exit 0 when its headers are the version pkg-config reports (EXPECTED_VERSION)
// and the control takes Qt's colours and classic integers.
#include <orvel/Gradient.h>

#include <QApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication App(argc, argv);
    TGradient Grad;
    Grad.setColor1(Qt::red);
    Grad.setColor2(0xff0000);
    std::printf("OrvelGradient %s, pkg-config %s: Color1 %06x Color2 %06x\n", ORVEL_VERSION_STR,
                EXPECTED_VERSION, unsigned(Grad.Color1()), unsigned(Grad.Color2()));
    const bool Ok = std::strcmp(ORVEL_VERSION_STR, EXPECTED_VERSION) == 0 &&
                    ORVEL_VERSION >= ORVEL_VERSION_CHECK(1, 0, 0) && Grad.Color1() == clRed &&
                    Grad.Color2() == clBlue;
    return Ok ? 0 : 1;
}
