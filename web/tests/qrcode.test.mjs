// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page's QR codes, made by the page's own encoder and read
// back by a decoder of their own (jsQR): every version, from the shortest
// link to the longest a code holds, reads back as its text in the smallest
// version that holds it, at level M, with the mask of least penalty among
// the eight, the penalty worked out here from the standard's four rules.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { qrModules } from './qrcode.mjs';

const jsQR = createRequire(import.meta.url)('jsqr');

// The standard's capacity of each version at level M, in bytes, from 1.
const capacity = [14, 26, 42, 62, 84, 106, 122, 152, 180, 213, 251, 287, 331, 362, 412, 450, 504, 560, 624, 666,
    711, 779, 857, 911, 997, 1059, 1125, 1190, 1264, 1370, 1452, 1538, 1628, 1722, 1809, 1911, 1989, 2099, 2213,
    2331];

// The standard's centres of the alignment patterns, by version from 2.
const alignments = [[], [6, 18], [6, 22], [6, 26], [6, 30], [6, 34], [6, 22, 38], [6, 24, 42], [6, 26, 46],
    [6, 28, 50], [6, 30, 54], [6, 32, 58], [6, 34, 62], [6, 26, 46, 66], [6, 26, 48, 70], [6, 26, 50, 74],
    [6, 30, 54, 78], [6, 30, 56, 82], [6, 30, 58, 86], [6, 34, 62, 90], [6, 28, 50, 72, 94], [6, 26, 50, 74, 98],
    [6, 30, 54, 78, 102], [6, 28, 54, 80, 106], [6, 32, 58, 84, 110], [6, 30, 58, 86, 114], [6, 34, 62, 90, 118],
    [6, 26, 50, 74, 98, 122], [6, 30, 54, 78, 102, 126], [6, 26, 52, 78, 104, 130], [6, 30, 56, 82, 108, 134],
    [6, 34, 60, 86, 112, 138], [6, 30, 58, 86, 114, 142], [6, 34, 62, 90, 118, 146], [6, 30, 54, 78, 102, 126, 150],
    [6, 24, 50, 76, 102, 128, 154], [6, 28, 54, 80, 106, 132, 158], [6, 32, 58, 84, 110, 136, 162],
    [6, 26, 54, 82, 110, 138, 166], [6, 30, 58, 86, 114, 142, 170]];

// The standard's format information of level M with each mask, bit 14 first.
const formats = ['101010000010010', '101000100100101', '101111001111100', '101101101001011', '100010111111001',
    '100000011001110', '100111110010111', '100101010100000'].map((bits) => parseInt(bits, 2));

const masks = [
    (x, y) => (x + y) % 2 === 0,
    (x, y) => y % 2 === 0,
    (x) => x % 3 === 0,
    (x, y) => (x + y) % 3 === 0,
    (x, y) => (Math.floor(y / 2) + Math.floor(x / 3)) % 2 === 0,
    (x, y) => ((x * y) % 2) + ((x * y) % 3) === 0,
    (x, y) => (((x * y) % 2) + ((x * y) % 3)) % 2 === 0,
    (x, y) => (((x + y) % 2) + ((x * y) % 3)) % 2 === 0,
];

// The modules of a version that hold no data: the finders and their
// separators, the timing lines, the alignment patterns, the format and the
// version information, the dark module.
function functionModules(version) {
    const size = 4 * version + 17;
    const taken = Array.from({ length: size }, () => new Array(size).fill(false));
    const square = (left, top, side) => {
        for (let y = Math.max(0, top); y < Math.min(size, top + side); ++y) {
            for (let x = Math.max(0, left); x < Math.min(size, left + side); ++x)
                taken[y][x] = true;
        }
    };
    square(0, 0, 9);
    square(size - 8, 0, 8);
    square(0, size - 8, 8);
    for (let i = 0; i < size; ++i)
        taken[6][i] = taken[i][6] = true;
    const centres = alignments[version - 1];
    const last = centres[centres.length - 1];
    for (const y of centres) {
        for (const x of centres) {
            // None where a finder is.
            if (!(x === 6 && y === 6) && !(x === 6 && y === last) && !(x === last && y === 6))
                square(x - 2, y - 2, 5);
        }
    }
    for (let i = 0; i < 8; ++i)
        taken[8][size - 1 - i] = taken[size - 1 - i][8] = true;
    if (version >= 7) {
        for (let y = 0; y < 6; ++y) {
            for (let x = size - 11; x < size - 8; ++x)
                taken[y][x] = taken[x][y] = true;
        }
    }
    return taken;
}

// Where the format information lies, bit 0 first: around the top left
// finder, and again beside the two others.
function formatPlaces(size) {
    const around = [];
    for (let i = 0; i <= 5; ++i)
        around.push([8, i]);
    around.push([8, 7], [8, 8], [7, 8]);
    for (let i = 9; i < 15; ++i)
        around.push([14 - i, 8]);
    const beside = [];
    for (let i = 0; i < 8; ++i)
        beside.push([size - 1 - i, 8]);
    for (let i = 8; i < 15; ++i)
        beside.push([8, size - 15 + i]);
    return [around, beside];
}

// The standard's penalty: runs of five or more of a colour in a row or a
// column, blocks of 2x2 of a colour, the finder's 1:1:3:1:1 with four
// light modules on a side (beyond the symbol is its light quiet zone; an
// occurrence counts once), and the dark share away from half.
function penalty(dark) {
    const size = dark.length;
    const lines = [];
    for (let k = 0; k < size; ++k)
        lines.push(dark[k], dark.map((row) => row[k]));
    let score = 0;
    const at = (line, i) => i >= 0 && i < size && line[i];
    for (const line of lines) {
        for (let i = 0; i < size;) {
            let end = i;
            while (end < size && line[end] === line[i])
                ++end;
            if (end - i >= 5)
                score += end - i - 2;
            i = end;
        }
        for (let i = 0; i + 7 <= size; ++i) {
            const finder = [true, false, true, true, true, false, true].every((d, k) => line[i + k] === d);
            const light = (from) => [0, 1, 2, 3].every((k) => !at(line, from + k));
            if (finder && (light(i - 4) || light(i + 7)))
                score += 40;
        }
    }
    let darkCount = 0;
    for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size; ++x) {
            darkCount += dark[y][x] ? 1 : 0;
            if (y + 1 < size && x + 1 < size && dark[y][x] === dark[y][x + 1] && dark[y][x] === dark[y + 1][x]
                && dark[y][x] === dark[y + 1][x + 1])
                score += 3;
        }
    }
    return score + 10 * Math.floor(Math.abs(darkCount * 100 / (size * size) - 50) / 5);
}

// The code's mask, from its format information, and the same code under
// each of the eight masks, its format information rewritten.
function masked(modules, version) {
    const size = modules.length;
    const [around, beside] = formatPlaces(size);
    const read = (places) => places.reduce((bits, [x, y], i) => bits | ((modules[y][x] ? 1 : 0) << i), 0);
    const format = read(around);
    assert.equal(read(beside), format, 'both copies of the format information agree');
    const mask = formats.indexOf(format);
    assert.ok(mask >= 0, `the format information ${format.toString(2)} is level M's`);
    const taken = functionModules(version);
    const under = masks.map((test, m) => {
        const dark = modules.map((row, y) => row.map((d, x) => (taken[y][x] ? d
            : d !== masks[mask](x, y) !== test(x, y))));
        [around, beside].forEach((places) => places.forEach(([x, y], i) => {
            dark[y][x] = ((formats[m] >>> i) & 1) === 1;
        }));
        return dark;
    });
    return { mask, under };
}

// The modules as a picture of four pixels a module, with the quiet zone.
function read(modules) {
    const scale = 4;
    const side = (modules.length + 8) * scale;
    const pixels = new Uint8ClampedArray(side * side * 4).fill(255);
    modules.forEach((row, y) => row.forEach((dark, x) => {
        if (!dark)
            return;
        for (let dy = 0; dy < scale; ++dy) {
            for (let dx = 0; dx < scale; ++dx) {
                const at = (((y + 4) * scale + dy) * side + (x + 4) * scale + dx) * 4;
                pixels[at] = pixels[at + 1] = pixels[at + 2] = 0;
            }
        }
    }));
    return jsQR(pixels, side, side);
}

// A link of so many bytes, as a school's would be: its address, with a
// letter that UTF-8 writes in two bytes, then the choices.
function linkOf(bytes) {
    const start = 'https://école.example.org/quadrivel.html?rectangles=12,16&questions=15&pot=0&lang=';
    let link = '';
    let length = 0;
    for (const letter of start) {
        const size = new TextEncoder().encode(letter).length;
        if (length + size > bytes)
            break;
        link += letter;
        length += size;
    }
    return link + 'abcdefghij'.repeat(Math.ceil(bytes / 10)).slice(0, bytes - length);
}

// Every length up to 300 bytes, where each of the eight masks is the
// least penalised for some, and the least and the most of every version.
const lengths = new Set(Array.from({ length: 300 }, (_, k) => k + 1));
capacity.forEach((most, k) => lengths.add(most).add(k > 0 ? capacity[k - 1] + 1 : 1));

test('every link reads back, in the smallest version that holds it, with the mask of least penalty', () => {
    const problems = [];
    const chosen = new Set();
    for (const bytes of lengths) {
        const link = linkOf(bytes);
        assert.equal(new TextEncoder().encode(link).length, bytes);
        const version = capacity.findIndex((most) => most >= bytes) + 1;
        const modules = qrModules(link);
        const code = read(modules);
        if (!code || code.data !== link) {
            problems.push(`${bytes} bytes: read as ${code ? JSON.stringify(code.data) : 'nothing'}`);
            continue;
        }
        if (code.version !== version || modules.length !== 4 * version + 17)
            problems.push(`${bytes} bytes: version ${code.version}, not ${version}`);
        const { mask, under } = masked(modules, version);
        chosen.add(mask);
        const penalties = under.map(penalty);
        if (penalties[mask] !== Math.min(...penalties))
            problems.push(`${bytes} bytes: mask ${mask} of penalty ${penalties[mask]}, among ${penalties}`);
    }
    assert.deepEqual(problems, []);
    assert.deepEqual([...chosen].sort(), [0, 1, 2, 3, 4, 5, 6, 7], 'each mask chosen for some link');
});

test('a link longer than a QR code holds has none', () => {
    assert.throws(() => qrModules(linkOf(capacity[39] + 1)), RangeError);
});
