// The rules of the exercise, kept apart from any window.
#include "rules.h"

bool caseDeLaForme(std::uint8_t nbCases, std::uint8_t i)
{
    if (i < 1 || i > nbCasesMax)
        return false;
    if (i <= 12)
        return true;
    switch (nbCases) {
    case 15: return i >= 17 && i <= 19;
    case 16: return i <= 16;
    case 20: return true;
    default: return false;
    }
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
    return "Non, essayez encore";
}

std::string messageIlFallait(std::uint8_t nombre)
{
    return "Non, il fallait colorier " + std::to_string(nombre) + " cases.";
}

std::string messageTermine(std::uint8_t score)
{
    return "C'est terminé ! Votre score est " + std::to_string(score) + " sur 20";
}
