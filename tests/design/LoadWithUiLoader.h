// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>
#include <QWidget>
#include <memory>

// The form as QUiLoader builds it with the freshly built plug-ins, as an application loads it
// at run time; null when the loader fails, with its reason in Error when one is given.
[[nodiscard]] std::unique_ptr<QWidget> LoadWithUiLoader(const QString &Ui,
                                                        QString *Error = nullptr);
