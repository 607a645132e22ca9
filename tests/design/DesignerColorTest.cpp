// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Colours in Qt Designer: shown and picked as QColor, system colours kept by name, and what Save
// writes read back alike by Designer, QUiLoader and uic-generated code.

#include "Colors.h"
#include "DesignerHost.h"
#include "Gradient.h"
#include "LoadWithUiLoader.h"
#include "ModalDriver.h"

#include <QAction>
#include <QColorDialog>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerPropertyEditorInterface>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

namespace {

class DesignerColorTest : public DesignerHostSuite {
public:
    void SetUp() override
    {
        Form = Host->NewForm();
        Widget = Host->Place(Form, QStringLiteral("TGradient"), QStringLiteral("Gradient1"));
        ASSERT_NE(Widget, nullptr);
    }

    void TearDown() override
    {
        Host->Close(Form);
        Host->SaveFor(TDesignerHost::OldestQt);
    }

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
// the same system colour in Designer and through QUiLoader. While named, the colour takes no
// command: clNone ends the system colour, and undoing it brings the system colour back.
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
    // Saved by Designer 6.8 for itself, the names carry their enumeration
    // (Orvel::TSystemColorName::clBtnFace, which Qt 6.4 cannot read) and read back alike.
    Host->SaveFor(QLibraryInfo::version());
    const QString SavedForThisQt = Form->contents();
    Host->SaveFor(TDesignerHost::OldestQt);
    for (const QString &Text : {Saved, SavedForThisQt}) {
        QDesignerFormWindowInterface *Again = Host->NewForm();
        Again->setContents(Text);
        const auto *Loaded =
            Again->mainContainer()->findChild<QWidget *>(QStringLiteral("Gradient1"));
        ASSERT_NE(Loaded, nullptr) << Text.toStdString();
        EXPECT_EQ(ColorOf(Loaded, "Color1"), clBtnFace);
        EXPECT_EQ(ColorOf(Loaded, "Color2"), clInfoBk);
        Host->Close(Again);

        const auto Run = LoadWithUiLoader(Text);
        ASSERT_NE(Run, nullptr);
        const auto *AtRunTime = Run->findChild<QWidget *>(QStringLiteral("Gradient1"));
        ASSERT_NE(AtRunTime, nullptr);
        EXPECT_EQ(ColorOf(AtRunTime, "Color1"), clBtnFace);
        EXPECT_EQ(ColorOf(AtRunTime, "Color2"), clInfoBk);
    }

    QUndoStack *History = Form->commandHistory();
    const int Commands = History->count();
    Write("Color1", QColor(0, 255, 0));
    EXPECT_EQ(History->count(), Commands);
    EXPECT_EQ(ColorOf(Widget, "Color1"), clBtnFace);

    Write("Color1System", QStringLiteral("clNone"));
    Write("Color1", QColor(0, 255, 0));
    EXPECT_EQ(ColorOf(Widget, "Color1"), clLime);
    EXPECT_FALSE(Form->contents().contains(QStringLiteral("Orvel::clBtnFace")));
    History->undo();
    History->undo();
    EXPECT_EQ(ColorOf(Widget, "Color1"), clBtnFace);
    EXPECT_EQ(Form->contents(), Saved);
}

// The application's palette changed, for as long as the object lives.
class TPaletteChange {
public:
    explicit TPaletteChange(const QColor &Button) : FSaved(QGuiApplication::palette())
    {
        QGuiApplication::setPalette(QPalette(Button));
    }
    ~TPaletteChange() { QGuiApplication::setPalette(FSaved); }
    TPaletteChange(const TPaletteChange &) = delete;
    TPaletteChange &operator=(const TPaletteChange &) = delete;

private:
    QPalette FSaved;
};

// The row of the property editor that shows the property, with the editor showing Object.
QTreeWidgetItem *EditorRow(QDesignerFormEditorInterface *Core, QObject *Object, const char *Name)
{
    Core->propertyEditor()->setObject(Object);
    for (auto *Tree : Core->propertyEditor()->findChildren<QTreeWidget *>()) {
        const auto Found =
            Tree->findItems(QString::fromLatin1(Name), Qt::MatchExactly | Qt::MatchRecursive);
        if (!Found.isEmpty())
            return Found.first();
    }
    return nullptr;
}

// Qt's colour dialog, opened from the property editor's row and closed with OK, changes nothing.
// A named colour cannot be opened at all: its row is greyed while the name is set, and shows the
// system colour's current value as Designer shows every colour.
TEST_F(DesignerColorTest, ColourDialogOkWithoutAChangeKeepsTheColour)
{
    QUndoStack *History = Form->commandHistory();
    const int Commands = History->count();
    QTreeWidgetItem *Row = EditorRow(Host->Core(), Widget, "Color1");
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->text(1), QStringLiteral("[0, 0, 255] (255)"));
    ASSERT_TRUE(Row->flags().testFlag(Qt::ItemIsEnabled));
    QTreeWidget *Tree = Row->treeWidget();
    Tree->window()->show();
    Tree->setCurrentItem(Row, 1);
    Tree->editItem(Row, 1);
    // The row's editor: a swatch, the text and the dialog's button "...", beside a reset button.
    QToolButton *DialogButton = nullptr;
    for (auto *Button : Tree->viewport()->findChildren<QToolButton *>())
        if (Button->text() == QStringLiteral("..."))
            DialogButton = Button;
    ASSERT_NE(DialogButton, nullptr);
    TModalDriver Driver([](QWidget *Dialog) {
        EXPECT_NE(qobject_cast<QColorDialog *>(Dialog), nullptr);
        QTest::keyClick(Dialog, Qt::Key_Return);
    });
    DialogButton->click();
    EXPECT_TRUE(Driver.Ran());
    EXPECT_EQ(History->count(), Commands);
    EXPECT_EQ(ColorOf(Widget, "Color1"), clBlue);

    Write("Color1System", QStringLiteral("clBtnFace"));
    const TPaletteChange Palette(QColor(10, 120, 200));
    Row = EditorRow(Host->Core(), Widget, "Color1");
    ASSERT_NE(Row, nullptr);
    EXPECT_FALSE(Row->flags().testFlag(Qt::ItemIsEnabled));
    EXPECT_EQ(Row->text(1), QStringLiteral("[10, 120, 200] (255)"));
    // The shown colour coming back by another path than Designer's commands leaves it too.
    QDesignerPropertySheetExtension *Sheet = Host->Sheet(Widget);
    const int Index = Sheet->indexOf(QStringLiteral("Color1"));
    Sheet->setProperty(Index, Sheet->property(Index));
    EXPECT_EQ(ColorOf(Widget, "Color1"), clBtnFace);

    Write("Color1System", QStringLiteral("clNone"));
    Row = EditorRow(Host->Core(), Widget, "Color1");
    EXPECT_TRUE(Row->flags().testFlag(Qt::ItemIsEnabled));
    Host->Core()->propertyEditor()->setObject(nullptr);
}

// Undo after the palette changed brings back the system colour, not its value at the time of
// the change, whichever way the colour became a colour of its own; redo makes it that colour
// again.
TEST_F(DesignerColorTest, UndoAfterAPaletteChangeBringsTheSystemColourBack)
{
    const struct {
        const char *Name;
        std::function<void()> Edit;
    } Cases[] = {{"clNone, then a colour in the property editor",
                  [this] {
                      Write("Color1System", QStringLiteral("clNone"));
                      Write("Color1", QColor(0, 255, 0));
                  }},
                 {"clNone alone", [this] { Write("Color1System", QStringLiteral("clNone")); }},
                 {"the Gradient Designer's OK", [this] {
                      TModalDriver Driver([](QWidget *Modal) {
                          QTest::keyClick(Modal->findChild<QWidget *>(QStringLiteral("G1Track")),
                                          Qt::Key_End);
                          QTest::mouseClick(Modal->findChild<QWidget *>(QStringLiteral("OkBtn")),
                                            Qt::LeftButton);
                      });
                      Host->TaskMenu(Widget)->taskActions().at(0)->trigger();
                      EXPECT_TRUE(Driver.Ran());
                      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                  }}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TearDown();
        SetUp();
        Write("Color1System", QStringLiteral("clBtnFace"));
        // Saved, so that Designer merges no later change of the name into this one.
        const QString Saved = Form->contents();
        Form->setDirty(false);
        QUndoStack *History = Form->commandHistory();
        const int Index = History->index();
        Case.Edit();
        const TColor Edited = ColorOf(Widget, "Color1");
        const QString EditedForm = Form->contents();
        ASSERT_FALSE(Edited.IsSystem());
        const TPaletteChange Palette(QColor(10, 120, 200));
        while (History->index() > Index)
            History->undo();
        EXPECT_EQ(ColorOf(Widget, "Color1"), clBtnFace);
        EXPECT_EQ(Form->contents(), Saved);
        while (History->canRedo())
            History->redo();
        EXPECT_EQ(ColorOf(Widget, "Color1"), Edited);
        EXPECT_EQ(Form->contents(), EditedForm);
    }
}

// A preview taken back leaves nothing behind, also not in what clNone gives back after a name:
// the colour the control had before the name was picked.
TEST_F(DesignerColorTest, CancelledPreviewLeavesTheColourBeforeTheName)
{
    Write("Color1", QColor(255, 0, 0));
    Write("Color1System", QStringLiteral("clBtnFace"));
    TModalDriver Driver([](QWidget *Modal) {
        QTest::keyClick(Modal->findChild<QWidget *>(QStringLiteral("G1Track")), Qt::Key_End);
        QTest::mouseClick(Modal->findChild<QWidget *>(QStringLiteral("CancelBtn")), Qt::LeftButton);
    });
    Host->TaskMenu(Widget)->taskActions().at(0)->trigger();
    ASSERT_TRUE(Driver.Ran());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ColorOf(Widget, "Color1"), clBtnFace);
    Write("Color1System", QStringLiteral("clNone"));
    EXPECT_EQ(ColorOf(Widget, "Color1"), clRed);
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
    // The name as DesignedColours.ui holds it, whose uic code the gradient tests compile.
    EXPECT_TRUE(Saved.contains(QStringLiteral("<enum>Orvel::clBtnShadow</enum>")))
        << Saved.toStdString();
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
