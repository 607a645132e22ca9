// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientFuzzCase.h"

#include "FuzzInput.h"
#include "Gradient.h"
#include "PaintChecker.h"
#include "Palette_p.h"

#include <QVariant>
#include <array>
#include <limits>
#include <vector>

using Orvel::Internal::LivePaletteCount;
using Orvel::Internal::SetCreatePaletteFails;

namespace {

// Indexed by an input byte modulo the array's size, so adding or reordering names changes what
// existing inputs do.
constexpr std::array<const char *, 11> PropertyNames = {
    "Shape",       "Color1", "Color2", "Border1",     "Border2",       "PortionFactor",
    "RoundFactor", "Style",  "Angle",  "PaletteLock", "FillBackground"};

// Values of every type that form files and code hand to setProperty, sensible or not.
QVariant ValueOfKind(std::uint8_t Kind, std::int32_t Value)
{
    // The cast to unsigned keeps the index in range for negative values: -1 becomes 4294967295,
    // which modulo the 8 texts is 7 and picks "1e3".
    const auto Pick = [Value](auto &Choices) {
        return Choices[static_cast<std::uint32_t>(Value) % std::size(Choices)];
    };
    switch (Kind % 8) {
    case 0:
        return Value;
    case 1:
        // Gives fractional numbers as well as whole ones, for example 8 gives 0.5 and -24 gives
        // -1.5.
        return Value / 16.0;
    case 2:
        return QString::number(Value);
    case 3: {
        static const char *const Texts[] = {"gsCircle", "gtBiLinear", "gsNothing", "",
                                            "12abc",    " 7 ",        "-1",        "1e3"};
        return QString::fromLatin1(Pick(Texts));
    }
    case 4:
        return (Value & 1) != 0;
    case 5:
        return QVariant();
    case 6: {
        static const double Specials[] = {std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(),
                                          1e300,
                                          -1e300,
                                          2147483648.0,
                                          -0.5};
        return Pick(Specials);
    }
    default:
        // The value is not limited to the enumerators, so the property also receives shapes that
        // do not exist.
        return QVariant::fromValue(static_cast<Orvel::TGrdShapeType>(Value));
    }
}

// Any way out of a run leaves palette creation working for the next one.
class TPaletteFailureSwitch {
public:
    ~TPaletteFailureSwitch() { SetCreatePaletteFails(false); }
    void Set(bool Fails) { SetCreatePaletteFails(Fails); }
};

class TFuzzRun {
public:
    // The order of these reads is the input format: flags and sides in Resize(), then two bytes
    // for each probe. The probes stay fixed for the whole run.
    explicit TFuzzRun(TFuzzInput &Input) : In(Input)
    {
        Resize();
        ProbeX = In.Bits(2);
        ProbeY = In.Bits(2);
    }

    std::string Run()
    {
        std::string Fault;
        // Stops at the first fault, so the description appended below shows the control as it was
        // when that fault appeared.
        while (!In.Empty() && Fault.empty()) {
            Fault = Apply(In.Byte());
            if (Fault.empty())
                Fault = TPaintChecker::CheckState(Grad);
        }
        if (Fault.empty())
            Fault = CheckPaint();
        return Fault.empty() ? Fault : Fault + "\n  control: " + TPaintChecker::Describe(Grad);
    }

private:
    std::string Apply(std::uint8_t Op)
    {
        switch (Op % 16) {
        case 0:
            Grad.SetShape(static_cast<TGrdShapeType>(In.Byte()));
            break;
        case 1:
            Grad.SetColor1(In.Int());
            break;
        case 2:
            Grad.SetColor2(In.Int());
            break;
        case 3:
            Grad.SetBorder1(In.Int());
            break;
        case 4:
            Grad.SetBorder2(In.Int());
            break;
        case 5:
            Grad.SetPortionFactor(In.Int());
            break;
        case 6:
            Grad.SetRoundFactor(In.Int());
            break;
        case 7:
            Grad.SetStyle(static_cast<TGradientType>(In.Byte()));
            break;
        case 8:
            Grad.SetAngle(In.Int());
            break;
        case 9:
            Grad.SetPaletteLock((In.Byte() & 1) != 0);
            break;
        case 10:
            Grad.SetFillBackground((In.Byte() & 1) != 0);
            break;
        case 11: {
            const char *Name = PropertyNames[In.Byte() % PropertyNames.size()];
            // Read in a statement of its own, because the order in which function arguments are
            // evaluated is unspecified and the input must decode the same way everywhere. The two
            // coordinates of the move operation are read separately for the same reason.
            const std::uint8_t Kind = In.Byte();
            Grad.setProperty(Name, ValueOfKind(Kind, In.Int()));
            break;
        }
        case 12:
            Resize();
            break;
        case 13:
            PaletteFailure.Set((In.Byte() & 1) != 0);
            break;
        case 14:
            return CheckPaint();
        default: {
            const std::int32_t Left = In.Int();
            const std::int32_t Top = In.Int();
            Grad.SetBounds(Left, Top, Grad.Width(), Grad.Height());
            break;
        }
        }
        return {};
    }

    void Resize()
    {
        const std::uint8_t Flags = In.Byte();
        const int Width = In.Side((Flags & 1) != 0);
        const int Height = In.Side((Flags & 2) != 0);
        Ratio = 1 + (Flags >> 2) % 33 / 16.0;
        Grad.SetBounds(Grad.x(), Grad.y(), Width, Height);
    }

    // The probe as a place along a side, so that the checked window lies inside the control.
    static int Along(std::uint32_t Probe, int Side)
    {
        const int Room = Side - TPaintChecker::PixelWindowSide;
        // Scales the 16-bit probe to the room left: with a room of 100, probe 0 gives 0, 0x8000
        // gives 50 and 0xFFFF gives 100. The product is taken in 64 bits, since 0xFFFF times a
        // side of millions of pixels overflows 32. A control no larger than the window is checked
        // from 0.
        return Room <= 0 ? 0 : static_cast<int>(std::int64_t{Probe} * Room / 0xFFFF);
    }

    std::string CheckPaint()
    {
        const TPaintChecker Checker(Grad);
        const QPoint Corner(Along(ProbeX, Grad.Width()), Along(ProbeY, Grad.Height()));
        std::vector<std::int32_t> Rows;
        for (int Y = 0; Y < TPaintChecker::PixelWindowSide; ++Y)
            Rows.push_back(Corner.y() + Y);
        std::string Fault = Checker.Check(Rows);
        if (Fault.empty())
            Fault = Checker.CheckPixels(Corner);
        const QPoint Place(ProbeX % 16, ProbeY % 16);
        if (Fault.empty())
            Fault = Checker.CheckRepaints(Corner, Ratio, Place);
        // A part of the window, from the probes' upper bits.
        const QRect Part(static_cast<int>(ProbeX >> 4) % TPaintChecker::PixelWindowSide,
                         static_cast<int>(ProbeY >> 4) % TPaintChecker::PixelWindowSide,
                         1 + static_cast<int>(ProbeX >> 9) % TPaintChecker::PixelWindowSide,
                         1 + static_cast<int>(ProbeY >> 9) % TPaintChecker::PixelWindowSide);
        if (Fault.empty())
            Fault = Checker.CheckPartRepaints(Corner, Ratio, Place, Part);
        return Fault;
    }

    TFuzzInput &In;
    TPaletteFailureSwitch PaletteFailure;
    TGradient Grad;
    std::uint32_t ProbeX = 0;
    std::uint32_t ProbeY = 0;
    qreal Ratio = 1; // the device pixel ratio of the repaints checked
};

} // namespace

std::string RunGradientFuzzCase(const std::uint8_t *Data, std::size_t Size)
{
    TFuzzInput Input(Data, Size);
    const std::size_t LiveBefore = LivePaletteCount();
    // The temporary run, and the control in it, is destroyed at the end of this statement. The
    // palette count below therefore sees what is left after the control's destructor.
    std::string Fault = TFuzzRun(Input).Run();
    if (Fault.empty() && LivePaletteCount() != LiveBefore)
        Fault = "a palette handle outlived its control";
    return Fault;
}
