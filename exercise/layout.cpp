// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction's place is worked out from widths alone, so that the window
// and the page, each measuring with its own font, place it by one rule.
#include "exercise/layout.h"

#include "exercise/rules.h"

#include <algorithm>
#include <cstdlib>

namespace Layout {

Rect cell(std::uint8_t i)
{
    const CellPlace place = placeOfCell(i);
    return {224 + 40 * place.column, 128 + 40 * place.row, 41, 41};
}

InstructionGap gapOf(const std::string &instruction)
{
    const std::size_t start = instruction.find("   ");
    if (start == std::string::npos || start == 0)
        return {instruction, {}};
    const std::size_t end = instruction.find_first_not_of(' ', start);
    return {instruction.substr(0, start),
            instruction.substr(start, (end == std::string::npos ? instruction.size() : end) - start)};
}

int fractionShift(const FractionWidths &widths)
{
    if (widths.throughGap <= widths.before)
        return 0;   // no gap
    const int gapLeft = consigne.left + widths.before;
    const int gapRight = consigne.left + widths.throughGap;
    // The widest fraction, 19/20, whatever the question shows.
    const int left = std::min({trait.left, nume.left, deno.left});
    const int right = std::max({trait.left + widths.bar, nume.left + widths.numerator,
                                deno.left + widths.denominator});
    const int roomLeft = left - gapLeft;
    const int roomRight = gapRight - right;
    // Two spaces each side: where the design puts it.
    if (roomLeft >= 2 * widths.space && roomRight >= 2 * widths.space)
        return 0;
    // The designed font's own widths leave it in the middle of its gap give
    // or take a pixel or two, which the rounding of the words' widths makes:
    // a space each side, and no more than half a space from the middle.
    if (roomLeft >= widths.space && roomRight >= widths.space
        && std::abs(roomLeft - roomRight) <= widths.space)
        return 0;
    return (gapLeft + gapRight - left - right) / 2;
}

} // namespace Layout
