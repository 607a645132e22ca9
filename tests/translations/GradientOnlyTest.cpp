// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// An application that links OrvelGradient alone, and loads no translation itself, hears its
// gradients described in the user's language: the library installs its own catalogue when the
// application object starts. Runs under LANGUAGE=de (CMakeLists.txt).

#include "Gradient.h"
#include "Translations.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QThread>
#include <QTranslator>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>

TEST(GradientOnly, DescribesAGradientInGermanUnderLanguageDe)
{
    ASSERT_EQ(qEnvironmentVariable("LANGUAGE"), "de") << "run by ctest under LANGUAGE=de";
    QWidget Window;
    auto *Gradient = new TGradient(&Window);
    Gradient->SetShape(gsEllipse);
    Gradient->SetColor1(0x3080F0);
    Gradient->SetColor2(clBtnFace);
    Gradient->SetFillBackground(true);
    QAccessibleInterface *Face = QAccessible::queryAccessibleInterface(Gradient);
    ASSERT_NE(Face, nullptr);
    EXPECT_EQ(Face->text(QAccessible::Name), "Radialer Verlauf");
    EXPECT_EQ(Face->text(QAccessible::Description),
              "Radialer Verlauf in einer Ellipse, von Rot 240, Grün 128, Blau 48 nach der "
              "Systemfarbe clBtnFace, auf gefülltem Hintergrund");
}

// A library loaded by another thread (QML loads its plug-ins on the type loader's thread) installs
// its catalogue on the application's thread, owned by the application, without a warning.
QtMessageHandler PreviousHandler = nullptr;
std::atomic<int> Warnings{0};

TEST(GradientOnly, ACatalogueLoadedOnAnotherThreadIsInstalledOnTheApplicationsThread)
{
    QCoreApplication *App = QCoreApplication::instance();
    const qsizetype Before = App->findChildren<QTranslator *>().size();
    PreviousHandler = qInstallMessageHandler(
        [](QtMsgType Type, const QMessageLogContext &Context, const QString &Message) {
            if (Type != QtDebugMsg)
                ++Warnings;
            PreviousHandler(Type, Context, Message);
        });
    bool Installed = false;
    std::unique_ptr<QThread> Loader(
        QThread::create([&] { Installed = Orvel::Internal::InstallTranslations("orvel"); }));
    Loader->start();
    ASSERT_TRUE(Loader->wait(10000));
    QCoreApplication::processEvents();
    qInstallMessageHandler(PreviousHandler);

    EXPECT_TRUE(Installed);
    EXPECT_EQ(Warnings, 0);
    const QList<QTranslator *> Translators = App->findChildren<QTranslator *>();
    ASSERT_EQ(Translators.size(), Before + 1);
    for (const QTranslator *Translator : Translators)
        EXPECT_EQ(Translator->thread(), App->thread());
}
