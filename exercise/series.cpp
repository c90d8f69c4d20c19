// SPDX-License-Identifier: GPL-3.0-or-later
// The question draw: size, then denominator, then numerator until it is a
// proper fraction, and a colour once the question is known to be new.
#include "exercise/series.h"

std::uint8_t Series::hasard(std::uint8_t n, std::uint8_t base)
{
    return static_cast<std::uint8_t>(random.below(n) + base);
}

std::uint8_t Series::tirerDenominateur(std::uint8_t t)
{
    switch (t) {
    case 1: return denominateurs12[hasard(5, 1)];
    case 2: return denominateurs15[hasard(3, 1)];
    case 3: return denominateurs16[hasard(4, 1)];
    default: return denominateurs20[hasard(5, 1)];
    }
}

bool Series::estNouvelle(std::uint8_t i, std::uint8_t j) const
{
    if (j == 0)
        return true;
    const TQuestion &a = serie[i];
    const TQuestion &b = serie[j];
    if (a.nbCases == b.nbCases && a.denominateur == b.denominateur && a.numerateur == b.numerateur)
        return false;
    return estNouvelle(i, static_cast<std::uint8_t>(j - 1));
}

void Series::genererSerie()
{
    std::uint8_t k = 1;
    for (;;) {
        TQuestion &q = serie[k];
        const std::uint8_t t = hasard(4, 1);
        q.nbCases = tailles[t];
        q.denominateur = tirerDenominateur(t);
        do {
            q.numerateur = hasard(19, 1);
        } while (q.numerateur / q.denominateur != 0);

        if (estNouvelle(k, static_cast<std::uint8_t>(k - 1))) {
            q.couleur = couleurs[hasard(9, 1)];
            if (k == nbQuestions)
                return;
            ++k;
        }
    }
}
