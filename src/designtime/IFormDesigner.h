// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <memory>

// The form designer of the development environment, as the design-time dialogs see it: they
// only tell it that the form under design has changed.
class IFormDesigner {
public:
    virtual ~IFormDesigner();

    // The form under design was changed and must be treated as unsaved.
    virtual void Modified() = 0;
};

// Designers are shared between the environment and the dialogs that notify them; the last
// holder releases it.
using IFormDesignerRef = std::shared_ptr<IFormDesigner>;
