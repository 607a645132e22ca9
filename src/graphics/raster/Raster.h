// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Pixel coverage of the canvas figures, as horizontal spans (Spans.h): round figures
// (RoundShape.h) and polygons (PolygonEdges.h).

#include "PolygonEdges.h"
#include "RoundShape.h"
#include "Spans.h"
