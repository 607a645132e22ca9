// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The one form class: its settings decide whether it is a main window or a tool dialog.
#include "Form.h"
#include "Fonts.h"

#include <QFontInfo>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct TFrameCase {
    const char *Name;
    TForm::TFormBorderStyle BorderStyle;
    TForm::TBorderIcons BorderIcons;
    Qt::WindowType Type;
    Qt::WindowFlags Present;
    Qt::WindowFlags Absent;
    bool Fixed;
};

class FormFrameTest : public ::testing::TestWithParam<TFrameCase> {};

} // namespace

TEST_P(FormFrameTest, BorderSettingsDecideTheKindOfWindow)
{
    const TFrameCase &C = GetParam();
    TForm Form;
    Form.resize(120, 80);
    Form.SetBorderStyle(C.BorderStyle);
    Form.SetBorderIcons(C.BorderIcons);

    EXPECT_EQ(Form.windowType(), C.Type);
    EXPECT_EQ(Form.windowFlags() & C.Present, C.Present);
    EXPECT_EQ(Form.windowFlags() & C.Absent, Qt::WindowFlags());
    EXPECT_EQ(Form.minimumSize() == Form.maximumSize(), C.Fixed);
    EXPECT_EQ(Form.size(), QSize(120, 80));

    // A fixed window keeps its size whatever it is asked; a sizeable one follows.
    Form.show();
    Form.showMaximized();
    Form.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form.size() == QSize(120, 80), C.Fixed);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, FormFrameTest,
    ::testing::Values(TFrameCase{"MainWindow",
                                 TForm::bsSizeable,
                                 TForm::biSystemMenu | TForm::biMinimize | TForm::biMaximize,
                                 Qt::Window,
                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                     Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint,
                                 {},
                                 false},
                      TFrameCase{"FixedWindow", TForm::bsSingle,
                                 TForm::biSystemMenu | TForm::biMinimize | TForm::biMaximize,
                                 Qt::Window,
                                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint,
                                 Qt::WindowMaximizeButtonHint, true},
                      TFrameCase{"ToolWindow", TForm::bsToolWindow, TForm::biSystemMenu, Qt::Tool,
                                 Qt::WindowCloseButtonHint | Qt::WindowTitleHint,
                                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint, true},
                      TFrameCase{"NoIcons",
                                 TForm::bsSingle,
                                 {},
                                 Qt::Window,
                                 Qt::WindowTitleHint,
                                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint,
                                 true}),
    [](const auto &Info) { return std::string(Info.param.Name); });

namespace {

struct TCentreCase {
    const char *Name;
    QRect Screen;
    QSize Client;
    QMargins Frame; // left, top (title bar included), right, bottom
    QPoint FramePos;
};

class CenteredFramePosTest : public ::testing::TestWithParam<TCentreCase> {};

} // namespace

TEST_P(CenteredFramePosTest, CentresTheWholeWindowFrameIncluded)
{
    const TCentreCase &C = GetParam();
    const QPoint Pos = TForm::CenteredFramePos(C.Screen, C.Client, C.Frame);
    EXPECT_EQ(Pos, C.FramePos);
    // The frame's margins on either side of the window match to the pixel, or to one where the
    // leftover is odd.
    const QRect Whole(Pos, C.Client.grownBy(C.Frame));
    EXPECT_LE(std::abs((Whole.left() - C.Screen.left()) - (C.Screen.right() - Whole.right())), 1);
    EXPECT_LE(std::abs((Whole.top() - C.Screen.top()) - (C.Screen.bottom() - Whole.bottom())), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CenteredFramePosTest,
    ::testing::Values(
        // Without a frame the client area is centred.
        TCentreCase{"NoFrame", {0, 0, 1440, 900}, {535, 374}, {}, {452, 263}},
        // A title bar of 20 pixels and borders of 4 lift the frame's corner by their share.
        TCentreCase{"TitleBar", {0, 0, 1440, 900}, {535, 374}, {4, 20, 4, 4}, {448, 251}},
        TCentreCase{"ToolDialog", {0, 0, 1024, 768}, {249, 433}, {1, 17, 1, 1}, {386, 158}},
        // A second screen to the right of the first, and one above it.
        TCentreCase{"ScreenAside", {1440, 0, 1920, 1080}, {280, 109}, {2, 2, 2, 2}, {2258, 483}},
        TCentreCase{"ScreenAbove", {0, -768, 1024, 768}, {280, 109}, {3, 21, 3, 3}, {369, -451}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(FormTest, CentredWindowHasItsFrameInTheMiddleOfTheScreen)
{
    TForm Form;
    Form.SetBorderStyle(TForm::bsToolWindow);
    Form.SetClientWidth(280);
    Form.SetClientHeight(109);
    Form.SetPosition(TForm::poScreenCenter);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    const QRect Frame = Form.frameGeometry();
    EXPECT_LE(std::abs(Frame.center().x() - Screen.center().x()), 1);
    EXPECT_LE(std::abs(Frame.center().y() - Screen.center().y()), 1);
}

TEST(FormTest, EscapeClosesOnlyAModalForm)
{
    TForm Form;
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    QTest::keyClick(&Form, Qt::Key_Escape);
    EXPECT_TRUE(Form.isVisible());

    Form.hide();
    QTimer::singleShot(0, &Form, [&Form] { QTest::keyClick(&Form, Qt::Key_Escape); });
    EXPECT_EQ(Form.exec(), QDialog::Rejected);
    EXPECT_FALSE(Form.isVisible());
}

TEST(FormTest, ClassicSansSerifNameMapsToThePlatformFont)
{
    TForm Form;
    Form.setFont(QFont(QStringLiteral("MS Sans Serif")));
    Form.SetFontHeight(-11);
    EXPECT_EQ(QFontInfo(Form.font()).family(), ClassicSansSerif());
    EXPECT_EQ(QFontInfo(Form.font()).pixelSize(), 11);
}

// The user makes a sizeable window smaller than what is on it and gives it its size back: a
// control stretching with the window had to shrink to nothing on the way, and every child is
// where it was.
TEST(FormTest, WindowMadeTinyAndGivenItsSizeBackKeepsEveryChildsPlace)
{
    TForm Form;
    Form.resize(200, 120);
    auto *Strip = new QWidget(&Form);
    Strip->setGeometry(0, 0, 200, 30);
    SetAlign(Strip, alTop);
    auto *Client = new QWidget(&Form);
    SetAlign(Client, alClient);
    auto *Stretched = new QWidget(&Form);
    Stretched->setGeometry(10, 40, 180, 70);
    SetAnchors(Stretched, akLeft | akTop | akRight | akBottom);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    const std::vector<QRect> Before = {Strip->geometry(), Client->geometry(),
                                       Stretched->geometry()};
    for (const QSize Size : {QSize(150, 90), QSize(20, 10), QSize(200, 120)}) {
        Form.resize(Size);
        QCoreApplication::processEvents();
        ASSERT_EQ(Form.size(), Size);
    }
    EXPECT_EQ(std::vector<QRect>({Strip->geometry(), Client->geometry(), Stretched->geometry()}),
              Before);
}
