// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The texts of the dialogs, the verbs and the demonstration program in the user's language.
// The suites run in processes of their own (CMakeLists.txt): German under LANGUAGE=de, English
// under the C locale. Neither loads a translation itself: the libraries install theirs when the
// application object starts.

#include "CommandLine.h"
#include "GradAbout.h"
#include "GradDesign.h"
#include "GradEditor.h"
#include "GradReg.h"
#include "Gradient.h"
#include "KestrovaMain.h"
#include "Registration.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <memory>

namespace {

enum class TWhat { Text, ToolTip, Hint, AccessibleName, AccessibleDescription };

// One text a person reads: on which control, in which role, and as each language gives it.
struct TTextCase {
    const char *Control; // object name; "" for the window itself
    TWhat What;
    const char *English;
    const char *German;
};

// What the control shows in that role: a caption, a button's or a group's text, the window
// title, a tool tip, a gradient's hint.
QString Shown(QWidget *Window, const TTextCase &Case)
{
    QWidget *W =
        *Case.Control == '\0' ? Window : Window->findChild<QWidget *>(QLatin1String(Case.Control));
    if (W == nullptr)
        return QStringLiteral("<no control %1>").arg(QLatin1String(Case.Control));
    switch (Case.What) {
    case TWhat::ToolTip:
        return W->toolTip();
    case TWhat::Hint:
        return W->property("Hint").toString();
    case TWhat::AccessibleName:
    case TWhat::AccessibleDescription: {
        QAccessibleInterface *Face = QAccessible::queryAccessibleInterface(W);
        if (Face == nullptr)
            return QStringLiteral("<no accessible interface on %1>").arg(W->objectName());
        return Face->text(Case.What == TWhat::AccessibleName ? QAccessible::Name
                                                             : QAccessible::Description);
    }
    case TWhat::Text:
        break;
    }
    if (W == Window)
        return W->windowTitle();
    if (auto *Label = qobject_cast<QLabel *>(W))
        return Label->text();
    if (auto *Button = qobject_cast<QAbstractButton *>(W))
        return Button->text();
    if (auto *Group = qobject_cast<QGroupBox *>(W))
        return Group->title();
    return QStringLiteral("<no text on %1>").arg(W->objectName());
}

constexpr TTextCase DialogTexts[] = {
    {"", TWhat::Text, "Gradient Designer - Gradient1", "Verlaufsdesigner - Gradient1"},
    {"Color1Box", TWhat::Text, "Color&1", "Farbe &1"},
    {"R1Label", TWhat::Text, "R:", "R:"},
    {"G1Label", TWhat::Text, "G:", "G:"},
    {"B1Label", TWhat::Text, "B:", "B:"},
    {"R1Track", TWhat::ToolTip, "Red intensity of Color1", "Rotanteil von Color1"},
    {"G1Track", TWhat::ToolTip, "Green intensity of Color1", "Grünanteil von Color1"},
    {"B1Track", TWhat::ToolTip, "Blue intensity of Color1", "Blauanteil von Color1"},
    {"Color1Shape", TWhat::ToolTip, "Preview of Color1", "Vorschau von Color1"},
    {"Color2Box", TWhat::Text, "Color&2", "Farbe &2"},
    {"R2Label", TWhat::Text, "R:", "R:"},
    {"G2Label", TWhat::Text, "G:", "G:"},
    {"B2Label", TWhat::Text, "B:", "B:"},
    {"R2Track", TWhat::ToolTip, "Red intensity of Color2", "Rotanteil von Color2"},
    {"G2Track", TWhat::ToolTip, "Green intensity of Color2", "Grünanteil von Color2"},
    {"B2Track", TWhat::ToolTip, "Blue intensity of Color2", "Blauanteil von Color2"},
    {"Color2Shape", TWhat::ToolTip, "Preview of Color2", "Vorschau von Color2"},
    {"SwapBtn", TWhat::Text, "&Swap colors", "Farben &tauschen"},
    {"RandomBtn", TWhat::Text, "&Random colors", "&Zufallsfarben"},
    {"ShapeBox", TWhat::Text, "S&hape", "&Form"},
    {"CircleBtn", TWhat::ToolTip, "Set Shape to gsCircle", "Shape auf gsCircle setzen"},
    {"EllipseBtn", TWhat::ToolTip, "Set Shape to gsEllipse", "Shape auf gsEllipse setzen"},
    {"RoundSquareBtn", TWhat::ToolTip, "Set Shape to gsRoundSquare",
     "Shape auf gsRoundSquare setzen"},
    {"RoundRectBtn", TWhat::ToolTip, "Set Shape to gsRoundRect", "Shape auf gsRoundRect setzen"},
    {"SquareBtn", TWhat::ToolTip, "Set Shape to gsSquare", "Shape auf gsSquare setzen"},
    {"RectangleBtn", TWhat::ToolTip, "Set Shape to gsRectangle", "Shape auf gsRectangle setzen"},
    {"BackBtn", TWhat::ToolTip, "Set previous shape", "Vorherige Form wählen"},
    {"NextBtn", TWhat::ToolTip, "Set next shape", "Nächste Form wählen"},
    {"StyleBox", TWhat::Text, "S&tyle", "&Stil"},
    {"RadialRadio", TWhat::Text, "gtRa&dial", "gtRa&dial"},
    {"LinearRadio", TWhat::Text, "gt&Linear", "gt&Linear"},
    {"BiLinearRadio", TWhat::Text, "gt&BiLinear", "gt&BiLinear"},
    {"FBCheck", TWhat::Text, "&Fill Background", "&Hintergrund"},
    {"AngleLabel", TWhat::Text, "A&ngle:", "&Grad:"},
    {"ZeroBtn", TWhat::Text, "0°", "0°"},
    {"ZeroBtn", TWhat::ToolTip, "Set Angle to 0°", "Angle auf 0° setzen"},
    {"RightBtn", TWhat::Text, "90°", "90°"},
    {"RightBtn", TWhat::ToolTip, "Set Angle to 90°", "Angle auf 90° setzen"},
    {"PFLabel", TWhat::Text, "&Portion Factor:", "&Portionen:"},
    {"PreviewBox", TWhat::Text, "Pre&view", "&Vorschau"},
    {"OkBtn", TWhat::Text, "&Ok", "&OK"},
    {"CancelBtn", TWhat::Text, "&Cancel", "&Abbrechen"},
    {"AboutBtn", TWhat::Text, "&About...", "Ü&ber..."},
};

constexpr TTextCase AboutTexts[] = {
    {"", TWhat::Text, "About", "Über"},
    {"NameLabel", TWhat::Text, "Orvel Gradient Control, version 1.0",
     "Orvel Gradient Control, Version 1.0"},
    {"CopyrightLabel", TWhat::Text, "Copyright © 2026 Orvel Studio",
     "Copyright © 2026 Orvel Studio"},
    {"OkBtn", TWhat::Text, "&Ok", "&OK"},
};

constexpr TTextCase DemoTexts[] = {
    {"", TWhat::Text, "Orvel Gradient Control Demonstration",
     "Orvel Gradient Control – Vorführung"},
    {"NameLabel", TWhat::Text, "Orvel Gradient Control, version 1.0",
     "Orvel Gradient Control, Version 1.0"},
    {"CopyLabel", TWhat::Text, "Copyright © 2026 Orvel Studio", "Copyright © 2026 Orvel Studio"},
    {"ShapeLabel", TWhat::Text, "Shape:", "Form:"},
    {"CircleLabel", TWhat::Text, "Circle", "Kreis"},
    {"EllipseLabel", TWhat::Text, "Ellipse", "Ellipse"},
    {"RSquareLabel", TWhat::Text, "RSquare", "R-Quadrat"},
    {"RRectLabel", TWhat::Text, "RRect", "R-Rechtk."},
    {"SquareLabel", TWhat::Text, "Square", "Quadrat"},
    {"RectLabel", TWhat::Text, "Rect", "Rechteck"},
    {"StyleLabel", TWhat::Text, "Style:", "Stil:"},
    {"RadialLabel", TWhat::Text, "Radial", "Radial"},
    {"LinearLabel", TWhat::Text, "Linear", "Linear"},
    {"BiLinearLabel", TWhat::Text, "BiLinear", "Bilinear"},
    {"FBFLabel", TWhat::Text, "FillBG: False", "Füllen: False"},
    {"FBTLabel", TWhat::Text, "FillBG: True", "Füllen: True"},
    {"AngleLabel", TWhat::Text, "Angle:", "Grad:"},
    {"VertLabel", TWhat::Text, "Angle: 0", "Grad: 0"},
    {"IncLinedLabel", TWhat::Text, "Angle: 45", "Grad: 45"},
    {"HorLabel", TWhat::Text, "Angle: 90", "Grad: 90"},
    {"MinLabel", TWhat::Text, "PortionF: 10", "Portion: 10"},
    {"MaxLabel", TWhat::Text, "PortionF: 30", "Portion: 30"},
    // The hints name a property and its value, which stay as they are in every language.
    {"CircleGrad", TWhat::Hint, "Shape=gsCircle", "Shape=gsCircle"},
    {"RSquareGrad", TWhat::Hint, "Shape=gsRoundSquare", "Shape=gsRoundSquare"},
    {"BiLinearGrad", TWhat::Hint, "Style=gtBiLinear", "Style=gtBiLinear"},
    {"FBTGrad", TWhat::Hint, "FillBackground=True", "FillBackground=True"},
    {"IncLineGrad", TWhat::Hint, "Angle=45", "Angle=45"},
    {"MaxGrad", TWhat::Hint, "PortionFactor=30", "PortionFactor=30"},
    // What a screen reader says of a gradient: the texts of the library, not of the program.
    {"CircleGrad", TWhat::AccessibleDescription,
     "Radial gradient in a circle, from black to yellow (Shape=gsCircle)",
     "Radialer Verlauf in einem Kreis, von Schwarz nach Gelb (Shape=gsCircle)"},
    {"CenterGrad", TWhat::AccessibleName, "Background", "Hintergrund"},
    {"CenterGrad", TWhat::AccessibleDescription,
     "Linear gradient in a rectangle, from aqua to silver, at 135 degrees",
     "Linearer Verlauf in einem Rechteck, von Cyan nach Silber, im Winkel von 135 Grad"},
};

template <std::size_t N> void ExpectTexts(QWidget *Window, const TTextCase (&Cases)[N], bool German)
{
    for (const TTextCase &Case : Cases)
        EXPECT_EQ(Shown(Window, Case), QString::fromUtf8(German ? Case.German : Case.English))
            << "control '" << Case.Control << "'";
}

// A dialog bound to a control named Gradient1, as the component editor opens it.
struct TBoundDialog {
    TBoundDialog()
    {
        Gradient.setObjectName(QStringLiteral("Gradient1"));
        Gradient.SetAngle(45);
        Form->SetDesignGradient(&Gradient, nullptr);
    }
    ~TBoundDialog() { delete Form; }

    TGradient Gradient;
    TDesignForm *Form = new TDesignForm(nullptr);
};

// The help texts of TGradient as Register gives them.
struct TRegisteredHelp {
    TRegisteredHelp()
    {
        const TRegistrationScope Scope(Registry);
        Register();
    }
    [[nodiscard]] const TComponentHelp &Help() const
    {
        return *Registry.Components().front().Class.Help;
    }
    TRegistry Registry;
};

// The room a control's text needs: the text itself, and beside it a check box's or radio
// button's indicator and its spacing as Qt's style lays them out, or a button's picture.
int NeededWidth(QWidget *W, const QString &Text)
{
    const int Advance = W->fontMetrics().horizontalAdvance(QString(Text).remove(QLatin1Char('&')));
    QStyle *Style = W->style();
    if (qobject_cast<QCheckBox *>(W) != nullptr || qobject_cast<QRadioButton *>(W) != nullptr)
        return Advance + Style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, W) +
               Style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, W);
    if (auto *Button = qobject_cast<QAbstractButton *>(W))
        return Advance + (Button->icon().isNull() ? 0 : Button->iconSize().width());
    return Advance;
}

// The form keeps its fixed size in every language: each text fits the control that shows it.
void ExpectNothingCutOff(QWidget *Window)
{
    for (QWidget *W : Window->findChildren<QWidget *>()) {
        QString Text;
        if (auto *Label = qobject_cast<QLabel *>(W))
            Text = Label->text();
        else if (auto *Button = qobject_cast<QAbstractButton *>(W))
            Text = Button->text();
        if (!Text.isEmpty()) {
            EXPECT_LE(NeededWidth(W, Text), W->width())
                << W->objectName().toStdString() << " cuts off \"" << Text.toStdString() << "\"";
        }
    }
}

void ExpectEverything(bool German)
{
    const TBoundDialog Dialog;
    ExpectTexts(Dialog.Form, DialogTexts, German);
    ExpectNothingCutOff(Dialog.Form);

    TAboutForm About;
    ExpectTexts(&About, AboutTexts, German);
    ExpectNothingCutOff(&About);

    TMainForm Demo;
    ExpectTexts(&Demo, DemoTexts, German);
    ExpectNothingCutOff(&Demo);

    TGradient Gradient;
    const TGradientEditor Editor(&Gradient, nullptr);
    EXPECT_EQ(Editor.GetVerb(0), German ? "Verlaufsdesigner..." : "Gradient Designer...");
    EXPECT_EQ(Editor.GetVerb(1), German ? QStringLiteral("Über...") : QStringLiteral("About..."));

    const TRegisteredHelp Registered;
    const TComponentHelp &Help = Registered.Help();
    EXPECT_EQ(HelpText(Help, Help.Hint),
              German ? QStringLiteral("Füllt seine Fläche oder eine Form darin mit einem "
                                      "zweifarbigen Verlauf aus einfarbigen Bändern.")
                     : QStringLiteral("Fills its bounds, or a shape inside them, with a "
                                      "two-colour gradient of flat bands."));
    ASSERT_FALSE(Help.Properties.empty());
    EXPECT_EQ(QString::fromLatin1(Help.Properties.front().Property), "Shape");
    EXPECT_EQ(HelpText(Help, Help.Properties.front().Text).startsWith(QStringLiteral("Die ")),
              German);

    EXPECT_EQ(ParseCommandLine({QStringLiteral("--bogus")}).Error,
              German ? QStringLiteral("unbekannte Option „--bogus“")
                     : QStringLiteral("unknown option '--bogus'"));
    // The usage text names every option in either language, and its lines fit a terminal of
    // 80 columns.
    const QString UsageText = Usage(QStringLiteral("kestrova"));
    EXPECT_EQ(UsageText.section(QLatin1Char(' '), 0, 0), German ? "Aufruf:" : "Usage:");
    for (const char *Option : {"--screenshot", "--pdf", "--scale", "--version", "--help"})
        EXPECT_TRUE(UsageText.contains(QLatin1String(Option))) << Option;
    for (const QString &Line : UsageText.split(QLatin1Char('\n')))
        EXPECT_LE(Line.size(), 80) << Line.toStdString();
    EXPECT_EQ(ParseCommandLine({QStringLiteral("--pdf")}).Error,
              German ? QStringLiteral("--pdf braucht einen Dateinamen")
                     : QStringLiteral("--pdf needs a file name"));
}

} // namespace

TEST(German, EveryTextOfTheDialogsVerbsHelpAndDemoUnderLanguageDe)
{
    ASSERT_EQ(qEnvironmentVariable("LANGUAGE"), "de") << "run by ctest under LANGUAGE=de";
    ExpectEverything(true);
}

TEST(English, EveryTextIsTheOriginalUnderTheCLocale)
{
    ExpectEverything(false);
}

// Switching the language while the dialog is open changes its texts, title included, and
// nothing of what it shows as values.
TEST(English, AnOpenDialogFollowsALanguageChange)
{
    const TBoundDialog Dialog;
    Dialog.Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog.Form));
    auto *Angle = Dialog.Form->findChild<QLineEdit *>(QStringLiteral("AngleEdit"));
    ASSERT_NE(Angle, nullptr);
    ASSERT_EQ(Angle->text(), "45");

    auto German = std::make_unique<QTranslator>();
    ASSERT_TRUE(German->load(QStringLiteral(":/i18n/orvel_de.qm")));
    QCoreApplication::installTranslator(German.get());
    QCoreApplication::processEvents();
    ExpectTexts(Dialog.Form, DialogTexts, true);
    EXPECT_EQ(Angle->text(), "45");

    QCoreApplication::removeTranslator(German.get());
    QCoreApplication::processEvents();
    ExpectTexts(Dialog.Form, DialogTexts, false);
    EXPECT_EQ(Angle->text(), "45");
}

// lupdate, run afresh over the forms and the code, offers only texts a person reads: no object
// name (the up-down controls find their edits by name) and no bare number.
TEST(English, LupdateOffersNoObjectNameAndNoNumber)
{
    const QString Lupdate = QStringLiteral(ORVEL_LUPDATE);
    if (Lupdate.isEmpty() || !QFile::exists(Lupdate))
        GTEST_SKIP() << "lupdate not found (Debian: qt6-l10n-tools)";
    const QDir Source(QStringLiteral(ORVEL_SOURCE_DIR));
    const QStringList Folders = {QStringLiteral("src/design"), QStringLiteral("src/demo"),
                                 QStringLiteral("src/designtime")};

    QSet<QString> Names;
    const QRegularExpression NameAttribute(QStringLiteral("<widget [^>]*name=\"([^\"]+)\""));
    for (const QString &Folder : Folders)
        for (const QString &File : QDir(Source.filePath(Folder)).entryList({"*.ui"})) {
            QFile Ui(Source.filePath(Folder + QLatin1Char('/') + File));
            ASSERT_TRUE(Ui.open(QIODevice::ReadOnly));
            for (const auto &Match : NameAttribute.globalMatch(QString::fromUtf8(Ui.readAll())))
                Names.insert(Match.captured(1));
        }
    ASSERT_TRUE(Names.contains(QStringLiteral("AngleEdit")));

    const QTemporaryDir Work;
    const QString Ts = Work.filePath(QStringLiteral("offered.ts"));
    QStringList Arguments = {QStringLiteral("-silent"), QStringLiteral("-locations"),
                             QStringLiteral("none")};
    for (const QString &Folder : Folders)
        Arguments << Source.filePath(Folder);
    Arguments << QStringLiteral("-ts") << Ts;
    ASSERT_EQ(QProcess::execute(Lupdate, Arguments), 0);

    QFile File(Ts);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    QXmlStreamReader Xml(&File);
    int Offered = 0;
    const QRegularExpression Number(QStringLiteral("^[0-9]+$"));
    while (!Xml.atEnd()) {
        if (Xml.readNext() != QXmlStreamReader::StartElement ||
            Xml.name() != QLatin1String("source"))
            continue;
        const QString Text = Xml.readElementText();
        ++Offered;
        EXPECT_FALSE(Names.contains(Text)) << "object name offered: " << Text.toStdString();
        EXPECT_FALSE(Number.match(Text).hasMatch()) << "number offered: " << Text.toStdString();
    }
    EXPECT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
    EXPECT_GT(Offered, 100);
}
