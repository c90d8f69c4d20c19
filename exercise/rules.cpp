// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the exercise, kept apart from any window.
#include "exercise/rules.h"

#include "exercise/traduction.h"

PlaceCase placeDeLaCase(std::uint8_t i)
{
    if (i <= 16)
        return {(i - 1) % 4, (i - 1) / 4};
    return {4, i - 17};
}

Forme formeDe(std::uint8_t nbCases)
{
    switch (nbCases) {
    case 15: return {5, 3};
    case 16: return {4, 4};
    case 20: return {5, 4};
    default: return {4, 3};   // 12, and the common cells before any question
    }
}

bool caseDeLaForme(std::uint8_t nbCases, std::uint8_t i)
{
    if (i < 1 || i > nbCasesMax)
        return false;
    const Forme forme = formeDe(nbCases);
    const PlaceCase place = placeDeLaCase(i);
    return place.colonne < forme.colonnes && place.ligne < forme.lignes;
}

std::uint8_t nombreAttendu(const TQuestion &q)
{
    return static_cast<std::uint8_t>((q.nbCases / q.denominateur) * q.numerateur);
}

std::uint8_t pointsGagnes(bool premierEssai)
{
    return premierEssai ? 2 : 1;
}

bool derniereQuestion(std::uint8_t numQuestion)
{
    return numQuestion >= nbQuestions;
}

std::string messageEssayezEncore()
{
    return traduire("Messages", QUADRIVEL_TRANSLATE_NOOP("Messages", "Non, essayez encore"));
}

std::string messageIlFallait(std::uint8_t nombre)
{
    //: %n the number of cells that were to be coloured, from 1 to 19.
    const char *texte = QUADRIVEL_TRANSLATE_N_NOOP("Messages", "Non, il fallait colorier %n cases.");
    return traduire("Messages", texte, nombre);
}

std::string messageTermine(std::uint8_t score)
{
    //: %1 the score, from 0 to 20.
    const char *texte = QUADRIVEL_TRANSLATE_NOOP("Messages", "C'est terminé ! Votre score est %1 sur 20");
    return remplir(traduire("Messages", texte), {std::to_string(score)});
}
