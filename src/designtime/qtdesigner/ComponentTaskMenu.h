#pragma once

#include <QDesignerTaskMenuExtension>
#include <QExtensionFactory>
#include <QPointer>
#include <functional>

class QAction;
class QDesignerFormEditorInterface;
class TComponentEditor;

// The verbs of a component's editor at the top of its context menu in Qt Designer; a
// double-click runs the editor's Edit. Each action makes a fresh editor bound to the
// component's form window, runs it and frees it.
class TComponentTaskMenu : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    TComponentTaskMenu(QWidget *AComponent, QObject *Parent);

    [[nodiscard]] QAction *preferredEditAction() const override;
    [[nodiscard]] QList<QAction *> taskActions() const override;

private:
    void RunEditor(const std::function<void(TComponentEditor &)> &Run);

    QPointer<QWidget> FComponent;
    QAction *FEditAction;
    QList<QAction *> FVerbActions;
};

// Gives Designer a task menu for every component whose class has a registered editor.
class TComponentTaskMenuFactory : public QExtensionFactory {
    Q_OBJECT

public:
    explicit TComponentTaskMenuFactory(QExtensionManager *Parent);

protected:
    QObject *createExtension(QObject *Object, const QString &Iid, QObject *Parent) const override;
};
