// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The project's own forms in Qt Designer's core with the project's plug-ins: every property they
// set is one Designer reads, and saving a form unchanged keeps every widget and property.

#include "Colors.h"
#include "DesignerHost.h"
#include "KestrovaMain.h"
#include "LoadWithUiLoader.h"
#include "UiEnums.h"

#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMetaEnum>
#include <QUndoStack>
#include <QWidget>
#include <QtDesigner/private/qdesigner_utils_p.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

QStringList CapturedMessages;

void Capture(QtMsgType, const QMessageLogContext &, const QString &Message)
{
    CapturedMessages << Message;
}

// Collects what Qt reports while it lives.
class TMessageCapture {
public:
    TMessageCapture() : FPrevious(qInstallMessageHandler(Capture)) { CapturedMessages.clear(); }
    ~TMessageCapture() { qInstallMessageHandler(FPrevious); }
    TMessageCapture(const TMessageCapture &) = delete;
    TMessageCapture &operator=(const TMessageCapture &) = delete;

    [[nodiscard]] QStringList Messages() const { return CapturedMessages; }

private:
    QtMessageHandler FPrevious;
};

QString ReadForm(const char *Path)
{
    QFile File(QStringLiteral(ORVEL_SOURCE_DIR "/") + QString::fromLatin1(Path));
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Path;
    return QString::fromUtf8(File.readAll());
}

// The properties of the framework's classes that hold a TColor.
const QStringList ColorProperties{"Color", "Color1", "Color2", "FontColor"};

// The classes of a form's widgets as Designer built them, by the widgets' names.
using TClasses = std::map<QString, const QMetaObject *>;

// A property as the .ui text gives it: its stdset attribute and its value element, spaces
// between elements ignored. An enumeration or a set of the widget's class, and Qt's alignments
// wherever they are, are their value in one spelling, whichever Designer wrote them in, with
// synonyms (AlignLeading, AlignLeft) as one.
QString PropertyText(const QDomElement &Property, const QMetaObject *Class)
{
    QString Text = QStringLiteral("stdset=%1 ").arg(Property.attribute("stdset", "1"));
    const QDomElement Enum = Property.firstChildElement("enum");
    const QDomElement Set = Property.firstChildElement("set");
    QMetaEnum Meta =
        Class != nullptr ? PropertyEnum(*Class, Property.attribute("name")) : QMetaEnum();
    if (!Meta.isValid() && Set.text().startsWith("Qt::Align"))
        Meta = QMetaEnum::fromType<Qt::Alignment>();
    for (const QDomElement &Element : {Enum, Set})
        if (!Element.isNull() && UiEnumValue(Meta, Element.text()))
            return Text + QStringLiteral("<%1>%2</%1>")
                              .arg(Element.tagName(), UiEnumText(Meta, Element.text()));
    // Any other set is the same whatever order its members are written in.
    if (!Set.isNull()) {
        QStringList Members = Set.text().split('|');
        Members.sort();
        return Text + "<set>" + Members.join('|') + "</set>";
    }
    // A colour property holds a TColor, which a form gives as its number or as the colour.
    const QDomElement Number = Property.firstChildElement("number");
    if (!Number.isNull() && ColorProperties.contains(Property.attribute("name"))) {
        const TColor Color = TColor(Number.text().toInt());
        if (!Color.IsSystem()) {
            const QColor Rgb = Orvel::ToQColor(Color);
            return Text + QStringLiteral("<color><red>%1</red><green>%2</green><blue>%3</blue>"
                                         "</color>")
                              .arg(Rgb.red())
                              .arg(Rgb.green())
                              .arg(Rgb.blue());
        }
    }
    QString Value;
    QTextStream Stream(&Value);
    Property.firstChildElement().save(Stream, -1);
    return Text + Value.simplified().replace("> <", "><");
}

// Every widget of a form in document order, as "Class Name" with its properties.
using TWidgetList = std::vector<std::pair<QString, std::map<QString, std::string>>>;

void CollectWidgets(const QDomElement &Widget, const TClasses &Classes, TWidgetList &Into)
{
    const auto Class = Classes.find(Widget.attribute("name"));
    std::map<QString, std::string> Properties;
    for (QDomElement P = Widget.firstChildElement("property"); !P.isNull();
         P = P.nextSiblingElement("property"))
        Properties[P.attribute("name")] =
            PropertyText(P, Class != Classes.end() ? Class->second : nullptr).toStdString();
    Into.emplace_back(Widget.attribute("class") + ' ' + Widget.attribute("name"), Properties);
    for (QDomElement Child = Widget.firstChildElement("widget"); !Child.isNull();
         Child = Child.nextSiblingElement("widget"))
        CollectWidgets(Child, Classes, Into);
}

TWidgetList Widgets(const QString &Ui, const TClasses &Classes)
{
    QDomDocument Document;
    EXPECT_TRUE(Document.setContent(Ui));
    TWidgetList Result;
    CollectWidgets(Document.documentElement().firstChildElement("widget"), Classes, Result);
    return Result;
}

// The sections besides the widgets that the program's code depends on, as text.
QString Section(const QString &Ui, const char *Name)
{
    QDomDocument Document;
    EXPECT_TRUE(Document.setContent(Ui));
    QDomElement Element = Document.documentElement().firstChildElement(Name);
    // Where Designer draws a connection's labels is no part of the program.
    for (QDomElement Connection = Element.firstChildElement("connection"); !Connection.isNull();
         Connection = Connection.nextSiblingElement("connection"))
        Connection.removeChild(Connection.firstChildElement("hints"));
    QString Text;
    QTextStream Stream(&Text);
    Element.save(Stream, -1);
    return Text.simplified().replace("> <", "><");
}

// The form as QUiLoader builds it with the project's plug-ins, painted.
QImage Painted(const QString &Ui)
{
    const std::unique_ptr<QWidget> Form = LoadWithUiLoader(Ui);
    if (Form == nullptr)
        return {};
    Form->show();
    return Form->grab().toImage();
}

// Where every named widget on a form is, by name.
std::map<std::string, std::string> Places(const QWidget &Form)
{
    std::map<std::string, std::string> Result;
    for (const QWidget *Widget : Form.findChildren<QWidget *>()) {
        const QRect Place = Widget->geometry();
        if (!Widget->objectName().isEmpty())
            Result[Widget->objectName().toStdString()] = QStringLiteral("%1, %2, %3 x %4")
                                                             .arg(Place.x())
                                                             .arg(Place.y())
                                                             .arg(Place.width())
                                                             .arg(Place.height())
                                                             .toStdString();
    }
    return Result;
}

// Where a saved form puts each of its widgets, as the .ui text gives it.
std::map<std::string, std::string> SavedPlaces(const QString &Ui)
{
    std::map<std::string, std::string> Result;
    for (const auto &[Widget, Properties] : Widgets(Ui, TClasses{}))
        if (Properties.count("geometry") == 1)
            Result[Widget.toStdString()] = Properties.at("geometry");
    return Result;
}

// Sizes a form smaller than its aligned strips, in both directions, then to nothing.
std::vector<QSize> Squeezes(QSize Designed)
{
    return {{Designed.width(), 40}, {Designed.width() / 3, 20}, {0, 0}};
}

std::string SizeText(QSize Size)
{
    return std::to_string(Size.width()) + " x " + std::to_string(Size.height());
}

struct TProjectForm {
    const char *Path;
    int WidgetCount;
};

class ProjectFormsTest : public DesignerHostSuite,
                         public ::testing::WithParamInterface<TProjectForm> {
protected:
    // Opens the form as Designer opens a file, and gives the text Save would write; with
    // Classes, also the classes of the form's widgets.
    QString OpenAndSave(const QString &Ui, QStringList *Messages = nullptr,
                        TClasses *Classes = nullptr)
    {
        QDesignerFormWindowInterface *Form = Host->NewForm();
        Form->setFileName(QStringLiteral(ORVEL_SOURCE_DIR "/") + GetParam().Path);
        {
            TMessageCapture Capture;
            Form->setContents(Ui);
            if (Messages != nullptr)
                *Messages = Capture.Messages();
        }
        const QString Saved = Form->contents();
        if (Classes != nullptr && Form->mainContainer() != nullptr) {
            QWidget *Main = Form->mainContainer();
            (*Classes)[Main->objectName()] = Main->metaObject();
            for (const QWidget *Widget : Main->findChildren<QWidget *>())
                Classes->emplace(Widget->objectName(), Widget->metaObject());
        }
        Host->Close(Form);
        return Saved;
    }
};

TEST_P(ProjectFormsTest, OpensWithEveryPropertyRead)
{
    QStringList Messages;
    OpenAndSave(ReadForm(GetParam().Path), &Messages);
    for (const QString &Message : Messages)
        EXPECT_FALSE(Message.contains("invalid index") || Message.contains("could not be read") ||
                     Message.contains("not supported") || Message.contains("promoted"))
            << Message.toStdString();
}

// The form is edited inside Designer's form area: whatever its border style, it stays a child
// there, the form's own class, which the user can resize.
TEST_P(ProjectFormsTest, FormStaysAResizableChildOfTheFormArea)
{
    QDesignerFormWindowInterface *Form = Host->NewForm();
    Form->setFileName(QStringLiteral(ORVEL_SOURCE_DIR "/") + GetParam().Path);
    Form->setContents(ReadForm(GetParam().Path));
    QWidget *Main = Form->mainContainer();
    ASSERT_NE(Main, nullptr);
    EXPECT_STREQ(Main->metaObject()->className(), "TForm");
    EXPECT_FALSE(Main->isWindow());
    EXPECT_EQ(Main->minimumSize(), QSize(0, 0));
    EXPECT_EQ(Main->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    Host->Close(Form);
}

// Designer draws a label with the font its form gives it; a caption wider than its label is cut
// off there even where the program sets a smaller font in code.
TEST_P(ProjectFormsTest, EveryCaptionFitsItsLabelAsDesignerDrawsIt)
{
    QDesignerFormWindowInterface *Form = Host->NewForm();
    Form->setFileName(QStringLiteral(ORVEL_SOURCE_DIR "/") + GetParam().Path);
    Form->setContents(ReadForm(GetParam().Path));
    ASSERT_NE(Form->mainContainer(), nullptr);
    for (const QLabel *Label : Form->mainContainer()->findChildren<QLabel *>()) {
        if (Label->text().isEmpty() || Label->wordWrap())
            continue;
        EXPECT_LE(Label->sizeHint().width(), Label->width())
            << Label->objectName().toStdString() << ": " << Label->text().toStdString();
    }
    Host->Close(Form);
}

// Every enumeration and set a form gives, those the control base, the classic controls and the
// form publish among them, is in Designer's property sheet as the enumeration it is, with the
// form's value, marked as set.
TEST_P(ProjectFormsTest, EnumerationsReadAsTheirEnumerations)
{
    const QString Ui = ReadForm(GetParam().Path);
    QDesignerFormWindowInterface *Form = Host->NewForm();
    Form->setFileName(QStringLiteral(ORVEL_SOURCE_DIR "/") + GetParam().Path);
    Form->setContents(Ui);
    QWidget *Main = Form->mainContainer();
    ASSERT_NE(Main, nullptr);
    QDomDocument Document;
    ASSERT_TRUE(Document.setContent(Ui));
    int Checked = 0;
    const QDomNodeList Widgets = Document.elementsByTagName("widget");
    for (int W = 0; W < Widgets.size(); ++W) {
        const QString Name = Widgets.at(W).toElement().attribute("name");
        QWidget *Widget = Main->objectName() == Name ? Main : Main->findChild<QWidget *>(Name);
        ASSERT_NE(Widget, nullptr) << Name.toStdString();
        QDesignerPropertySheetExtension *Sheet = Host->Sheet(Widget);
        for (QDomElement P = Widgets.at(W).firstChildElement("property"); !P.isNull();
             P = P.nextSiblingElement("property")) {
            const QDomElement Enum = P.firstChildElement("enum");
            const QDomElement Set = P.firstChildElement("set");
            if (Enum.isNull() && Set.isNull())
                continue;
            const std::string Where = (Name + '.' + P.attribute("name")).toStdString();
            const int Index = Sheet->indexOf(P.attribute("name"));
            ASSERT_GE(Index, 0) << Where;
            EXPECT_TRUE(Sheet->isVisible(Index)) << Where;
            EXPECT_TRUE(Sheet->isChanged(Index)) << Where;
            const QVariant Value = Sheet->property(Index);
            bool Parsed = false;
            if (!Enum.isNull()) {
                ASSERT_TRUE(Value.canConvert<qdesigner_internal::PropertySheetEnumValue>())
                    << Where;
                const auto Read = Value.value<qdesigner_internal::PropertySheetEnumValue>();
                EXPECT_EQ(Read.value, Read.metaEnum.parseEnum(Enum.text(), &Parsed)) << Where;
            } else {
                ASSERT_TRUE(Value.canConvert<qdesigner_internal::PropertySheetFlagValue>())
                    << Where;
                const auto Read = Value.value<qdesigner_internal::PropertySheetFlagValue>();
                EXPECT_EQ(Read.value, Read.metaFlags.parseFlags(Set.text(), &Parsed)) << Where;
            }
            EXPECT_TRUE(Parsed) << Where;
            ++Checked;
        }
    }
    EXPECT_GT(Checked, 0);
    Host->Close(Form);
}

TEST_P(ProjectFormsTest, SavedUnchangedKeepsEveryWidgetAndProperty)
{
    const QString Original = ReadForm(GetParam().Path);
    TClasses Classes;
    const QString Saved = OpenAndSave(Original, nullptr, &Classes);
    const TWidgetList Before = Widgets(Original, Classes);
    const TWidgetList After = Widgets(Saved, Classes);
    EXPECT_EQ(static_cast<int>(Before.size()), GetParam().WidgetCount);
    ASSERT_EQ(After.size(), Before.size());
    for (std::size_t I = 0; I < Before.size(); ++I) {
        ASSERT_EQ(After[I].first, Before[I].first);
        auto Was = Before[I].second;
        auto Now = After[I].second;
        // A label that sizes itself to its caption has the size its font gives it wherever it
        // is shown; the size a form was saved with is of no account.
        if (Was.count("AutoSize") == 1 && Was.at("AutoSize").find("true") != std::string::npos)
            for (auto *Properties : {&Was, &Now}) {
                std::string &Geometry = (*Properties)["geometry"];
                Geometry = Geometry.substr(0, Geometry.find("<width>"));
            }
        for (const auto &[Name, Value] : Was) {
            const auto Kept = Now.find(Name);
            if (Kept == Now.end())
                ADD_FAILURE() << Before[I].first.toStdString() << " lost " << Name.toStdString();
            else
                EXPECT_EQ(Kept->second, Value)
                    << Before[I].first.toStdString() << '.' << Name.toStdString();
        }
        for (const auto &[Name, Value] : Now)
            EXPECT_TRUE(Was.count(Name) == 1) << Before[I].first.toStdString() << " gained "
                                              << Name.toStdString() << ' ' << Value;
    }
    for (const char *Name : {"class", "connections", "slots"})
        EXPECT_EQ(Section(Saved, Name).toStdString(), Section(Original, Name).toStdString())
            << Name;
}

TEST_P(ProjectFormsTest, SavedUnchangedPaintsTheSameWindow)
{
    const QString Original = ReadForm(GetParam().Path);
    const QImage Before = Painted(Original);
    const QImage After = Painted(OpenAndSave(Original));
    ASSERT_FALSE(Before.isNull());
    ASSERT_EQ(After.size(), Before.size());
    EXPECT_TRUE(After == Before);

    // And the demonstration program's window, as its compiled form builds it, is that window.
    if (QString::fromLatin1(GetParam().Path).endsWith("KestrovaMain.ui")) {
        TMainForm Program;
        Program.show();
        // The program clears the form's own background in its create handler, which a form built
        // at run time does not bind: the images differ in format, not in pixels.
        const QImage Compiled = Program.grab().toImage();
        EXPECT_TRUE(Compiled.convertToFormat(QImage::Format_ARGB32) ==
                    After.convertToFormat(QImage::Format_ARGB32));
    }
}

// A form squeezed smaller than its aligned strips and given its size back, as its program gets
// it from QUiLoader or from its compiled form: every widget is where it was and the window
// looks as it did.
TEST_P(ProjectFormsTest, SqueezedAndRestoredAtRunTimeKeepsEveryPlace)
{
    std::vector<std::unique_ptr<QWidget>> Forms;
    Forms.push_back(LoadWithUiLoader(ReadForm(GetParam().Path)));
    if (QString::fromLatin1(GetParam().Path).endsWith("KestrovaMain.ui"))
        Forms.push_back(std::make_unique<TMainForm>());
    for (const std::unique_ptr<QWidget> &Form : Forms) {
        ASSERT_NE(Form, nullptr);
        Form->show();
        const QSize Designed = Form->size();
        const std::map<std::string, std::string> Before = Places(*Form);
        const QImage Shown = Form->grab().toImage();
        for (const QSize Size : Squeezes(Designed)) {
            // As the program sets the size of a window the user cannot resize.
            Form->setProperty("ClientWidth", Size.width());
            Form->setProperty("ClientHeight", Size.height());
            ASSERT_EQ(Form->size(), Size) << Form->metaObject()->className();
        }
        Form->setProperty("ClientWidth", Designed.width());
        Form->setProperty("ClientHeight", Designed.height());
        EXPECT_EQ(Places(*Form), Before) << Form->metaObject()->className();
        EXPECT_TRUE(Form->grab().toImage() == Shown) << Form->metaObject()->className();
    }
}

// The user drags the corner of the form in Designer until it is smaller than its aligned
// strips, and back: Save writes every widget where it was, and nothing was done to undo.
TEST_P(ProjectFormsTest, SqueezedAndRestoredInDesignerSavesEveryPlace)
{
    const QString Original = ReadForm(GetParam().Path);
    const QString Unchanged = OpenAndSave(Original);
    QDesignerFormWindowInterface *Form = Host->NewForm();
    Form->setFileName(QStringLiteral(ORVEL_SOURCE_DIR "/") + GetParam().Path);
    Form->setContents(Original);
    QWidget *Main = Form->mainContainer();
    ASSERT_NE(Main, nullptr);
    const QSize Designed = Main->size();
    const int Steps = Form->commandHistory()->count();
    // The handle at the form's corner resizes the form window, whose layout gives the main
    // container the window's size.
    std::vector<QSize> Sizes = Squeezes(Designed);
    Sizes.push_back(Designed);
    for (const QSize Size : Sizes) {
        Form->resize(Size);
        ASSERT_EQ(Main->size(), Size) << SizeText(Size);
    }
    EXPECT_EQ(Form->commandHistory()->count(), Steps);
    const QString Saved = Form->contents();
    Host->Close(Form);
    EXPECT_EQ(SavedPlaces(Saved), SavedPlaces(Unchanged));
}

INSTANTIATE_TEST_SUITE_P(Forms, ProjectFormsTest,
                         ::testing::Values(TProjectForm{"src/demo/KestrovaMain.ui", 47},
                                           TProjectForm{"src/design/GradDesign.ui", 57},
                                           TProjectForm{"src/design/GradAbout.ui", 5}),
                         [](const auto &Info) {
                             const QString Path = QString::fromLatin1(Info.param.Path);
                             return Path.section('/', -1).section('.', 0, 0).toStdString();
                         });

} // namespace
