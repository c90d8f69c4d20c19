// SPDX-License-Identifier: GPL-3.0-or-later
// The language a program speaks: the first of the user's languages that it
// has, its own language when it has none of them; its translation built in
// as a Qt resource; and the default locale, which Qt reports to a screen
// reader so that it reads with a voice of that language.
#pragma once

#include <QList>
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

// The first preferred language that is the program's own (source) or one of
// its translations, in the territory given for it where one is ("en_GB");
// the source language when there is none. A language that is neither
// counts as one its readers read as well where the program has that one:
// Nynorsk as Bokmål.
QLocale choose(const QStringList &preferred, QLocale::Language source,
               const QList<QLocale::Language> &translations);

// The languages of the translations built in as the resources
// folder/name_<language>.qm.
QList<QLocale::Language> translations(const QString &folder, const QString &name);

// Speaks the language from now on: installs its built-in translation
// (none for the source language) and makes it the default locale. False if
// the translation could not be loaded, in which case nothing changes.
bool use(const QLocale &language, QLocale::Language source, const QString &folder,
         const QString &name);

} // namespace LanguageChoice
