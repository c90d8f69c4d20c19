// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise's texts are written in French, the program's own language.
// Another language is looked up, by the French text, through a translator
// that the face installs (Qt's in the window, the page's own tables in the
// browser); the exercise itself knows nothing of either.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Marks a French text for Qt's lupdate, which scripts/update-translations
// tells to read these as QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP (the
// latter for a text with plural forms). The text itself is left as it is.
#define QUADRIVEL_TRANSLATE_NOOP(context, text) text
#define QUADRIVEL_TRANSLATE_N_NOOP(context, text) text

// Looks a text up in the current language; a number of 0 or more picks
// the plural form that goes with it.
using Translator = std::string (*)(const char *context, const char *text, int number);

// Installs the translator of another language; nullptr goes back to French.
void setTranslator(Translator translator);
bool hasTranslator();

// A translation given as a table, as the page carries its languages: each
// text by its context and French source, with its forms, one or, for a
// text with plural forms, two: the first for 1, the second for every other
// number, the rule of every language the page carries.
struct TranslatedText {
    std::string context;
    std::string source;
    std::vector<std::string> forms;
};
// Installs the table's translation in place of any other translator; an
// empty table goes back to French.
void useTranslationTable(std::vector<TranslatedText> table);

// The text in the current language, %n replaced by the number: in French,
// the text itself.
std::string translated(const char *context, const char *text, int number = -1);

// The pattern with %1, %2... replaced by the values in turn, in whatever
// order a language puts them.
std::string fill(const std::string &pattern, std::initializer_list<std::string> values);
