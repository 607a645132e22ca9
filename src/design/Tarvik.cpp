// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The design-time package: a Qt Designer plug-in that holds the gradient control, its editor,
// the Gradient Designer and the about box. Applications never load it; they link the control's
// library instead.

#include "DesignResources.h"
#include "DesignerPackage.h"
#include "GradReg.h"

class TTarvikPackage : public TDesignerPackage {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface" FILE
                          "Tarvik.json")

public:
    explicit TTarvikPackage(QObject *Parent = nullptr) : TDesignerPackage(StartPackage, Parent) {}

private:
    static void StartPackage()
    {
        InitDesignResources();
        Register();
    }
};

#include "Tarvik.moc"
