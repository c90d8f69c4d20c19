// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise as designed: a question's type, the colours, the sizes of
// the rectangles with the denominators each allows, and how many questions
// a series may have. Everything else of the engine builds on these.
#pragma once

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

// A colour laid out 0x00BBGGRR, red in the low byte.
using TColor = std::uint32_t;
inline constexpr TColor clWhite = 0x00FFFFFF;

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

// The denominators that a rectangle of nbCases cells allows, from its table;
// none for a size that is not one of tailles.
constexpr std::span<const std::uint8_t> denominatorsOf(std::uint8_t nbCases)
{
    switch (nbCases) {
    case 12: return denominateurs12.items;
    case 15: return denominateurs15.items;
    case 16: return denominateurs16.items;
    case 20: return denominateurs20.items;
    default: return {};
    }
}

// The designed series has ten questions; a teacher may choose 1 to 20.
inline constexpr std::size_t nbQuestions = 10;
inline constexpr std::uint8_t maxQuestions = 20;
