// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradAbout.h"
#include "ModalDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// No event loop runs in the test once the modal one has ended, so pending deferred deletes are
// delivered by hand, for every receiver.
void ProcessReleases()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class AboutCloseTest : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(AboutCloseTest, KeyClosesTheModalBoxWhichIsThenReleased)
{
    TModalDriver Driver([](QWidget *Modal) {
        ASSERT_EQ(Modal, AboutForm.data());
        QTest::keyClick(QApplication::focusWidget(), GetParam());
    });
    ShowGradientAbout(nullptr);
    EXPECT_TRUE(Driver.Ran());
    EXPECT_NE(AboutForm, nullptr); // released, not yet destroyed
    ProcessReleases();
    EXPECT_EQ(AboutForm, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutCloseTest, ::testing::Values(Qt::Key_Return, Qt::Key_Escape));

TEST(AboutTest, ShowsTheProductWithTheFocusOnOk)
{
    TModalDriver Driver([](QWidget *Modal) {
        EXPECT_EQ(Modal->windowTitle(), "About");
        EXPECT_EQ(Modal->size(), QSize(280, 109));
        EXPECT_EQ(Modal->minimumSize(), Modal->maximumSize());
        EXPECT_TRUE(Modal->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(Modal->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        auto *Ok = Modal->findChild<QPushButton *>("OkBtn");
        ASSERT_NE(Ok, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), Ok);
        EXPECT_EQ(Ok->geometry(), QRect(95, 72, 90, 25));
        EXPECT_FALSE(Ok->icon().isNull());
        const QLabel *Icon = Modal->findChild<QLabel *>("GradIco");
        EXPECT_EQ(Icon->geometry(), QRect(12, 12, 32, 32));
        EXPECT_EQ(Icon->pixmap().size(), QSize(32, 32));
        EXPECT_EQ(Modal->findChild<QLabel *>("NameLabel")->text(),
                  "Orvel Gradient Control, version 1.0");
        // Alt+O has to close the box, or ShowGradientAbout would not return.
        QTest::keyClick(Ok, Qt::Key_O, Qt::AltModifier);
    });
    ShowGradientAbout(nullptr);
    EXPECT_TRUE(Driver.Ran());
    ProcessReleases();
}

TEST(AboutTest, OwnerFreesABoxThatWasNeverReleased)
{
    auto *Owner = new QWidget;
    auto *Box = new TAboutForm(Owner);
    // QPointer turns null when its object is destroyed, which makes the owner's deletion visible
    // without touching freed memory.
    QPointer<TAboutForm> Watch(Box);
    delete Owner;
    EXPECT_EQ(Watch, nullptr);
}
