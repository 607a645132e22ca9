// Colours in Qt Designer: shown and picked as QColor, system colours kept by name, and what Save
// writes read back alike by Designer, QUiLoader and uic-generated code.

#include "Colors.h"
#include "DesignerHost.h"
#include "Gradient.h"

#include <QBuffer>
#include <QDesignerFormWindowCursorInterface>
#include <QRegularExpression>
#include <QUiLoader>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

namespace {

class DesignerColorTest : public DesignerHostSuite {
protected:
    void SetUp() override
    {
        Form = Host->NewForm();
        Widget = Host->Place(Form, QStringLiteral("TGradient"), QStringLiteral("Gradient1"));
        ASSERT_NE(Widget, nullptr);
    }

    void TearDown() override { Host->Close(Form); }

    void Write(const char *Name, const QVariant &Value)
    {
        Form->cursor()->setWidgetProperty(Widget, QString::fromLatin1(Name), Value);
    }

    // The control named Gradient1 after the saved form is opened again in Designer.
    [[nodiscard]] QWidget *Reopened(QDesignerFormWindowInterface *Into) const
    {
        Into->setContents(Form->contents());
        return Into->mainContainer()->findChild<QWidget *>(QStringLiteral("Gradient1"));
    }

    QDesignerFormWindowInterface *Form = nullptr;
    QWidget *Widget = nullptr;
};

// The plug-in makes this program's own TGradient, in Designer and through QUiLoader alike.
TColor ColorOf(const QObject *Control, const char *Property)
{
    const auto *Gradient = qobject_cast<const TGradient *>(Control);
    EXPECT_NE(Gradient, nullptr) << "not this program's TGradient";
    if (Gradient == nullptr)
        return {};
    return std::string_view(Property) == "Color1" ? Gradient->Color1() : Gradient->Color2();
}

std::unique_ptr<QWidget> LoadWithUiLoader(const QString &Contents)
{
    QByteArray Ui = Contents.toUtf8();
    QBuffer Buffer(&Ui);
    QUiLoader Loader;
    Loader.clearPluginPaths();
    Loader.addPluginPath(QStringLiteral(TARVIK_PLUGIN_ROOT "/designer"));
    return std::unique_ptr<QWidget>(Loader.load(&Buffer));
}

TEST_F(DesignerColorTest, SheetShowsColoursAsQColorAndAPickedColourLandsInItsChannels)
{
    QDesignerPropertySheetExtension *Sheet = Host->Sheet(Widget);
    ASSERT_NE(Sheet, nullptr);
    const QVariant Shown = Sheet->property(Sheet->indexOf(QStringLiteral("Color1")));
    EXPECT_EQ(Shown.metaType(), QMetaType::fromType<QColor>());
    EXPECT_EQ(Shown.value<QColor>(), QColor(0, 0, 255));

    Write("Color1", QColor(255, 0, 0));
    Write("Color2", QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(ColorOf(Widget, "Color1"), clRed);
    EXPECT_EQ(ColorOf(Widget, "Color2"), TColor(0x563412));
    EXPECT_TRUE(Form->contents().contains(QStringLiteral("<red>255</red>")));
    EXPECT_FALSE(Form->contents().contains(QStringLiteral("Color1System")));

    QDesignerFormWindowInterface *Again = Host->NewForm();
    const QWidget *Loaded = Reopened(Again);
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(ColorOf(Loaded, "Color1"), clRed);
    EXPECT_EQ(ColorOf(Loaded, "Color2"), TColor(0x563412));
    Host->Close(Again);
}

// A system colour, set by name, from code or by an old form, is saved by name and comes back as
// the same system colour in Designer and through QUiLoader; picking a colour ends it, and undoing
// the pick brings the system colour back, not its value at the time.
TEST_F(DesignerColorTest, SystemColourIsSavedByNameAndSurvivesReload)
{
    Write("Color1System", QStringLiteral("clBtnFace"));
    Write("Color2", QVariant::fromValue(clInfoBk));
    ASSERT_EQ(ColorOf(Widget, "Color1"), clBtnFace);
    QDesignerPropertySheetExtension *Sheet = Host->Sheet(Widget);
    EXPECT_EQ(Sheet->property(Sheet->indexOf(QStringLiteral("Color1"))).value<QColor>().rgb(),
              Orvel::ToQRgb(clBtnFace));

    const QString Saved = Form->contents();
    EXPECT_TRUE(Saved.contains(QStringLiteral("Orvel::clBtnFace"))) << Saved.toStdString();
    EXPECT_TRUE(Saved.contains(QStringLiteral("Orvel::clInfoBk"))) << Saved.toStdString();
    EXPECT_FALSE(Saved.contains(QStringLiteral("name=\"Color1\""))) << Saved.toStdString();

    QDesignerFormWindowInterface *Again = Host->NewForm();
    const QWidget *Loaded = Reopened(Again);
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(ColorOf(Loaded, "Color1"), clBtnFace);
    EXPECT_EQ(ColorOf(Loaded, "Color2"), clInfoBk);
    Host->Close(Again);

    const auto Run = LoadWithUiLoader(Saved);
    ASSERT_NE(Run, nullptr);
    const auto *AtRunTime = Run->findChild<QWidget *>(QStringLiteral("Gradient1"));
    ASSERT_NE(AtRunTime, nullptr);
    EXPECT_EQ(ColorOf(AtRunTime, "Color1"), clBtnFace);
    EXPECT_EQ(ColorOf(AtRunTime, "Color2"), clInfoBk);

    Write("Color1", QColor(0, 255, 0));
    EXPECT_EQ(ColorOf(Widget, "Color1"), clLime);
    EXPECT_FALSE(Form->contents().contains(QStringLiteral("Orvel::clBtnFace")));
    Form->commandHistory()->undo();
    EXPECT_EQ(ColorOf(Widget, "Color1"), clBtnFace);
    EXPECT_EQ(Form->contents(), Saved);
}

// Qt's colour dialog gives colours of its HSV picker in the HSV model, whose sixteen-bit channels
// are no multiples of 257; none of them may pass for a system colour.
TEST_F(DesignerColorTest, ColoursOfEveryModelLandAsTheColourTheyShow)
{
    for (int Hue = 0; Hue < 360; Hue += 7) {
        const QColor Picked = QColor::fromHsv(Hue, 37, 239);
        Write("Color1", Picked);
        ASSERT_EQ(ColorOf(Widget, "Color1"), TColor::FromQColor(Picked)) << Hue;
    }
    const QColor SameAsFace = QColor(Orvel::ToQRgb(clBtnFace));
    Write("Color1", SameAsFace);
    EXPECT_EQ(ColorOf(Widget, "Color1"), TColor::FromQColor(SameAsFace));
    EXPECT_FALSE(ColorOf(Widget, "Color1").IsSystem());
}

TEST_F(DesignerColorTest, SavedFormCompilesToTypedCalls)
{
    Write("Shape", QStringLiteral("gsCircle"));
    Write("Color1", QColor(255, 0, 0));
    Write("Color2System", QStringLiteral("clBtnShadow"));
    Write("Border1", 3);
    Write("PortionFactor", 20);
    Write("Angle", 45);
    Write("PaletteLock", true);
    const QString Saved = Form->contents();
    for (const char *Name :
         {"Shape", "Color1", "Color2System", "Border1", "PortionFactor", "Angle", "PaletteLock"}) {
        const QRegularExpression Property(
            QStringLiteral("<property name=\"%1\"([^>]*)>").arg(QLatin1String(Name)));
        const QRegularExpressionMatch Match = Property.match(Saved);
        ASSERT_TRUE(Match.hasMatch()) << Name << "\n" << Saved.toStdString();
        EXPECT_FALSE(Match.captured(1).contains(QStringLiteral("stdset"))) << Name;
    }
    // uic's code includes the header as an application that uses the installed control does.
    EXPECT_TRUE(Saved.contains(QStringLiteral("<header>orvel/Gradient.h</header>")))
        << Saved.toStdString();
}

// Forms saved while the colours were integers in BGR order (negative for system colours).
TEST_F(DesignerColorTest, OldIntegerColoursOpenAsTheSameColours)
{
    const QString Old = QStringLiteral(R"(<ui version="4.0"><class>Form</class>
<widget class="QWidget" name="Form">
 <widget class="TGradient" name="Gradient1">
  <property name="Color1" stdset="0"><number>255</number></property>
  <property name="Color2" stdset="0"><number>-2147483633</number></property>
 </widget>
</widget>
<customwidgets><customwidget><class>TGradient</class><extends>QWidget</extends>
<header>Gradient.h</header></customwidget></customwidgets></ui>)");
    QDesignerFormWindowInterface *Opened = Host->NewForm();
    Opened->setContents(Old);
    const auto *Loaded = Opened->mainContainer()->findChild<QWidget *>(QStringLiteral("Gradient1"));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(ColorOf(Loaded, "Color1"), clRed);
    EXPECT_EQ(ColorOf(Loaded, "Color2"), clBtnFace);
    const QString Resaved = Opened->contents();
    EXPECT_TRUE(Resaved.contains(QStringLiteral("<red>255</red>"))) << Resaved.toStdString();
    EXPECT_TRUE(Resaved.contains(QStringLiteral("Orvel::clBtnFace"))) << Resaved.toStdString();
    Host->Close(Opened);
}

} // namespace
