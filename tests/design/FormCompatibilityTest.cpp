// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The project's forms saved from Qt Designer read back alike on every Qt the project supports.
// Saved for the oldest of them, as the project starts Designer, every enumeration and set is
// spelt the way that Qt reads it; in either spelling, the saved form loads with the value of
// every enumeration and set unchanged, in Designer and through QUiLoader.

#include "DesignerHost.h"
#include "LoadWithUiLoader.h"

#include <QDomDocument>
#include <QFile>
#include <QLibraryInfo>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace {

QString ReadForm(const char *Path)
{
    QFile File(QStringLiteral(ORVEL_SOURCE_DIR "/") + QString::fromLatin1(Path));
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Path;
    return QString::fromUtf8(File.readAll());
}

// The names of the widgets a form holds, its own first.
QStringList WidgetNames(const QString &Ui)
{
    QDomDocument Document;
    EXPECT_TRUE(Document.setContent(Ui));
    QStringList Names;
    const QDomNodeList Widgets = Document.elementsByTagName(QStringLiteral("widget"));
    for (int I = 0; I < Widgets.size(); ++I)
        Names << Widgets.at(I).toElement().attribute(QStringLiteral("name"));
    return Names;
}

// The value of every enumeration and set property of the named widgets, by "Widget.Property".
using TEnumValues = std::map<std::string, int>;

TEnumValues EnumValues(QWidget *Form, const QStringList &Names)
{
    TEnumValues Values;
    for (const QString &Name : Names) {
        QWidget *Widget = Form->objectName() == Name ? Form : Form->findChild<QWidget *>(Name);
        EXPECT_NE(Widget, nullptr) << Name.toStdString();
        if (Widget == nullptr)
            continue;
        const QMetaObject *Meta = Widget->metaObject();
        for (int I = 0; I < Meta->propertyCount(); ++I) {
            const QMetaProperty Property = Meta->property(I);
            if (Property.isEnumType())
                Values[(Name + '.' + QLatin1String(Property.name())).toStdString()] =
                    Property.read(Widget).toInt();
        }
    }
    return Values;
}

// What differs between two readings of the same form, one line each.
std::string Differences(const TEnumValues &Expected, const TEnumValues &Read)
{
    std::string Text;
    for (const auto &[Name, Value] : Expected) {
        const auto Found = Read.find(Name);
        if (Found == Read.end())
            Text += Name + ": missing\n";
        else if (Found->second != Value)
            Text += Name + ": " + std::to_string(Value) + " read as " +
                    std::to_string(Found->second) + '\n';
    }
    return Text;
}

TEnumValues ReadByUiLoader(const QString &Ui, const QStringList &Names)
{
    QString Error;
    const std::unique_ptr<QWidget> Form = LoadWithUiLoader(Ui, &Error);
    EXPECT_NE(Form, nullptr) << Error.toStdString();
    return Form != nullptr ? EnumValues(Form.get(), Names) : TEnumValues{};
}

class FormCompatibilityTest : public DesignerHostSuite,
                              public ::testing::WithParamInterface<const char *> {
protected:
    void TearDown() override { Host->SaveFor(TDesignerHost::OldestQt); }

    // Opens the form in Designer as it opens the form's file and gives what Save writes; with
    // Read, also the values the opened form's widgets hold.
    QString OpenAndSave(const QString &Ui, TEnumValues *Read = nullptr,
                        const QStringList &Names = {})
    {
        QDesignerFormWindowInterface *Form = Host->NewForm();
        Form->setFileName(QStringLiteral(ORVEL_SOURCE_DIR "/") + GetParam());
        Form->setContents(Ui);
        EXPECT_NE(Form->mainContainer(), nullptr);
        if (Read != nullptr && Form->mainContainer() != nullptr)
            *Read = EnumValues(Form->mainContainer(), Names);
        const QString Saved = Form->contents();
        Host->Close(Form);
        return Saved;
    }
};

// Qt 6.4 reads a key with one scope, the class or namespace that declares the enumeration
// (Qt::AlignCenter, Orvel::gsCircle). With the enumeration's name in between
// (Qt::AlignmentFlag::AlignCenter) Designer 6.4 reads 0 and saves that, or the default, in its
// place, and QUiLoader 6.4 reads an alignment as -1.
TEST_P(FormCompatibilityTest, SavedForTheOldestQtSpellsEveryEnumerationAsItReadsIt)
{
    QDomDocument Saved;
    ASSERT_TRUE(Saved.setContent(OpenAndSave(ReadForm(GetParam()))));
    const QRegularExpression OneScope(QStringLiteral("^(\\w+::)?\\w+$"));
    int Checked = 0;
    std::string Unread;
    for (const char *Tag : {"enum", "set"}) {
        const QDomNodeList Values = Saved.elementsByTagName(QLatin1String(Tag));
        for (int I = 0; I < Values.size(); ++I, ++Checked) {
            const QDomElement Value = Values.at(I).toElement();
            const auto Keys = Value.text().split('|');
            if (std::all_of(Keys.begin(), Keys.end(),
                            [&](const QString &Key) { return OneScope.match(Key).hasMatch(); }))
                continue;
            const QDomElement Property = Value.parentNode().toElement();
            const QDomElement Widget = Property.parentNode().toElement();
            Unread += QStringLiteral("%1.%2: %3\n")
                          .arg(Widget.attribute(QStringLiteral("name")),
                               Property.attribute(QStringLiteral("name")), Value.text())
                          .toStdString();
        }
    }
    EXPECT_GT(Checked, 0);
    EXPECT_EQ(Unread, "");
}

// Saved for the oldest Qt or for this one, the form reopens in Designer and loads through
// QUiLoader with every enumeration and set as the form gave it: alignments, the form's border,
// the classic controls' arrangement, the gradients' shapes.
TEST_P(FormCompatibilityTest, SavedFormReadsBackWithTheSameEnumerations)
{
    const QString Original = ReadForm(GetParam());
    const QStringList Names = WidgetNames(Original);
    TEnumValues InDesigner;
    OpenAndSave(Original, &InDesigner, Names);
    const TEnumValues AtRunTime = ReadByUiLoader(Original, Names);
    ASSERT_FALSE(AtRunTime.empty());
    for (const QVersionNumber &Target : {TDesignerHost::OldestQt, QLibraryInfo::version()}) {
        SCOPED_TRACE("saved for Qt " + Target.toString().toStdString());
        Host->SaveFor(Target);
        const QString Saved = OpenAndSave(Original);
        Host->SaveFor(TDesignerHost::OldestQt);
        TEnumValues Reopened;
        OpenAndSave(Saved, &Reopened, Names);
        EXPECT_EQ(Differences(InDesigner, Reopened), "") << "in Designer";
        EXPECT_EQ(Differences(AtRunTime, ReadByUiLoader(Saved, Names)), "") << "by QUiLoader";
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, FormCompatibilityTest,
                         ::testing::Values("src/demo/KestrovaMain.ui", "src/design/GradDesign.ui",
                                           "src/design/GradAbout.ui"),
                         [](const auto &Info) {
                             const QString Path = QString::fromLatin1(Info.param);
                             return Path.section('/', -1).section('.', 0, 0).toStdString();
                         });

} // namespace
