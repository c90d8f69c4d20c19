// SPDX-License-Identifier: GPL-3.0-or-later
// The darker shade that frames a coloured cell inside, as the window draws
// it: the cell's colour darkened step by step, keeping its hue and
// saturation, until it shows against white (4.5:1) and against the colour
// itself, so that a coloured cell shows as coloured in greyscale too.

function channels(css) {
    const n = parseInt(css.slice(1), 16);
    return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

function hex(rgb) {
    return '#' + rgb.map((c) => Math.round(c).toString(16).padStart(2, '0')).join('');
}

// The relative luminance on an sRGB screen, as contrast ratios are measured.
function luminance(rgb) {
    const linear = (channel) => {
        const c = channel / 255;
        return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}

// The same hue and saturation with a tenth less light, as a colour's
// darker(110) gives it.
function darker(rgb) {
    const max = Math.max(...rgb);
    if (max === 0)
        return rgb;
    const value = max * 100 / 110;
    return rgb.map((c) => c * value / max);
}

export function cueColor(fill) {
    let cue = channels(fill);
    const target = Math.min(0.18, luminance(cue) / 2);
    while (luminance(cue) > target)
        cue = darker(cue);
    return hex(cue);
}
