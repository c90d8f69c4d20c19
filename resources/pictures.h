// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures, compiled in: nothing is looked up in an icon
// theme or decoded from a file at start-up.
#pragma once

#include <QIcon>
#include <QImage>

namespace Pictures {

// The paint pot of the "colour everything" button: 24 x 24, and 48 x 48
// for a screen of twice the density. Its background is silver.
QImage paintPot();
QImage paintPotTwiceAsLarge();
// The loudspeaker that reads the question aloud again, likewise.
QImage loudspeaker();
QImage loudspeakerTwiceAsLarge();

QIcon windowIcon();
QIcon programIcon();

} // namespace Pictures
