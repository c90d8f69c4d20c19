// SPDX-License-Identifier: GPL-3.0-or-later
// Raw DEFLATE (RFC 1951) decoded, for what the page keeps compressed until
// its first frame is on the screen. Browsers' own DecompressionStream came
// to Safari only in 16.4, after the oldest Safari the page serves.

// Base lengths and extra bits of the length codes 257..285, then of the
// distance codes 0..29.
const lengthBase = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
    131, 163, 195, 227, 258];
const lengthExtra = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
const distanceBase = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
    2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
const distanceExtra = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12,
    13, 13];
// The order in which a dynamic block gives its code length code's lengths.
const lengthOrder = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

// A canonical Huffman code from its symbols' lengths: how many codes of
// each length, and the symbols in code order.
function huffman(lengths) {
    const count = new Uint16Array(16);
    for (const length of lengths)
        ++count[length];
    count[0] = 0;
    const offsets = new Uint16Array(16);
    for (let length = 1; length < 16; ++length)
        offsets[length] = offsets[length - 1] + count[length - 1];
    const symbols = new Uint16Array(lengths.length);
    lengths.forEach((length, symbol) => {
        if (length)
            symbols[offsets[length]++] = symbol;
    });
    return { count, symbols };
}

// The fixed codes, made when first needed: the first frame does not wait
// for them.
let fixed = null;
function fixedCodes() {
    fixed = fixed || {
        lengths: huffman([...Array(288)].map((_, i) => (i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8))),
        distances: huffman(Array(30).fill(5)),
    };
    return fixed;
}

export function inflate(input) {
    let out = new Uint8Array(Math.max(1024, input.length * 4));
    let size = 0;
    let position = 0;   // in bits
    const fail = (why) => {
        throw new Error('inflate: ' + why);
    };
    const bits = (n) => {
        let value = 0;
        for (let i = 0; i < n; ++i, ++position) {
            const byte = position >> 3;
            if (byte >= input.length)
                fail('the data ends early');
            value |= ((input[byte] >> (position & 7)) & 1) << i;
        }
        return value;
    };
    const room = (n) => {
        if (size + n <= out.length)
            return;
        const larger = new Uint8Array(Math.max(out.length * 2, size + n));
        larger.set(out.subarray(0, size));
        out = larger;
    };
    // One symbol, its code read a bit at a time, the first bit the highest.
    const decode = ({ count, symbols }) => {
        let code = 0;
        let first = 0;
        let index = 0;
        for (let length = 1; length < 16; ++length) {
            code |= bits(1);
            const n = count[length];
            if (code - first < n)
                return symbols[index + code - first];
            index += n;
            first = (first + n) << 1;
            code <<= 1;
        }
        return fail('a code that no symbol has');
    };
    const block = (lengths, distances) => {
        for (;;) {
            const symbol = decode(lengths);
            if (symbol < 256) {
                room(1);
                out[size++] = symbol;
            } else if (symbol === 256) {
                return;
            } else {
                const l = symbol - 257;
                if (l >= 29)
                    fail('a length code out of range');
                const length = lengthBase[l] + bits(lengthExtra[l]);
                const d = decode(distances);
                if (d >= 30)
                    fail('a distance code out of range');
                const distance = distanceBase[d] + bits(distanceExtra[d]);
                if (distance > size)
                    fail('a distance before the start');
                room(length);
                for (let i = 0; i < length; ++i, ++size)
                    out[size] = out[size - distance];
            }
        }
    };
    let last = 0;
    while (!last) {
        last = bits(1);
        const type = bits(2);
        if (type === 0) {
            position = (position + 7) & ~7;
            const length = bits(16);
            if ((length ^ bits(16)) !== 0xffff)
                fail('a stored block whose length does not match its complement');
            const start = position >> 3;
            if (start + length > input.length)
                fail('the data ends early');
            room(length);
            out.set(input.subarray(start, start + length), size);
            size += length;
            position += length * 8;
        } else if (type === 1) {
            const { lengths, distances } = fixedCodes();
            block(lengths, distances);
        } else if (type === 2) {
            const literals = bits(5) + 257;
            const distances = bits(5) + 1;
            const codeLengths = bits(4) + 4;
            const order = Array(19).fill(0);
            for (let i = 0; i < codeLengths; ++i)
                order[lengthOrder[i]] = bits(3);
            const lengthCode = huffman(order);
            const lengths = [];
            while (lengths.length < literals + distances) {
                const symbol = decode(lengthCode);
                if (symbol < 16) {
                    lengths.push(symbol);
                } else {
                    if (symbol === 16 && !lengths.length)
                        fail('a repeat with nothing before it');
                    const [value, repeat] = symbol === 16 ? [lengths[lengths.length - 1], 3 + bits(2)]
                        : symbol === 17 ? [0, 3 + bits(3)] : [0, 11 + bits(7)];
                    if (lengths.length + repeat > literals + distances)
                        fail('too many code lengths');
                    for (let i = 0; i < repeat; ++i)
                        lengths.push(value);
                }
            }
            block(huffman(lengths.slice(0, literals)), huffman(lengths.slice(literals)));
        } else {
            fail('a block of an unknown type');
        }
    }
    return out.slice(0, size);
}
