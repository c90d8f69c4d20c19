// SPDX-License-Identifier: GPL-3.0-or-later
// The ten questions of a series, drawn at random before the first is shown.
#pragma once

#include "exercise/random.h"
#include "platform/color.h"

#include <array>
#include <cstddef>
#include <cstdint>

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

inline constexpr std::size_t nbQuestions = 10;
using TSerie = Table1<TQuestion, nbQuestions>;

// The questions of a series and the draw that makes them.
class Series
{
public:
    // The series drawn last, overwritten whole by genererSerie().
    TSerie serie;
    // The draw's random source, seeded once for the whole run.
    RandomSource random;

    // A number drawn uniformly from base to base + n - 1.
    std::uint8_t hasard(std::uint8_t n, std::uint8_t base);

    // True when serie[i] differs (size, denominator, numerator) from serie[1..j].
    bool estNouvelle(std::uint8_t i, std::uint8_t j) const;

    // Draws ten distinct questions into serie.
    void genererSerie();

private:
    std::uint8_t tirerDenominateur(std::uint8_t t);
};
