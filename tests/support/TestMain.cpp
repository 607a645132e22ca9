/*
 * Runs the registered GoogleTest tests under one shared QApplication.
 */
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Tests never need a display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    // The constructor reads QT_QPA_PLATFORM, so the variable must be set before this.
    QApplication App(argc, argv);
    return RUN_ALL_TESTS();
}
