// SPDX-License-Identifier: GPL-3.0-or-later
// The language of every text the child sees and hears: French, the
// program's own, unless the user reads one of its translations.
#pragma once

#include <QLocale>

// The language to speak, from the user's settings.
QLocale langueDeLUtilisateur();

// Speaks the language from now on, in the window made after this call and
// in the exercise's words. False if its translation is not built in.
bool utiliserLangue(const QLocale &langue);
