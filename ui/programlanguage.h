// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language, that of every text the child sees and hears:
// French, its own, unless the user reads one of its built-in translations.
#pragma once

#include <QLocale>
#include <QStringList>

// The language to speak, from the user's settings.
QLocale userLanguage();

// The language to speak for a user who prefers these, the most preferred
// first, as locale names ("en_GB.UTF-8", "nn"): the exercise's choice
// among the built-in translations, in the territory the user gave.
QLocale chosenLanguage(const QStringList &preferred);

// Speaks the language from now on, in the window made after this call, in
// the exercise's words and on the message boxes' button. False if its
// translation is not built in.
bool useLanguage(const QLocale &language);
