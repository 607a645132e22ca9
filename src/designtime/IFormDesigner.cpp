// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "IFormDesigner.h"

IFormDesigner::~IFormDesigner() = default;
