// SPDX-License-Identifier: GPL-3.0-or-later
// Where the child stands in the series being played.
#pragma once

#include <cstdint>

extern bool premierEssai;            // the current question is at its first attempt
extern std::uint8_t score;           // points won in this series, 0 to 20
extern std::uint8_t nbColoriees;     // coloured cells of the current question
extern std::uint8_t numQuestion;     // the current question, 1 to 10
