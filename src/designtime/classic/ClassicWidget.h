// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// What Qt Designer's widget box needs to know of one classic control.
struct TClassicControl {
    const char *Name;    // the class, as forms name it
    const char *Extends; // the Qt class it derives from
    const char *Header;  // the include file forms name, found on the framework's include path
    const char *ToolTip; // one line for the widget box
    const char *WhatsThis;
    bool Container;
    QWidget *(*Create)(QWidget *Parent);
    const char *Properties; // the .ui properties a new instance starts with
    const char *Tips;       // <tooltip> elements for the property editor, after the shared ones
};

// One classic control in Qt Designer: created as the control's own class, so that it draws as
// it does at run time.
class TClassicWidget : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    TClassicWidget(const TClassicControl &AControl, QObject *Parent);

    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString group() const override;
    [[nodiscard]] QString toolTip() const override;
    [[nodiscard]] QString whatsThis() const override;
    [[nodiscard]] QString includeFile() const override;
    [[nodiscard]] QIcon icon() const override;
    [[nodiscard]] bool isContainer() const override { return FControl.Container; }
    [[nodiscard]] QWidget *createWidget(QWidget *Parent) override;
    [[nodiscard]] bool isInitialized() const override { return FInitialized; }
    void initialize(QDesignerFormEditorInterface *) override { FInitialized = true; }
    [[nodiscard]] QString domXml() const override;

    // The widget-box group of every classic control.
    static constexpr char Group[] = "Orvel Classic";

private:
    const TClassicControl &FControl;
    bool FInitialized = false;
};
