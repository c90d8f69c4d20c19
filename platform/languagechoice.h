// SPDX-License-Identifier: GPL-3.0-or-later
// The user's languages as the system gives them, the translations a program
// has built in as Qt resources, and the installing of one of them with the
// default locale, which Qt reports to a screen reader so that it reads with
// a voice of that language. Which one to speak the program decides.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace LanguageChoice {

// The user's languages, the most preferred first, as locale names
// ("en_GB.UTF-8", "nb"). On Windows, the display languages. Elsewhere as
// gettext reads them: the list in LANGUAGE, then the locale of messages
// (LC_ALL, else LC_MESSAGES, else LANG); none when that locale is C, POSIX
// or unset, where a program speaks its own language and LANGUAGE is
// ignored. variable reads the environment.
QStringList preferred(const std::function<QString(const char *)> &variable);
QStringList preferred();

// The language codes of the translations built in as the resources
// folder/name_<code>.qm: "de", "nb".
QStringList translations(const QString &folder, const QString &name);

// Speaks the language from now on: installs its built-in translation
// (none for the source language) and makes it the default locale. False if
// the translation could not be loaded, in which case nothing changes.
bool use(const QLocale &language, QLocale::Language source, const QString &folder,
         const QString &name);

} // namespace LanguageChoice
