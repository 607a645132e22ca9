#pragma once

#include "IFormDesigner.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <vector>

class QDesignerFormWindowInterface;

// The form designer as Qt Designer's form window: Modified records every own property of the
// component that changed since the last call as a property change of the form, so that the
// property editor shows it, the form is marked modified, and Save writes exactly the properties
// that differ from their defaults. All changes up to Finish form one step of Edit > Undo.
class TFormWindowDesigner : public IFormDesigner {
public:
    // The form window may be null (a component on no form): then nothing is recorded.
    TFormWindowDesigner(QDesignerFormWindowInterface *AFormWindow, QWidget *AComponent);
    ~TFormWindowDesigner() override;

    void Modified() override;

    // Closes the undo step; later changes are recorded one by one.
    void Finish();

private:
    struct TOwnProperty {
        QByteArray Name;
        QVariant Recorded; // the value the form window knows
        QVariant Default;  // the value of a freshly made component
    };

    void Record(TOwnProperty &Property, const QVariant &Value);
    void BeginStep();

    QPointer<QDesignerFormWindowInterface> FFormWindow;
    QPointer<QWidget> FComponent;
    std::vector<TOwnProperty> FProperties;
    bool FStepOpen = false;
    bool FFinished = false;
};
