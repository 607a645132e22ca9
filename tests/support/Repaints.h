// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The three repaints of a control with a kept picture, with nothing changed between them: the
// first after a change paints straight onto the target, the second makes the kept picture (from
// the target, or painted on its own) and the third copies it. All three must show the same
// pixels.

#include <QImage>
#include <functional>
#include <string>

// Repaints three times; First gets the first repaint. Nothing when the second and the third show
// the same pixels as the first; otherwise which one differs, and how (see ImageDifference).
[[nodiscard]] std::string ThreeRepaintsDiffer(const std::function<QImage()> &Repaint,
                                              QImage &First);
