// SPDX-License-Identifier: GPL-3.0-or-later
// The window as designed, in pixels at 96 dots an inch: where each control
// lies, and where the stacked fraction goes in the instruction's gap. Every
// face lays itself out from these numbers.
#pragma once

#include <cstdint>
#include <string>

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

namespace Layout {

// The whole window, frame included, at its designed place on the screen.
inline constexpr Rect window{187, 170, 696, 480};
// The controls, in the window's client pixels. A label's width is its
// designed one; it sizes itself to its caption.
inline constexpr Rect consigne{53, 88, 596, 23};
inline constexpr Rect trait{123, 80, 40, 23};
inline constexpr Rect nume{130, 72, 5, 23};
inline constexpr Rect deno{131, 104, 5, 23};
inline constexpr Rect felicit{72, 192, 112, 23};
inline constexpr Rect speed{384, 304, 25, 25};
inline constexpr Rect nouveau{56, 24, 113, 33};
inline constexpr Rect valid{248, 304, 97, 33};
inline constexpr Rect quit{504, 24, 97, 33};
// Not of the design: the loudspeaker that reads the question aloud again,
// shown only when the teacher chose the voice, left of the instruction,
// where it covers no designed control.
inline constexpr Rect listen{22, 87, 25, 25};
// Cell i, 41 pixels square on a grid of 40-pixel pitch from (224, 128), so
// that neighbours share their border.
Rect cell(std::uint8_t i);

// The font's character height, in pixels.
inline constexpr int fontPixels = 16;
// The fraction's bar, four underscores.
inline constexpr const char *bar = "____";

// The instruction split where the fraction is drawn: the words before the
// gap of spaces, and the gap itself. No gap: everything is before it.
struct InstructionGap {
    std::string before;
    std::string gap;
};
InstructionGap gapOf(const std::string &instruction);

// Widths in the face's font, in the window's designed pixels.
struct FractionWidths {
    int before;        // the instruction's words before the gap
    int throughGap;    // the words before the gap and the gap together
    int space;         // one space
    int bar;           // the fraction's bar
    int numerator;     // the widest numerator, "19"
    int denominator;   // the widest denominator, "20"
};

// How far the stacked fraction moves right of its designed place (left
// when negative). It stays where it is designed while two spaces part it
// from the words on either side, or while it lies in the middle of the gap
// to within half a space with a space at least each side: the designed
// font's gap holds the fraction and exactly two spaces each side, which the
// rounding of its widths makes a pixel or two narrower on one side.
// Another language, or a font of other widths, puts the gap elsewhere, and
// the fraction then goes to the middle of the gap.
int fractionShift(const FractionWidths &widths);

} // namespace Layout
