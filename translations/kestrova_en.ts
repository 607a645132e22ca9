<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>--scale needs a number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pdf and --screenshot cannot be given together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale does not apply to --pdf</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kestrova</name>
    <message>
        <source>Orvel Gradient Control Demonstration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot saved to %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no display available (neither DISPLAY nor WAYLAND_DISPLAY is set).
To get a picture of the window instead, run: %1 --screenshot FILE.png
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kestrova: cannot write the screenshot to &apos;%1&apos;: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kestrova: cannot make the PDF
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kestrova: cannot write the PDF to &apos;%1&apos;: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF saved to %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Orvel Gradient Control Demonstration</source>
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
        <source>Shape:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape=gsCircle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape=gsEllipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape=gsRoundSquare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSquare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape=gsRoundRect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RRect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape=gsSquare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape=gsRectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style=gtRadial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style=gtLinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style=gtBiLinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BiLinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FillBackground=False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FillBG: False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FillBackground=True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FillBG: True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle=0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle=45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle: 45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle=90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle: 90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PortionFactor=10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PortionF: 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PortionFactor=30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PortionF: 30</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>a symbolic link in a loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither a file, a pipe nor a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid text in the locale&apos;s encoding; a file name must be</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
