// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "SampleWindow.h"

#include "Gradient.h"
#include "GradientProps_p.h"

#include <iterator>

namespace {

constexpr int WindowWidth = 535;
constexpr int WindowHeight = 374;
constexpr int Columns = 6;
constexpr int Rows = 3;

// Varied sizes, shapes, styles, angles and colours, laid out on a grid of cells.
void AddGradient(QWidget &Window, int Index)
{
    static constexpr TColor Colours[] = {clRed, clLime, clBlue, clYellow, clFuchsia, clAqua};
    auto *Gradient = new TGradient(&Window);
    Gradient->SetShape(static_cast<TGrdShapeType>(Index % (LastShape + 1)));
    Gradient->SetStyle(static_cast<TGradientType>(Index / Columns % (LastStyle + 1)));
    Gradient->SetAngle(Index * 35 % (MaxAngle + 1));
    Gradient->SetColor1(Colours[Index % std::size(Colours)]);
    Gradient->SetColor2(Index % 2 == 0 ? clBlack : clWhite);
    // Runs from 64 at index 0 to 251 at index 17.
    Gradient->SetPortionFactor(64 + Index * 11);
    const int CellWidth = WindowWidth / Columns;
    const int CellHeight = WindowHeight / Rows;
    // Cells are 89 by 124. Index 17 sits in column 5, row 2: left 449, top 252, width 81 - 21 =
    // 60, height 116 - 19 = 97.
    Gradient->SetBounds(Index % Columns * CellWidth + 4, Index / Columns * CellHeight + 4,
                        CellWidth - 8 - Index * 3 % 30, CellHeight - 8 - Index * 7 % 50);
}

} // namespace

std::unique_ptr<QWidget> MakeSampleWindow()
{
    auto Window = std::make_unique<QWidget>();
    Window->resize(WindowWidth, WindowHeight);
    auto *Backdrop = new TGradient(Window.get());
    Backdrop->SetColor1(clNavy);
    Backdrop->SetColor2(clBlack);
    Backdrop->SetPortionFactor(255);
    Backdrop->SetBounds(0, 0, WindowWidth, WindowHeight);
    for (int Index = 0; Index < Columns * Rows; ++Index)
        AddGradient(*Window, Index);
    return Window;
}
