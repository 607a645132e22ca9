// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The design-time package in Qt Designer's own core: from the widget box through the verbs and
// the dialogs back into the form that Save writes.

#include "DesignerHost.h"
#include "ModalDriver.h"
#include "UiEnums.h"

#include <QAction>
#include <QColor>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerPropertyEditorInterface>
#include <QDesignerWidgetDataBaseInterface>
#include <QDomDocument>
#include <QExtensionFactory>
#include <QJsonObject>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QTest>
#include <QtDesigner/private/pluginmanager_p.h>
#include <QtDesigner/private/qdesigner_propertysheet_p.h>
#include <gtest/gtest.h>
#include <map>

namespace {

// The control's own properties as the saved form holds them: name -> element text, a colour as
// #rrggbb, an enumeration as Scope::Key whichever spelling Designer saved it in.
using TSaved = std::map<std::string, std::string>;

std::string SavedText(const QDomElement &Property, const QMetaObject &Class)
{
    if (!Property.firstChildElement(QStringLiteral("enum")).isNull() ||
        !Property.firstChildElement(QStringLiteral("set")).isNull())
        return UiEnumText(PropertyEnum(Class, Property.attribute(QStringLiteral("name"))),
                          Property.text())
            .toStdString();
    const QDomElement Color = Property.firstChildElement(QStringLiteral("color"));
    if (Color.isNull())
        return Property.text().toStdString();
    const auto Channel = [&Color](const char *Name) {
        return Color.firstChildElement(QString::fromLatin1(Name)).text().toInt();
    };
    return QColor(Channel("red"), Channel("green"), Channel("blue")).name().toStdString();
}

TSaved SavedProperties(const QString &Contents, const QString &Name, const QMetaObject &Class)
{
    QDomDocument Document;
    Document.setContent(Contents);
    TSaved Result;
    const QDomNodeList Widgets = Document.elementsByTagName(QStringLiteral("widget"));
    for (int Index = 0; Index < Widgets.size(); ++Index) {
        const QDomElement Widget = Widgets.at(Index).toElement();
        if (Widget.attribute(QStringLiteral("name")) != Name)
            continue;
        for (QDomElement Property = Widget.firstChildElement(QStringLiteral("property"));
             !Property.isNull(); Property = Property.nextSiblingElement(QStringLiteral("property")))
            if (Property.attribute(QStringLiteral("name")) != QLatin1String("geometry"))
                Result[Property.attribute(QStringLiteral("name")).toStdString()] =
                    SavedText(Property, Class);
    }
    return Result;
}

QWidget *Child(QWidget *Modal, const char *Name)
{
    auto *Widget = Modal->findChild<QWidget *>(QString::fromLatin1(Name));
    EXPECT_NE(Widget, nullptr) << Name;
    return Widget;
}

void Click(QWidget *Modal, const char *Name)
{
    QTest::mouseClick(Child(Modal, Name), Qt::LeftButton);
}

// Moves every one of the seven settings away from its default through the dialog's controls.
void EditAllSeven(QWidget *Modal)
{
    QTest::keyClick(Child(Modal, "R1Track"), Qt::Key_End); // Color1 blue -> magenta
    QTest::keyClick(Child(Modal, "B2Track"), Qt::Key_End); // Color2 black -> blue
    Click(Modal, "CircleBtn");
    Click(Modal, "RadialRadio");
    Click(Modal, "FBCheck");
    Click(Modal, "RightBtn"); // Angle 90
    QWidget *Edit = Child(Modal, "PFEdit");
    QTest::keyClick(Edit, Qt::Key_End);
    QTest::keyClick(Edit, Qt::Key_Backspace);
    QTest::keyClick(Edit, Qt::Key_Backspace);
    QTest::keyClicks(Edit, "100");
}

const TSaved AllSevenEdited = {
    {"Color1", "#ff00ff"},        {"Color2", "#0000ff"},      {"Shape", "Orvel::gsCircle"},
    {"Style", "Orvel::gtRadial"}, {"FillBackground", "true"}, {"Angle", "90"},
    {"PortionFactor", "100"},
};

class TarvikTest : public DesignerHostSuite {
protected:
    void SetUp() override { NewForm(); }

    // A fresh form holding one freshly placed control, saved as it is.
    void NewForm()
    {
        if (Form != nullptr)
            Host->Close(Form);
        Form = Host->NewForm();
        Gradient = Host->Place(Form, QStringLiteral("TGradient"), QStringLiteral("Gradient1"));
        ASSERT_NE(Gradient, nullptr);
        Menu = Host->TaskMenu(Gradient);
        ASSERT_NE(Menu, nullptr);
        Form->setDirty(false);
    }

    void TearDown() override
    {
        Host->Close(Form);
        Form = nullptr;
    }

    [[nodiscard]] TSaved Saved() const
    {
        return SavedProperties(Form->contents(), "Gradient1", *Gradient->metaObject());
    }

    // Runs the verb with Action driving the modal window it opens; then lets the released
    // dialogs go, as the event loop would.
    void RunVerb(int Index, TModalDriver::TAction Action)
    {
        TModalDriver Driver(std::move(Action));
        Menu->taskActions().at(Index)->trigger();
        EXPECT_TRUE(Driver.Ran());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QDesignerFormWindowInterface *Form = nullptr;
    QWidget *Gradient = nullptr;
    QDesignerTaskMenuExtension *Menu = nullptr;
};

TEST_F(TarvikTest, PackageDescribesItselfAndPutsOnlyTGradientInTheOrvelGroup)
{
    const auto Widgets = Host->PackageWidgets();
    ASSERT_EQ(Widgets.size(), 1);
    EXPECT_EQ(Widgets[0]->name(), "TGradient");
    EXPECT_EQ(Widgets[0]->group(), "Orvel");
    EXPECT_EQ(Widgets[0]->includeFile(), "orvel/Gradient.h");
    EXPECT_TRUE(Widgets[0]->icon().availableSizes().contains(QSize(24, 24)));

    QStringList InOrvel;
    QDesignerWidgetBoxInterface *Box = Host->Core()->widgetBox();
    for (int Category = 0; Category < Box->categoryCount(); ++Category) {
        const auto Group = Box->category(Category);
        for (int Index = 0; Index < Group.widgetCount(); ++Index)
            if (Group.name() == "Orvel")
                InOrvel << Group.widget(Index).name();
            else
                EXPECT_NE(Group.widget(Index).name(), "TGradient") << Group.name().toStdString();
    }
    EXPECT_EQ(InOrvel, QStringList{"TGradient"});

    const QJsonObject Meta =
        QPluginLoader(QStringLiteral(TARVIK_PLUGIN_FILE)).metaData().value("MetaData").toObject();
    EXPECT_EQ(Meta.value("Description").toString(), "Orvel Gradient Control v1.0");
    EXPECT_EQ(Meta.value("Version").toString(), "1.0.0.0");
    EXPECT_TRUE(Meta.value("DesignOnly").toBool());
}

TEST_F(TarvikTest, ContextMenuOffersTheTwoVerbs)
{
    QStringList Texts;
    for (const QAction *Action : Menu->taskActions())
        Texts << Action->text();
    EXPECT_EQ(Texts, (QStringList{"Gradient Designer...", "About..."}));
    EXPECT_NE(Menu->preferredEditAction(), nullptr);
}

TEST_F(TarvikTest, OkLeavesTheSevenSettingsOnTheControlInThePropertySheetAndInTheSavedForm)
{
    RunVerb(0, [](QWidget *Modal) {
        EXPECT_EQ(Modal->objectName(), "DesignForm");
        EditAllSeven(Modal);
        Click(Modal, "OkBtn");
    });
    EXPECT_EQ(Saved(), AllSevenEdited);
    QDesignerPropertySheetExtension *Sheet = Host->Sheet(Gradient);
    for (const auto &[Name, Text] : AllSevenEdited) {
        const int Index = Sheet->indexOf(QString::fromStdString(Name));
        EXPECT_TRUE(Sheet->isChanged(Index)) << Name;
    }
    EXPECT_EQ(Gradient->property("Color1").toInt(), 0xFF00FF);
    EXPECT_EQ(Gradient->property("Angle").toInt(), 90);
    EXPECT_EQ(Gradient->property("PortionFactor").toInt(), 100);
    EXPECT_TRUE(Form->isDirty());
}

TEST_F(TarvikTest, UndoAfterOkTakesTheControlBackInOneStep)
{
    QUndoStack *History = Form->commandHistory();
    const int Before = History->index();
    RunVerb(0, [](QWidget *Modal) {
        EditAllSeven(Modal);
        Click(Modal, "OkBtn");
    });
    EXPECT_EQ(History->index(), Before + 1);
    History->undo();
    EXPECT_EQ(Saved(), TSaved{});
    EXPECT_EQ(Gradient->property("Color1").toInt(), 0xFF0000);
    EXPECT_EQ(Gradient->property("PortionFactor").toInt(), 50);
    History->redo();
    EXPECT_EQ(Saved(), AllSevenEdited);
}

TEST_F(TarvikTest, ASettingPutBackToItsDefaultLeavesTheSavedForm)
{
    // Saved with a green Color1 and PortionFactor 200.
    Form->cursor()->setWidgetProperty(Gradient, "Color1", 0x00FF00);
    Form->cursor()->setWidgetProperty(Gradient, "PortionFactor", 200);
    ASSERT_EQ(Saved(), (TSaved{{"Color1", "#00ff00"}, {"PortionFactor", "200"}}));
    RunVerb(0, [](QWidget *Modal) {
        QTest::keyClick(Child(Modal, "G1Track"), Qt::Key_Home);
        QTest::keyClick(Child(Modal, "B1Track"), Qt::Key_End); // back to the default blue
        Click(Modal, "OkBtn");
    });
    EXPECT_EQ(Saved(), (TSaved{{"PortionFactor", "200"}}));
    EXPECT_EQ(Gradient->property("Color1").toInt(), 0xFF0000);
}

TEST_F(TarvikTest, CancelAfterPreviewLeavesTheControlAndTheSavedFormAsTheyWere)
{
    Form->cursor()->setWidgetProperty(Gradient, "Angle", 30);
    const QString Contents = Form->contents();
    Form->setDirty(false);
    RunVerb(0, [](QWidget *Modal) {
        EditAllSeven(Modal);
        Click(Modal, "CancelBtn");
    });
    EXPECT_EQ(Form->contents(), Contents);
    EXPECT_EQ(Gradient->property("Angle").toInt(), 30);
    EXPECT_EQ(Gradient->property("Shape").toInt(), 0);
    EXPECT_FALSE(Form->isDirty());
}

TEST_F(TarvikTest, DoubleClickOpensTheGradientDesigner)
{
    TModalDriver Driver([](QWidget *Modal) {
        EXPECT_EQ(Modal->objectName(), "DesignForm");
        EditAllSeven(Modal);
        Click(Modal, "OkBtn");
    });
    // Through the form's window, as the window system delivers a user's double-click.
    QWidget *Window = Gradient->window();
    QTest::mouseDClick(Window->windowHandle(), Qt::LeftButton, {},
                       Gradient->mapTo(Window, QPoint(10, 10)));
    EXPECT_TRUE(Driver.Ran());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Saved(), AllSevenEdited);
    EXPECT_EQ(Form->commandHistory()->count(), 1);
}

TEST_F(TarvikTest, AboutVerbShowsTheAboutBoxAndChangesNothing)
{
    const QString Contents = Form->contents();
    const int Commands = Form->commandHistory()->count();
    RunVerb(1, [](QWidget *Modal) {
        EXPECT_EQ(Modal->objectName(), "AboutForm");
        QTest::keyClick(Modal, Qt::Key_Return);
    });
    EXPECT_EQ(Form->contents(), Contents);
    EXPECT_EQ(Form->commandHistory()->count(), Commands);
    EXPECT_FALSE(Form->isDirty());
}

// What Designer's property editor does with a typed value: a property change through the form
// window. The control keeps its values in range, and the saved form holds what it keeps.
TEST_F(TarvikTest, PropertyEditorWritesOutOfRangeLeaveTheControlInRange)
{
    const struct {
        const char *Name;
        QVariant Written;
        int Held;
    } Cases[] = {
        {"Angle", 500, 0},
        {"Angle", -1, 0},
        {"PortionFactor", 300, 255},
        {"RoundFactor", -20, 0},
        {"Border1", -5, 0},
        {"Shape", 9, 0},
        {"Style", -1, 1},
        {"Color1", "gsCircle", 0xFF0000},
        {"Color1", QVariant(), 0xFF0000},
        {"Color2", "purple", 0x800080},
    };
    for (const auto &Case : Cases) {
        Form->cursor()->setWidgetProperty(Gradient, QString::fromLatin1(Case.Name), Case.Written);
        EXPECT_EQ(Gradient->property(Case.Name).toInt(), Case.Held) << Case.Name;
        const TSaved Now = Saved();
        const auto Entry = Now.find(Case.Name);
        if (Entry != Now.end() && Entry->second.find("::") == std::string::npos &&
            Entry->second[0] != '#') {
            EXPECT_EQ(std::stoi(Entry->second), Case.Held) << Case.Name;
        }
    }
}

// A write the control does not take leaves the form as it was: no undo step, not modified,
// nothing more saved; a write it takes, clamped or not, is one step like any other. Both routes
// Designer writes by: the property editor's (through the integration, for the selection) and a
// form window cursor's.
TEST_F(TarvikTest, RejectedWritesLeaveTheFormAsItWas)
{
    const struct {
        const char *Name;
        QVariant Before; // written and made the saved state first, when valid
        QVariant Written;
        int Held;
        bool Taken;
    } Cases[] = {
        {"Angle", {}, 500, 0, false},
        {"Angle", {}, -1, 0, false},
        {"Angle", 30, 180, 30, false},
        {"Angle", {}, 30, 30, true},
        {"PortionFactor", 255, 300, 255, false},
        {"PortionFactor", {}, 300, 255, true},
        {"RoundFactor", 0, -20, 0, false},
        {"Shape", {}, 9, 0, false},
        {"Shape", 2, 9, 2, false},
        {"Style", {}, -1, 1, false},
        {"Style", {}, 7, 1, false},
    };
    enum TRoute { Editor, Cursor };
    for (const TRoute Route : {Editor, Cursor}) {
        for (const auto &Case : Cases) {
            NewForm();
            const QString Name = QString::fromLatin1(Case.Name);
            if (Case.Before.isValid()) {
                Form->cursor()->setWidgetProperty(Gradient, Name, Case.Before);
                Form->setDirty(false);
            }
            const QString Contents = Form->contents();
            const int Commands = Form->commandHistory()->count();
            if (Route == Editor) {
                Form->clearSelection(false);
                Form->selectWidget(Gradient, true);
                Host->Core()->formWindowManager()->setActiveFormWindow(Form);
                Host->Core()->propertyEditor()->setObject(Gradient);
                Host->Core()->integration()->updateProperty(Name, Case.Written, true);
            } else {
                Form->cursor()->setWidgetProperty(Gradient, Name, Case.Written);
            }
            const std::string What = std::string(Route == Editor ? "editor: " : "cursor: ") +
                                     Case.Name + " = " + Case.Written.toString().toStdString();
            EXPECT_EQ(Gradient->property(Case.Name).toInt(), Case.Held) << What;
            if (Case.Taken) {
                EXPECT_EQ(Form->commandHistory()->count(), Commands + 1) << What;
                EXPECT_TRUE(Form->isDirty()) << What;
                EXPECT_EQ(Form->commandHistory()->undoText(),
                          QStringLiteral("Changed '%1' of 'Gradient1'").arg(Name))
                    << What;
                EXPECT_EQ(Saved().at(Case.Name), std::to_string(Case.Held)) << What;
            } else {
                EXPECT_EQ(Form->commandHistory()->count(), Commands) << What;
                EXPECT_FALSE(Form->isDirty()) << What;
                EXPECT_EQ(Form->contents(), Contents) << What;
            }
        }
    }
    Host->Core()->propertyEditor()->setObject(nullptr);
}

} // namespace

namespace {

// The control's own properties, as its class publishes them.
QStringList OwnProperties(const QWidget *Widget)
{
    QStringList Result;
    const QMetaObject *Class = Widget->metaObject();
    for (int Index = QWidget::staticMetaObject.propertyCount(); Index < Class->propertyCount();
         ++Index)
        Result << QString::fromLatin1(Class->property(Index).name());
    return Result;
}

// The property tool tips of a widget description: property name -> text.
std::map<QString, QString> DescribedToolTips(const QString &DomXml)
{
    QDomDocument Document;
    EXPECT_TRUE(Document.setContent(DomXml)) << DomXml.toStdString();
    std::map<QString, QString> Result;
    const QDomNodeList Tips = Document.elementsByTagName(QStringLiteral("tooltip"));
    for (int Index = 0; Index < Tips.size(); ++Index) {
        const QDomElement Tip = Tips.at(Index).toElement();
        Result[Tip.attribute(QStringLiteral("name"))] = Tip.text();
    }
    return Result;
}

} // namespace

TEST_F(TarvikTest, WidgetBoxAndPropertyEditorSayWhatTheControlAndEachPropertyDo)
{
    const auto Widgets = Host->PackageWidgets();
    ASSERT_EQ(Widgets.size(), 1);
    const QString Hint = Widgets[0]->toolTip();
    EXPECT_EQ(Hint, "Fills its bounds, or a shape inside them, with a two-colour gradient of flat "
                    "bands.");
    EXPECT_TRUE(Widgets[0]->whatsThis().contains("Gradient Designer"));

    // What the widget box shows: Designer's own record of the class.
    QDesignerWidgetDataBaseInterface *Classes = Host->Core()->widgetDataBase();
    const int Entry = Classes->indexOfClassName(QStringLiteral("TGradient"));
    ASSERT_GE(Entry, 0);
    EXPECT_EQ(Classes->item(Entry)->toolTip(), Hint);
    EXPECT_EQ(Classes->item(Entry)->whatsThis(), Widgets[0]->whatsThis());

    // Every property the control publishes has a tool tip that Designer took in, with its range
    // where it has one; no tool tip names a property the control does not have.
    const auto Tips = DescribedToolTips(Widgets[0]->domXml());
    const QDesignerCustomWidgetData Data =
        Host->Core()->pluginManager()->customWidgetData(QStringLiteral("TGradient"));
    const QStringList Properties = OwnProperties(Gradient);
    for (const QString &Name : Properties) {
        const auto Tip = Tips.find(Name);
        ASSERT_NE(Tip, Tips.end()) << Name.toStdString();
        EXPECT_GT(Tip->second.size(), 30) << Name.toStdString();
        EXPECT_EQ(Data.propertyToolTip(Name), Tip->second) << Name.toStdString();
    }
    for (const auto &[Name, Text] : Tips)
        EXPECT_TRUE(Properties.contains(Name)) << Name.toStdString();
    for (const char *Name : {"PortionFactor", "RoundFactor"})
        EXPECT_TRUE(Tips.at(Name).contains("0") && Tips.at(Name).contains("255")) << Name;
    EXPECT_TRUE(Tips.at("Angle").contains("0 to 179"));
    EXPECT_TRUE(Tips.at("Border1").contains("0 or more"));
}

// The form is modified only by a verb that changes something, and then by one step to undo: a
// verb that ends with the control as it was leaves the undo stack and the form's modified state
// as they were (Designer's title and Qt Creator's tab read that state), also when the form saved
// a property at its default value or was modified before.
TEST_F(TarvikTest, TheFormIsModifiedOnlyByAVerbThatChangesSomething)
{
    enum TBefore { Clean, DefaultSaved, Modified, SystemColour };
    const struct {
        const char *Name;
        TBefore Before;
        TModalDriver::TAction Drive;
        bool Changes;
    } Cases[] = {
        {"cancel with no edit", Clean, [](QWidget *Modal) { Click(Modal, "CancelBtn"); }, false},
        {"ok with no change", Clean, [](QWidget *Modal) { Click(Modal, "OkBtn"); }, false},
        {"cancel after preview", Clean,
         [](QWidget *Modal) {
             EditAllSeven(Modal);
             Click(Modal, "CancelBtn");
         },
         false},
        {"closing after preview", Clean,
         [](QWidget *Modal) {
             EditAllSeven(Modal);
             QTest::keyClick(Modal, Qt::Key_Escape);
         },
         false},
        {"ok after an edit taken back", Clean,
         [](QWidget *Modal) {
             Click(Modal, "CircleBtn");
             Click(Modal, "RectangleBtn");
             Click(Modal, "OkBtn");
         },
         false},
        {"preview switched off, then ok", Clean,
         [](QWidget *Modal) {
             Click(Modal, "CircleBtn");
             Click(Modal, "PreviewBox");
             Click(Modal, "RectangleBtn");
             Click(Modal, "OkBtn");
         },
         false},
        {"ok with no change on a system colour", SystemColour,
         [](QWidget *Modal) { Click(Modal, "OkBtn"); }, false},
        {"cancel after preview on a system colour", SystemColour,
         [](QWidget *Modal) {
             EditAllSeven(Modal);
             Click(Modal, "SwapBtn");
             Click(Modal, "CancelBtn");
         },
         false},
        {"cancel after preview, default saved", DefaultSaved,
         [](QWidget *Modal) {
             EditAllSeven(Modal);
             Click(Modal, "CancelBtn");
         },
         false},
        {"cancel after preview, modified before", Modified,
         [](QWidget *Modal) {
             EditAllSeven(Modal);
             Click(Modal, "CancelBtn");
         },
         false},
        {"change and ok", Clean,
         [](QWidget *Modal) {
             EditAllSeven(Modal);
             Click(Modal, "OkBtn");
         },
         true},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        NewForm();
        if (Case.Before == SystemColour)
            Form->cursor()->setWidgetProperty(Gradient, "Color2System", "clBtnShadow");
        else if (Case.Before != Clean)
            Form->cursor()->setWidgetProperty(Gradient, "PortionFactor", 50);
        if (Case.Before != Modified)
            Form->setDirty(false);
        const QString Contents = Form->contents();
        QUndoStack *History = Form->commandHistory();
        const int Count = History->count();
        const int Index = History->index();
        RunVerb(0, Case.Drive);
        EXPECT_EQ(History->count(), Count + (Case.Changes ? 1 : 0));
        EXPECT_EQ(History->index(), Index + (Case.Changes ? 1 : 0));
        EXPECT_EQ(Form->contents() == Contents, !Case.Changes);
        EXPECT_EQ(Form->isDirty(), Case.Changes || Case.Before == Modified);
        if (Case.Changes) {
            History->undo();
            EXPECT_EQ(Form->contents(), Contents);
            EXPECT_FALSE(Form->isDirty());
        }
    }
}

// Designer's own property sheet without one property, as a sheet that cannot record it.
class TSheetWithout : public QDesignerPropertySheet {
public:
    TSheetWithout(QString AHidden, QObject *Object, QObject *Parent)
        : QDesignerPropertySheet(Object, Parent), FHidden(std::move(AHidden))
    {
    }
    int indexOf(const QString &Name) const override
    {
        return Name == FHidden ? -1 : QDesignerPropertySheet::indexOf(Name);
    }

private:
    QString FHidden;
};

class TSheetWithoutFactory : public QExtensionFactory {
public:
    TSheetWithoutFactory(QObject *ATarget, QString AHidden, QExtensionManager *Manager)
        : QExtensionFactory(Manager), FTarget(ATarget), FHidden(std::move(AHidden))
    {
    }

protected:
    QObject *createExtension(QObject *Object, const QString &Iid, QObject *Parent) const override
    {
        if (Object != FTarget || Iid != Q_TYPEID(QDesignerPropertySheetExtension))
            return nullptr;
        return new TSheetWithout(FHidden, Object, Parent);
    }

private:
    QObject *FTarget;
    QString FHidden;
};

TEST_F(TarvikTest, AChangeTheFormCannotRecordIsReportedAndTakenBackFromTheControl)
{
    QExtensionManager *Manager = Host->Core()->extensionManager();
    TSheetWithoutFactory Factory(Gradient, QStringLiteral("Angle"), Manager);
    Manager->registerExtensions(&Factory, Q_TYPEID(QDesignerPropertySheetExtension));
    static QStringList Warnings;
    Warnings.clear();
    const auto Previous =
        qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext &, const QString &Text) {
            // The offscreen platform warns of its own limits; keep only what the bridge says.
            if (Type == QtWarningMsg && Text.contains("TGradient"))
                Warnings << Text;
        });
    RunVerb(0, [](QWidget *Modal) {
        Click(Modal, "RightBtn"); // Angle 90, previewed at once
        Click(Modal, "SquareBtn");
        Click(Modal, "OkBtn");
    });
    qInstallMessageHandler(Previous);
    // Saved through the sheet that recorded the changes.
    const TSaved After = Saved();
    Manager->unregisterExtensions(&Factory, Q_TYPEID(QDesignerPropertySheetExtension));

    // Once, although the preview and OK each wrote the angle.
    ASSERT_EQ(Warnings.size(), 1) << Warnings.join('\n').toStdString();
    EXPECT_TRUE(Warnings[0].contains("\"Angle\"")) << Warnings[0].toStdString();
    EXPECT_TRUE(Warnings[0].contains("\"Gradient1\"")) << Warnings[0].toStdString();
    EXPECT_TRUE(Warnings[0].contains("form \"Form\"")) << Warnings[0].toStdString();
    // The control shows what Save writes: the square, not the angle.
    EXPECT_EQ(Gradient->property("Angle").toInt(), 0);
    EXPECT_EQ(After, (TSaved{{"Shape", "Orvel::gsSquare"}}));
    EXPECT_EQ(Form->commandHistory()->count(), 1);
}
