// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QWidget>
#include <memory>

// The window whose full repaint is measured: the size of the demonstration window, a gradient
// over all of it and 18 smaller ones of every shape and style on top. The demonstration form
// itself can take its place here, so that the benchmark measures what a user sees.
std::unique_ptr<QWidget> MakeSampleWindow();
