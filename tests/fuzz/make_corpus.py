#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

"""Writes the fuzzer's seed corpus into tests/fuzz/corpus (the layout is in GradientFuzzCase.h).

The seeds are starting points for the fuzzer and the corpus test: every shape, style and
drawing kind, the extreme sizes, out-of-range values through every writer, and the wrong types
through setProperty. Run it again after changing the input layout.
"""
import base64
import os
import struct

SHAPE, COLOR1, COLOR2, BORDER1, BORDER2, PORTION, ROUND, STYLE, ANGLE, LOCK, FILL, \
    SETPROP, RESIZE, PALETTE_FAILS, CHECK, MOVE = range(16)
PROPS = ["Shape", "Color1", "Color2", "Border1", "Border2", "PortionFactor", "RoundFactor",
         "Style", "Angle", "PaletteLock", "FillBackground"]
INT, DOUBLE16, NUMBER_TEXT, NAME_TEXT, BOOL, INVALID, SPECIAL_DOUBLE, SHAPE_ENUM = range(8)


# Device pixel ratios of the repaint checks, as (ratio - 1) * 16 in the flags' upper bits:
# 1, 1.25, 1.5, 2, 3 and a fraction with no short binary form, taken in turn by the seeds.
RATIOS = [0, 4, 8, 16, 32, 3]
_next_ratio = 0


def sides(width, height):
    global _next_ratio
    ratio = RATIOS[_next_ratio % len(RATIOS)]
    _next_ratio += 1
    flags = (1 if width > 255 else 0) | (2 if height > 255 else 0) | (ratio << 2)
    out = bytes([flags])
    out += width.to_bytes(3 if flags & 1 else 1, "little")
    out += height.to_bytes(3 if flags & 2 else 1, "little")
    return out


def seed(width, height, *commands, probe=(0x8003, 0x8005)):
    return sides(width, height) + struct.pack("<HH", *probe) + b"".join(commands)


def byte(op, value):
    return bytes([op, value & 0xFF])


def i32(op, value):
    return bytes([op]) + struct.pack("<i", value)


def setprop(name, kind, value):
    return bytes([SETPROP, PROPS.index(name), kind]) + struct.pack("<i", value)


def check():
    return bytes([CHECK])


def resize(width, height):
    return bytes([RESIZE]) + sides(width, height)


def linear(angle, style=1):
    return byte(STYLE, style) + i32(ANGLE, angle)


WHITE_TO_BLACK = i32(COLOR1, 0xFFFFFF) + i32(COLOR2, 0) + byte(LOCK, 1)
MAX_STEPS = WHITE_TO_BLACK + i32(PORTION, 255)

SEEDS = {
    "defaults-65x65": seed(65, 65),
    "empty-0x65": seed(0, 65),
    "empty-65x0": seed(65, 0),
    "one-pixel": seed(1, 1, MAX_STEPS, linear(45)),
    "circle-101x50": seed(101, 50, byte(SHAPE, 4), WHITE_TO_BLACK),
    "ellipse-fill-91x55": seed(91, 55, byte(SHAPE, 5), byte(FILL, 1), i32(COLOR2, 0x00FFFF)),
    "roundrect-radial-200x120": seed(200, 120, byte(SHAPE, 2), byte(STYLE, 0), i32(ROUND, 255),
                                     MAX_STEPS),
    "roundsquare-7x400": seed(7, 400, byte(SHAPE, 3), MAX_STEPS, i32(ROUND, 0)),
    "square-radial-300x299": seed(300, 299, byte(SHAPE, 1), byte(STYLE, 0), MAX_STEPS),
    "rectangle-radial-100x40": seed(100, 40, byte(STYLE, 0), WHITE_TO_BLACK),
    "bilinear-rows-10x6": seed(10, 6, WHITE_TO_BLACK, i32(PORTION, 3), linear(0, 2)),
    "bilinear-columns-odd-255x9": seed(255, 9, WHITE_TO_BLACK, i32(PORTION, 0), linear(90, 2)),
    "slanted-30-100x50": seed(100, 50, MAX_STEPS, linear(30)),
    "slanted-60-bilinear-100x50": seed(100, 50, MAX_STEPS, linear(60, 2)),
    "slanted-1-20x20": seed(20, 20, MAX_STEPS, linear(1)),
    "slanted-179-255x3": seed(255, 3, MAX_STEPS, linear(179)),
    "slanted-89-3x255": seed(3, 255, MAX_STEPS, linear(89, 2)),
    "slanted-135-square-256x256": seed(256, 256, byte(SHAPE, 1), MAX_STEPS, linear(135)),
    "borders-10-20": seed(65, 65, WHITE_TO_BLACK, i32(BORDER1, 10), i32(BORDER2, 20), check(),
                          linear(45)),
    "border1-takes-all": seed(65, 65, i32(BORDER1, 100), linear(91, 2)),
    "border2-takes-all": seed(65, 65, i32(BORDER2, 65), byte(SHAPE, 4)),
    "huge-wide-slanted-1": seed(16777215, 1, MAX_STEPS, linear(1), probe=(0xFFFF, 0)),
    "huge-tall-slanted-179": seed(1, 16777215, MAX_STEPS, linear(179, 2), probe=(0, 0x1234)),
    "huge-circle": seed(16777215, 16777215, byte(SHAPE, 4), MAX_STEPS, probe=(0x7FFF, 0x0100)),
    "huge-roundrect-fill": seed(16777215, 9000000, byte(SHAPE, 2), byte(FILL, 1), MAX_STEPS,
                                i32(ROUND, 255), probe=(0, 0)),
    "huge-slanted-30-bilinear": seed(5000000, 3000, MAX_STEPS, linear(30, 2), probe=(0x4000, 0xFFFF)),
    "huge-stripes-90": seed(16777215, 16777215, MAX_STEPS, linear(90), i32(BORDER2, 2000000000)),
    "out-of-range-writers": seed(80, 60, byte(SHAPE, 6), byte(SHAPE, 255), byte(STYLE, 3),
                                 i32(ANGLE, 180), i32(ANGLE, -1), i32(ANGLE, 286),
                                 i32(PORTION, 300), i32(ROUND, -5), i32(BORDER1, -7),
                                 i32(BORDER2, -2147483648), linear(30)),
    "setproperty-texts": seed(70, 50, setprop("Shape", NAME_TEXT, 0), setprop("Style", NAME_TEXT, 1),
                              setprop("Angle", NAME_TEXT, 4), setprop("Color1", NUMBER_TEXT, -5),
                              setprop("PortionFactor", NAME_TEXT, 7), setprop("Shape", NAME_TEXT, 2)),
    "setproperty-doubles": seed(70, 50, setprop("Angle", DOUBLE16, 700), setprop("Border1", SPECIAL_DOUBLE, 0),
                                setprop("PortionFactor", SPECIAL_DOUBLE, 1),
                                setprop("RoundFactor", SPECIAL_DOUBLE, 4),
                                setprop("Angle", SPECIAL_DOUBLE, 6), linear(20)),
    "setproperty-invalid-and-bools": seed(70, 50, setprop("Color2", INVALID, 0), setprop("Shape", INVALID, 0),
                                          setprop("Border2", BOOL, 1), setprop("PaletteLock", INT, 7),
                                          setprop("FillBackground", NAME_TEXT, 3)),
    "setproperty-enum-values": seed(70, 50, setprop("Angle", SHAPE_ENUM, 4), setprop("Style", SHAPE_ENUM, 2),
                                    setprop("Shape", SHAPE_ENUM, 9), setprop("Shape", INT, -1)),
    "system-colours": seed(120, 80, i32(COLOR1, -2147483648 + 15), i32(COLOR2, -2147483648 + 0x99),
                           linear(45)),
    "garbage-colour-bytes": seed(120, 80, i32(COLOR1, 0x12345678), i32(COLOR2, 0x7F00FF00), i32(PORTION, 255)),
    "palette-creation-fails": seed(65, 65, byte(PALETTE_FAILS, 1), i32(COLOR1, 0xFFFFFF), check(),
                                   byte(PALETTE_FAILS, 0), i32(COLOR2, 0x00FF00)),
    "resize-and-move": seed(65, 65, MAX_STEPS, linear(45), resize(300, 7), check(),
                            bytes([MOVE]) + struct.pack("<ii", -2147483648, 2147483647), resize(0, 0),
                            resize(16777215, 2)),
    # Inputs with which the fuzzer found faults, kept as they were found.
    "slanted-179-past-the-sweep-1x65537": bytes.fromhex(
        "0201010001000001000100003412604141000105ff0000"
        "3412604141000105ff000012070208b3"),
    # A 24 x 24 repaint of a 12 x 921,102 control at ratio 1.1875, which painted all of it to keep
    # a picture and took longer than the fuzzer's ten seconds.
    "timeout-huge-small-repaint-1": base64.b64decode(
        "ABgYGBgYGBgYAAAAMwp+AAArDg4ODg4ODg4ODg4ODA4MDg4ODg4ODg4ODg4ODg4ODi4ODg4ODg4O////BPcODg4ODg4O"
        "fg4ODg4ODg4O//////8Q6DkOLg4OLg4ODg4ODg4ODg4ODg4ODi4ODg4ODg4O////BPcODg4ODg4Ofg4ODg4ODg4O////"
        "//8Q6DkOCgAADg4ODg4ODg4ODg4ODg4OMA4ODi4ODg4ODg4Ofv8b2PcODg4ODg4Ofg4ODg4Ofv8b9w=="),
    "timeout-huge-small-repaint-2": base64.b64decode(
        "JggICAgIQq8IZAgAAAAAAAXZbAA87u4A7u7uAAMeHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHgAmCAgICAhCrwhkCAAA"
        "AAAABdlsADzu7gDu7u4AAx4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eAAAkHh4eHh4eHh4eHh4eHgAeACQeHh4eHh4e"
        "Hh4eHh4eAB4="),
    "timeout-huge-small-repaint-3": base64.b64decode(
        "JggICAgIQq8IZAgAAAAAAAAAAAAF2WwA7u7u7u7uAAMeHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4AAAB+"
        "Hh4AAAAAAAAF2WwA7u7u7u7uAAMeHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4AAAB+Hh4eGwA="),
}

# REUSE-IgnoreStart
LICENCE = "SPDX-FileCopyrightText: 2026 Orvel Studio\n\nSPDX-License-Identifier: BSD-3-Clause\n"
# REUSE-IgnoreEnd


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)
        # A seed is read byte for byte, so its licence stands in a file beside it.
        with open(os.path.join(folder, name + ".license"), "w") as out:
            out.write(LICENCE)
    print(f"{len(SEEDS)} seeds written to {folder}")


if __name__ == "__main__":
    main()
