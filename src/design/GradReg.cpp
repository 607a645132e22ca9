#include "GradReg.h"

#include "GradEditor.h"
#include "Gradient.h"
#include "Registration.h"

void Register()
{
    RegisterComponents(QStringLiteral("Orvel"), {ComponentClassOf<TGradient>()});
    RegisterComponentEditor(ComponentClassOf<TGradient>(),
                            ComponentEditorClassOf<TGradientEditor>());
}
