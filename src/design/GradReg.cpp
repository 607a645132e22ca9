// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradReg.h"

#include "GradEditor.h"
#include "Gradient.h"
#include "Registration.h"

#include <QtGlobal>

#include <array>

namespace {

// What the component palette and the property editor tell a developer about TGradient, in the
// developer's language through the package's translations (context "GradReg").
constexpr std::array<TPropertyHint, 15> GradientPropertyHints = {{
    {"Shape",
     QT_TRANSLATE_NOOP(
         "GradReg",
         "The outline the gradient fills: gsRectangle (the whole control), gsSquare, "
         "gsRoundRect, gsRoundSquare, gsCircle or gsEllipse. Only gsRectangle and gsSquare "
         "draw straight bands; the other shapes are always radial.")},
    {"Color1",
     QT_TRANSLATE_NOOP(
         "GradReg",
         "The colour at the outer (radial) or starting (linear) end of the gradient, also "
         "used for Border1. Any colour, or a system colour that follows the desktop (pick "
         "one by name in Color1System).")},
    {"Color1System",
     QT_TRANSLATE_NOOP("GradReg",
                       "Color1 as a system colour, by name (clBtnFace, clWindow ...), so that it "
                       "follows the desktop's colours; clNone when Color1 is a colour of its own. "
                       "Picking clNone keeps the system colour's current value as Color1.")},
    {"Color2",
     QT_TRANSLATE_NOOP(
         "GradReg",
         "The colour at the inner (radial) or far (linear) end, or along the middle "
         "(bi-linear), also used for Border2. Any colour, or a system colour that follows "
         "the desktop (pick one by name in Color2System).")},
    {"Color2System",
     QT_TRANSLATE_NOOP("GradReg",
                       "Color2 as a system colour, by name (clBtnFace, clWindow ...), so that it "
                       "follows the desktop's colours; clNone when Color2 is a colour of its own. "
                       "Picking clNone keeps the system colour's current value as Color2.")},
    {"Border1",
     QT_TRANSLATE_NOOP(
         "GradReg",
         "Thickness in pixels of a solid Color1 band added before the gradient, along its "
         "direction. 0 or more; a negative value becomes 0.")},
    {"Border2",
     QT_TRANSLATE_NOOP("GradReg",
                       "Thickness in pixels of a solid Color2 region after the gradient, along its "
                       "direction. 0 or more; a negative value becomes 0.")},
    {"PortionFactor",
     QT_TRANSLATE_NOOP("GradReg",
                       "The most colour steps the gradient may take: it has at most "
                       "PortionFactor + 1 bands, fewer when the colours are close. 0 to 255.")},
    {"RoundFactor",
     QT_TRANSLATE_NOOP("GradReg",
                       "How round the corners of gsRoundRect and gsRoundSquare are: each corner is "
                       "RoundFactor/255 of the shorter side wide and high. 0 (square corners) to "
                       "255.")},
    {"Style",
     QT_TRANSLATE_NOOP(
         "GradReg",
         "gtRadial: bands from the outline in towards the centre; gtLinear: straight bands "
         "from one side to the other, in the direction of Angle; gtBiLinear: straight bands "
         "from both sides in to the middle line.")},
    {"Angle",
     QT_TRANSLATE_NOOP(
         "GradReg",
         "Direction of the straight bands in degrees, 0 to 179: 0 gives horizontal stripes "
         "with Color1 at the bottom, 90 vertical stripes with Color1 at the left. Used by "
         "gsRectangle and gsSquare when Style is not gtRadial.")},
    {"PaletteLock",
     QT_TRANSLATE_NOOP("GradReg",
                       "On: paint with plain RGB colours and build no palette. Off: on a palette "
                       "display, build a palette of the band colours and paint with it.")},
    {"FillBackground",
     QT_TRANSLATE_NOOP("GradReg",
                       "On: the first band fills the whole control, so nothing around the shape "
                       "stays transparent. Off: only the shape is painted.")},
    {"Align",
     QT_TRANSLATE_NOOP(
         "GradReg",
         "Where the form places the control: alTop, alBottom, alLeft or alRight along that "
         "edge of the space still free, keeping its height (or width); alClient fills what "
         "is left; alNone keeps the control where it is.")},
    {"Anchors",
     QT_TRANSLATE_NOOP(
         "GradReg", "The edges of the form the control keeps its distance to when the form changes "
                    "size: anchored left and right (or top and bottom) it stretches, anchored only "
                    "right (or bottom) it moves. Left and top unless told otherwise.")},
}};

constexpr TComponentHelp GradientHelp = {
    QT_TRANSLATE_NOOP("GradReg",
                      "Fills its bounds, or a shape inside them, with a two-colour gradient of "
                      "flat bands."),
    QT_TRANSLATE_NOOP(
        "GradReg",
        "Fills its bounds, or a square, rounded, round or oval shape inside them, with a gradient "
        "from Color1 to Color2 drawn as flat bands: radial, straight at any angle from 0 to 179 "
        "degrees, or from both sides in to the middle. Double-click it to open the Gradient "
        "Designer, which edits the colours, shape, style and angle with a live preview."),
    GradientPropertyHints,
    "GradReg",
};

} // namespace

// Both calls name the class through ComponentClassOf with the same help record, so the palette
// entry and the editor binding describe the same component. The binding is what connects the verbs
// of TGradientEditor, and through them the Gradient Designer and the about box, to the control.
void Register()
{
    RegisterComponents(QStringLiteral("Orvel"), {ComponentClassOf<TGradient>(&GradientHelp)});
    RegisterComponentEditor(ComponentClassOf<TGradient>(&GradientHelp),
                            ComponentEditorClassOf<TGradientEditor>());
}
