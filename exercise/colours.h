// SPDX-License-Identifier: GPL-3.0-or-later
// How a coloured cell shows that it is coloured without telling colours
// apart: framed inside in a darker shade of its colour, on every face.
#pragma once

#include "exercise/tables.h"

// The frame of a cell filled with fill: the same hue and saturation, a
// tenth less light at each step, until it stands out from white by at least
// 4.5:1 and from the fill itself (half its luminance), so that a coloured
// cell shows as coloured on a pale projector or in greyscale.
TColor frameColour(TColor fill);

// The relative luminance of a colour on an sRGB screen, from 0 (black) to
// 1 (white), as contrast ratios are measured.
double luminance(TColor colour);
