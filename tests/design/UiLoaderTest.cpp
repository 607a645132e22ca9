// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Forms with gradients loaded at run time, without compiling them: QUiLoader makes the controls
// through the design-time package, which links the library this program links, so they are
// this program's own TGradient.

#include "Gradient.h"

#include <QBuffer>
#include <QUiLoader>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// The control's stored defaults, by property name.
const std::map<std::string, int> Defaults = {
    {"Shape", 0},   {"Color1", 0xFF0000},  {"Color2", 0},         {"Border1", 0},
    {"Border2", 0}, {"PortionFactor", 50}, {"RoundFactor", 70},   {"Style", 1},
    {"Angle", 0},   {"PaletteLock", 0},    {"FillBackground", 0},
};

// Wraps the given property elements in a form with one gradient and loads it. The caller owns the
// result and checks it for null before use, as Values takes a reference.
std::unique_ptr<QWidget> Load(const QString &Properties)
{
    QByteArray Ui = QStringLiteral(R"(<ui version="4.0"><class>Form</class>
<widget class="QWidget" name="Form">
 <widget class="TGradient" name="Gradient1">%1</widget>
</widget>
<customwidgets><customwidget><class>TGradient</class><extends>QWidget</extends>
<header>Gradient.h</header></customwidget></customwidgets></ui>)")
                        .arg(Properties)
                        .toUtf8();
    // QBuffer works on the array in place, so Ui must stay alive until the load is done.
    QBuffer Buffer(&Ui);
    QUiLoader Loader;
    // Dropping the default plugin paths first means the control can only come from the package
    // under test, not from one installed elsewhere.
    Loader.clearPluginPaths();
    Loader.addPluginPath(QStringLiteral(TARVIK_PLUGIN_ROOT "/designer"));
    return std::unique_ptr<QWidget>(Loader.load(&Buffer));
}

std::map<std::string, int> Values(const QWidget &Form)
{
    std::map<std::string, int> Result;
    const TGradient *Gradient = Form.findChild<TGradient *>(QStringLiteral("Gradient1"));
    EXPECT_NE(Gradient, nullptr);
    if (Gradient == nullptr)
        return Result;
    for (const auto &[Name, Default] : Defaults)
        Result[Name] = Gradient->property(Name.c_str()).toInt();
    return Result;
}

TEST(UiLoaderTest, PluginOffersTheControl)
{
    QUiLoader Loader;
    Loader.clearPluginPaths();
    Loader.addPluginPath(QStringLiteral(TARVIK_PLUGIN_ROOT "/designer"));
    EXPECT_TRUE(Loader.availableWidgets().contains(QStringLiteral("TGradient")));
}

TEST(UiLoaderTest, LoadedGradientIsTheApplicationsClass)
{
    const auto Form = Load(R"(
 <property name="Shape" stdset="0"><enum>Orvel::gsCircle</enum></property>
 <property name="Color1" stdset="0"><number>65280</number></property>)");
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->findChildren<TGradient *>().size(), 1);
    QWidget *Loaded = Form->findChild<QWidget *>(QStringLiteral("Gradient1"));
    ASSERT_NE(Loaded, nullptr);
    const TGradient *Gradient = qobject_cast<TGradient *>(Loaded);
    ASSERT_NE(Gradient, nullptr);
    EXPECT_EQ(Gradient->metaObject(), &TGradient::staticMetaObject);
    EXPECT_EQ(Gradient->Shape(), gsCircle);
    EXPECT_EQ(Gradient->Color1(), clLime);
}

TEST(UiLoaderTest, FormSettingOnlyColor1LeavesEveryOtherPropertyAtItsDefault)
{
    const auto Form =
        Load(R"(<property name="Color1" stdset="0"><number>65280</number></property>)");
    ASSERT_NE(Form, nullptr);
    auto Expected = Defaults;
    // 65280 in the form is 0x00FF00. The other ten entries keep their defaults.
    Expected["Color1"] = 0x00FF00;
    EXPECT_EQ(Values(*Form), Expected);
}

TEST(UiLoaderTest, FormWithEveryPropertySetGivesThoseValues)
{
    // No value here equals its default, so a property the loader skipped would show up. Color2 is
    // negative on purpose: -2147483633 is the bit pattern 0x8000000F as a signed int, and it must
    // come back with its sign.
    const auto Form = Load(R"(
 <property name="Shape" stdset="0"><enum>Orvel::gsEllipse</enum></property>
 <property name="Color1" stdset="0"><number>255</number></property>
 <property name="Color2" stdset="0"><number>-2147483633</number></property>
 <property name="Border1" stdset="0"><number>3</number></property>
 <property name="Border2" stdset="0"><number>4</number></property>
 <property name="PortionFactor" stdset="0"><number>255</number></property>
 <property name="RoundFactor" stdset="0"><number>10</number></property>
 <property name="Style" stdset="0"><enum>Orvel::gtBiLinear</enum></property>
 <property name="Angle" stdset="0"><number>179</number></property>
 <property name="PaletteLock" stdset="0"><bool>true</bool></property>
 <property name="FillBackground" stdset="0"><bool>true</bool></property>)");
    ASSERT_NE(Form, nullptr);
    // Enumerators are written by name in the form but read back by number: gsEllipse as 5,
    // gtBiLinear as 2.
    const std::map<std::string, int> Expected = {
        {"Shape", 5},   {"Color1", 255},        {"Color2", -2147483633}, {"Border1", 3},
        {"Border2", 4}, {"PortionFactor", 255}, {"RoundFactor", 10},     {"Style", 2},
        {"Angle", 179}, {"PaletteLock", 1},     {"FillBackground", 1},
    };
    EXPECT_EQ(Values(*Form), Expected);
}

// Out of range: unknown enumeration values, angles and text that names no colour are ignored,
// byte values clamped, negative borders become 0.
TEST(UiLoaderTest, FormWithValuesOutOfRangeGivesAControlHoldingValuesInRange)
{
    const auto Form = Load(R"(
 <property name="Shape" stdset="0"><number>9</number></property>
 <property name="Style" stdset="0"><enum>Orvel::gtSpiral</enum></property>
 <property name="Border1" stdset="0"><number>-5</number></property>
 <property name="PortionFactor" stdset="0"><number>300</number></property>
 <property name="RoundFactor" stdset="0"><number>-1</number></property>
 <property name="Angle" stdset="0"><number>500</number></property>
 <property name="Color1" stdset="0"><string>no colour</string></property>)");
    ASSERT_NE(Form, nullptr);
    // Just two entries move: 300 is clamped to 255 and -1 to 0. The ignored values leave Shape 0,
    // Style 1, Angle 0 and Color1 0xFF0000, and the border's 0 is its default as well.
    auto Expected = Defaults;
    Expected["PortionFactor"] = 255;
    Expected["RoundFactor"] = 0;
    EXPECT_EQ(Values(*Form), Expected);
}

} // namespace
