// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

class QDesignerFormEditorInterface;

// Presents the framework's colour properties (of type TColor) in Qt Designer's property editor as
// colours: the property sheet's value is the QColor the control draws, so Designer shows a swatch
// and Qt's colour dialog, and a picked QColor lands as the same TColor.
//
// A colour property may have a companion enumeration property named after it plus "System"
// (Color1System for Color1) that lists the system colours by name. While the colour is a system
// colour, the form saves the companion (the name) and not the colour, so the form keeps
// following the display settings; otherwise it saves the colour and not the companion. The name
// is the one record of a system colour: while it is set, the colour shows the system colour's
// current value greyed, and only a change of the name (clNone first, for a colour of its own)
// changes it, so that Designer's undo stack never holds a system colour as a plain colour.
//
// Registers the property sheet with the core's extension manager, once per manager.
void AddColorPropertySheets(QDesignerFormEditorInterface *Core);
