// SPDX-License-Identifier: GPL-3.0-or-later
// The engine compiled to WebAssembly, the very one the page holds, gives the
// same series, answers, points, scores and texts as the native engine from
// the same seeds, with the teacher's choices or without, and the series
// that known seeds give.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { deflateRawSync } from 'node:zlib';
import { inflate } from './inflate.mjs';

const enginePath = process.env.QUADRIVEL_ENGINE;
const QuadrivelEngine = createRequire(import.meta.url)(enginePath);
// Given its WebAssembly, as the page gives it.
const engine = await QuadrivelEngine({ wasmBinary: readFileSync(enginePath.replace(/\.js$/, '.wasm')) });

// Each seed with the way a child answers its questions, a letter a question,
// and the teacher's choices as the page's address gives them.
const runs = [
    [0, 'RRRRRRRRRR'],
    [1, 'SSSSSSSSSS'],
    [7, 'WWWWWWWWWW'],
    [42, 'PPPPPPPPPP'],
    [2026, 'TTTTTTTTTT'],
    [20261216, 'RSWPTWSRPT'],
    [4294967295, 'PWRSTRRRRS'],
    [123456789, 'RRRRRRRRRW'],
    [5, 'RSWPT', 'rectangles=12,16&denominators=2,4&questions=5&pot=0'],
    [6, 'PRSWTRPS', 'rectangles=15&questions=20'],
    // Fewer distinct questions than asked: the series goes round them.
    [8, 'RS', 'rectangles=12&denominators=2&questions=3'],
    [9, 'RSWT', 'rectangles=12,20&denominators=4,5&questions=12&pot=1'],
    [10, 'R', 'questions=1'],
    // Wrong settings ignored with their reasons, the others followed.
    [11, 'RW', 'rectangles=13&denominators=2,7&questions=30&pot=2&lang=de'],
    [12, 'RRP', 'rectangles=15,16&denominators=5&questions=4'],
    // The class's series: the same questions whatever the seed; a number
    // out of range ignored with its reason.
    [13, 'RSWT', 'series=4271&questions=6'],
    [14, 'RSWT', 'series=4271&questions=6'],
    [15, 'R', 'series=10000&questions=2'],
    // Read aloud: the question, the congratulation with what follows it,
    // the messages.
    [16, 'RSWR', 'rectangles=12,16&questions=4&voice=1'],
];

// A colour as the native transcript writes it: TColor is 0x00BBGGRR.
const hex = (colour) => '#' + [colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff]
    .map((c) => c.toString(16).padStart(2, '0')).join('');
const verdictName = (verdict) => Object.keys(engine.Verdict).find((name) => engine.Verdict[name] === verdict);
// The cells of a rectangle, by number, as the engine lays them out.
const cellsOf = (nbCases) => Array.from({ length: 20 }, (_, i) => i + 1).filter((i) => engine.inShape(nbCases, i));

function play(seed, plan, query = '') {
    const e = new engine.Play();
    e.randomizeWith(seed);
    const lines = [];
    // The settings as the page gives them: every parameter by name.
    const read = e.setChoices(Object.fromEntries(new URLSearchParams(query)));
    lines.push(['choices: ' + read.address, ...read.reasons].join(' | '));
    // What the voice reads, when the teacher chose it.
    const readAloud = (text) => {
        if (text)
            lines.push(`read: ${text}`);
    };
    const question = (shown) => {
        const q = shown.question;
        lines.push(`question ${shown.number}: ${q.numerateur}/${q.denominateur} of ${q.nbCases}, `
            + `${hex(q.couleur)} | ${shown.announcement} | ${shown.instruction}`);
        readAloud(shown.readAloud);
    };
    const toggle = (i) => {
        const c = e.toggle(i);
        lines.push(`cell ${i}: ${c.changed ? 'changed' : 'unchanged'}, ${c.coloured ? 'coloured' : 'white'} `
            + `${hex(c.colour)} framed ${hex(c.frame)}, ${c.count} | ${c.announcement}`);
    };
    const fill = () => {
        const f = e.fill();
        lines.push(`pot: ${f.changed ? 'changed' : 'unchanged'}, ${hex(f.colour)} framed ${hex(f.frame)}, `
            + `${f.count} | ${f.announcement}`);
    };
    const validate = () => {
        const a = e.validate();
        lines.push(`valider: ${verdictName(a.verdict)}, ${a.points} points, score ${e.score()} `
            + `(${a.score} of ${a.maxScore}), ${a.given} cells for ${a.expected} ${a.identifier}`
            + `${a.movesOn ? ', moves on' : ''}${a.endsSeries ? ', ends the series' : ''} | ${a.message}`);
        readAloud(a.readAloud);
        return a.movesOn;
    };
    let shown = e.start();
    question(shown);
    for (let k = 0; ; ++k) {
        const q = shown.question;
        const cells = cellsOf(q.nbCases);
        const expected = q.nbCases / q.denominateur * q.numerateur;
        const how = plan[k % plan.length];
        if (how === 'S') {
            validate();
        } else if (how === 'W') {
            cells.slice(0, expected - 1).forEach(toggle);
            validate();
        } else if (how === 'P') {
            fill();
            cells.slice(0, q.nbCases - expected).forEach(toggle);
        } else if (how === 'T') {
            cells.slice(0, expected + 1).forEach(toggle);
            toggle(cells[expected]);
        }
        if (how === 'S' || how === 'R')
            cells.slice(0, expected).forEach(toggle);
        if (!validate())
            validate();
        const next = e.questionSuivante();
        if (next.ended) {
            lines.push(`end: ${next.finalScore} | ${next.endMessage}`);
            readAloud(next.readAloud);
            break;
        }
        shown = next.question;
        question(shown);
    }
    toggle(1);
    fill();
    validate();
    e.delete();
    return lines;
}

test('the same transcript as the native engine, seed by seed', () => {
    const native = JSON.parse(execFileSync(process.env.QUADRIVEL_TRANSCRIPT,
        runs.map(([seed, plan, query]) => `${seed}:${plan}${query ? `:${query}` : ''}`), { encoding: 'utf8' }));
    assert.equal(native.length, runs.length);
    runs.forEach(([seed, plan, query], k) => {
        const lines = play(seed, plan, query);
        const questions = Number(new URLSearchParams(query).get('questions')) || 10;
        assert.equal(lines.filter((line) => line.startsWith('question ')).length,
            questions > 20 ? 10 : questions, `seed ${seed}: a whole series`);
        assert.deepEqual(lines, native[k], `seed ${seed}, ${plan}, ${query}`);
    });
});

test('the choices followed: the rectangles, the fractions, the paint pot, the score out of twice the questions',
    () => {
        const lines = play(5, 'RSWPT', 'rectangles=12,16&denominators=2,4&questions=5&pot=0');
        assert.equal(lines[0], 'choices: rectangles=12,16&denominators=2,4&questions=5&pot=0');
        const asked = lines.filter((line) => line.startsWith('question '));
        assert.equal(asked.length, 5);
        for (const line of asked)
            assert.match(line, /^question \d: \d\/[24] of 1[26], /);
        assert.ok(lines.filter((line) => line.startsWith('pot: ')).every((line) => line.startsWith('pot: unchanged')),
            'no paint pot');
        // R 2, S 1, W 0, P without the pot: the cells it would have left
        // coloured, wrong twice unless that is the answer; T 2.
        assert.match(lines.find((line) => line.startsWith('end: ')), /^end: \d+ \| C'est terminé ! Votre score est \d+ sur 10$/);

        const wrong = play(11, 'RW', 'rectangles=13&denominators=2,7&questions=30&pot=2&lang=de');
        assert.deepEqual(wrong[0].split(' | ').map((part) => part.split(' ')[0]),
            ['choices:', 'rectangles=13', 'denominators=7', 'questions=30', 'pot=2']);
        assert.equal(wrong.filter((line) => line.startsWith('question ')).length, 10, 'the designed ten questions');
    });

test('a series number draws the same series from any seed, and two numbers two series', () => {
    const asked = (seed, query) => play(seed, 'R', query).filter((line) => line.startsWith('question '));
    assert.deepEqual(asked(13, 'series=4271'), asked(4294967295, 'series=4271'));
    assert.notDeepEqual(asked(13, 'series=4271'), asked(13, 'series=4272'));
    // The number is the draw's seed: the series of the known seed 2026.
    assert.deepEqual(asked(1, 'series=2026'), asked(2026, ''));
});

test('the points of each way of answering', () => {
    const cases = [['RRRRRRRRRR', 20], ['SSSSSSSSSS', 10], ['WWWWWWWWWW', 0], ['PPPPPPPPPP', 20],
        ['TTTTTTTTTT', 20], ['RSWPTWSRPT', 14]];
    for (const [plan, score] of cases) {
        const lines = play(99, plan);
        assert.match(lines.find((line) => line.startsWith('end: ')), new RegExp(`^end: ${score} \\| .* ${score} sur 20$`));
    }
});

test('the series of known seeds', () => {
    const known = JSON.parse(readFileSync(process.env.QUADRIVEL_KNOWN_SERIES, 'utf8'));
    assert.ok(known.length > 0);
    // The colours by their number in the table, as the native engine gives them.
    const colours = JSON.parse(execFileSync(process.env.QUADRIVEL_TRANSCRIPT, ['--colours'], { encoding: 'utf8' }));
    for (const { seed, series } of known) {
        const e = new engine.Play();
        e.randomizeWith(seed);
        const drawn = [];
        let shown = e.start();
        while (shown.number) {
            const q = shown.question;
            drawn.push(`${q.numerateur}/${q.denominateur} of ${q.nbCases}, colour ${colours.indexOf(hex(q.couleur)) + 1}`);
            // Right at once, to reach the next question.
            cellsOf(q.nbCases).slice(0, q.nbCases / q.denominateur * q.numerateur).forEach((i) => e.toggle(i));
            assert.equal(e.validate().verdict, engine.Verdict.right);
            shown = e.questionSuivante().question;
        }
        e.delete();
        assert.deepEqual(drawn, series, `seed ${seed}`);
    }
});

// Raw DEFLATE as Python's zlib and node's make it, at each level: stored,
// fixed and dynamic blocks, long repeats, bytes that do not compress.
test('the page\'s inflate reads what zlib deflates', () => {
    const text = readFileSync(enginePath);
    const random = Buffer.from(Array.from({ length: 70000 }, (_, i) => (i * 2654435761) >>> 24));
    const inputs = { empty: Buffer.alloc(0), 'one byte': Buffer.from('a'),
        repeats: Buffer.from('Coloriez trois quarts. '.repeat(500)), random, engine: text };
    for (const [name, input] of Object.entries(inputs)) {
        for (const level of [0, 1, 6, 9]) {
            const packed = deflateRawSync(input, { level });
            assert.deepEqual(Buffer.from(inflate(packed)), input, `${name} at level ${level}`);
        }
    }
    assert.throws(() => inflate(deflateRawSync(text).subarray(0, 1000)), /ends early/);
});

// What the page keeps compressed: its script, which its policy lets run,
// then the whole font, then this very engine's WebAssembly, at the sizes
// its first script reads them by.
test('the page holds this very engine', () => {
    const page = readFileSync(process.env.QUADRIVEL_PAGE, 'utf8');
    const [, scriptSize, fontSize, base64] = page.match(
        /<script id="rest" type="application\/octet-stream" data-script="(\d+)" data-font="(\d+)">([^<]*)<\/script>/);
    const block = Buffer.from(inflate(Buffer.from(base64, 'base64')));
    const sizes = { script: Number(scriptSize), font: Number(fontSize) };
    const script = block.subarray(0, sizes.script);
    const policy = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1];
    assert.ok(policy.includes(`'sha256-${createHash('sha256').update(script).digest('base64')}'`));
    const binary = readFileSync(enginePath.replace(/\.js$/, '.wasm'));
    assert.equal(block.length, sizes.script + sizes.font + binary.length);
    assert.deepEqual(block.subarray(sizes.script + sizes.font), binary);
});
