// SPDX-License-Identifier: GPL-3.0-or-later
// French fraction words: the numerator as a cardinal, the denominator as
// an ordinal noun ("demi", "tiers", "quart" are the irregular ones). Every
// text is looked up through translated(); each language gives its own words,
// each part of a fraction with the plural forms of its language.
#include "exercise/words.h"

#include "exercise/translator.h"

#include <array>

namespace {

const std::array<const char *, 21> cardinals = {
    QUADRIVEL_TRANSLATE_NOOP("Fraction", "zéro"),      QUADRIVEL_TRANSLATE_NOOP("Fraction", "un"),
    QUADRIVEL_TRANSLATE_NOOP("Fraction", "deux"),      QUADRIVEL_TRANSLATE_NOOP("Fraction", "trois"),
    QUADRIVEL_TRANSLATE_NOOP("Fraction", "quatre"),    QUADRIVEL_TRANSLATE_NOOP("Fraction", "cinq"),
    QUADRIVEL_TRANSLATE_NOOP("Fraction", "six"),       QUADRIVEL_TRANSLATE_NOOP("Fraction", "sept"),
    QUADRIVEL_TRANSLATE_NOOP("Fraction", "huit"),      QUADRIVEL_TRANSLATE_NOOP("Fraction", "neuf"),
    QUADRIVEL_TRANSLATE_NOOP("Fraction", "dix"),       QUADRIVEL_TRANSLATE_NOOP("Fraction", "onze"),
    QUADRIVEL_TRANSLATE_NOOP("Fraction", "douze"),     QUADRIVEL_TRANSLATE_NOOP("Fraction", "treize"),
    QUADRIVEL_TRANSLATE_NOOP("Fraction", "quatorze"),  QUADRIVEL_TRANSLATE_NOOP("Fraction", "quinze"),
    QUADRIVEL_TRANSLATE_NOOP("Fraction", "seize"),     QUADRIVEL_TRANSLATE_NOOP("Fraction", "dix-sept"),
    QUADRIVEL_TRANSLATE_NOOP("Fraction", "dix-huit"),  QUADRIVEL_TRANSLATE_NOOP("Fraction", "dix-neuf"),
    QUADRIVEL_TRANSLATE_NOOP("Fraction", "vingt")};

// In the singular; a translation gives each its plural forms.
const std::array<const char *, 21> ordinals = {
    "",
    "",
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "demi"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "tiers"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "quart"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "cinquième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "sixième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "septième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "huitième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "neuvième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "dixième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "onzième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "douzième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "treizième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "quatorzième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "quinzième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "seizième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "dix-septième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "dix-huitième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "dix-neuvième"),
    QUADRIVEL_TRANSLATE_N_NOOP("Fraction", "vingtième")};

} // namespace

std::string fractionInWords(int numerator, int denominator)
{
    if (denominator < 2 || denominator > 20 || numerator < 0 || numerator > 20)
        return {};
    const char *number = cardinals[static_cast<std::size_t>(numerator)];
    const char *part = ordinals[static_cast<std::size_t>(denominator)];
    if (hasTranslator()) {
        //: A fraction in words: %1 the numerator's word, %2 the part, in
        //: the plural form that goes with the numerator ("three quarters").
        const char *fraction = QUADRIVEL_TRANSLATE_NOOP("Fraction", "%1 %2");
        return fill(translated("Fraction", fraction),
                    {translated("Fraction", number), translated("Fraction", part, numerator)});
    }
    std::string name = part;
    // "tiers" is the same in the plural; the others take an s.
    if (numerator > 1 && denominator != 3)
        name += 's';
    return std::string(number) + ' ' + name;
}

std::string partsInWords(int denominator)
{
    if (denominator < 2 || denominator > 20)
        return {};
    const char *part = ordinals[static_cast<std::size_t>(denominator)];
    if (hasTranslator())
        return translated("Fraction", part, 2);
    std::string name = part;
    if (denominator != 3)
        name += 's';
    return name;
}

std::string instructionOnScreen()
{
    //: On screen, with the stacked fraction drawn in the gap of spaces,
    //: which must hold the fraction and two spaces each side; the fraction
    //: moves to the gap's middle when it is not there already
    //: (tst_translatedwindow measures it). The whole line must fit in 596
    //: pixels.
    return translated("Exercise", QUADRIVEL_TRANSLATE_NOOP("Exercise", "Coloriez            du rectangle "
                                                                      "(clique sur une case pour la "
                                                                      "colorier ou la décolorer)"));
}

std::string instructionInWords(int numerator, int denominator, int nbCases)
{
    //: The instruction as a screen reader reads it: %1 the fraction in
    //: words, %2 the number of cells. A comma for the brackets, which a
    //: screen reader would name.
    const char *pattern = QUADRIVEL_TRANSLATE_NOOP(
        "Exercise",
        "Coloriez %1 du rectangle de %2 cases, clique sur une case pour la colorier ou la décolorer.");
    return fill(translated("Exercise", pattern),
                {fractionInWords(numerator, denominator), std::to_string(nbCases)});
}

std::string questionInWords(int numerator, int denominator, int nbCases)
{
    //: The question, said as it appears: %1 the fraction in words, %2 the
    //: number of cells.
    const char *pattern = QUADRIVEL_TRANSLATE_NOOP("Exercise", "Coloriez %1 du rectangle de %2 cases.");
    return fill(translated("Exercise", pattern),
                {fractionInWords(numerator, denominator), std::to_string(nbCases)});
}

std::string cellName(int row, int column)
{
    //: A cell as a screen reader names it: %1 its row, %2 its column.
    const char *pattern = QUADRIVEL_TRANSLATE_NOOP("Exercise", "Ligne %1, colonne %2");
    return fill(translated("Exercise", pattern), {std::to_string(row), std::to_string(column)});
}

std::string colouredCount(int count, int nbCases)
{
    const std::string total = std::to_string(nbCases);
    //: %1 the number of cells of the rectangle.
    const char *none = QUADRIVEL_TRANSLATE_NOOP("Exercise", "aucune case coloriée sur %1");
    //: One cell; %1 the number of cells of the rectangle. Write the one in
    //: words where a screen reader would read the digit wrong before the
    //: noun ("una casilla").
    const char *one = QUADRIVEL_TRANSLATE_NOOP("Exercise", "1 case coloriée sur %1");
    //: Two cells or more; %1 the number of cells of the rectangle.
    const char *several = QUADRIVEL_TRANSLATE_N_NOOP("Exercise", "%n cases coloriées sur %1");
    if (count == 0)
        return fill(translated("Exercise", none), {total});
    if (count == 1)
        return fill(translated("Exercise", one), {total});
    return fill(translated("Exercise", several, count), {total});
}

std::string allColoured(int nbCases)
{
    //: What the paint pot did; %1 says how many cells are coloured
    //: ("12 cases coloriées sur 12").
    const char *pattern = QUADRIVEL_TRANSLATE_NOOP("Exercise", "Tout le rectangle est colorié, %1.");
    return fill(translated("Exercise", pattern), {colouredCount(nbCases, nbCases)});
}
