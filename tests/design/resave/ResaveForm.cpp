// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Opens a project form in Qt Designer's core with the project's plug-ins, makes the edits of
// FormEdits.h through the form window's cursor, as the property editor makes them, and writes
// what Save would write.
//   resave_form SOURCE.ui SAVED.ui

#include "DesignerHost.h"
#include "FormEdits.h"

#include <QApplication>
#include <QDesignerFormWindowCursorInterface>
#include <QFile>
#include <QFileInfo>
#include <QtDesigner/private/qdesigner_utils_p.h>
#include <cstdio>
#include <cstdlib>

namespace {

// What Designer reports on the way, shown only when saving fails: a build that works stays quiet.
QStringList Messages;

void Keep(QtMsgType Type, const QMessageLogContext &, const QString &Message)
{
    if (Type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(Message));
    Messages << Message;
}

int Fail(const QString &Message)
{
    for (const QString &Earlier : Messages)
        std::fprintf(stderr, "%s\n", qPrintable(Earlier));
    std::fprintf(stderr, "resave_form: %s\n", qPrintable(Message));
    return 1;
}

// The value as the property editor hands it to the cursor: Designer keeps a string property as
// a value of its own that carries the string's translation settings, which a plain QString
// would reset (a caption marked notr would be saved as translatable).
QVariant EditorValue(QDesignerPropertySheetExtension *Sheet, int Index, const QVariant &Value)
{
    using qdesigner_internal::PropertySheetStringValue;
    const QVariant Current = Sheet->property(Index);
    if (Current.canConvert<PropertySheetStringValue>()) {
        auto String = Current.value<PropertySheetStringValue>();
        String.setValue(Value.toString());
        return QVariant::fromValue(String);
    }
    return Value;
}

} // namespace

int main(int argc, char **argv)
{
    // Designer's core needs no display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(Keep);
    QApplication App(argc, argv);
    if (argc != 3)
        return Fail(QStringLiteral("usage: resave_form SOURCE.ui SAVED.ui"));
    const QString Source = QString::fromLocal8Bit(argv[1]);
    const QString Saved = QString::fromLocal8Bit(argv[2]);
    const TEditedForm *Edited = FindEditedForm(QFileInfo(Source).fileName());
    if (Edited == nullptr)
        return Fail(QStringLiteral("no edits for %1").arg(Source));
    QFile In(Source);
    if (!In.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1").arg(Source));

    TDesignerHost Host;
    QDesignerFormWindowInterface *Form = Host.NewForm();
    Form->setFileName(Source);
    Form->setContents(QString::fromUtf8(In.readAll()));
    QWidget *Main = Form->mainContainer();
    if (Main == nullptr)
        return Fail(QStringLiteral("Designer did not open %1").arg(Source));
    for (const TFormEdit &Edit : Edited->Edits) {
        auto *Widget = Main->findChild<QWidget *>(QLatin1String(Edit.Widget));
        QDesignerPropertySheetExtension *Sheet = Widget ? Host.Sheet(Widget) : nullptr;
        const int Index = Sheet ? Sheet->indexOf(QLatin1String(Edit.Property)) : -1;
        if (Index < 0)
            return Fail(QStringLiteral("%1 has no %2.%3").arg(Source, Edit.Widget, Edit.Property));
        Form->cursor()->setWidgetProperty(Widget, QLatin1String(Edit.Property),
                                          EditorValue(Sheet, Index, Edit.Value));
    }
    if (!Form->isDirty())
        return Fail(QStringLiteral("the edits left %1 unmodified").arg(Source));

    QFile Out(Saved);
    if (!Out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        Out.write(Form->contents().toUtf8()) < 0 || !Out.flush())
        return Fail(QStringLiteral("cannot write %1").arg(Saved));
    Host.Close(Form);
    return 0;
}
