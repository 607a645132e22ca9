// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "KestrovaMain.h"
#include "Fonts.h"
#include "Hints.h"
#include "VersionInfo.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

constexpr TColor Aqua = clAqua;
constexpr TColor Silver = clSilver;
constexpr TColor Yellow = clYellow;
constexpr TColor Black = clBlack;
constexpr TColor Blue = clBlue;

// GoogleTest builds the fixture anew for each test, so a test may show or resize the form without
// affecting another.
class KestrovaMainTest : public ::testing::Test {
protected:
    // Searches direct children only, so a control nested inside another counts as missing. The
    // failure is recorded here but the null pointer is still returned, so callers check it before
    // use.
    template <class T> T *Child(const QString &Name)
    {
        T *Found = Form.findChild<T *>(Name, Qt::FindDirectChildrenOnly);
        if (Found == nullptr)
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " named "
                          << Name.toStdString();
        return Found;
    }

    TMainForm Form;
};

TEST_F(KestrovaMainTest, CreatesTheChildrenInOrderWithTheirClasses)
{
    // Class and name are compared together, in order. Later siblings are painted over earlier
    // ones: CenterGrad comes first because the samples lie on top of it, and NameLabel has to
    // follow NameGrad, or the gradient would cover the title.
    const QStringList Expected{
        "TGradient CenterGrad", "TGradient NameGrad",    "TLabel NameLabel",
        "TGradient CopyGrad",   "TLabel CopyLabel",      "TBevel NameBevel",
        "TBevel CopyBevel",     "TBevel SLBevel",        "TBevel StyleBevel",
        "TBevel FBBevel",       "TBevel Bevel1",         "TLabel ShapeLabel",
        "TGradient CircleGrad", "TLabel CircleLabel",    "TGradient EllipseGrad",
        "TLabel EllipseLabel",  "TGradient RSquareGrad", "TLabel RSquareLabel",
        "TGradient RRectGrad",  "TLabel RRectLabel",     "TGradient SquareGrad",
        "TLabel SquareLabel",   "TGradient RectGrad",    "TLabel RectLabel",
        "TLabel StyleLabel",    "TGradient RadialGrad",  "TLabel RadialLabel",
        "TGradient LinearGrad", "TLabel LinearLabel",    "TGradient BiLinearGrad",
        "TLabel BiLinearLabel", "TGradient FBFGrad",     "TLabel FBFLabel",
        "TGradient FBTGrad",    "TLabel FBTLabel",       "TLabel AngleLabel",
        "TGradient VertGrad",   "TLabel VertLabel",      "TGradient IncLineGrad",
        "TLabel IncLinedLabel", "TGradient HorGrad",     "TLabel HorLabel",
        "TGradient MinGrad",    "TLabel MinLabel",       "TGradient MaxGrad",
        "TLabel MaxLabel",
    };
    // Qt keeps children in creation order, which is also the order they are painted in.
    QStringList Actual;
    // The list of children can also hold objects that aren't widgets, and those are passed over.
    for (QObject *Child : Form.children())
        if (Child->isWidgetType())
            Actual << QString("%1 %2").arg(Child->metaObject()->className(), Child->objectName());
    EXPECT_EQ(Actual, Expected);
    // The published fields are the children themselves.
    EXPECT_EQ(Form.IncLineGrad, Form.findChild<TGradient *>("IncLineGrad"));
    EXPECT_EQ(Form.MaxLabel, Form.findChild<TLabel *>("MaxLabel"));
}

// The form isn't shown here, so the alignment must be complete as soon as the form is built.
TEST_F(KestrovaMainTest, AlignedControlsTileTheClientAreaWithoutGaps)
{
    struct TBand {
        const char *Name;
        int Top, Bottom;
    };
    // Bottom is the first row after the band, so each band starts where the one before it ends.
    // The heights 51 + 2 + 277 + 2 + 42 add up to the 374 rows of the client area.
    const TBand Bands[] = {{"NameGrad", 0, 51},
                           {"NameBevel", 51, 53},
                           {"CenterGrad", 53, 330},
                           {"CopyBevel", 330, 332},
                           {"CopyGrad", 332, 374}};
    for (const TBand &Band : Bands) {
        const QWidget *Control = Child<QWidget>(Band.Name);
        ASSERT_NE(Control, nullptr);
        EXPECT_EQ(Control->geometry(), QRect(0, Band.Top, 535, Band.Bottom - Band.Top))
            << Band.Name;
    }
    // Every row of the client area belongs to exactly one aligned control, full width.
    for (int Y = 0; Y < Form.height(); ++Y) {
        // No owner means a gap and two mean an overlap. QRect::bottom() is the last row inside, so
        // NameGrad ends at row 50 and row 51 belongs to NameBevel alone.
        int Owners = 0;
        for (const TBand &Band : Bands) {
            const QRect Box = Child<QWidget>(Band.Name)->geometry();
            if (Box.top() <= Y && Y <= Box.bottom() && Box.left() == 0 && Box.width() == 535)
                ++Owners;
        }
        EXPECT_EQ(Owners, 1) << "row " << Y;
    }
}

TEST_F(KestrovaMainTest, WindowIsFixedAndHasNoMaximiseButton)
{
    EXPECT_EQ(Form.windowTitle(), "Orvel Gradient Control Demonstration");
    EXPECT_EQ(Form.size(), QSize(535, 374));
    // Equal minimum and maximum sizes are what hold the window fixed.
    EXPECT_EQ(Form.minimumSize(), QSize(535, 374));
    EXPECT_EQ(Form.maximumSize(), QSize(535, 374));
    const Qt::WindowFlags Flags = Form.windowFlags();
    EXPECT_FALSE(Flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(Flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(Form.findChildren<QScrollBar *>().isEmpty());

    Form.show();
    // Both attempts to enlarge the shown window must come to nothing once the queued events have
    // run.
    Form.resize(800, 600);
    Form.showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form.size(), QSize(535, 374));
    // The aligned gradient must not have moved either: 53 + 277 = 330, where CopyBevel begins.
    EXPECT_EQ(Form.CenterGrad->geometry(), QRect(0, 53, 535, 277));
}

TEST_F(KestrovaMainTest, IsCentredOnTheScreenWhenFirstShown)
{
    Form.show();
    const QRect Screen = Form.screen()->geometry();
    const QRect Frame = Form.frameGeometry();
    // The whole frame is centred, title bar included, rather than the client area. One pixel is
    // allowed for rounding.
    EXPECT_LE(std::abs(Frame.center().x() - Screen.center().x()), 1);
    EXPECT_LE(std::abs(Frame.center().y() - Screen.center().y()), 1);
}

TEST_F(KestrovaMainTest, CreateHandlerIsBoundAndClearsTheFormBrush)
{
    // The test sets neither value itself, so both must come from building the form.
    // WA_NoSystemBackground keeps Qt from filling the background before a paint.
    EXPECT_EQ(Form.BrushStyle(), bsClear);
    EXPECT_TRUE(Form.testAttribute(Qt::WA_NoSystemBackground));
}

TEST_F(KestrovaMainTest, FormFontIsThePlatformSansSerifAtElevenPixels)
{
    // The family is the one really found on this machine, while size and weight are read from the
    // font as requested.
    EXPECT_EQ(QFontInfo(Form.font()).family(), ClassicSansSerif());
    EXPECT_EQ(Form.font().pixelSize(), 11);
    EXPECT_FALSE(Form.font().bold());
}

TEST_F(KestrovaMainTest, RestingOnASampleShowsItsHintButNotOnTheBands)
{
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    const QPoint Centre = Form.IncLineGrad->rect().center();
    // The help event is sent directly, so there is no waiting for the tool tip delay. It needs the
    // point both in the sample's own coordinates and on the screen.
    QHelpEvent OnSample(QEvent::ToolTip, Centre, Form.IncLineGrad->mapToGlobal(Centre));
    QCoreApplication::sendEvent(Form.IncLineGrad, &OnSample);
    EXPECT_TRUE(OnSample.isAccepted());
    EXPECT_EQ(QToolTip::text(), "Angle=45");

    for (QWidget *Band :
         {static_cast<QWidget *>(Form.CenterGrad), static_cast<QWidget *>(Form.NameGrad),
          static_cast<QWidget *>(Form.CopyGrad)}) {
        const QPoint Inside(3, 3);
        QHelpEvent OnBand(QEvent::ToolTip, Inside, Band->mapToGlobal(Inside));
        QCoreApplication::sendEvent(Band, &OnBand);
        // A band has no hint, so it must leave the event unaccepted.
        EXPECT_FALSE(OnBand.isAccepted()) << Band->objectName().toStdString();
        EXPECT_EQ(ShownHint(Band), "") << Band->objectName().toStdString();
    }
}

// One row of the gradient table.
struct TGradientCase {
    const char *Name;
    // Relative to the form, since each control is its direct child.
    QRect Place;
    TGrdShapeType Shape;
    TGradientType Style;
    int Angle;
    // Color1 and Color2 aren't interchangeable: LinearGrad runs from yellow to black, while
    // BiLinearGrad has black first.
    TColor Color1, Color2;
    int PortionFactor;
    bool FillBackground;
    // Text the control shows when the mouse rests on it, empty for the three large bands.
    const char *Hint;
};

void PrintTo(const TGradientCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

// Takes the form and Child() from KestrovaMainTest, which already is a Test, so only the parameter
// interface is added.
class GradientTableTest : public KestrovaMainTest,
                          public ::testing::WithParamInterface<TGradientCase> {};

TEST_P(GradientTableTest, HasTheValuesOfTheTable)
{
    const TGradientCase &Case = GetParam();
    const TGradient *Grad = Child<TGradient>(Case.Name);
    // Child() has already named the missing control; this stops the test before the null pointer
    // is used.
    ASSERT_NE(Grad, nullptr);
    EXPECT_EQ(Grad->geometry(), Case.Place);
    // Read back through the meta-object, the road the form description took in.
    EXPECT_EQ(Grad->property("Shape").value<TGrdShapeType>(), Case.Shape);
    EXPECT_EQ(Grad->property("Style").value<TGradientType>(), Case.Style);
    EXPECT_EQ(Grad->Angle(), Case.Angle);
    EXPECT_EQ(Grad->Color1(), Case.Color1);
    EXPECT_EQ(Grad->Color2(), Case.Color2);
    EXPECT_EQ(Grad->PortionFactor(), Case.PortionFactor);
    EXPECT_EQ(Grad->FillBackground(), Case.FillBackground);
    // From here to PaletteLock the values are the same for every gradient and so aren't in the
    // table. A gradient that needs a different one calls for a new column.
    EXPECT_EQ(Grad->Border1(), 0);
    EXPECT_EQ(Grad->Border2(), 0);
    EXPECT_EQ(Grad->RoundFactor(), 70);
    EXPECT_FALSE(Grad->PaletteLock());
    EXPECT_EQ(ShownHint(Grad), Case.Hint);
}

// Each row of samples varies one setting: the shapes from y = 80, the styles and FillBackground
// from 173, angle and portion from 266. FBFGrad and FBTGrad differ only in FillBackground, MinGrad
// and MaxGrad only in the portion, 10 against 30, apart from place and hint. Samples in the
// regular columns are 65 wide and start 75 apart, so the last one ends at 455 + 65 = 520, 15 short
// of the form's 535. A control's name is also its test's name and must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Kestrova, GradientTableTest,
    ::testing::Values(
        TGradientCase{"CenterGrad",
                      {0, 53, 535, 277},
                      gsRectangle,
                      gtLinear,
                      135,
                      Aqua,
                      Silver,
                      100,
                      false,
                      ""},
        TGradientCase{
            "NameGrad", {0, 0, 535, 51}, gsRectangle, gtLinear, 90, Blue, Black, 100, false, ""},
        TGradientCase{
            "CopyGrad", {0, 332, 535, 42}, gsRectangle, gtLinear, 90, Black, Blue, 100, false, ""},
        TGradientCase{"CircleGrad",
                      {80, 80, 65, 55},
                      gsCircle,
                      gtRadial,
                      0,
                      Black,
                      Yellow,
                      50,
                      false,
                      "Shape=gsCircle"},
        TGradientCase{"EllipseGrad",
                      {155, 80, 65, 55},
                      gsEllipse,
                      gtRadial,
                      0,
                      Black,
                      Yellow,
                      50,
                      false,
                      "Shape=gsEllipse"},
        TGradientCase{"RSquareGrad",
                      {230, 80, 65, 55},
                      gsRoundSquare,
                      gtRadial,
                      0,
                      Black,
                      Yellow,
                      50,
                      false,
                      "Shape=gsRoundSquare"},
        TGradientCase{"RRectGrad",
                      {305, 80, 65, 55},
                      gsRoundRect,
                      gtRadial,
                      0,
                      Black,
                      Yellow,
                      50,
                      false,
                      "Shape=gsRoundRect"},
        TGradientCase{"SquareGrad",
                      {380, 80, 65, 55},
                      gsSquare,
                      gtRadial,
                      0,
                      Black,
                      Yellow,
                      50,
                      false,
                      "Shape=gsSquare"},
        TGradientCase{"RectGrad",
                      {455, 80, 65, 55},
                      gsRectangle,
                      gtRadial,
                      0,
                      Black,
                      Yellow,
                      50,
                      false,
                      "Shape=gsRectangle"},
        TGradientCase{"RadialGrad",
                      {80, 173, 65, 55},
                      gsRectangle,
                      gtRadial,
                      0,
                      Black,
                      Yellow,
                      50,
                      false,
                      "Style=gtRadial"},
        TGradientCase{"LinearGrad",
                      {155, 173, 65, 55},
                      gsRectangle,
                      gtLinear,
                      90,
                      Yellow,
                      Black,
                      50,
                      false,
                      "Style=gtLinear"},
        TGradientCase{"BiLinearGrad",
                      {230, 173, 65, 55},
                      gsRectangle,
                      gtBiLinear,
                      90,
                      Black,
                      Yellow,
                      50,
                      false,
                      "Style=gtBiLinear"},
        TGradientCase{"FBFGrad",
                      {327, 173, 91, 55},
                      gsEllipse,
                      gtRadial,
                      0,
                      Black,
                      Yellow,
                      50,
                      false,
                      "FillBackground=False"},
        TGradientCase{"FBTGrad",
                      {428, 173, 92, 55},
                      gsEllipse,
                      gtRadial,
                      0,
                      Black,
                      Yellow,
                      50,
                      true,
                      "FillBackground=True"},
        TGradientCase{"VertGrad",
                      {80, 266, 65, 55},
                      gsRectangle,
                      gtLinear,
                      0,
                      Yellow,
                      Black,
                      50,
                      false,
                      "Angle=0"},
        TGradientCase{"IncLineGrad",
                      {155, 266, 65, 55},
                      gsRectangle,
                      gtLinear,
                      45,
                      Yellow,
                      Black,
                      50,
                      false,
                      "Angle=45"},
        TGradientCase{"HorGrad",
                      {230, 266, 65, 55},
                      gsRectangle,
                      gtLinear,
                      90,
                      Yellow,
                      Black,
                      50,
                      false,
                      "Angle=90"},
        TGradientCase{"MinGrad",
                      {327, 266, 91, 55},
                      gsRectangle,
                      gtLinear,
                      90,
                      Yellow,
                      Black,
                      10,
                      false,
                      "PortionFactor=10"},
        TGradientCase{"MaxGrad",
                      {428, 266, 92, 55},
                      gsRectangle,
                      gtLinear,
                      90,
                      Yellow,
                      Black,
                      30,
                      false,
                      "PortionFactor=30"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// One row of the label table. Fonts are named by the family they must resolve to here.
enum class TFace { Title, Heading, Caption };

struct TLabelCase {
    const char *Name;
    QRect Place;
    const char *Caption;
    // Only the horizontal alignment varies, centred or left. The text is at the top in either
    // case.
    bool Centred;
    TFace Face;
};

void PrintTo(const TLabelCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

class LabelTableTest : public KestrovaMainTest, public ::testing::WithParamInterface<TLabelCase> {
protected:
    // The font a face must end up with, in comparable form: a resolved family, a size in pixels
    // and a colour already turned into RGB.
    struct TFontCase {
        QString Family; // what the classic name must resolve to
        int Pixels;
        TColor Color;
    };

    // Keeps fonts out of the table, so a change to one face is made in one place. Caption breaks
    // out of the switch to the last return, which also gives the function a result on every path.
    static TFontCase Expected(TFace Face)
    {
        // Asked for at run time, because the family standing in for the classic name depends on
        // the platform.
        const QString Sans = ClassicSansSerif();
        switch (Face) {
        case TFace::Title:
            return {"Liberation Serif", 27, clWhite};
        case TFace::Heading:
            // clWindowText is a system colour and has to be resolved, or it could not equal the
            // RGB value read from the palette.
            return {"Liberation Sans", 16, Orvel::ColorToRGB(clWindowText)};
        case TFace::Caption:
            break;
        }
        return {Sans, 13, Orvel::ColorToRGB(clWindowText)};
    }
};

TEST_P(LabelTableTest, HasTheValuesOfTheTable)
{
    const TLabelCase &Case = GetParam();
    const TLabel *Label = Child<TLabel>(Case.Name);
    ASSERT_NE(Label, nullptr);
    EXPECT_EQ(Label->geometry(), Case.Place);
    EXPECT_EQ(Label->Caption(), Case.Caption);
    // With AutoSize on, the label would follow its caption and the geometry above would depend on
    // the font.
    EXPECT_FALSE(Label->AutoSize());
    // Compares the complete set of flags, so an extra one such as vertical centring fails too.
    EXPECT_EQ(Label->alignment(), (Case.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    const TFontCase Font = Expected(Case.Face);
    // The family is the one the system found, not the one requested, so this fails where the
    // Liberation fonts aren't installed.
    EXPECT_EQ(QFontInfo(Label->font()).family(), Font.Family);
    EXPECT_EQ(Label->font().pixelSize(), Font.Pixels);
    EXPECT_TRUE(Label->font().bold());
    const QColor Text = Label->palette().color(QPalette::WindowText);
    // The palette colour is packed the way TColor is, red in the lowest byte, then green and blue.
    // White gives 255 in all three.
    EXPECT_EQ(Text.red() | Text.green() << 8 | Text.blue() << 16, Font.Color);
}

// Each caption shares the left edge and width of its sample and ends 4 pixels above it:
// CircleLabel covers 60 to 76 and CircleGrad starts at 80. Moving a sample therefore means
// changing a row in both tables. Names are matched exactly, and IncLinedLabel is spelled
// differently from its gradient IncLineGrad. The headings are left-aligned at x = 15, beside the
// rows they describe.
INSTANTIATE_TEST_SUITE_P(
    Kestrova, LabelTableTest,
    ::testing::Values(
        TLabelCase{"NameLabel",
                   {15, 10, 415, 31},
                   "Orvel Gradient Control, version 1.0",
                   false,
                   TFace::Title},
        TLabelCase{"ShapeLabel", {15, 98, 55, 19}, "Shape:", false, TFace::Heading},
        TLabelCase{"CircleLabel", {80, 60, 65, 16}, "Circle", true, TFace::Caption},
        TLabelCase{"EllipseLabel", {155, 60, 65, 16}, "Ellipse", true, TFace::Caption},
        TLabelCase{"RSquareLabel", {230, 60, 65, 16}, "RSquare", true, TFace::Caption},
        TLabelCase{"RRectLabel", {305, 60, 65, 16}, "RRect", true, TFace::Caption},
        TLabelCase{"SquareLabel", {380, 60, 65, 16}, "Square", true, TFace::Caption},
        TLabelCase{"RectLabel", {455, 60, 65, 16}, "Rect", true, TFace::Caption},
        TLabelCase{"StyleLabel", {15, 191, 44, 19}, "Style:", false, TFace::Heading},
        TLabelCase{"RadialLabel", {80, 153, 65, 16}, "Radial", true, TFace::Caption},
        TLabelCase{"LinearLabel", {155, 153, 65, 16}, "Linear", true, TFace::Caption},
        TLabelCase{"BiLinearLabel", {230, 153, 65, 16}, "BiLinear", true, TFace::Caption},
        TLabelCase{"FBFLabel", {327, 153, 91, 16}, "FillBG: False", true, TFace::Caption},
        TLabelCase{"FBTLabel", {428, 153, 92, 16}, "FillBG: True", true, TFace::Caption},
        TLabelCase{"AngleLabel", {15, 284, 50, 19}, "Angle:", false, TFace::Heading},
        TLabelCase{"VertLabel", {80, 246, 65, 16}, "Angle: 0", true, TFace::Caption},
        TLabelCase{"IncLinedLabel", {155, 246, 65, 16}, "Angle: 45", true, TFace::Caption},
        TLabelCase{"HorLabel", {230, 246, 65, 16}, "Angle: 90", true, TFace::Caption},
        TLabelCase{"MinLabel", {327, 246, 91, 16}, "PortionF: 10", true, TFace::Caption},
        TLabelCase{"MaxLabel", {428, 246, 92, 16}, "PortionF: 30", true, TFace::Caption}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(KestrovaMainTest, CopyrightLabelFitsItsCaptionInsideTheRightMargin)
{
    const TLabel *Label = Form.CopyLabel;
    EXPECT_EQ(Label->Caption(), QString::fromUtf8(KestrovaVersion.LegalCopyright));
    EXPECT_TRUE(Label->AutoSize());
    EXPECT_EQ(Label->pos(), QPoint(248, 342));
    // The size depends on text and font, so it is checked against the label's own hint instead of
    // fixed numbers.
    EXPECT_EQ(Label->size(), Label->sizeHint());
    // right() is the last pixel inside, so adding 1 gives the outer edge. From x = 248 up to 520
    // the text may be at most 272 pixels wide, and from y = 342 to 374 at most 32 high.
    EXPECT_LE(Label->geometry().right() + 1, 535 - 15);
    EXPECT_LE(Label->geometry().bottom() + 1, 374);
    EXPECT_EQ(QFontInfo(Label->font()).family(), "Liberation Serif");
    EXPECT_EQ(Label->font().pixelSize(), 19);
    EXPECT_EQ(Label->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// Each bevel is 2 pixels thick, just enough for one shadow line and one highlight line beside it.
TEST_F(KestrovaMainTest, BevelsAreLoweredEtchedLines)
{
    struct TBevelCase {
        const char *Name;
        QRect Place;
        TBevel::TBevelShape Shape;
    };
    // The horizontal lines between the rows run from 15 to 520, the same margins on both sides.
    // The two upright ones stand at x = 310, between samples that end at 295 and samples that
    // begin at 327. CopyBevel is a bottom line, but at a height of 2 that fills it just as a top
    // line would.
    const TBevelCase Cases[] = {
        {"NameBevel", {0, 51, 535, 2}, TBevel::bsTopLine},
        {"CopyBevel", {0, 330, 535, 2}, TBevel::bsBottomLine},
        {"SLBevel", {15, 144, 505, 2}, TBevel::bsTopLine},
        {"StyleBevel", {15, 237, 505, 2}, TBevel::bsTopLine},
        {"FBBevel", {310, 151, 2, 81}, TBevel::bsLeftLine},
        {"Bevel1", {310, 244, 2, 81}, TBevel::bsLeftLine},
    };
    for (const TBevelCase &Case : Cases) {
        const TBevel *Bevel = Child<TBevel>(Case.Name);
        // Ends the whole test at the first missing bevel; the rows after it are then not checked.
        ASSERT_NE(Bevel, nullptr);
        EXPECT_EQ(Bevel->geometry(), Case.Place) << Case.Name;
        EXPECT_EQ(Bevel->Shape(), Case.Shape) << Case.Name;
        EXPECT_EQ(Bevel->Style(), TBevel::bsLowered) << Case.Name;
    }
}

} // namespace
