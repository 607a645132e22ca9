// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The framework's classic controls and its form class in Qt Designer's widget box, as a plug-in
// of their own beside the design-time package: forms built from them (the Gradient Designer,
// the demonstration program) open in Designer with every control drawn as at run time.

#include "Bevel.h"
#include "BitBtn.h"
#include "CheckBox.h"
#include "ClassicWidget.h"
#include "Edit.h"
#include "Form.h"
#include "GroupBox.h"
#include "Label.h"
#include "RadioButton.h"
#include "Shape.h"
#include "SpeedButton.h"
#include "TrackBar.h"
#include "UpDown.h"

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <array>

namespace {

template <class TControlClass> QWidget *Make(QWidget *Parent)
{
    return new TControlClass(Parent);
}

#define ORVEL_GEOMETRY(W, H)                                                                       \
    "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>" #W "</width><height>" #H           \
    "</height></rect></property>"

// Captions are plain text in the framework, not translated through Qt.
#define ORVEL_TEXT(Name, Text)                                                                     \
    "<property name=\"" Name "\"><string notr=\"true\">" Text "</string></property>"

const std::array<TClassicControl, 12> ClassicControls = {{
    {"TForm", "QDialog", "Form.h",
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "A window: a program's main window or a dialog."),
     QT_TRANSLATE_NOOP(
         "ClassicWidgetBox",
         "A top-level window whose whole area is the client area. BorderStyle, BorderIcons and "
         "Position say what kind of window it is; it arranges its aligned and anchored children "
         "and "
         "shows their hints."),
     true, Make<TForm>, ORVEL_GEOMETRY(400, 300),
     R"(<tooltip name="BorderStyle">bsSizeable: the user may resize the window; bsSingle: its size is fixed; bsToolWindow: fixed, with a small caption.</tooltip>)"
     R"(<tooltip name="BorderIcons">The title-bar buttons the window offers: the window menu and close button, minimise, maximise.</tooltip>)"
     R"(<tooltip name="Position">poScreenCenter: the whole window, frame included, is centred on the screen when first shown; poDesigned: the platform places it.</tooltip>)"
     R"(<tooltip name="ClientWidth">The width of the client area in pixels.</tooltip>)"
     R"(<tooltip name="ClientHeight">The height of the client area in pixels.</tooltip>)"},
    {"TLabel", "QLabel", "Label.h",
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "A caption of plain text."),
     QT_TRANSLATE_NOOP(
         "ClassicWidgetBox",
         "Draws only its text, so whatever lies beneath shows around the letters; keeps its size "
         "unless AutoSize is on."),
     false, Make<TLabel>,
     ORVEL_GEOMETRY(65, 16) "<property name=\"Caption\" stdset=\"0\">"
                            "<string notr=\"true\">Label</string></property>",
     R"(<tooltip name="Caption">The text the label shows, as plain text.</tooltip>)"
     R"(<tooltip name="AutoSize">On: the label fits itself to its caption.</tooltip>)"},
    {"TBevel", "QWidget", "Bevel.h",
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "An etched line or box."),
     QT_TRANSLATE_NOOP(
         "ClassicWidgetBox",
         "An etched line along one edge, or a box around its bounds, in the button shadow and "
         "highlight colours."),
     false, Make<TBevel>, ORVEL_GEOMETRY(50, 50),
     R"(<tooltip name="Shape">A box around the bounds, or a line along the top, bottom, left or right edge.</tooltip>)"
     R"(<tooltip name="Style">bsLowered: cut into the surface; bsRaised: standing out of it.</tooltip>)"},
    {"TSpeedButton", "QToolButton", "SpeedButton.h",
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "A flat tool button with a glyph."),
     QT_TRANSLATE_NOOP(
         "ClassicWidgetBox",
         "A button that shows a glyph and may stay down as one of a group (GroupIndex)."),
     false, Make<TSpeedButton>, ORVEL_GEOMETRY(23, 22), ""},
    {"TTrackBar", "QSlider", "TrackBar.h",
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "A slider with tick marks."),
     QT_TRANSLATE_NOOP("ClassicWidgetBox",
                       "Picks a whole number between its minimum and maximum by dragging a thumb."),
     false, Make<TTrackBar>, ORVEL_GEOMETRY(150, 45), ""},
    {"TUpDown", "QWidget", "UpDown.h",
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "Spin buttons for an edit."),
     QT_TRANSLATE_NOOP(
         "ClassicWidgetBox",
         "A pair of arrow buttons that step a number between Min and Max and show it in the edit "
         "named by Associate."),
     false, Make<TUpDown>, ORVEL_GEOMETRY(17, 25), ""},
    {"TEdit", "QLineEdit", "Edit.h",
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "A single-line text edit."),
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "A single line of editable text."), false, Make<TEdit>,
     ORVEL_GEOMETRY(121, 21), ""},
    {"TGroupBox", "QGroupBox", "GroupBox.h",
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "A titled frame around related controls."),
     QT_TRANSLATE_NOOP("ClassicWidgetBox",
                       "An etched frame with a title around the controls placed in it."),
     true, Make<TGroupBox>, ORVEL_GEOMETRY(185, 105) ORVEL_TEXT("title", "GroupBox"), ""},
    {"TRadioButton", "QRadioButton", "RadioButton.h",
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "One choice out of several."),
     QT_TRANSLATE_NOOP(
         "ClassicWidgetBox",
         "A round button with a caption; checking it unchecks the others of its parent."),
     false, Make<TRadioButton>, ORVEL_GEOMETRY(113, 17) ORVEL_TEXT("text", "RadioButton"), ""},
    {"TCheckBox", "QCheckBox", "CheckBox.h",
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "An option that is on or off."),
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "A square box with a caption that is checked or not."),
     false, Make<TCheckBox>, ORVEL_GEOMETRY(97, 17) ORVEL_TEXT("text", "CheckBox"), ""},
    {"TBitBtn", "QPushButton", "BitBtn.h",
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "A push button with a glyph."),
     QT_TRANSLATE_NOOP(
         "ClassicWidgetBox",
         "A push button that shows a glyph beside its caption; Kind gives the standard OK, Cancel "
         "and Help buttons."),
     false, Make<TBitBtn>, ORVEL_GEOMETRY(75, 25) ORVEL_TEXT("text", "BitBtn"), ""},
    {"TShape", "QWidget", "Shape.h",
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "A rectangle, square, ellipse or circle."),
     QT_TRANSLATE_NOOP("ClassicWidgetBox", "Draws a geometric shape with a pen and a brush."),
     false, Make<TShape>, ORVEL_GEOMETRY(65, 65), ""},
}};

#undef ORVEL_TEXT
#undef ORVEL_GEOMETRY

} // namespace

class TClassicControls : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit TClassicControls(QObject *Parent = nullptr) : QObject(Parent)
    {
        for (const TClassicControl &Control : ClassicControls)
            FWidgets.append(new TClassicWidget(Control, this));
    }

    [[nodiscard]] QList<QDesignerCustomWidgetInterface *> customWidgets() const override
    {
        return FWidgets;
    }

private:
    QList<QDesignerCustomWidgetInterface *> FWidgets;
};

#include "ClassicControls.moc"
