// SPDX-License-Identifier: GPL-3.0-or-later
// A QR code (ISO/IEC 18004, model 2) of a text, drawn as SVG in the page,
// offline: the text's UTF-8 bytes in byte mode, error correction level M
// (15% of the code may be lost: a whiteboard's glare, a shaky tablet), the
// smallest version (1 to 40) that holds them, and the mask of least
// penalty. Black on white, with its quiet zone of four modules.

const quietZone = 4;

// Level M's error correction codewords per block and number of blocks, by
// version from 1.
const eccPerBlock = [10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26, 26, 28, 28, 28,
    28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28];
const blockCount = [1, 1, 1, 2, 2, 4, 4, 4, 5, 5, 5, 8, 9, 9, 10, 10, 11, 13, 14, 16, 17, 17, 18, 20, 21, 23, 25,
    26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49];
// Level M in the format information.
const levelBits = 0;

// Arithmetic in GF(256) modulo x^8 + x^4 + x^3 + x^2 + 1, by its powers of 2.
const powers = new Uint8Array(510);
const logarithms = new Uint8Array(256);
for (let i = 0, x = 1; i < 255; ++i) {
    powers[i] = powers[i + 255] = x;
    logarithms[x] = i;
    x = (x << 1) ^ (x & 0x80 ? 0x11d : 0);
}
const times = (a, b) => (a && b ? powers[logarithms[a] + logarithms[b]] : 0);

// The Reed-Solomon generator of a degree, its coefficients from the highest
// power, the leading 1 left out.
function generator(degree) {
    let polynomial = [1];
    for (let i = 0; i < degree; ++i) {
        const next = new Array(polynomial.length + 1).fill(0);
        polynomial.forEach((c, k) => {
            next[k] ^= c;
            next[k + 1] ^= times(c, powers[i]);
        });
        polynomial = next;
    }
    return polynomial.slice(1);
}

function correction(data, divisor) {
    const rest = new Array(divisor.length).fill(0);
    for (const byte of data) {
        const factor = byte ^ rest.shift();
        rest.push(0);
        divisor.forEach((c, k) => {
            rest[k] ^= times(c, factor);
        });
    }
    return rest;
}

// The modules a version has for data and error correction, in bits.
function dataModules(version) {
    let modules = (16 * version + 128) * version + 64;
    if (version >= 2) {
        const alignments = Math.floor(version / 7) + 2;
        modules -= (25 * alignments - 10) * alignments - 55;
        if (version >= 7)
            modules -= 36;
    }
    return modules;
}

const dataCodewords = (version) => Math.floor(dataModules(version) / 8)
    - eccPerBlock[version - 1] * blockCount[version - 1];

// The centres of the alignment patterns along one side.
function alignmentCentres(version, size) {
    if (version === 1)
        return [];
    const count = Math.floor(version / 7) + 2;
    const step = version === 32 ? 26 : Math.ceil((size - 13) / (count * 2 - 2)) * 2;
    const centres = [6];
    for (let at = size - 7; centres.length < count; at -= step)
        centres.splice(1, 0, at);
    return centres;
}

// The bits of the text in byte mode, padded to the version's capacity.
function codewords(bytes, version) {
    const bits = [];
    const put = (value, length) => {
        for (let i = length - 1; i >= 0; --i)
            bits.push((value >>> i) & 1);
    };
    const capacity = dataCodewords(version) * 8;
    put(0b0100, 4);
    put(bytes.length, version < 10 ? 8 : 16);
    bytes.forEach((b) => put(b, 8));
    put(0, Math.min(4, capacity - bits.length));
    put(0, (8 - (bits.length % 8)) % 8);
    for (let pad = 0xec; bits.length < capacity; pad ^= 0xec ^ 0x11)
        put(pad, 8);
    const data = [];
    for (let i = 0; i < bits.length; i += 8)
        data.push(bits.slice(i, i + 8).reduce((byte, bit) => (byte << 1) | bit, 0));
    return data;
}

// The data split into blocks, each with its error correction, interleaved.
function interleaved(data, version) {
    const count = blockCount[version - 1];
    const ecc = eccPerBlock[version - 1];
    const total = Math.floor(dataModules(version) / 8);
    const shortBlocks = count - (total % count);
    const shortLength = Math.floor(total / count) - ecc;
    const divisor = generator(ecc);
    const blocks = [];
    for (let b = 0, at = 0; b < count; ++b) {
        const length = shortLength + (b < shortBlocks ? 0 : 1);
        const part = data.slice(at, at + length);
        at += length;
        blocks.push({ data: part, ecc: correction(part, divisor) });
    }
    const result = [];
    for (let i = 0; i <= shortLength; ++i) {
        for (const block of blocks) {
            if (i < block.data.length)
                result.push(block.data[i]);
        }
    }
    for (let i = 0; i < ecc; ++i)
        blocks.forEach((block) => result.push(block.ecc[i]));
    return result;
}

const masks = [
    (x, y) => (x + y) % 2 === 0,
    (x, y) => y % 2 === 0,
    (x) => x % 3 === 0,
    (x, y) => (x + y) % 3 === 0,
    (x, y) => (Math.floor(x / 3) + Math.floor(y / 2)) % 2 === 0,
    (x, y) => ((x * y) % 2) + ((x * y) % 3) === 0,
    (x, y) => (((x * y) % 2) + ((x * y) % 3)) % 2 === 0,
    (x, y) => (((x + y) % 2) + ((x * y) % 3)) % 2 === 0,
];

// A remainder of the BCH codes of the format and version information.
function bch(value, length, polynomial) {
    const degree = Math.floor(Math.log2(polynomial));
    let rest = value << degree;
    for (let bit = length + degree - 1; bit >= degree; --bit) {
        if ((rest >>> bit) & 1)
            rest ^= polynomial << (bit - degree);
    }
    return (value << degree) | rest;
}

class Matrix {
    constructor(version) {
        this.version = version;
        this.size = version * 4 + 17;
        this.dark = Array.from({ length: this.size }, () => new Array(this.size).fill(false));
        this.fixed = Array.from({ length: this.size }, () => new Array(this.size).fill(false));
    }

    set(x, y, dark) {
        this.dark[y][x] = dark;
        this.fixed[y][x] = true;
    }

    // Everything but the data: finders with their separators, timing,
    // alignment patterns, room for the format, the version.
    drawPatterns() {
        const { size } = this;
        for (let i = 0; i < size; ++i) {
            this.set(6, i, i % 2 === 0);
            this.set(i, 6, i % 2 === 0);
        }
        for (const [cx, cy] of [[3, 3], [size - 4, 3], [3, size - 4]]) {
            for (let dy = -4; dy <= 4; ++dy) {
                for (let dx = -4; dx <= 4; ++dx) {
                    const x = cx + dx;
                    const y = cy + dy;
                    const ring = Math.max(Math.abs(dx), Math.abs(dy));
                    if (x >= 0 && x < size && y >= 0 && y < size)
                        this.set(x, y, ring !== 2 && ring !== 4);
                }
            }
        }
        const centres = alignmentCentres(this.version, size);
        const last = centres[centres.length - 1];
        for (const cy of centres) {
            for (const cx of centres) {
                if ((cx === 6 && (cy === 6 || cy === last)) || (cx === last && cy === 6))
                    continue;   // a finder's corner
                for (let dy = -2; dy <= 2; ++dy) {
                    for (let dx = -2; dx <= 2; ++dx)
                        this.set(cx + dx, cy + dy, Math.max(Math.abs(dx), Math.abs(dy)) !== 1);
                }
            }
        }
        this.drawFormat(0);
        if (this.version >= 7) {
            const bits = bch(this.version, 6, 0x1f25);
            for (let i = 0; i < 18; ++i) {
                const dark = ((bits >>> i) & 1) === 1;
                const a = size - 11 + (i % 3);
                const b = Math.floor(i / 3);
                this.set(a, b, dark);
                this.set(b, a, dark);
            }
        }
    }

    // The level and the mask, twice, and the one module always dark.
    drawFormat(mask) {
        const { size } = this;
        const bits = bch((levelBits << 3) | mask, 5, 0x537) ^ 0x5412;
        const bit = (i) => ((bits >>> i) & 1) === 1;
        for (let i = 0; i <= 5; ++i)
            this.set(8, i, bit(i));
        this.set(8, 7, bit(6));
        this.set(8, 8, bit(7));
        this.set(7, 8, bit(8));
        for (let i = 9; i < 15; ++i)
            this.set(14 - i, 8, bit(i));
        for (let i = 0; i < 8; ++i)
            this.set(size - 1 - i, 8, bit(i));
        for (let i = 8; i < 15; ++i)
            this.set(8, size - 15 + i, bit(i));
        this.set(8, size - 8, true);
    }

    // The codewords up and down the columns in pairs, from the right.
    drawData(data) {
        const { size } = this;
        let i = 0;
        for (let right = size - 1; right >= 1; right -= 2) {
            if (right === 6)
                right = 5;   // the vertical timing pattern
            const upwards = ((right + 1) & 2) === 0;
            for (let step = 0; step < size; ++step) {
                const y = upwards ? size - 1 - step : step;
                for (const x of [right, right - 1]) {
                    if (this.fixed[y][x])
                        continue;
                    if (i < data.length * 8)
                        this.dark[y][x] = ((data[i >>> 3] >>> (7 - (i & 7))) & 1) === 1;
                    ++i;
                }
            }
        }
    }

    applyMask(mask) {
        const test = masks[mask];
        for (let y = 0; y < this.size; ++y) {
            for (let x = 0; x < this.size; ++x) {
                if (!this.fixed[y][x] && test(x, y))
                    this.dark[y][x] = !this.dark[y][x];
            }
        }
    }

    // The standard's penalty of the masked code: long runs, 2x2 blocks,
    // finder-like patterns, and dark modules far from half.
    penalty() {
        const { size, dark } = this;
        let score = 0;
        const lines = [];
        for (let k = 0; k < size; ++k) {
            lines.push(dark[k]);
            lines.push(dark.map((row) => row[k]));
        }
        const finderLike = [true, false, true, true, true, false, true];
        for (const line of lines) {
            let run = 1;
            for (let i = 1; i <= size; ++i) {
                if (i < size && line[i] === line[i - 1]) {
                    ++run;
                    continue;
                }
                if (run >= 5)
                    score += 3 + run - 5;
                run = 1;
            }
            for (let i = 0; i + 7 <= size; ++i) {
                if (!finderLike.every((d, k) => line[i + k] === d))
                    continue;
                const lightBefore = [1, 2, 3, 4].every((k) => i - k < 0 || !line[i - k]);
                const lightAfter = [0, 1, 2, 3].every((k) => i + 7 + k >= size || !line[i + 7 + k]);
                if (lightBefore || lightAfter)
                    score += 40;
            }
        }
        let darkCount = 0;
        for (let y = 0; y < size; ++y) {
            for (let x = 0; x < size; ++x) {
                if (dark[y][x])
                    ++darkCount;
                if (x + 1 < size && y + 1 < size && dark[y][x] === dark[y][x + 1] && dark[y][x] === dark[y + 1][x]
                    && dark[y][x] === dark[y + 1][x + 1])
                    score += 3;
            }
        }
        score += Math.floor(Math.abs(darkCount * 100 / (size * size) - 50) / 5) * 10;
        return score;
    }
}

// The modules of the text's QR code, dark true, row by row, without the
// quiet zone. Throws when the text is longer than a QR code holds.
export function qrModules(text) {
    const bytes = new TextEncoder().encode(text);
    let version = 1;
    while (version <= 40 && 4 + (version < 10 ? 8 : 16) + bytes.length * 8 > dataCodewords(version) * 8)
        ++version;
    if (version > 40)
        throw new RangeError('too long for a QR code');
    const data = interleaved(codewords(bytes, version), version);
    let best = null;
    for (let mask = 0; mask < masks.length; ++mask) {
        const matrix = new Matrix(version);
        matrix.drawPatterns();
        matrix.drawData(data);
        matrix.applyMask(mask);
        matrix.drawFormat(mask);
        const penalty = matrix.penalty();
        if (!best || penalty < best.penalty)
            best = { penalty, matrix };
    }
    return best.matrix.dark;
}

// The QR code as an SVG element: a white square, and a path of the dark
// modules, one unit a module, drawn edge to edge at any size.
export function qrCode(text) {
    const modules = qrModules(text);
    const side = modules.length + 2 * quietZone;
    const namespace = 'http://www.w3.org/2000/svg';
    const svg = document.createElementNS(namespace, 'svg');
    svg.setAttribute('viewBox', `0 0 ${side} ${side}`);
    svg.setAttribute('shape-rendering', 'crispEdges');
    svg.setAttribute('aria-hidden', 'true');
    svg.setAttribute('focusable', 'false');
    const background = document.createElementNS(namespace, 'rect');
    background.setAttribute('width', String(side));
    background.setAttribute('height', String(side));
    background.setAttribute('fill', '#fff');
    const path = [];
    modules.forEach((row, y) => {
        for (let x = 0; x < row.length; ++x) {
            if (!row[x])
                continue;
            let end = x;
            while (end + 1 < row.length && row[end + 1])
                ++end;
            path.push(`M${x + quietZone} ${y + quietZone}h${end - x + 1}v1h-${end - x + 1}z`);
            x = end;
        }
    });
    const dark = document.createElementNS(namespace, 'path');
    dark.setAttribute('d', path.join(''));
    dark.setAttribute('fill', '#000');
    svg.append(background, dark);
    return svg;
}
