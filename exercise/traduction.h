// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise's texts are written in French, the program's own language.
// Another language is looked up, by the French text, through a translator
// that the window installs; the exercise itself knows nothing of Qt.
#pragma once

#include <initializer_list>
#include <string>

// Marks a French text for Qt's lupdate, which scripts/update-translations
// tells to read these as QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP (the
// latter for a text with plural forms). The text itself is left as it is.
#define QUADRIVEL_TRANSLATE_NOOP(contexte, texte) texte
#define QUADRIVEL_TRANSLATE_N_NOOP(contexte, texte) texte

// Looks a text up in the current language; a number of 0 or more picks
// the plural form that goes with it.
using Traducteur = std::string (*)(const char *contexte, const char *texte, int nombre);

// Installs the translator of another language; nullptr goes back to French.
void installerTraducteur(Traducteur traducteur);
bool traductionInstallee();

// The text in the current language, %n replaced by the number: in French,
// the text itself.
std::string traduire(const char *contexte, const char *texte, int nombre = -1);

// The pattern with %1, %2... replaced by the values in turn, in whatever
// order a language puts them.
std::string remplir(const std::string &modele, std::initializer_list<std::string> valeurs);
