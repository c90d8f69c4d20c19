// The rules of the exercise: the shape of each rectangle, the count a
// question expects, the points an attempt earns and the texts that say so.
#pragma once

#include "series.h"

#include <cstdint>
#include <string>

inline constexpr std::uint8_t nbCasesMax = 20;

// Whether cell i (1 to 20) belongs to the rectangle of nbCases cells:
// 12 is 4 x 3 (cells 1-12), 15 is 5 x 3 (1-12 and 17-19),
// 16 is 4 x 4 (1-16), 20 is 5 x 4 (1-20).
bool caseDeLaForme(std::uint8_t nbCases, std::uint8_t i);

// The number of cells that the question's fraction of its rectangle makes.
std::uint8_t nombreAttendu(const TQuestion &q);

// Points for a right answer: 2 at the first attempt, 1 at the second.
std::uint8_t pointsGagnes(bool premierEssai);

// Whether question numQuestion is the last of its series.
bool derniereQuestion(std::uint8_t numQuestion);

// The texts of the message boxes, in UTF-8.
std::string messageEssayezEncore();
std::string messageIlFallait(std::uint8_t nombre);
std::string messageTermine(std::uint8_t score);
