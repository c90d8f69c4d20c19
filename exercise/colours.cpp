// SPDX-License-Identifier: GPL-3.0-or-later
// The darkening works on sixteen bits a channel, through hue, saturation
// and value in single precision, rounded at the same steps as Qt's
// QColor::darker(): the window drew its frames with that before the rule
// came here, and a frame keeps its pixels.
#include "exercise/colours.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float full = 65535.0f;

struct Channels {
    int red, green, blue;   // 0 to 65535
};

int rounded(float x)
{
    return x >= 0.0f ? int(x + 0.5f) : int(x - 0.5f);
}

// Eight bits of a sixteen-bit channel, rounded as a screen's pixel takes it.
int eightBits(int channel)
{
    return (channel + 128) / 257;
}

Channels channelsOf(TColor colour)
{
    return {int(colour & 0xFF) * 257, int((colour >> 8) & 0xFF) * 257, int((colour >> 16) & 0xFF) * 257};
}

TColor colourOf(const Channels &c)
{
    return TColor(eightBits(c.red)) | TColor(eightBits(c.green)) << 8 | TColor(eightBits(c.blue)) << 16;
}

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminanceOf(const Channels &c)
{
    return 0.2126 * linear(eightBits(c.red)) + 0.7152 * linear(eightBits(c.green))
        + 0.0722 * linear(eightBits(c.blue));
}

// A tenth less light: value times 100 / 110, hue and saturation kept.
Channels darker(const Channels &c)
{
    const float r = c.red / full;
    const float g = c.green / full;
    const float b = c.blue / full;
    const float max = std::max({r, g, b});
    const float delta = max - std::min({r, g, b});
    const int value = int(unsigned(rounded(max * full)) * 100u / 110u);
    if (delta == 0.0f)
        return {value, value, value};   // a grey has no hue
    const int saturation = rounded(delta / max * full);
    float hue = r == max ? (g - b) / delta : g == max ? 2.0f + (b - r) / delta : 4.0f + (r - g) / delta;
    hue *= 60.0f;
    if (hue < 0.0f)
        hue += 360.0f;
    const int hundredths = rounded(hue * 100.0f);

    const float h = hundredths == 36000 ? 0.0f : hundredths / 6000.0f;
    const float s = saturation / full;
    const float v = value / full;
    const int sector = int(h);
    const float f = h - float(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    float red = v, green = t, blue = p;
    switch (sector) {
    case 1: red = q; green = v; blue = p; break;
    case 2: red = p; green = v; blue = t; break;
    case 3: red = p; green = q; blue = v; break;
    case 4: red = t; green = p; blue = v; break;
    case 5: red = v; green = p; blue = q; break;
    default: break;
    }
    return {rounded(red * full), rounded(green * full), rounded(blue * full)};
}

} // namespace

double luminance(TColor colour)
{
    return luminanceOf(channelsOf(colour));
}

TColor frameColour(TColor fill)
{
    // Against white, 4.5:1 is a luminance of 0.183 at most; half the fill's
    // own keeps the frame visible on the darkest colours too.
    Channels frame = channelsOf(fill);
    const double target = std::min(0.18, luminanceOf(frame) / 2);
    while (luminanceOf(frame) > target)
        frame = darker(frame);
    return colourOf(frame);
}
