// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Exact integers of 128 bits for the tests' reference arithmetic, on every processor: sums of
// products of two 64-bit numbers and their division by a 64-bit one, as the plain formulas of
// edge crossings and turns need them. Slow and simple on purpose.

#include <cstdint>
#include <utility>

class TExactWide {
public:
    constexpr TExactWide() = default;
    constexpr TExactWide(std::int64_t Value) noexcept // NOLINT: implicit, as an integer widens
        : FHigh(Value < 0 ? ~std::uint64_t{0} : 0), FLow(static_cast<std::uint64_t>(Value))
    {
    }

    // A * B, exactly.
    static constexpr TExactWide Product(std::int64_t A, std::int64_t B) noexcept
    {
        const bool Negative = (A < 0) != (B < 0);
        const std::uint64_t X = Magnitude(A), Y = Magnitude(B);
        // Schoolbook multiplication in 32-bit halves.
        const std::uint64_t X0 = X & 0xFFFFFFFFu, X1 = X >> 32, Y0 = Y & 0xFFFFFFFFu, Y1 = Y >> 32;
        const std::uint64_t P00 = X0 * Y0, P01 = X0 * Y1, P10 = X1 * Y0, P11 = X1 * Y1;
        const std::uint64_t Middle = (P00 >> 32) + (P01 & 0xFFFFFFFFu) + (P10 & 0xFFFFFFFFu);
        TExactWide R;
        R.FLow = (Middle << 32) | (P00 & 0xFFFFFFFFu);
        R.FHigh = P11 + (P01 >> 32) + (P10 >> 32) + (Middle >> 32);
        return Negative ? -R : R;
    }

    constexpr TExactWide operator-() const noexcept
    {
        TExactWide R;
        R.FLow = ~FLow + 1;
        R.FHigh = ~FHigh + (R.FLow == 0 ? 1 : 0);
        return R;
    }
    friend constexpr TExactWide operator+(TExactWide A, TExactWide B) noexcept
    {
        TExactWide R;
        R.FLow = A.FLow + B.FLow;
        R.FHigh = A.FHigh + B.FHigh + (R.FLow < A.FLow ? 1 : 0);
        return R;
    }
    friend constexpr TExactWide operator-(TExactWide A, TExactWide B) noexcept { return A + -B; }

    [[nodiscard]] constexpr bool IsNegative() const noexcept { return (FHigh >> 63) != 0; }
    [[nodiscard]] constexpr int Sign() const noexcept
    {
        return IsNegative() ? -1 : (FHigh == 0 && FLow == 0 ? 0 : 1);
    }
    friend constexpr bool operator==(TExactWide A, TExactWide B) noexcept = default;

    // The least whole number at or above this / D, for D > 0 and a quotient in 64 bits.
    [[nodiscard]] constexpr std::int64_t CeilDiv(std::int64_t D) const noexcept
    {
        // Long division of the magnitude, one bit at a time.
        const TExactWide N = IsNegative() ? -*this : *this;
        const auto Divisor = static_cast<std::uint64_t>(D);
        std::uint64_t Quotient = 0, Rest = 0;
        for (int Bit = 127; Bit >= 0; --Bit) {
            const std::uint64_t Next =
                Bit >= 64 ? (N.FHigh >> (Bit - 64)) & 1 : (N.FLow >> Bit) & 1;
            // Rest < Divisor < 2^63, so doubling it cannot overflow.
            Rest = (Rest << 1) | Next;
            Quotient <<= 1;
            if (Rest >= Divisor) {
                Rest -= Divisor;
                Quotient |= 1;
            }
        }
        const auto Q = static_cast<std::int64_t>(Quotient);
        if (IsNegative())
            return -Q;
        return Rest != 0 ? Q + 1 : Q;
    }

private:
    static constexpr std::uint64_t Magnitude(std::int64_t V) noexcept
    {
        return V < 0 ? 0 - static_cast<std::uint64_t>(V) : static_cast<std::uint64_t>(V);
    }

    std::uint64_t FHigh = 0;
    std::uint64_t FLow = 0;
};
