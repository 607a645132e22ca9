// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The classic controls' Qt Designer plug-in, loaded as Designer and QUiLoader load it.

#include "Form.h"
#include "Label.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QPluginLoader>
#include <QTranslator>
#include <QWidget>
#include <QtDesigner/QDesignerComponents>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(ClassicPluginTest, OffersEveryClassicControlAsItsOwnClass)
{
    // The icons are Designer's, in the resources of its components.
    QDesignerComponents::initializeResources();
    QPluginLoader Loader(QStringLiteral(CLASSIC_PLUGIN_FILE));
    auto *Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(Loader.instance());
    ASSERT_NE(Collection, nullptr) << Loader.errorString().toStdString();

    const QStringList Expected{"TForm",        "TLabel",    "TBevel",  "TSpeedButton",
                               "TTrackBar",    "TUpDown",   "TEdit",   "TGroupBox",
                               "TRadioButton", "TCheckBox", "TBitBtn", "TShape"};
    QStringList Names;
    QWidget Parent;
    for (QDesignerCustomWidgetInterface *Widget : Collection->customWidgets()) {
        const QString Name = Widget->name();
        Names << Name;
        EXPECT_EQ(Widget->group(), "Orvel Classic") << Name.toStdString();
        // Designer's own icon of the Qt widget the control looks like.
        EXPECT_FALSE(Widget->icon().pixmap(16, 16).isNull()) << Name.toStdString();
        EXPECT_FALSE(Widget->toolTip().isEmpty()) << Name.toStdString();
        EXPECT_FALSE(Widget->whatsThis().isEmpty()) << Name.toStdString();
        // Forms name the header without a folder, as the dialogs' and the program's forms do.
        EXPECT_EQ(Widget->includeFile(), Name.mid(1) + ".h") << Name.toStdString();
        EXPECT_EQ(Widget->isContainer(), Name == "TForm" || Name == "TGroupBox")
            << Name.toStdString();

        QDomDocument Dom;
        ASSERT_TRUE(Dom.setContent(Widget->domXml())) << Name.toStdString();
        EXPECT_EQ(Dom.documentElement().firstChildElement("widget").attribute("class"), Name);
        // The property editor's tool tips: the arrangement on every control, the window's
        // settings on the form.
        QStringList Tips;
        const QDomNodeList TipElements = Dom.elementsByTagName("tooltip");
        for (int I = 0; I < TipElements.size(); ++I)
            Tips << TipElements.at(I).toElement().attribute("name");
        for (const char *Property : {"Align", "Anchors"})
            EXPECT_EQ(Tips.contains(Property), Name != "TForm") << Name.toStdString();
        if (Name == "TForm") {
            EXPECT_TRUE(Tips.contains("BorderStyle") && Tips.contains("Position"));
        }

        const std::unique_ptr<QWidget> Made(Widget->createWidget(&Parent));
        ASSERT_NE(Made, nullptr) << Name.toStdString();
        EXPECT_EQ(QString::fromLatin1(Made->metaObject()->className()), Name);
        // A form is not arranged inside a parent; every control on it is.
        EXPECT_EQ(Made->metaObject()->indexOfProperty("Align") >= 0, Name != "TForm")
            << Name.toStdString();
    }
    EXPECT_EQ(Names, Expected);
}

// One class per process: what the plug-in makes is the application's own class, not a copy.
TEST(ClassicPluginTest, MakesTheApplicationsClasses)
{
    QPluginLoader Loader(QStringLiteral(CLASSIC_PLUGIN_FILE));
    auto *Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(Loader.instance());
    ASSERT_NE(Collection, nullptr);
    QWidget Parent;
    for (QDesignerCustomWidgetInterface *Widget : Collection->customWidgets()) {
        const std::unique_ptr<QWidget> Made(Widget->createWidget(&Parent));
        if (Widget->name() == "TLabel") {
            EXPECT_NE(qobject_cast<TLabel *>(Made.get()), nullptr);
        } else if (Widget->name() == "TForm") {
            EXPECT_NE(qobject_cast<TForm *>(Made.get()), nullptr);
        }
    }
}

// What the widget box shows of a control comes in the user's language, from the libraries' own
// catalogue.
TEST(ClassicPluginTest, WidgetBoxTextsFollowTheTranslation)
{
    QPluginLoader Loader(QStringLiteral(CLASSIC_PLUGIN_FILE));
    auto *Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(Loader.instance());
    ASSERT_NE(Collection, nullptr) << Loader.errorString().toStdString();
    QDesignerCustomWidgetInterface *Label = nullptr;
    for (QDesignerCustomWidgetInterface *Widget : Collection->customWidgets())
        if (Widget->name() == "TLabel")
            Label = Widget;
    ASSERT_NE(Label, nullptr);
    EXPECT_EQ(Label->toolTip(), "A caption of plain text.");

    QTranslator German;
    ASSERT_TRUE(German.load(QStringLiteral(":/i18n/orvel_de.qm")));
    QCoreApplication::installTranslator(&German);
    EXPECT_EQ(Label->toolTip(), "Eine Beschriftung aus einfachem Text.");
    EXPECT_TRUE(Label->whatsThis().startsWith(QStringLiteral("Zeichnet nur seinen Text")));
    QCoreApplication::removeTranslator(&German);
    EXPECT_EQ(Label->toolTip(), "A caption of plain text.");
}

} // namespace
