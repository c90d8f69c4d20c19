// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of a series, ten as designed, drawn at random before the
// first is shown, from the rectangles and fractions the teacher chose.
#pragma once

#include "exercise/choices.h"
#include "exercise/random.h"
#include "exercise/tables.h"

#include <cstdint>
#include <span>

using TSerie = Table1<TQuestion, maxQuestions>;

// The questions of a series and the draw that makes them.
class Series
{
public:
    // The series drawn last: its first choices.questions questions,
    // overwritten by genererSerie().
    TSerie serie;
    // The draw's random source, seeded once for the whole run.
    RandomSource random;
    // What the draw takes its questions from, and how many.
    Choices choices;

    // The questions drawn last, in order.
    std::span<const TQuestion> drawn() const { return {serie.items.data(), choices.questions}; }

    // A number drawn uniformly from base to base + n - 1.
    std::uint8_t hasard(std::uint8_t n, std::uint8_t base);

    // True when serie[i] differs (size, denominator, numerator) from
    // serie[from..j]; from 1 as designed.
    bool estNouvelle(std::uint8_t i, std::uint8_t j, std::uint8_t from = 1) const;

    // Draws the questions into serie, distinct from one another as long as
    // the choices allow: once every distinct question has been asked, they
    // come again in a new round, distinct within it, and never the same
    // question twice in a row where there are two to choose from.
    void genererSerie();
};
