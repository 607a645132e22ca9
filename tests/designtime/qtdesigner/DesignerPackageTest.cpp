// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "DesignerPackage.h"

#include <QFrame>
#include <QLabel>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

namespace {

// The first text holds an ampersand, angle brackets and quotes, which would break or alter the XML
// if they were written unescaped.
constexpr TPropertyHint FrameHints[] = {
    {"frameShape", "Box & <panel> \"shapes\""},
    {"lineWidth", "Width in pixels, 0 or more."},
};
constexpr TComponentHelp FrameHelp = {"Draws a frame.", nullptr, FrameHints};
// Has a separate long text but no property hints, so its description must contain no property tool
// tips.
constexpr TComponentHelp LabelHelp = {"Shows text.", "Shows text or a picture.", {}};

void RegisterFrames()
{
    RegisterComponents("Frames", {ComponentClassOf<QFrame>(&FrameHelp)});
}

void RegisterLabels()
{
    RegisterComponents("Labels", {ComponentClassOf<QLabel>(&LabelHelp)});
    RegisterComponents("Plain", {ComponentClassOf<QWidget>()});
}

QStringList Names(const TDesignerPackage &Package)
{
    QStringList Result;
    for (const QDesignerCustomWidgetInterface *Widget : Package.customWidgets())
        Result << Widget->name();
    return Result;
}

// The property tool tips of a widget description: property name -> text.
std::map<QString, QString> ToolTips(const QString &DomXml)
{
    std::map<QString, QString> Result;
    QXmlStreamReader Reader(DomXml);
    // The reader also counts as at its end after a parse error, so malformed XML ends the loop
    // instead of hanging it, and the expectation below then reports the error.
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (Reader.isStartElement() && Reader.name() == QLatin1String("tooltip")) {
            const QString Name = Reader.attributes().value("name").toString();
            // Reads on to the closing tag and undoes the escaping, so the map holds the plain text
            // to compare with the hints.
            Result[Name] = Reader.readElementText();
        }
    }
    EXPECT_FALSE(Reader.hasError()) << Reader.errorString().toStdString();
    return Result;
}

TEST(DesignerPackageTest, PackagesSideBySideEachListOnlyTheClassesTheyRegistered)
{
    const TDesignerPackage Frames(RegisterFrames);
    const TDesignerPackage Labels(RegisterLabels);
    EXPECT_EQ(Names(Frames), QStringList{"QFrame"});
    EXPECT_EQ(Names(Labels), (QStringList{"QLabel", "QWidget"}));
    EXPECT_EQ(Labels.customWidgets().at(1)->group(), "Plain");
    // Both registration functions call the free RegisterComponents, yet nothing may land in the
    // process-wide registry.
    EXPECT_TRUE(RegisteredComponents().empty());
}

TEST(DesignerPackageTest, HelpOfTheRegistrationGivesToolTipWhatsThisAndPropertyToolTips)
{
    const TDesignerPackage Frames(RegisterFrames);
    const TDesignerPackage Labels(RegisterLabels);
    const QDesignerCustomWidgetInterface *Frame = Frames.customWidgets().at(0);
    const QDesignerCustomWidgetInterface *Label = Labels.customWidgets().at(0);
    const QDesignerCustomWidgetInterface *Plain = Labels.customWidgets().at(1);

    EXPECT_EQ(Frame->toolTip(), "Draws a frame.");
    EXPECT_EQ(Frame->whatsThis(), "Draws a frame."); // no longer text: the tool tip
    EXPECT_EQ(Label->toolTip(), "Shows text.");
    EXPECT_EQ(Label->whatsThis(), "Shows text or a picture.");
    EXPECT_EQ(Plain->toolTip(), "QWidget"); // registered without help

    // Texts are escaped, so the description stays well-formed XML.
    EXPECT_EQ(ToolTips(Frame->domXml()),
              (std::map<QString, QString>{{"frameShape", "Box & <panel> \"shapes\""},
                                          {"lineWidth", "Width in pixels, 0 or more."}}));
    EXPECT_TRUE(Frame->domXml().contains("<class>QFrame</class>"));
    EXPECT_TRUE(ToolTips(Label->domXml()).empty());
    EXPECT_FALSE(Label->domXml().contains("customwidgets"));
}

} // namespace
