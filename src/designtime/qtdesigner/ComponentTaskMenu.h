// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QDesignerTaskMenuExtension>
#include <QExtensionFactory>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QDesignerFormEditorInterface;
class TComponentEditor;
class TRegistry;

// The verbs of a component's editor at the top of its context menu in Qt Designer; a
// double-click runs the editor's Edit. Each action makes a fresh editor bound to the
// component's form window, runs it and frees it. The editors come from the registry of the
// package that registered them.
class TComponentTaskMenu : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    TComponentTaskMenu(std::shared_ptr<const TRegistry> ARegistry, QWidget *AComponent,
                       QObject *Parent);

    [[nodiscard]] QAction *preferredEditAction() const override;
    [[nodiscard]] QList<QAction *> taskActions() const override;

private:
    void RunEditor(const std::function<void(TComponentEditor &)> &Run);

    std::shared_ptr<const TRegistry> FRegistry;
    QPointer<QWidget> FComponent;
    QAction *FEditAction;
    QList<QAction *> FVerbActions;
};

// Gives Designer a task menu for every component whose class has an editor in the registry.
class TComponentTaskMenuFactory : public QExtensionFactory {
    Q_OBJECT

public:
    TComponentTaskMenuFactory(std::shared_ptr<const TRegistry> ARegistry,
                              QExtensionManager *Parent);

protected:
    QObject *createExtension(QObject *Object, const QString &Iid, QObject *Parent) const override;

private:
    std::shared_ptr<const TRegistry> FRegistry;
};
