// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "OrvelClassicExport.h"

#include <QString>

class QHelpEvent;
class QWidget;

// Per-control hints, carried by any widget as dynamic properties so that controls from other
// libraries take part:
// - "Hint" (string): the text;
// - "ShowHint" (bool, default false): whether the control shows its hint;
// - "ParentShowHint" (bool, default true): take ShowHint from the parent instead.
// A hint is shown as the control's tool tip.
inline constexpr char HintProperty[] = "Hint";
inline constexpr char ShowHintProperty[] = "ShowHint";
inline constexpr char ParentShowHintProperty[] = "ParentShowHint";

ORVEL_CLASSIC_EXPORT void SetHint(QWidget *Control, const QString &Value);
ORVEL_CLASSIC_EXPORT void SetShowHint(QWidget *Control, bool Value);
ORVEL_CLASSIC_EXPORT void SetParentShowHint(QWidget *Control, bool Value);

// Whether the control shows hints, following ParentShowHint up to the window.
[[nodiscard]] ORVEL_CLASSIC_EXPORT bool ShowsHint(const QWidget *Control);

// The text the control's tool tip shows: its Hint when it shows hints, else empty.
[[nodiscard]] ORVEL_CLASSIC_EXPORT QString ShownHint(const QWidget *Control);

// Shows (or hides) the tool tip for the direct child of Container under the event's position.
// Returns whether a hint was shown.
ORVEL_CLASSIC_EXPORT bool ShowChildHint(QWidget *Container, const QHelpEvent &Event);
