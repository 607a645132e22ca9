// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstddef>
#include <cstdint>

// A fuzzer's bytes read as little-endian values. Once the bytes run out every value reads as 0,
// so that any input, however short, decodes to something.
class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t *Data, std::size_t Size) : FData(Data), FSize(Size) {}

    [[nodiscard]] bool Empty() const noexcept { return FPos >= FSize; }

    std::uint8_t Byte() noexcept { return FPos < FSize ? FData[FPos++] : 0; }

    std::uint32_t Bits(int Bytes) noexcept
    {
        std::uint32_t Value = 0;
        for (int I = 0; I < Bytes; ++I)
            Value |= std::uint32_t{Byte()} << (8 * I);
        return Value;
    }

    std::int32_t Int() noexcept { return static_cast<std::int32_t>(Bits(4)); }

    // A side of the control: one byte, or three when Wide, which reach Qt's largest widget
    // side of 16777215.
    int Side(bool Wide) noexcept { return static_cast<int>(Bits(Wide ? 3 : 1)); }

private:
    const std::uint8_t *FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};
