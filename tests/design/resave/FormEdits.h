// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// What a developer changes in each of the project's forms before saving it from Qt Designer: one
// property of a control of each plug-in that makes the form's controls (the design-time
// package's TGradient, the classic controls) or of Qt's own, each to a value the form does not
// hold. The program that saves the forms makes these edits; the test of the compiled forms finds
// them in the windows.
struct TFormEdit {
    const char *Widget;
    const char *Property;
    QVariant Value;
};

struct TEditedForm {
    const char *File; // the form's file name, without its folder
    std::vector<TFormEdit> Edits;
};

inline const std::vector<TEditedForm> &EditedForms()
{
    static const std::vector<TEditedForm> Forms{
        {"KestrovaMain.ui",
         {{"VertGrad", "Angle", 30}, {"AngleLabel", "Caption", QStringLiteral("Tilt:")}}},
        {"GradDesign.ui",
         {{"PFUpDown", "Max", 200}, {"AngleLabel", "text", QStringLiteral("Tilt:")}}},
        {"GradAbout.ui",
         {{"OkBtn", "text", QStringLiteral("&Close")},
          {"CopyrightLabel", "text", QStringLiteral("Edited in Qt Designer")}}},
    };
    return Forms;
}

inline const TEditedForm *FindEditedForm(const QString &File)
{
    for (const TEditedForm &Form : EditedForms())
        if (File == QLatin1String(Form.File))
            return &Form;
    return nullptr;
}
