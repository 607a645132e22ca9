// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QThread>
#include <QTranslator>

#include <memory>

namespace Orvel::Internal {

QString InstalledTranslationsFolder()
{
    return QStringLiteral(ORVEL_TRANSLATIONS_DIR);
}

bool InstallTranslations(const QString &Catalogue)
{
    QCoreApplication *App = QCoreApplication::instance();
    if (App == nullptr)
        return false;
    auto Translator = std::make_unique<QTranslator>();
    const QLocale Locale;
    for (const QString &Folder : {InstalledTranslationsFolder(), QStringLiteral(":/i18n")}) {
        if (Translator->load(Locale, Catalogue, QStringLiteral("_"), Folder) &&
            !Translator->isEmpty()) {
            // The application owns the translator, and removes it when it goes. A library
            // loaded by another thread (QML's type loader loads plug-ins on its own thread)
            // hands the translator to the application's thread, which installs it, so the
            // language change reaches the windows on their own thread.
            QTranslator *Loaded = Translator.release();
            if (QThread::currentThread() == App->thread()) {
                Loaded->setParent(App);
                QCoreApplication::installTranslator(Loaded);
            } else {
                Loaded->moveToThread(App->thread());
                QMetaObject::invokeMethod(
                    App,
                    [App, Loaded] {
                        Loaded->setParent(App);
                        QCoreApplication::installTranslator(Loaded);
                    },
                    Qt::QueuedConnection);
            }
            return true;
        }
    }
    return false;
}

} // namespace Orvel::Internal

namespace {

// Everything the libraries and the Qt Designer plug-ins show is in the one catalogue built into
// this library, so every application that links it (and Qt Designer, once a plug-in is loaded)
// reads those texts in the user's language without a line of its own code. A startup function
// runs once per application object, when it is constructed or, for a library loaded later, when
// the library is loaded.
void InstallOrvelTranslations()
{
    Orvel::Internal::InstallTranslations(QStringLiteral("orvel"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallOrvelTranslations)
