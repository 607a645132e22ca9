// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "AutotestExport_p.h"

#include <QString>

namespace Orvel::Internal {

// Installs the translation of Catalogue (the file name up to the language, "kestrova" for
// kestrova_de.qm) for the user's languages on the application object, as Qt's own modules are
// translated: QLocale::uiLanguages() decides, so LANGUAGE=de:fr, LC_ALL and LANG all count. The
// .qm file is looked for first in the installed translations folder
// (<prefix>/share/orvel/translations), where a language can be added without a rebuild, then in
// the resources the build put it in (":/i18n"). Nothing is installed when neither has one for
// the languages, or when the file holds no translation (the source language's own). Returns
// whether a translator was installed. Called on another thread than the application's, it hands
// the translator over, and the application's thread installs it when its event loop next runs.
// Needs the application object; without one it does nothing.
//
// The libraries' own catalogue, "orvel" (the gradient's screen-reader texts, the classic
// controls', the dialogs', the verbs' and the help texts), is installed by this library itself
// when the application object starts, once per process; a program calls this only for a
// catalogue of its own.
ORVEL_PRIVATE_EXPORT bool InstallTranslations(const QString &Catalogue);

// The folder InstallTranslations looks in first.
[[nodiscard]] QString InstalledTranslationsFolder();

} // namespace Orvel::Internal
