// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Repaints.h"

#include "ImageDifference.h"

std::string ThreeRepaintsDiffer(const std::function<QImage()> &Repaint, QImage &First)
{
    First = Repaint();
    const QImage Second = Repaint();
    const QImage Third = Repaint();
    for (const auto &[Which, Next] : {std::pair{"second", &Second}, std::pair{"third", &Third}})
        if (const std::string Difference = ImageDifference(*Next, First); !Difference.empty())
            return std::string("the ") + Which + " repaint differs from the first: " + Difference;
    return {};
}
