// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "QuickFixtures.h"

#include <QGuiApplication>
#include <QMetaProperty>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <malloc.h>

namespace {

// A setting written in QML and the same setting written to the widget: the settings they keep
// afterwards must agree, with the widget's defaults, ranges and rules for values it rejects.
struct TQmlCase {
    const char *Name;
    const char *Binding; // inside TGradient { }
    std::function<void(TGradient &)> WidgetWrite;
    const char *Warning; // a piece of the QML warning it gives, or nullptr for none
};

void PrintTo(const TQmlCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TQmlCase QmlCases[] = {
    {"Defaults", "", [](TGradient &) {}, nullptr},
    {"Shape", "shape: TGradient.RoundSquare", [](TGradient &G) { G.SetShape(gsRoundSquare); },
     nullptr},
    {"ShapeOutOfRange", "shape: 5 + 1", [](TGradient &) {}, "6 is not a shape"},
    {"ShapeNegative", "shape: 1 - 2", [](TGradient &) {}, "-1 is not a shape"},
    {"Style", "style: TGradient.BiLinear", [](TGradient &G) { G.SetStyle(gtBiLinear); }, nullptr},
    {"StyleOutOfRange", "style: TGradient.BiLinear + 1", [](TGradient &) {}, "3 is not a style"},
    {"Color1", "color1: 'red'", [](TGradient &G) { G.SetColor1(clRed); }, nullptr},
    {"Color2AlphaDropped", "color2: '#8000ff00'", [](TGradient &G) { G.SetColor2(clLime); },
     nullptr},
    {"Color1System", "color1System: TGradient.BtnFace",
     [](TGradient &G) { G.SetColor1System(Orvel::clBtnFace); }, nullptr},
    {"Color2SystemDigitName", "color2System: TGradient.DkShadow3D",
     [](TGradient &G) { G.SetColor2(cl3DDkShadow); }, nullptr},
    {"Color1SystemNoneOnPlain", "color1System: TGradient.None", [](TGradient &) {}, nullptr},
    {"Color1SystemUnknown", "color1System: TGradient.InfoBk + 1", [](TGradient &) {},
     "25 is not a system colour"},
    {"Border1", "border1: 12", [](TGradient &G) { G.SetBorder1(12); }, nullptr},
    {"Border2Negative", "border2: -4", [](TGradient &G) { G.SetBorder2(-4); }, nullptr},
    {"PortionFactorClamped", "portionFactor: 300", [](TGradient &G) { G.SetPortionFactor(300); },
     nullptr},
    {"RoundFactorClamped", "roundFactor: -3", [](TGradient &G) { G.SetRoundFactor(-3); }, nullptr},
    {"Angle", "angle: 135", [](TGradient &G) { G.SetAngle(135); }, nullptr},
    {"AngleOutOfRange", "angle: 180", [](TGradient &G) { G.SetAngle(180); }, nullptr},
    {"AngleNegative", "angle: -10", [](TGradient &G) { G.SetAngle(-10); }, nullptr},
    {"PaletteLock", "paletteLock: true", [](TGradient &G) { G.SetPaletteLock(true); }, nullptr},
    {"FillBackground", "fillBackground: true", [](TGradient &G) { G.SetFillBackground(true); },
     nullptr},
};

class QmlSettingsTest : public ::testing::TestWithParam<TQmlCase> {};

} // namespace

TEST_P(QmlSettingsTest, KeepsWhatTheWidgetKeeps)
{
    const TQmlCase &Case = GetParam();
    TQmlHost Host;
    const auto Object = Host.Create(QByteArray("import Orvel\nTGradient { ") + Case.Binding + " }");
    ASSERT_NE(Object, nullptr) << Host.Errors.join('\n').toStdString();
    auto *Item = qobject_cast<TQuickGradient *>(Object.get());
    ASSERT_NE(Item, nullptr);
    TGradient Widget;
    Case.WidgetWrite(Widget);
    EXPECT_EQ(Item->Settings(), Widget.Settings());
    EXPECT_EQ(Item->implicitWidth(), TGradient::DefaultSize);
    EXPECT_EQ(Item->implicitHeight(), TGradient::DefaultSize);
    if (Case.Warning == nullptr) {
        EXPECT_TRUE(Host.Warnings.isEmpty()) << Host.Warnings.join('\n').toStdString();
    } else {
        ASSERT_EQ(Host.Warnings.size(), 1) << Host.Warnings.join('\n').toStdString();
        EXPECT_TRUE(Host.Warnings[0].contains(QLatin1String(Case.Warning)))
            << Host.Warnings[0].toStdString();
        EXPECT_TRUE(Host.Warnings[0].contains(QLatin1String("inline.qml:2")))
            << "the warning names the file and line: " << Host.Warnings[0].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Bindings, QmlSettingsTest, ::testing::ValuesIn(QmlCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// The registration an application that links the module calls (qt_add_qml_module generates it).
void qml_register_types_Orvel();

// An application that links the module, registers its types and has no import path for it: a
// file importing only Orvel gets QtQuick's value types with it (colours written as text) and
// its attached objects.
TEST(QmlSettings, LinkedModuleBringsQtQuick)
{
    qml_register_types_Orvel();
    TQmlHost Host(TQmlHost::Linked);
    const auto Object = Host.Create("import Orvel\n"
                                    "TGradient { color1: \"red\"; color2: \"#00ff00\";"
                                    " property bool completed: false;"
                                    " Component.onCompleted: completed = true }");
    ASSERT_NE(Object, nullptr) << Host.Errors.join('\n').toStdString();
    EXPECT_EQ(Object->property("color1").value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(Object->property("color2").value<QColor>(), QColor(0, 255, 0));
    EXPECT_TRUE(Object->property("completed").toBool());
    EXPECT_TRUE(Host.Warnings.isEmpty()) << Host.Warnings.join('\n').toStdString();
}

// The values QML reads back: its own spelling and types.
TEST(QmlSettings, ReadBackInQmlTypes)
{
    TQmlHost Host;
    const auto Object =
        Host.Create("import Orvel\n"
                    "TGradient { color1System: TGradient.Highlight;"
                    " property bool ok: shape === TGradient.Rectangle &&"
                    " style === TGradient.Linear && color2 === Qt.rgba(0, 0, 0, 1) &&"
                    " color1System === TGradient.Highlight &&"
                    " color2System === TGradient.None &&"
                    " portionFactor === 50 && roundFactor === 70 &&"
                    " width === 65 && height === 65 }");
    ASSERT_NE(Object, nullptr) << Host.Errors.join('\n').toStdString();
    EXPECT_TRUE(Object->property("ok").toBool());
    EXPECT_EQ(Object->property("color1").value<QColor>(),
              QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight));
}

// From C++, the item's classic writers take Qt's colours by name as the widget's do, and the
// colour's number (0x00BBGGRR) as a TColor.
TEST(QmlSettings, ClassicColourWritersTakeQtColours)
{
    TQuickGradient Item;
    Item.SetColor1(Qt::red);
    Item.SetColor2(0xff0000);
    EXPECT_EQ(Item.Color1(), clRed);
    EXPECT_EQ(Item.Color2(), clBlue);
    EXPECT_EQ(Item.color1(), QColor(Qt::red));
}

// A value QML cannot make a setting of is the engine's error, reported, never a crash.
TEST(QmlSettings, WrongValuesAreReportedErrors)
{
    TQmlHost Host;
    // A literal of the wrong type, or a number that is no enumeration value, is refused when
    // the component is compiled.
    for (const char *Binding : {"angle: 'steep'", "shape: 6", "border1: 'wide'"}) {
        EXPECT_EQ(Host.Create(QByteArray("import Orvel\nTGradient { ") + Binding + " }"), nullptr)
            << Binding;
        EXPECT_FALSE(Host.Errors.isEmpty()) << Binding;
    }
    // A binding that gives undefined (a name that is not an enumeration value) or a value of
    // the wrong type is not assigned: a warning, and the item keeps its setting.
    for (const char *Binding : {"shape: TGradient.Hexagon", "style: TGradient.Linear + 'x'"}) {
        Host.Warnings.clear();
        const auto Object = Host.Create(QByteArray("import Orvel\nTGradient { ") + Binding + " }");
        ASSERT_NE(Object, nullptr) << Binding << Host.Errors.join('\n').toStdString();
        EXPECT_EQ(qobject_cast<TQuickGradient *>(Object.get())->Settings(), TGradientSettings{})
            << Binding;
        EXPECT_EQ(Host.Warnings.size(), 1) << Binding;
    }
}

namespace {

// One write through the meta-object and the change signals it must give.
struct TSignalCase {
    const char *Name;
    const char *Property;
    QVariant Value;
    int Signals;
};

void PrintTo(const TSignalCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TSignalCase SignalCases[] = {
    {"ShapeNew", "shape", TQuickGradient::Circle, 1},
    {"ShapeSame", "shape", TQuickGradient::Rectangle, 0},
    {"ShapeRejected", "shape", 9, 0},
    {"Color1New", "color1", QColor(Qt::red), 1},
    {"Color1Same", "color1", QColor(Qt::blue), 0},
    {"Color1OnlyAlphaDiffers", "color1", QColor(0, 0, 255, 10), 0},
    {"Color2System", "color2System", TQuickGradient::BtnFace, 1},
    {"Color2SystemNoneOnPlain", "color2System", TQuickGradient::None, 0},
    {"Border1", "border1", 3, 1},
    {"Border1NegativeIsZero", "border1", -3, 0},
    {"PortionFactorClampedSame", "portionFactor", 50, 0},
    {"PortionFactorClamped", "portionFactor", 256, 1},
    {"RoundFactor", "roundFactor", 0, 1},
    {"Style", "style", TQuickGradient::Radial, 1},
    {"Angle", "angle", 45, 1},
    {"AngleRejected", "angle", 200, 0},
    {"PaletteLock", "paletteLock", true, 1},
    {"FillBackground", "fillBackground", true, 1},
    {"FillBackgroundSame", "fillBackground", false, 0},
};

class ChangeSignalTest : public ::testing::TestWithParam<TSignalCase> {};

} // namespace

TEST_P(ChangeSignalTest, SignalsOncePerRealChange)
{
    const TSignalCase &Case = GetParam();
    TQuickGradient Item;
    const QMetaObject *Meta = Item.metaObject();
    const QMetaProperty Property = Meta->property(Meta->indexOfProperty(Case.Property));
    ASSERT_TRUE(Property.hasNotifySignal());
    QSignalSpy Spy(&Item, Property.notifySignal());
    const TGradientSettings Before = Item.Settings();
    Item.setProperty(Case.Property, Case.Value);
    EXPECT_EQ(Spy.count(), Case.Signals);
    EXPECT_EQ(Item.Settings() != Before, Case.Signals > 0)
        << "a signal for every change, only then";
}

INSTANTIATE_TEST_SUITE_P(Writes, ChangeSignalTest, ::testing::ValuesIn(SignalCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// The picture is painted once for each change, and not again for a frame that changes nothing,
// a move or a change the picture does not show.
TEST(QuickRepaint, PaintsOnlyWhatChanged)
{
    TQuickScene Scene;
    TQuickGradient *Item = Scene.Add({0, 0});
    Item->setSize({60, 40});
    Scene.Grab();
    ASSERT_EQ(Item->PaintCount(), 1);
    Scene.Grab();
    Item->setPosition({10, 7});
    Scene.Grab();
    EXPECT_EQ(Item->PaintCount(), 1) << "a frame with nothing changed, or a move";
    Item->setAngle(30);
    Item->setColor2(Qt::red);
    Scene.Grab();
    EXPECT_EQ(Item->PaintCount(), 2) << "two changes before one frame";
    Item->setShape(TQuickGradient::Circle);
    Scene.Grab();
    Item->setAngle(60);
    Scene.Grab();
    EXPECT_EQ(Item->PaintCount(), 3) << "a circle does not show the angle";
    Item->setWidth(61);
    Scene.Grab();
    EXPECT_EQ(Item->PaintCount(), 4);
    Item->setWidth(61.2);
    Scene.Grab();
    EXPECT_EQ(Item->PaintCount(), 4) << "the same size in whole pixels";
}

// A system colour follows the palette Qt Quick gives the item: the window's, a parent's.
TEST(QuickRepaint, SystemColoursFollowTheItemsPalette)
{
    TQmlHost Host;
    const auto Object = Host.Create("import QtQuick\nimport Orvel\n"
                                    "Item { width: 40; height: 30\n"
                                    " palette.button: '#123456'\n"
                                    " TGradient { objectName: 'g'; anchors.fill: parent;"
                                    " color1System: TGradient.BtnFace;"
                                    " color2System: TGradient.BtnFace } }");
    ASSERT_NE(Object, nullptr) << Host.Errors.join('\n').toStdString();
    auto *Root = qobject_cast<QQuickItem *>(Object.get());
    auto *Item = Root->findChild<TQuickGradient *>("g");
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->color1(), QColor(0x12, 0x34, 0x56));

    TQuickScene Scene;
    Root->setParentItem(Scene.Window->contentItem());
    QImage Shot = Scene.Grab();
    EXPECT_EQ(Shot.pixel(5, 5), qRgb(0x12, 0x34, 0x56));
    const int Paints = Item->PaintCount();

    QSignalSpy Spy(Item, &TQuickGradient::color1Changed);
    QObject *Palette = Root->property("palette").value<QObject *>();
    ASSERT_NE(Palette, nullptr);
    QObject *Active = Palette->property("active").value<QObject *>();
    ASSERT_NE(Active, nullptr);
    Active->setProperty("button", QColor(0x65, 0x43, 0x21));
    Shot = Scene.Grab();
    EXPECT_EQ(Shot.pixel(5, 5), qRgb(0x65, 0x43, 0x21));
    EXPECT_GE(Spy.count(), 1);
    EXPECT_GT(Item->PaintCount(), Paints);
}

// Items made and thrown away in a shown window, textures and all, leave nothing behind.
TEST(QuickLifetime, ManyItemsHoldNoMemory)
{
    TQuickScene Scene({80, 80});
    const auto Cycle = [&Scene](int Count) {
        for (int I = 0; I < Count; ++I) {
            std::unique_ptr<TQuickGradient> Item(Scene.Add({I % 7, I % 5}));
            Item->setSize({65, 65});
            Item->setShape(static_cast<TQuickGradient::Shape>(I % 6));
            Scene.Grab();
        }
        Scene.Grab();
    };
    Cycle(200);
    const std::size_t Before = mallinfo2().uordblks;
    Cycle(2000);
    const std::size_t After = mallinfo2().uordblks;
    EXPECT_LT(After, Before + 256 * 1024) << "held " << (After - Before) << " bytes more";
}
