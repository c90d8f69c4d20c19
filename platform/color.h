// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the controls take them: 0x00BBGGRR, red in the low byte.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;
inline constexpr TColor clWhite = 0x00FFFFFF;
