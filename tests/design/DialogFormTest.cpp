// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// What the two dialogs share as forms: their font and their place on the screen.
#include "Fonts.h"
#include "GradAbout.h"
#include "GradDesign.h"

#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct TDialogCase {
    const char *Name;
    std::function<TForm *()> Make;
    std::function<QString()> Family;
};

class DialogFormTest : public ::testing::TestWithParam<TDialogCase> {};

} // namespace

TEST_P(DialogFormTest, FontIsElevenPixelsOfItsFamily)
{
    const std::unique_ptr<TForm> Form(GetParam().Make());
    EXPECT_EQ(QFontInfo(Form->font()).family(), GetParam().Family());
    EXPECT_EQ(Form->font().pixelSize(), 11);
    EXPECT_FALSE(Form->font().bold());
}

TEST_P(DialogFormTest, WholeWindowIsCentredOnTheScreen)
{
    const std::unique_ptr<TForm> Form(GetParam().Make());
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    const QRect Frame = Form->frameGeometry();
    EXPECT_GT(Frame.height(), Form->height()); // the platform reports a frame
    EXPECT_LE(std::abs(Frame.center().x() - Screen.center().x()), 1);
    EXPECT_LE(std::abs(Frame.center().y() - Screen.center().y()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogFormTest,
    ::testing::Values(
        // The about box uses the classic form font, the designer the platform's dialog font.
        TDialogCase{"About", [] { return new TAboutForm(nullptr); }, &ClassicSansSerif},
        TDialogCase{"Designer", [] { return new TDesignForm(nullptr); },
                    [] { return QFontInfo(QApplication::font()).family(); }}),
    [](const auto &Info) { return std::string(Info.param.Name); });
