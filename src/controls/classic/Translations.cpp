#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

QString InstalledTranslationsFolder()
{
    return QStringLiteral(ORVEL_TRANSLATIONS_DIR);
}

bool InstallTranslations(const QString &Catalogue)
{
    QCoreApplication *App = QCoreApplication::instance();
    if (App == nullptr)
        return false;
    // The application owns the translator, and removes it when it goes.
    auto Translator = std::make_unique<QTranslator>(App);
    const QLocale Locale;
    for (const QString &Folder : {InstalledTranslationsFolder(), QStringLiteral(":/i18n")}) {
        if (Translator->load(Locale, Catalogue, QStringLiteral("_"), Folder) &&
            !Translator->isEmpty()) {
            QCoreApplication::installTranslator(Translator.get());
            Translator.release();
            return true;
        }
    }
    return false;
}
