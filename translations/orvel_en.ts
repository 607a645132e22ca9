<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Gradient Control, version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvel Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassicControls</name>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassicWidgetBox</name>
    <message>
        <source>A window: a program&apos;s main window or a dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A top-level window whose whole area is the client area. BorderStyle, BorderIcons and Position say what kind of window it is; it arranges its aligned and anchored children and shows their hints.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A caption of plain text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws only its text, so whatever lies beneath shows around the letters; keeps its size unless AutoSize is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An etched line or box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An etched line along one edge, or a box around its bounds, in the button shadow and highlight colours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A flat tool button with a glyph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A button that shows a glyph and may stay down as one of a group (GroupIndex).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A slider with tick marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picks a whole number between its minimum and maximum by dragging a thumb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin buttons for an edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pair of arrow buttons that step a number between Min and Max and show it in the edit named by Associate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A single-line text edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A single line of editable text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A titled frame around related controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An etched frame with a title around the controls placed in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One choice out of several.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A round button with a caption; checking it unchecks the others of its parent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An option that is on or off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A square box with a caption that is checked or not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A push button with a glyph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A push button that shows a glyph beside its caption; Kind gives the standard OK, Cancel and Help buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rectangle, square, ellipse or circle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws a geometric shape with a pen and a brush.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignForm</name>
    <message>
        <source>Color&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red intensity of Color1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green intensity of Color1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue intensity of Color1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of Color1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red intensity of Color2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green intensity of Color2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue intensity of Color2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of Color2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Swap colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Random colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;hape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Shape to gsCircle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Shape to gsEllipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Shape to gsRoundSquare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Shape to gsRoundRect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Shape to gsSquare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Shape to gsRectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set previous shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set next shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gtRa&amp;dial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gt&amp;Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gt&amp;BiLinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fill Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Angle to 0°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Angle to 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Portion Factor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Style to gtRadial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Style to gtLinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Style to gtBiLinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Fill Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GradReg</name>
    <message>
        <source>The outline the gradient fills: gsRectangle (the whole control), gsSquare, gsRoundRect, gsRoundSquare, gsCircle or gsEllipse. Only gsRectangle and gsSquare draw straight bands; the other shapes are always radial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour at the outer (radial) or starting (linear) end of the gradient, also used for Border1. Any colour, or a system colour that follows the desktop (pick one by name in Color1System).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color1 as a system colour, by name (clBtnFace, clWindow ...), so that it follows the desktop&apos;s colours; clNone when Color1 is a colour of its own. Picking clNone keeps the system colour&apos;s current value as Color1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour at the inner (radial) or far (linear) end, or along the middle (bi-linear), also used for Border2. Any colour, or a system colour that follows the desktop (pick one by name in Color2System).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color2 as a system colour, by name (clBtnFace, clWindow ...), so that it follows the desktop&apos;s colours; clNone when Color2 is a colour of its own. Picking clNone keeps the system colour&apos;s current value as Color2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness in pixels of a solid Color1 band added before the gradient, along its direction. 0 or more; a negative value becomes 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness in pixels of a solid Color2 region after the gradient, along its direction. 0 or more; a negative value becomes 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most colour steps the gradient may take: it has at most PortionFactor + 1 bands, fewer when the colours are close. 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How round the corners of gsRoundRect and gsRoundSquare are: each corner is RoundFactor/255 of the shorter side wide and high. 0 (square corners) to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gtRadial: bands from the outline in towards the centre; gtLinear: straight bands from one side to the other, in the direction of Angle; gtBiLinear: straight bands from both sides in to the middle line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction of the straight bands in degrees, 0 to 179: 0 gives horizontal stripes with Color1 at the bottom, 90 vertical stripes with Color1 at the left. Used by gsRectangle and gsSquare when Style is not gtRadial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On: paint with plain RGB colours and build no palette. Off: on a palette display, build a palette of the band colours and paint with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On: the first band fills the whole control, so nothing around the shape stays transparent. Off: only the shape is painted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the form places the control: alTop, alBottom, alLeft or alRight along that edge of the space still free, keeping its height (or width); alClient fills what is left; alNone keeps the control where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The edges of the form the control keeps its distance to when the form changes size: anchored left and right (or top and bottom) it stretches, anchored only right (or bottom) it moves. Left and top unless told otherwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills its bounds, or a shape inside them, with a two-colour gradient of flat bands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills its bounds, or a square, rounded, round or oval shape inside them, with a gradient from Color1 to Color2 drawn as flat bands: radial, straight at any angle from 0 to 179 degrees, or from both sides in to the middle. Double-click it to open the Gradient Designer, which edits the colours, shape, style and angle with a live preview.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Change %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TComponentTaskMenu</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDesignForm</name>
    <message>
        <source>Gradient Designer - </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGradient</name>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a rounded rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a rounded square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bi-linear gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system colour %1</source>
        <extracomment>%1 is the name of a system colour, such as clBtnFace</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2, from %3 to %4</source>
        <extracomment>%1 is the style (Radial gradient), %2 the outline (a circle), %3 and %4 the two colours</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, at %1 degrees</source>
        <extracomment>%1 is the angle of the stripes, 0 to 179</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, on a filled background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is what the gradient shows, %2 its hint (Shape=gsCircle)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGradientEditor</name>
    <message>
        <source>Gradient Designer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
