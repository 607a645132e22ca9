// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Registration.h"

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

// One registered component class in Qt Designer's widget box: on its palette page's group, with
// the picture named after the class in capitals (":/palette/TGRADIENT" for TGradient) as icon,
// and the class's help as the entry's tool tip and What's This and as the property editor's
// tool tips.
class TComponentWidget : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    TComponentWidget(std::shared_ptr<const TRegistry> ARegistry, TRegisteredComponent AComponent,
                     QObject *Parent);

    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString group() const override;
    [[nodiscard]] QString toolTip() const override;
    [[nodiscard]] QString whatsThis() const override;
    [[nodiscard]] QString includeFile() const override;
    [[nodiscard]] QIcon icon() const override;
    [[nodiscard]] bool isContainer() const override { return false; }
    [[nodiscard]] QWidget *createWidget(QWidget *Parent) override;
    [[nodiscard]] bool isInitialized() const override { return FInitialized; }
    void initialize(QDesignerFormEditorInterface *Core) override;
    [[nodiscard]] QString domXml() const override;

private:
    std::shared_ptr<const TRegistry> FRegistry;
    TRegisteredComponent FComponent;
    bool FInitialized = false;
};

// A design-time package as a Qt Designer plug-in: every class that the package's Register
// put on the palette, with the task menus of the editors it registered. Register fills a
// registry of the package's own, so that packages loaded side by side each list only their
// classes. The plug-in class itself (with its metadata) derives from this and passes its
// Register.
class TDesignerPackage : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    TDesignerPackage(void (*Register)(), QObject *Parent = nullptr);

    [[nodiscard]] QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

    // What the package's Register registered.
    [[nodiscard]] const TRegistry &Registry() const noexcept { return *FRegistry; }

private:
    std::shared_ptr<TRegistry> FRegistry;
    QList<QDesignerCustomWidgetInterface *> FWidgets;
};
