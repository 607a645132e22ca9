<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Orvel Gradient Control, version 1.0</source>
        <translation>Orvel Gradient Control, Version 1.0</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvel Studio</source>
        <translation>Copyright © 2026 Orvel Studio</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Product icon</source>
        <translation>Produktsymbol</translation>
    </message>
</context>
<context>
    <name>ClassicControls</name>
    <message>
        <source>Button</source>
        <translation>Knopf</translation>
    </message>
    <message>
        <source>Spin buttons</source>
        <translation>Auf-/Ab-Knöpfe</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ClassicWidgetBox</name>
    <message>
        <source>A window: a program&apos;s main window or a dialog.</source>
        <translation>Ein Fenster: das Hauptfenster eines Programms oder ein Dialog.</translation>
    </message>
    <message>
        <source>A top-level window whose whole area is the client area. BorderStyle, BorderIcons and Position say what kind of window it is; it arranges its aligned and anchored children and shows their hints.</source>
        <translation>Ein Fenster der obersten Ebene, dessen ganze Fläche Innenbereich ist. BorderStyle, BorderIcons und Position bestimmen die Art des Fensters; es ordnet seine ausgerichteten und verankerten Kinder an und zeigt ihre Hinweise.</translation>
    </message>
    <message>
        <source>A caption of plain text.</source>
        <translation>Eine Beschriftung aus einfachem Text.</translation>
    </message>
    <message>
        <source>Draws only its text, so whatever lies beneath shows around the letters; keeps its size unless AutoSize is on.</source>
        <translation>Zeichnet nur seinen Text, sodass das Darunterliegende um die Buchstaben herum sichtbar bleibt; behält seine Größe, außer wenn AutoSize eingeschaltet ist.</translation>
    </message>
    <message>
        <source>An etched line or box.</source>
        <translation>Eine eingravierte Linie oder ein eingravierter Rahmen.</translation>
    </message>
    <message>
        <source>An etched line along one edge, or a box around its bounds, in the button shadow and highlight colours.</source>
        <translation>Eine eingravierte Linie entlang einer Kante oder ein Rahmen um die ganze Fläche, in den Schatten- und Glanzfarben der Knöpfe.</translation>
    </message>
    <message>
        <source>A flat tool button with a glyph.</source>
        <translation>Ein flacher Werkzeugknopf mit Symbol.</translation>
    </message>
    <message>
        <source>A button that shows a glyph and may stay down as one of a group (GroupIndex).</source>
        <translation>Ein Knopf, der ein Symbol zeigt und als einer aus einer Gruppe (GroupIndex) gedrückt bleiben kann.</translation>
    </message>
    <message>
        <source>A slider with tick marks.</source>
        <translation>Ein Schieberegler mit Skalenstrichen.</translation>
    </message>
    <message>
        <source>Picks a whole number between its minimum and maximum by dragging a thumb.</source>
        <translation>Wählt durch Ziehen des Reglers eine ganze Zahl zwischen Minimum und Maximum.</translation>
    </message>
    <message>
        <source>Spin buttons for an edit.</source>
        <translation>Auf-/Ab-Knöpfe für ein Eingabefeld.</translation>
    </message>
    <message>
        <source>A pair of arrow buttons that step a number between Min and Max and show it in the edit named by Associate.</source>
        <translation>Zwei Pfeilknöpfe, die eine Zahl schrittweise zwischen Min und Max ändern und sie in dem mit Associate genannten Eingabefeld zeigen.</translation>
    </message>
    <message>
        <source>A single-line text edit.</source>
        <translation>Ein einzeiliges Textfeld.</translation>
    </message>
    <message>
        <source>A single line of editable text.</source>
        <translation>Eine einzelne Zeile bearbeitbaren Texts.</translation>
    </message>
    <message>
        <source>A titled frame around related controls.</source>
        <translation>Ein Rahmen mit Titel um zusammengehörige Bedienelemente.</translation>
    </message>
    <message>
        <source>An etched frame with a title around the controls placed in it.</source>
        <translation>Ein eingravierter Rahmen mit Titel um die Bedienelemente darin.</translation>
    </message>
    <message>
        <source>One choice out of several.</source>
        <translation>Eine Wahl aus mehreren.</translation>
    </message>
    <message>
        <source>A round button with a caption; checking it unchecks the others of its parent.</source>
        <translation>Ein runder Knopf mit Beschriftung; wird er gewählt, werden die anderen desselben Elternelements abgewählt.</translation>
    </message>
    <message>
        <source>An option that is on or off.</source>
        <translation>Eine Option, die ein- oder ausgeschaltet ist.</translation>
    </message>
    <message>
        <source>A square box with a caption that is checked or not.</source>
        <translation>Ein quadratisches Kästchen mit Beschriftung, das angekreuzt ist oder nicht.</translation>
    </message>
    <message>
        <source>A push button with a glyph.</source>
        <translation>Ein Druckknopf mit Symbol.</translation>
    </message>
    <message>
        <source>A push button that shows a glyph beside its caption; Kind gives the standard OK, Cancel and Help buttons.</source>
        <translation>Ein Druckknopf, der neben seiner Beschriftung ein Symbol zeigt; Kind liefert die üblichen Knöpfe OK, Abbrechen und Hilfe.</translation>
    </message>
    <message>
        <source>A rectangle, square, ellipse or circle.</source>
        <translation>Ein Rechteck, Quadrat, eine Ellipse oder ein Kreis.</translation>
    </message>
    <message>
        <source>Draws a geometric shape with a pen and a brush.</source>
        <translation>Zeichnet eine geometrische Form mit Stift und Pinsel.</translation>
    </message>
</context>
<context>
    <name>DesignForm</name>
    <message>
        <source>Color&amp;1</source>
        <translation>Farbe &amp;1</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>Red intensity of Color1</source>
        <translation>Rotanteil von Color1</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>Green intensity of Color1</source>
        <translation>Grünanteil von Color1</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>Blue intensity of Color1</source>
        <translation>Blauanteil von Color1</translation>
    </message>
    <message>
        <source>Preview of Color1</source>
        <translation>Vorschau von Color1</translation>
    </message>
    <message>
        <source>Color&amp;2</source>
        <translation>Farbe &amp;2</translation>
    </message>
    <message>
        <source>Red intensity of Color2</source>
        <translation>Rotanteil von Color2</translation>
    </message>
    <message>
        <source>Green intensity of Color2</source>
        <translation>Grünanteil von Color2</translation>
    </message>
    <message>
        <source>Blue intensity of Color2</source>
        <translation>Blauanteil von Color2</translation>
    </message>
    <message>
        <source>Preview of Color2</source>
        <translation>Vorschau von Color2</translation>
    </message>
    <message>
        <source>&amp;Swap colors</source>
        <translation>Farben &amp;tauschen</translation>
    </message>
    <message>
        <source>&amp;Random colors</source>
        <translation>&amp;Zufallsfarben</translation>
    </message>
    <message>
        <source>S&amp;hape</source>
        <translation>&amp;Form</translation>
    </message>
    <message>
        <source>Set Shape to gsCircle</source>
        <translation>Shape auf gsCircle setzen</translation>
    </message>
    <message>
        <source>Set Shape to gsEllipse</source>
        <translation>Shape auf gsEllipse setzen</translation>
    </message>
    <message>
        <source>Set Shape to gsRoundSquare</source>
        <translation>Shape auf gsRoundSquare setzen</translation>
    </message>
    <message>
        <source>Set Shape to gsRoundRect</source>
        <translation>Shape auf gsRoundRect setzen</translation>
    </message>
    <message>
        <source>Set Shape to gsSquare</source>
        <translation>Shape auf gsSquare setzen</translation>
    </message>
    <message>
        <source>Set Shape to gsRectangle</source>
        <translation>Shape auf gsRectangle setzen</translation>
    </message>
    <message>
        <source>Set previous shape</source>
        <translation>Vorherige Form wählen</translation>
    </message>
    <message>
        <source>Set next shape</source>
        <translation>Nächste Form wählen</translation>
    </message>
    <message>
        <source>S&amp;tyle</source>
        <translation>&amp;Stil</translation>
    </message>
    <message>
        <source>gtRa&amp;dial</source>
        <translation>gtRa&amp;dial</translation>
    </message>
    <message>
        <source>gt&amp;Linear</source>
        <translation>gt&amp;Linear</translation>
    </message>
    <message>
        <source>gt&amp;BiLinear</source>
        <translation>gt&amp;BiLinear</translation>
    </message>
    <message>
        <source>&amp;Fill Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>&amp;Grad:</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>Set Angle to 0°</source>
        <translation>Angle auf 0° setzen</translation>
    </message>
    <message>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>Set Angle to 90°</source>
        <translation>Angle auf 90° setzen</translation>
    </message>
    <message>
        <source>&amp;Portion Factor:</source>
        <translation>&amp;Portionen:</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Set Style to gtRadial</source>
        <translation>Style auf gtRadial setzen</translation>
    </message>
    <message>
        <source>Set Style to gtLinear</source>
        <translation>Style auf gtLinear setzen</translation>
    </message>
    <message>
        <source>Set Style to gtBiLinear</source>
        <translation>Style auf gtBiLinear setzen</translation>
    </message>
    <message>
        <source>Toggle Fill Background</source>
        <translation>Hintergrund füllen ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Toggle Preview</source>
        <translation>Vorschau ein- oder ausschalten</translation>
    </message>
</context>
<context>
    <name>GradReg</name>
    <message>
        <source>The outline the gradient fills: gsRectangle (the whole control), gsSquare, gsRoundRect, gsRoundSquare, gsCircle or gsEllipse. Only gsRectangle and gsSquare draw straight bands; the other shapes are always radial.</source>
        <translation>Die Umrissform, die der Verlauf füllt: gsRectangle (das ganze Steuerelement), gsSquare, gsRoundRect, gsRoundSquare, gsCircle oder gsEllipse. Nur gsRectangle und gsSquare zeichnen gerade Bänder; die anderen Formen sind immer radial.</translation>
    </message>
    <message>
        <source>The colour at the outer (radial) or starting (linear) end of the gradient, also used for Border1. Any colour, or a system colour that follows the desktop (pick one by name in Color1System).</source>
        <translation>Die Farbe am äußeren (radial) oder am Anfangsende (linear) des Verlaufs, auch für Border1 verwendet. Eine beliebige Farbe oder eine Systemfarbe, die der Arbeitsumgebung folgt (nach Namen in Color1System wählen).</translation>
    </message>
    <message>
        <source>Color1 as a system colour, by name (clBtnFace, clWindow ...), so that it follows the desktop&apos;s colours; clNone when Color1 is a colour of its own. Picking clNone keeps the system colour&apos;s current value as Color1.</source>
        <translation>Color1 als Systemfarbe, nach Namen (clBtnFace, clWindow ...), sodass sie den Farben der Arbeitsumgebung folgt; clNone, wenn Color1 eine eigene Farbe ist. Die Wahl von clNone behält den aktuellen Wert der Systemfarbe als Color1.</translation>
    </message>
    <message>
        <source>The colour at the inner (radial) or far (linear) end, or along the middle (bi-linear), also used for Border2. Any colour, or a system colour that follows the desktop (pick one by name in Color2System).</source>
        <translation>Die Farbe am inneren (radial) oder fernen Ende (linear) oder entlang der Mitte (bilinear), auch für Border2 verwendet. Eine beliebige Farbe oder eine Systemfarbe, die der Arbeitsumgebung folgt (nach Namen in Color2System wählen).</translation>
    </message>
    <message>
        <source>Color2 as a system colour, by name (clBtnFace, clWindow ...), so that it follows the desktop&apos;s colours; clNone when Color2 is a colour of its own. Picking clNone keeps the system colour&apos;s current value as Color2.</source>
        <translation>Color2 als Systemfarbe, nach Namen (clBtnFace, clWindow ...), sodass sie den Farben der Arbeitsumgebung folgt; clNone, wenn Color2 eine eigene Farbe ist. Die Wahl von clNone behält den aktuellen Wert der Systemfarbe als Color2.</translation>
    </message>
    <message>
        <source>Thickness in pixels of a solid Color1 band added before the gradient, along its direction. 0 or more; a negative value becomes 0.</source>
        <translation>Dicke in Pixeln eines einfarbigen Bands in Color1 vor dem Verlauf, in seiner Richtung. 0 oder mehr; ein negativer Wert wird zu 0.</translation>
    </message>
    <message>
        <source>Thickness in pixels of a solid Color2 region after the gradient, along its direction. 0 or more; a negative value becomes 0.</source>
        <translation>Dicke in Pixeln eines einfarbigen Bereichs in Color2 nach dem Verlauf, in seiner Richtung. 0 oder mehr; ein negativer Wert wird zu 0.</translation>
    </message>
    <message>
        <source>The most colour steps the gradient may take: it has at most PortionFactor + 1 bands, fewer when the colours are close. 0 to 255.</source>
        <translation>Die größte Zahl an Farbstufen des Verlaufs: Er hat höchstens PortionFactor + 1 Bänder, weniger, wenn die Farben nah beieinander liegen. 0 bis 255.</translation>
    </message>
    <message>
        <source>How round the corners of gsRoundRect and gsRoundSquare are: each corner is RoundFactor/255 of the shorter side wide and high. 0 (square corners) to 255.</source>
        <translation>Wie rund die Ecken von gsRoundRect und gsRoundSquare sind: Jede Ecke ist RoundFactor/255 der kürzeren Seite breit und hoch. 0 (eckig) bis 255.</translation>
    </message>
    <message>
        <source>gtRadial: bands from the outline in towards the centre; gtLinear: straight bands from one side to the other, in the direction of Angle; gtBiLinear: straight bands from both sides in to the middle line.</source>
        <translation>gtRadial: Bänder vom Umriss nach innen zur Mitte; gtLinear: gerade Bänder von einer Seite zur anderen, in Richtung von Angle; gtBiLinear: gerade Bänder von beiden Seiten nach innen zur Mittellinie.</translation>
    </message>
    <message>
        <source>Direction of the straight bands in degrees, 0 to 179: 0 gives horizontal stripes with Color1 at the bottom, 90 vertical stripes with Color1 at the left. Used by gsRectangle and gsSquare when Style is not gtRadial.</source>
        <translation>Richtung der geraden Bänder in Grad, 0 bis 179: 0 ergibt waagerechte Streifen mit Color1 unten, 90 senkrechte Streifen mit Color1 links. Gilt für gsRectangle und gsSquare, wenn Style nicht gtRadial ist.</translation>
    </message>
    <message>
        <source>On: paint with plain RGB colours and build no palette. Off: on a palette display, build a palette of the band colours and paint with it.</source>
        <translation>An: mit reinen RGB-Farben zeichnen und keine Palette anlegen. Aus: auf einer Palettenanzeige eine Palette der Bandfarben anlegen und damit zeichnen.</translation>
    </message>
    <message>
        <source>On: the first band fills the whole control, so nothing around the shape stays transparent. Off: only the shape is painted.</source>
        <translation>An: Das erste Band füllt das ganze Steuerelement, sodass um die Form herum nichts durchsichtig bleibt. Aus: Nur die Form wird gezeichnet.</translation>
    </message>
    <message>
        <source>Where the form places the control: alTop, alBottom, alLeft or alRight along that edge of the space still free, keeping its height (or width); alClient fills what is left; alNone keeps the control where it is.</source>
        <translation>Wo das Formular das Steuerelement platziert: alTop, alBottom, alLeft oder alRight an diesem Rand des noch freien Raums, mit gleichbleibender Höhe (oder Breite); alClient füllt den Rest; alNone lässt das Steuerelement, wo es ist.</translation>
    </message>
    <message>
        <source>The edges of the form the control keeps its distance to when the form changes size: anchored left and right (or top and bottom) it stretches, anchored only right (or bottom) it moves. Left and top unless told otherwise.</source>
        <translation>Die Ränder des Formulars, zu denen das Steuerelement seinen Abstand hält, wenn sich die Größe des Formulars ändert: links und rechts (oder oben und unten) verankert, wird es gedehnt; nur rechts (oder unten) verankert, wird es verschoben. Ohne andere Angabe links und oben.</translation>
    </message>
    <message>
        <source>Fills its bounds, or a shape inside them, with a two-colour gradient of flat bands.</source>
        <translation>Füllt seine Fläche oder eine Form darin mit einem zweifarbigen Verlauf aus einfarbigen Bändern.</translation>
    </message>
    <message>
        <source>Fills its bounds, or a square, rounded, round or oval shape inside them, with a gradient from Color1 to Color2 drawn as flat bands: radial, straight at any angle from 0 to 179 degrees, or from both sides in to the middle. Double-click it to open the Gradient Designer, which edits the colours, shape, style and angle with a live preview.</source>
        <translation>Füllt seine Fläche oder eine quadratische, abgerundete, runde oder ovale Form darin mit einem Verlauf von Color1 nach Color2 aus einfarbigen Bändern: radial, gerade in jedem Winkel von 0 bis 179 Grad oder von beiden Seiten nach innen zur Mitte. Ein Doppelklick öffnet den Verlaufsdesigner, der Farben, Form, Stil und Winkel mit Live-Vorschau bearbeitet.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
</context>
<context>
    <name>TComponentTaskMenu</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>TDesignForm</name>
    <message>
        <source>Gradient Designer - </source>
        <translation>Verlaufsdesigner - </translation>
    </message>
</context>
<context>
    <name>TGradient</name>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>a rectangle</source>
        <translation>einem Rechteck</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>einem Quadrat</translation>
    </message>
    <message>
        <source>a rounded rectangle</source>
        <translation>einem abgerundeten Rechteck</translation>
    </message>
    <message>
        <source>a rounded square</source>
        <translation>einem abgerundeten Quadrat</translation>
    </message>
    <message>
        <source>a circle</source>
        <translation>einem Kreis</translation>
    </message>
    <message>
        <source>an ellipse</source>
        <translation>einer Ellipse</translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation>Radialer Verlauf</translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation>Linearer Verlauf</translation>
    </message>
    <message>
        <source>Bi-linear gradient</source>
        <translation>Bilinearer Verlauf</translation>
    </message>
    <message>
        <source>the system colour %1</source>
        <extracomment>%1 is the name of a system colour, such as clBtnFace</extracomment>
        <translation>der Systemfarbe %1</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>%1 in %2, from %3 to %4</source>
        <extracomment>%1 is the style (Radial gradient), %2 the outline (a circle), %3 and %4 the two colours</extracomment>
        <translation>%1 in %2, von %3 nach %4</translation>
    </message>
    <message>
        <source>, at %1 degrees</source>
        <extracomment>%1 is the angle of the stripes, 0 to 179</extracomment>
        <translation>, im Winkel von %1 Grad</translation>
    </message>
    <message>
        <source>, on a filled background</source>
        <translation>, auf gefülltem Hintergrund</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is what the gradient shows, %2 its hint (Shape=gsCircle)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TGradientEditor</name>
    <message>
        <source>Gradient Designer...</source>
        <translation>Verlaufsdesigner...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
</context>
</TS>
