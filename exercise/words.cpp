// SPDX-License-Identifier: GPL-3.0-or-later
// French fraction words: the numerator as a cardinal, the denominator as
// an ordinal noun ("demi", "tiers", "quart" are the irregular ones).
#include "exercise/words.h"

#include <array>

namespace {

const std::array<const char *, 21> cardinaux = {
    "zéro",   "un",       "deux",   "trois",  "quatre",   "cinq",     "six",
    "sept",   "huit",     "neuf",   "dix",    "onze",     "douze",    "treize",
    "quatorze", "quinze", "seize",  "dix-sept", "dix-huit", "dix-neuf", "vingt"};

const std::array<const char *, 21> ordinaux = {
    "",          "",          "demi",       "tiers",     "quart",      "cinquième",
    "sixième",   "septième",  "huitième",   "neuvième",  "dixième",    "onzième",
    "douzième",  "treizième", "quatorzième", "quinzième", "seizième",  "dix-septième",
    "dix-huitième", "dix-neuvième", "vingtième"};

const std::string debutConsigne = "Coloriez";
const std::string aideConsigne = "clique sur une case pour la colorier ou la décolorer";
const std::string finConsigne = "du rectangle (" + aideConsigne + ")";

} // namespace

std::string fractionEnMots(int numerateur, int denominateur)
{
    if (denominateur < 2 || denominateur > 20 || numerateur < 0 || numerateur > 20)
        return {};
    std::string nom = ordinaux[static_cast<std::size_t>(denominateur)];
    // "tiers" is the same in the plural; the others take an s.
    if (numerateur > 1 && denominateur != 3)
        nom += 's';
    return std::string(cardinaux[static_cast<std::size_t>(numerateur)]) + ' ' + nom;
}

std::string consigneAffichee()
{
    return debutConsigne + std::string(12, ' ') + finConsigne;
}

namespace {

std::string demande(int numerateur, int denominateur, int nbCases)
{
    return debutConsigne + ' ' + fractionEnMots(numerateur, denominateur) + " du rectangle de "
        + std::to_string(nbCases) + " cases";
}

} // namespace

std::string consigneEnMots(int numerateur, int denominateur, int nbCases)
{
    // A comma for the brackets, which a screen reader would name.
    return demande(numerateur, denominateur, nbCases) + ", " + aideConsigne + '.';
}

std::string questionEnMots(int numerateur, int denominateur, int nbCases)
{
    return demande(numerateur, denominateur, nbCases) + '.';
}

std::string nomDeCase(int ligne, int colonne)
{
    return "Ligne " + std::to_string(ligne) + ", colonne " + std::to_string(colonne);
}

std::string casesColoriees(int nombre, int nbCases)
{
    const std::string sur = " sur " + std::to_string(nbCases);
    if (nombre == 0)
        return "aucune case coloriée" + sur;
    if (nombre == 1)
        return "1 case coloriée" + sur;
    return std::to_string(nombre) + " cases coloriées" + sur;
}

std::string toutColorie(int nbCases)
{
    return "Tout le rectangle est colorié, " + casesColoriees(nbCases, nbCases) + '.';
}
