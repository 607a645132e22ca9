#include "GradReg.h"

#include "GradEditor.h"
#include "Gradient.h"
#include "Registration.h"

#include <array>

namespace {

// What the component palette and the property editor tell a developer about TGradient.
constexpr std::array<TPropertyHint, 15> GradientPropertyHints = {{
    {"Shape", "The outline the gradient fills: gsRectangle (the whole control), gsSquare, "
              "gsRoundRect, gsRoundSquare, gsCircle or gsEllipse. Only gsRectangle and gsSquare "
              "draw straight bands; the other shapes are always radial."},
    {"Color1", "The colour at the outer (radial) or starting (linear) end of the gradient, also "
               "used for Border1. Any colour, or a system colour that follows the desktop (pick "
               "one by name in Color1System)."},
    {"Color1System", "Color1 as a system colour, by name (clBtnFace, clWindow ...), so that it "
                     "follows the desktop's colours; clNone when Color1 is a colour of its own. "
                     "Picking clNone keeps the system colour's current value as Color1."},
    {"Color2", "The colour at the inner (radial) or far (linear) end, or along the middle "
               "(bi-linear), also used for Border2. Any colour, or a system colour that follows "
               "the desktop (pick one by name in Color2System)."},
    {"Color2System", "Color2 as a system colour, by name (clBtnFace, clWindow ...), so that it "
                     "follows the desktop's colours; clNone when Color2 is a colour of its own. "
                     "Picking clNone keeps the system colour's current value as Color2."},
    {"Border1", "Thickness in pixels of a solid Color1 band added before the gradient, along its "
                "direction. 0 or more; a negative value becomes 0."},
    {"Border2", "Thickness in pixels of a solid Color2 region after the gradient, along its "
                "direction. 0 or more; a negative value becomes 0."},
    {"PortionFactor", "The most colour steps the gradient may take: it has at most "
                      "PortionFactor + 1 bands, fewer when the colours are close. 0 to 255."},
    {"RoundFactor", "How round the corners of gsRoundRect and gsRoundSquare are: each corner is "
                    "RoundFactor/255 of the shorter side wide and high. 0 (square corners) to "
                    "255."},
    {"Style", "gtRadial: bands from the outline in towards the centre; gtLinear: straight bands "
              "from one side to the other, in the direction of Angle; gtBiLinear: straight bands "
              "from both sides in to the middle line."},
    {"Angle", "Direction of the straight bands in degrees, 0 to 179: 0 gives horizontal stripes "
              "with Color1 at the bottom, 90 vertical stripes with Color1 at the left. Used by "
              "gsRectangle and gsSquare when Style is not gtRadial."},
    {"PaletteLock", "On: paint with plain RGB colours and build no palette. Off: on a palette "
                    "display, build a palette of the band colours and paint with it."},
    {"FillBackground", "On: the first band fills the whole control, so nothing around the shape "
                       "stays transparent. Off: only the shape is painted."},
    {"Align", "Where the form places the control: alTop, alBottom, alLeft or alRight along that "
              "edge of the space still free, keeping its height (or width); alClient fills what "
              "is left; alNone keeps the control where it is."},
    {"Anchors", "The edges of the form the control keeps its distance to when the form changes "
                "size: anchored left and right (or top and bottom) it stretches, anchored only "
                "right (or bottom) it moves. Left and top unless told otherwise."},
}};

constexpr TComponentHelp GradientHelp = {
    "Fills its bounds, or a shape inside them, with a two-colour gradient of flat bands.",
    "Fills its bounds, or a square, rounded, round or oval shape inside them, with a gradient "
    "from Color1 to Color2 drawn as flat bands: radial, straight at any angle from 0 to 179 "
    "degrees, or from both sides in to the middle. Double-click it to open the Gradient "
    "Designer, which edits the colours, shape, style and angle with a live preview.",
    GradientPropertyHints,
};

} // namespace

void Register()
{
    RegisterComponents(QStringLiteral("Orvel"), {ComponentClassOf<TGradient>(&GradientHelp)});
    RegisterComponentEditor(ComponentClassOf<TGradient>(&GradientHelp),
                            ComponentEditorClassOf<TGradientEditor>());
}
