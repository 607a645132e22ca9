// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientFixtures.h"
#include "Pixels.h"
#include "Repaints.h"

#include <QApplication>
#include <QPalette>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Orvel::PALETTEENTRY;

namespace {

constexpr QRgb Ours = qRgb(0x12, 0x34, 0x56);
constexpr QRgb Theirs = qRgb(0xA0, 0x50, 0x20);

QPalette WithButton(QRgb Colour)
{
    QPalette Palette = QApplication::palette();
    Palette.setColor(QPalette::Button, QColor(Colour));
    return Palette;
}

std::vector<QRgb> EntriesOf(const TGradient &Grad)
{
    std::vector<QRgb> Rgb;
    for (const PALETTEENTRY &E : PaletteEntries(Grad.GetPalette()))
        Rgb.push_back(qRgb(E.peRed, E.peGreen, E.peBlue));
    return Rgb;
}

// Puts the application's palette back whatever a case does to it.
class TApplicationPalette {
public:
    ~TApplicationPalette() { QApplication::setPalette(FSaved); }

private:
    QPalette FSaved = QApplication::palette();
};

// A shown window holding a gradient of the button face over the face again, so that the
// whole picture and the logical palette are that one colour.
struct TScene {
    QWidget Window;
    QWidget *Parent = new QWidget(&Window);
    TGradient *Grad = new TGradient(Parent);

    TScene()
    {
        Grad->SetColor1(clBtnFace);
        Grad->SetColor2(clBtnFace);
        Grad->SetBounds(0, 0, 30, 20);
        Window.resize(60, 40);
        Window.show();
    }

    // The control as the screen shows it; three repaints, so that the kept picture is drawn
    // too, and all three must agree.
    QRgb Shown() const
    {
        QImage First;
        EXPECT_EQ(ThreeRepaintsDiffer([this] { return Grad->grab().toImage(); }, First), "");
        return qRgb(qRed(First.pixel(15, 10)), qGreen(First.pixel(15, 10)),
                    qBlue(First.pixel(15, 10)));
    }
};

struct TPaletteCase {
    const char *Name;
    // Sets the palette somewhere; Shown() runs before it when ChangeAfterShowing is true.
    std::function<void(TScene &)> Set;
    bool ChangeAfterShowing;
};

const TPaletteCase PaletteCases[] = {
    {"Widget", [](TScene &S) { S.Grad->setPalette(WithButton(Ours)); }, false},
    {"Parent", [](TScene &S) { S.Parent->setPalette(WithButton(Ours)); }, false},
    {"Window", [](TScene &S) { S.Window.setPalette(WithButton(Ours)); }, false},
    {"Application", [](TScene &) { QApplication::setPalette(WithButton(Ours)); }, false},
    {"StyleSheet",
     [](TScene &S) { S.Window.setStyleSheet("TGradient { background-color: #123456; }"); }, false},
    {"WidgetAfterShowing", [](TScene &S) { S.Grad->setPalette(WithButton(Ours)); }, true},
    {"ParentAfterShowing", [](TScene &S) { S.Parent->setPalette(WithButton(Ours)); }, true},
    {"ApplicationAfterShowing", [](TScene &) { QApplication::setPalette(WithButton(Ours)); }, true},
    {"ParentReplacedAfterShowing",
     [](TScene &S) {
         S.Parent->setPalette(WithButton(Theirs));
         S.Grad->grab();
         S.Grad->grab();
         S.Parent->setPalette(WithButton(Ours));
     },
     true},
};

class SystemColoursTest : public testing::TestWithParam<TPaletteCase> {};

} // namespace

TEST_P(SystemColoursTest, SystemColoursFollowThePaletteAboveTheControl)
{
    const TApplicationPalette Restore;
    const TPaletteCase &Case = GetParam();
    TScene Scene;
    const QRgb Before = Orvel::ToQRgb(clBtnFace);
    ASSERT_NE(Before, Ours);
    if (Case.ChangeAfterShowing) {
        ASSERT_EQ(Scene.Shown(), Before);
        ASSERT_EQ(EntriesOf(*Scene.Grad), std::vector<QRgb>{Before});
    }
    Case.Set(Scene);
    QApplication::processEvents();
    EXPECT_EQ(Scene.Shown(), Ours);
    EXPECT_EQ(EntriesOf(*Scene.Grad), std::vector<QRgb>{Ours});
    EXPECT_EQ(Scene.Grad->Color1(), clBtnFace) << "the colour stays a system colour";
}

INSTANTIATE_TEST_SUITE_P(Places, SystemColoursTest, testing::ValuesIn(PaletteCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(SystemColoursOtherTest, PlainColoursIgnoreThePalette)
{
    TScene Scene;
    Scene.Grad->SetColor1(clRed);
    Scene.Grad->SetColor2(clRed);
    Scene.Parent->setPalette(WithButton(Ours));
    EXPECT_EQ(Scene.Shown(), qRgb(255, 0, 0));
}

TEST(SystemColoursOtherTest, ASystemColourGivenUpKeepsTheColourItShows)
{
    TScene Scene;
    Scene.Parent->setPalette(WithButton(Ours));
    Scene.Grad->SetColor1System(Orvel::clNone);
    EXPECT_EQ(Scene.Grad->Color1(), TColor::FromQRgb(Ours));
}
