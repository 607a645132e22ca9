// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IFormDesigner.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <vector>

class QDesignerFormWindowInterface;
struct TComponentClass;

// The form designer as Qt Designer's form window: Modified records every own property of the
// component that changed since the last call as a property change of the form, so that the
// property editor shows it, the form is marked modified, and Save writes exactly the properties
// that differ from their defaults. All changes up to Finish form one step of Edit > Undo; a step
// that ends with the component as it began (a preview taken back, OK with nothing changed) is
// dropped, so Undo never offers a change that changes nothing. The form is marked modified only
// through its undo stack: a notification that changed nothing, or a step that was dropped,
// leaves it as clean or as modified as it was.
//
// A change the form window cannot record (no property sheet for the component, or no entry for
// the property in it) is reported with a warning naming the property and the form, and the
// component gets the recorded value back: what the control shows is always what Save writes.
class TFormWindowDesigner : public IFormDesigner {
public:
    // The form window may be null (a component on no form): then nothing is recorded. Class,
    // when given, makes the instance that holds the defaults; without it every difference from
    // the recorded value is saved as a change.
    TFormWindowDesigner(QDesignerFormWindowInterface *AFormWindow, QWidget *AComponent,
                        const TComponentClass *Class = nullptr);
    ~TFormWindowDesigner() override;

    void Modified() override;

    // Closes the undo step; later changes are recorded one by one.
    void Finish();

private:
    struct TOwnProperty {
        QByteArray Name;
        std::vector<QByteArray> Views; // other views of the value, recorded with it
        QVariant Recorded;             // the value the form window knows
        QVariant Default;              // the value of a freshly made component
        QVariant Initial;              // the value when the designer was made
        bool InitiallyChanged = false; // whether the form window saved it then
        bool Reported = false;         // a failure to record it was reported
    };

    void Record(TOwnProperty &Property, const QVariant &Value);
    void Reject(TOwnProperty &Property, const char *Why);
    void BeginStep();
    [[nodiscard]] bool StepChangedNothing() const;
    void DropStep();

    QPointer<QDesignerFormWindowInterface> FFormWindow;
    QPointer<QWidget> FComponent;
    std::vector<TOwnProperty> FProperties;
    int FStepIndex = -1; // the undo stack's index when the step began
    bool FStepOpen = false;
    bool FFinished = false;
};
