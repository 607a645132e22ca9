// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "DesignerHost.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

// A random working session in Qt Designer with the package: one form with one to five
// gradients among a few Qt widgets, worked on through Designer's own paths (the widget box's
// drop, the property editor's writes, the task menu's verbs with their dialogs driven by input
// events, the form window manager's edit and layout actions, undo and redo), saved and
// reloaded into a new form window at random moments. Every run is decided by its seed alone,
// so a failure replays from the seed it prints.
//
// After every operation the session checks that no dialog is left open, that every gradient
// holds its properties in range and that no palette handle outlives the gradients; after a
// reload that every gradient has the properties it had when saved; and at the checkpoints that
// undoing everything gives the form's text as it was loaded and redoing everything the text
// before the undo.
class TDesignerSession {
public:
    // LivePalettes counts the palette handles of the package's graphics layer.
    TDesignerSession(TDesignerHost &Host, std::uint64_t Seed,
                     std::function<std::size_t()> LivePalettes);
    ~TDesignerSession();

    TDesignerSession(const TDesignerSession &) = delete;
    TDesignerSession &operator=(const TDesignerSession &) = delete;

    // One random operation and the checks after it; false once a check has failed.
    bool Step();
    // Undo everything, redo everything, close the form and check that no palette handle is
    // left; false when a check fails.
    bool Finish();

    [[nodiscard]] bool Failed() const { return !FFailure.empty(); }
    // The seed, the failure and the operations that led to it.
    [[nodiscard]] std::string Report() const;

    [[nodiscard]] int Operations() const { return FOperations; }
    [[nodiscard]] int Reloads() const { return FReloads; }
    [[nodiscard]] int DialogEvents() const { return FDialogEvents; }
    // Texts of the form that the session went through.
    [[nodiscard]] const std::set<std::size_t> &States() const { return FStates; }

private:
    using TValues = std::map<QString, QString>;

    // Operations.
    void AddWidget();
    void WriteProperty();
    void RunDesignerVerb();
    void RunAboutVerb();
    void UndoRun(bool Redo);
    void EditAction();
    void Duplicate();
    void Geometry();
    void LayOut();
    void BreakLayout();
    void Select();
    void SaveAndReload();
    void UndoAllRedoAll();

    // Dialog input.
    void DriveDesigner(QWidget *Modal);
    void DialogEvent(QWidget *Modal);
    void EndModal(QWidget *Modal, bool AllowOk);

    // Checks.
    void CheckAfterOperation();
    void CheckGradient(QWidget *Gradient);
    void Check(bool Condition, const QString &What);

    // Helpers.
    QWidget *Drop(const QString &Class, const QPoint &At);
    void NewForm(const QString &Contents);
    void Trigger(int ManagerAction);
    [[nodiscard]] QList<QWidget *> Widgets() const;
    [[nodiscard]] QList<QWidget *> Gradients() const;
    [[nodiscard]] QWidget *AnyOf(const QList<QWidget *> &List);
    [[nodiscard]] std::map<QString, TValues> GradientValues() const;
    [[nodiscard]] QVariant ValueFor(QWidget *Gradient, const char *Property);
    void Log(const QString &Operation);
    int Pick(int Count);
    bool Chance(int Percent);

    TDesignerHost &FHost;
    std::uint64_t FSeed;
    std::mt19937_64 FRandom;
    std::function<std::size_t()> FLivePalettes;
    QDesignerFormWindowInterface *FForm = nullptr;
    QString FLoaded; // the form's text when it was loaded into this form window
    std::deque<std::string> FRecent;
    std::string FFailure;
    std::set<std::size_t> FStates;
    int FOperations = 0;
    int FReloads = 0;
    int FDialogEvents = 0;
    int FNextName = 1;
};
