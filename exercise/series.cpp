// SPDX-License-Identifier: GPL-3.0-or-later
// The question draw: size, then denominator, then numerator until it is a
// proper fraction, and a colour once the question is known to be new.
#include "exercise/series.h"

#include <algorithm>
#include <vector>

std::uint8_t Series::hasard(std::uint8_t n, std::uint8_t base)
{
    return static_cast<std::uint8_t>(random.below(n) + base);
}

bool Series::estNouvelle(std::uint8_t i, std::uint8_t j, std::uint8_t from) const
{
    if (j < from || j == 0)
        return true;
    const TQuestion &a = serie[i];
    const TQuestion &b = serie[j];
    if (a.nbCases == b.nbCases && a.denominateur == b.denominateur && a.numerateur == b.numerateur)
        return false;
    return estNouvelle(i, static_cast<std::uint8_t>(j - 1), from);
}

void Series::genererSerie()
{
    // The rectangles that some chosen denominator divides, each with those
    // denominators, in the order of the tables: with nothing chosen, the
    // draw is the designed one, number for number.
    struct Rectangle {
        std::uint8_t nbCases;
        std::vector<std::uint8_t> denominators;
    };
    std::vector<Rectangle> rectangles;
    for (std::uint8_t size : tailles) {
        if (std::find(choices.rectangles.begin(), choices.rectangles.end(), size) == choices.rectangles.end())
            continue;
        Rectangle r{size, {}};
        for (std::uint8_t d : denominatorsOf(size)) {
            if (std::find(choices.denominators.begin(), choices.denominators.end(), d) != choices.denominators.end())
                r.denominators.push_back(d);
        }
        if (!r.denominators.empty())
            rectangles.push_back(r);
    }
    // Choices set by hand that allow no question are the design's.
    if (rectangles.empty() || choices.questions < 1 || choices.questions > maxQuestions) {
        choices = Choices();
        return genererSerie();
    }
    const int distinct = distinctQuestions(choices);

    std::uint8_t k = 1;
    std::uint8_t round = 1;   // the first question of the current round
    for (;;) {
        TQuestion &q = serie[k];
        const Rectangle &r = rectangles[hasard(static_cast<std::uint8_t>(rectangles.size()), 1) - 1];
        q.nbCases = r.nbCases;
        q.denominateur = r.denominators[hasard(static_cast<std::uint8_t>(r.denominators.size()), 1) - 1];
        do {
            q.numerateur = hasard(19, 1);
        } while (q.numerateur / q.denominateur != 0);

        bool isNew = estNouvelle(k, static_cast<std::uint8_t>(k - 1), round);
        if (isNew && k == round && k > 1 && distinct > 1)
            isNew = estNouvelle(k, static_cast<std::uint8_t>(k - 1), static_cast<std::uint8_t>(k - 1));
        if (isNew) {
            q.couleur = couleurs[hasard(9, 1)];
            if (k == choices.questions)
                return;
            ++k;
            if (k - round == distinct)
                round = k;
        }
    }
}
