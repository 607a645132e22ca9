// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include <QGuiApplication>
#include <cstdlib>
#include <gtest/gtest.h>

// The thread tests run on QtGui alone, with an application object for the palette and the
// offscreen platform but no event loop: Qt's own libraries are not built for ThreadSanitizer,
// and what they do on the GUI thread is not what these tests are about.
int main(int argc, char **argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication App(argc, argv);
    return RUN_ALL_TESTS();
}
