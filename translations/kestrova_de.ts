<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>--scale needs a number from %1 to %2</source>
        <translation>--scale braucht eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>--scale given more than once</source>
        <translation>--scale mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>%1 given more than once</source>
        <translation>%1 mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--pdf and --screenshot cannot be given together</source>
        <translation>--pdf und --screenshot können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--scale does not apply to --pdf</source>
        <translation>--scale gilt nicht für --pdf</translation>
    </message>
    <message>
        <source>Usage: %1 [--screenshot FILE.png] [--scale D] | --pdf FILE.pdf |
       %1 --version | --help
Shows the Orvel Gradient Control demonstration window.

  --screenshot FILE.png  save the window&apos;s client area (535 x 374) as
                         a PNG image and exit; needs no display;
                         FILE.png may be a pipe or a device
                         (/dev/stdout)
  --pdf FILE.pdf         save the window&apos;s client area as a one-page
                         vector PDF, 1/96 inch a pixel, and exit;
                         needs no display
  --scale D              paint at D device pixels per window pixel,
                         D from 1 to 4 (a screenshot D times the size)
  --version              print the product name and version
  -h, --help             print this help
</source>
        <translation>Aufruf: %1 [--screenshot DATEI.png] [--scale D] | --pdf DATEI.pdf |
        %1 --version | --help
Zeigt das Vorführfenster des Orvel Gradient Control.

  --screenshot DATEI.png  den Innenbereich des Fensters (535 x 374) als
                          PNG-Bild speichern und beenden; braucht keine
                          Anzeige; DATEI.png darf eine Pipe oder ein Gerät
                          sein (/dev/stdout)
  --pdf DATEI.pdf         den Innenbereich des Fensters als einseitiges
                          Vektor-PDF speichern, 1/96 Zoll je Pixel, und
                          beenden; braucht keine Anzeige
  --scale D               mit D Gerätepixeln je Fensterpixel zeichnen,
                          D von 1 bis 4 (ein Bildschirmfoto in D-facher Größe)
  --version               Produktname und Version ausgeben
  -h, --help              diese Hilfe ausgeben
</translation>
    </message>
</context>
<context>
    <name>Kestrova</name>
    <message>
        <source>Orvel Gradient Control Demonstration</source>
        <translation>Orvel Gradient Control – Vorführung</translation>
    </message>
    <message>
        <source>Screenshot saved to %1
</source>
        <translation>Bildschirmfoto gespeichert unter %1
</translation>
    </message>
    <message>
        <source>%1: no display available (neither DISPLAY nor WAYLAND_DISPLAY is set).
To get a picture of the window instead, run: %1 --screenshot FILE.png
</source>
        <translation>%1: keine Anzeige verfügbar (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).
Für ein Bild des Fensters stattdessen: %1 --screenshot DATEI.png
</translation>
    </message>
    <message>
        <source>kestrova: cannot write the screenshot to &apos;%1&apos;: %2
</source>
        <translation>kestrova: das Bildschirmfoto kann nicht nach „%1“ geschrieben werden: %2
</translation>
    </message>
    <message>
        <source>kestrova: cannot make the PDF
</source>
        <translation>kestrova: das PDF kann nicht erzeugt werden
</translation>
    </message>
    <message>
        <source>kestrova: cannot write the PDF to &apos;%1&apos;: %2
</source>
        <translation>kestrova: das PDF kann nicht nach „%1“ geschrieben werden: %2
</translation>
    </message>
    <message>
        <source>PDF saved to %1
</source>
        <translation>PDF gespeichert unter %1
</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Orvel Gradient Control Demonstration</source>
        <translation>Orvel Gradient Control – Vorführung</translation>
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
        <source>Shape:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Shape=gsCircle</source>
        <translation>Shape=gsCircle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Shape=gsEllipse</source>
        <translation>Shape=gsEllipse</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Shape=gsRoundSquare</source>
        <translation>Shape=gsRoundSquare</translation>
    </message>
    <message>
        <source>RSquare</source>
        <translation>R-Quadrat</translation>
    </message>
    <message>
        <source>Shape=gsRoundRect</source>
        <translation>Shape=gsRoundRect</translation>
    </message>
    <message>
        <source>RRect</source>
        <translation>R-Rechtk.</translation>
    </message>
    <message>
        <source>Shape=gsSquare</source>
        <translation>Shape=gsSquare</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Shape=gsRectangle</source>
        <translation>Shape=gsRectangle</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Style=gtRadial</source>
        <translation>Style=gtRadial</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Style=gtLinear</source>
        <translation>Style=gtLinear</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Style=gtBiLinear</source>
        <translation>Style=gtBiLinear</translation>
    </message>
    <message>
        <source>BiLinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>FillBackground=False</source>
        <translation>FillBackground=False</translation>
    </message>
    <message>
        <source>FillBG: False</source>
        <translation>Füllen: False</translation>
    </message>
    <message>
        <source>FillBackground=True</source>
        <translation>FillBackground=True</translation>
    </message>
    <message>
        <source>FillBG: True</source>
        <translation>Füllen: True</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Grad:</translation>
    </message>
    <message>
        <source>Angle=0</source>
        <translation>Angle=0</translation>
    </message>
    <message>
        <source>Angle: 0</source>
        <translation>Grad: 0</translation>
    </message>
    <message>
        <source>Angle=45</source>
        <translation>Angle=45</translation>
    </message>
    <message>
        <source>Angle: 45</source>
        <translation>Grad: 45</translation>
    </message>
    <message>
        <source>Angle=90</source>
        <translation>Angle=90</translation>
    </message>
    <message>
        <source>Angle: 90</source>
        <translation>Grad: 90</translation>
    </message>
    <message>
        <source>PortionFactor=10</source>
        <translation>PortionFactor=10</translation>
    </message>
    <message>
        <source>PortionF: 10</source>
        <translation>Portion: 10</translation>
    </message>
    <message>
        <source>PortionFactor=30</source>
        <translation>PortionFactor=30</translation>
    </message>
    <message>
        <source>PortionF: 30</source>
        <translation>Portion: 30</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>a symbolic link in a loop</source>
        <translation>eine symbolische Verknüpfung, die im Kreis verweist</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>neither a file, a pipe nor a character device</source>
        <translation>weder eine Datei noch eine Pipe noch ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid text in the locale&apos;s encoding; a file name must be</source>
        <translation>das Argument „%1“ ist kein gültiger Text in der Zeichenkodierung der Spracheinstellung, wie es ein Dateiname sein muss</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
</context>
</TS>
