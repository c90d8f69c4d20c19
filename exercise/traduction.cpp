// SPDX-License-Identifier: GPL-3.0-or-later
// The translator hook and the filling of patterns.
#include "exercise/traduction.h"

#include <cstddef>
#include <vector>

namespace {

// traduire looks a text up and fills in %n, while remplir separately puts values into %1 to %9.
// The installed function pointer is the only state they rest on, and while it is null the French
// text serves as it is.
Traducteur traducteurActuel = nullptr;

} // namespace

void installerTraducteur(Traducteur traducteur)
{
    traducteurActuel = traducteur;
}

bool traductionInstallee()
{
    return traducteurActuel != nullptr;
}

std::string traduire(const char *contexte, const char *texte, int nombre)
{
    std::string traduit = traducteurActuel ? traducteurActuel(contexte, texte, nombre) : texte;
    // A negative number, the default, means that the text has none: a %n in it stays.
    if (nombre < 0)
        return traduit;
    const std::string chiffres = std::to_string(nombre);
    for (std::size_t at = traduit.find("%n"); at != std::string::npos; at = traduit.find("%n", at)) {
        traduit.replace(at, 2, chiffres);
        at += chiffres.size();
    }
    return traduit;
}

std::string remplir(const std::string &modele, std::initializer_list<std::string> valeurs)
{
    const std::vector<std::string> v(valeurs);
    std::string rempli;
    // One pass: a value that holds "%2" is not filled in again.
    for (std::size_t i = 0; i < modele.size(); ++i) {
        const char suivant = i + 1 < modele.size() ? modele[i + 1] : '\0';
        // A marker has one digit, so %12 is %1 followed by a 2; one without a value, such as %3
        // given two values, is copied unchanged.
        if (modele[i] == '%' && suivant >= '1' && suivant <= '9'
            && std::size_t(suivant - '1') < v.size()) {
            rempli += v[std::size_t(suivant - '1')];
            ++i;
        } else {
            rempli += modele[i];
        }
    }
    return rempli;
}
