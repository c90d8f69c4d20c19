// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise state lives for the whole run and starts at zero.
#include "exercise/state.h"

bool premierEssai = false;
std::uint8_t score = 0;
std::uint8_t nbColoriees = 0;
std::uint8_t numQuestion = 0;
