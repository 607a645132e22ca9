// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Runs one fuzzer input: makes a control of the size the input gives, applies the property
// writes it gives through every entry point, and checks the control's state after each write
// and its paints (see TPaintChecker). Returns a description of the first fault found, with
// the settings that show it, or an empty string. Needs a QApplication.
//
// The input, little-endian, read until it ends (missing bytes read as 0):
//   flags (bit 0: the width takes 3 bytes instead of 1, bit 1: the height, bits 2 to 7: the
//   device pixel ratio of the repaints checked, 1 + (value % 33) / 16), width, height,
//   probe x and probe y (16 bits each: where the window of checked pixels and the extra
//   checked rows lie, as a fraction of the size; their values modulo 16 place that window in
//   the image the repaints go to), then commands, each an operation byte
//   (taken modulo 16) and its operand:
//    0 SetShape(byte)           6 SetRoundFactor(int32)     12 SetBounds(0, 0, sides as in
//    1 SetColor1(int32)         7 SetStyle(byte)               the header, flags first)
//    2 SetColor2(int32)         8 SetAngle(int32)           13 palette creation fails (byte)
//    3 SetBorder1(int32)        9 SetPaletteLock(byte)      14 check a paint now
//    4 SetBorder2(int32)       10 SetFillBackground(byte)   15 move to (int32, int32)
//    5 SetPortionFactor(int32) 11 setProperty(name byte, value kind byte, int32)
// A resize takes the ratio from its flags too. A paint is checked once more at the end.
[[nodiscard]] std::string RunGradientFuzzCase(const std::uint8_t *Data, std::size_t Size);
