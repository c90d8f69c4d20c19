// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of a series, ten as designed, drawn at random before the
// first is shown, from the rectangles and fractions the teacher chose.
#pragma once

#include "exercise/choices.h"
#include "exercise/random.h"
#include "platform/color.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Every table of the exercise counts from 1, as cell and question numbers do.
template <typename T, std::size_t N>
struct Table1 {
    std::array<T, N> items{};
    constexpr T &operator[](std::size_t i) { return items[i - 1]; }
    constexpr const T &operator[](std::size_t i) const { return items[i - 1]; }
    static constexpr std::size_t size() { return N; }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
};

struct TQuestion {
    std::uint8_t nbCases = 0;
    std::uint8_t numerateur = 0;
    std::uint8_t denominateur = 0;
    TColor couleur = 0;
};

inline constexpr Table1<std::uint8_t, 4> tailles{{12, 15, 16, 20}};
inline constexpr Table1<std::uint8_t, 5> denominateurs12{{2, 3, 4, 6, 12}};
inline constexpr Table1<std::uint8_t, 3> denominateurs15{{3, 5, 15}};
inline constexpr Table1<std::uint8_t, 4> denominateurs16{{2, 4, 8, 16}};
inline constexpr Table1<std::uint8_t, 5> denominateurs20{{2, 4, 5, 10, 20}};
inline constexpr Table1<TColor, 9> couleurs{{0x00AFF08C, 0x0082BEFA, 0x00F59646,
                                             0x00E1A0AF, 0x00F0C3FA, 0x007300C3,
                                             0x006E5FFA, 0x00A0DC00, 0x00FABE00}};

// The designed series has ten questions; a teacher may choose 1 to 20.
inline constexpr std::size_t nbQuestions = 10;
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
