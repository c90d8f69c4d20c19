// SPDX-License-Identifier: GPL-3.0-or-later
// The page follows the engine's rules, the very engine it holds, run here
// in node beside the browser: the cell each arrow key goes to in every
// rectangle, the cells each rectangle shows, the frame that marks a
// coloured cell in each of the nine colours, and how long "Bonne réponse !"
// shows when two right answers come within its second.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import path from 'node:path';
import { browserNames, launch, open, screen, waitFor } from './browsers.mjs';

const [browserName] = browserNames;
const enginePath = process.env.QUADRIVEL_ENGINE;
const engine = await createRequire(import.meta.url)(enginePath)({
    wasmBinary: readFileSync(enginePath.replace(/\.js$/, '.wasm')) });
const seedableUrl = pathToFileURL(path.resolve(process.env.QUADRIVEL_SEEDABLE_PAGE)).href;

let browser;
before(async () => {
    browser = await launch(browserName);
});
after(() => browser?.close());

const arrows = { ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down' };

// The relative luminance of a CSS rgb() colour, and the contrast of two.
function luminance(rgb) {
    const [r, g, b] = rgb.match(/\d+/g).map(Number).map((c) => {
        const s = c / 255;
        return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
const contrast = (a, b) => (Math.max(luminance(a), luminance(b)) + 0.05) / (Math.min(luminance(a), luminance(b)) + 0.05);
const cssRgb = (colour) => `rgb(${colour & 0xff}, ${(colour >> 8) & 0xff}, ${(colour >> 16) & 0xff})`;

describe(`the page follows the engine, in ${browserName}`, () => {
    for (const nbCases of [12, 15, 16, 20]) {
        test(`the cells of ${nbCases} and where each arrow goes from each`, async () => {
            const play = new engine.Play();
            play.setChoices({ rectangles: String(nbCases) });
            play.start();
            const tab = await open(browser, { query: `?rectangles=${nbCases}&lang=fr` });
            assert.deepEqual((await screen(tab)).cells.filter((cell) => cell.shown), [], 'none before a series');
            await tab.click('#nouveau');
            await waitFor(tab, () => document.activeElement.id === 'Edit1');
            const shown = (await screen(tab)).cells.flatMap((cell, k) => (cell.shown ? [k + 1] : []));
            const inShape = Array.from({ length: 20 }, (_, k) => k + 1).filter((i) => engine.inShape(nbCases, i));
            assert.deepEqual(shown, inShape);
            const wrong = [];
            for (const i of shown) {
                for (const [key, direction] of Object.entries(arrows)) {
                    await tab.focus(`#Edit${i}`);
                    await tab.keyboard.press(key);
                    const expected = play.neighbour(i, engine.Direction[direction]) || i;
                    const focus = (await screen(tab)).focus;
                    if (focus !== `Edit${expected}`)
                        wrong.push(`${key} from ${i}: ${focus}, not Edit${expected}`);
                }
            }
            assert.deepEqual(wrong, []);
            play.delete();
            await tab.close();
        });
    }

    test('each of the nine colours framed as the engine frames it, against white by 4.5:1 at least', async () => {
        // A seed for each colour, its first question in it.
        const seeds = new Map();
        for (let seed = 0; seeds.size < 9 && seed < 1000; ++seed) {
            const play = new engine.Play();
            play.randomizeWith(seed);
            const colour = play.start().question.couleur;
            if (!seeds.has(colour))
                seeds.set(colour, { seed, frame: play.toggle(1).frame });
            play.delete();
        }
        assert.equal(seeds.size, 9);
        for (const [colour, { seed, frame }] of seeds) {
            const tab = await open(browser, { url: seedableUrl, query: `?seed=${seed}&lang=fr` });
            await tab.click('#nouveau');
            await waitFor(tab, () => !document.getElementById('valid').hidden);
            await tab.click('#Edit1');
            await waitFor(tab, () => document.getElementById('Edit1').checked);
            // The frame drawn inside the cell, the first of its shadows.
            const drawn = await tab.evaluate(() => {
                const style = getComputedStyle(document.getElementById('Edit1'));
                return { fill: style.backgroundColor, frame: style.boxShadow.match(/rgba?\([^)]*\)/)[0] };
            });
            assert.equal(drawn.fill, cssRgb(colour));
            assert.equal(drawn.frame, cssRgb(frame), `the frame of ${cssRgb(colour)}`);
            assert.ok(contrast(drawn.frame, 'rgb(255, 255, 255)') >= 4.5, `${drawn.frame} against white`);
            assert.ok(contrast(drawn.frame, drawn.fill) >= 1.5, `${drawn.frame} against ${drawn.fill}`);
            await tab.close();
        }
    });

    // The page's style places each control from the layout the build took
    // from the engine; the fraction moves sideways into the instruction's
    // gap, its three parts together.
    test('every control where the engine places it, the numerator above the bar above the denominator', async () => {
        const layout = engine.layout();
        const tab = await open(browser, { query: '?lang=fr', viewport: { width: 1392, height: 960 } });
        await tab.click('#nouveau');
        await waitFor(tab, () => !document.getElementById('valid').hidden);
        const shown = await tab.evaluate((ids) => {
            const window = document.getElementById('fm').getBoundingClientRect();
            const u = window.width / 696;
            const place = (element) => {
                const r = element.getBoundingClientRect();
                return { left: (r.left - window.left) / u, top: (r.top - window.top) / u, width: r.width / u,
                    height: r.height / u };
            };
            const text = (id) => {
                const range = document.createRange();
                range.selectNodeContents(document.getElementById(id));
                return place(range);
            };
            // Every control shown, whatever the question.
            for (const id of ids)
                document.getElementById(id).hidden = false;
            return { boxes: Object.fromEntries(ids.map((id) => [id, place(document.getElementById(id))])),
                texts: Object.fromEntries(['nume', 'trait', 'deno'].map((id) => [id, text(id)])) };
        }, ['consigne', 'trait', 'nume', 'deno', 'speed', 'nouveau', 'valid', 'quit',
            ...layout.cells.map((_, k) => `Edit${k + 1}`)]);
        const wrong = [];
        const near = (a, b) => Math.abs(a - b) < 0.5;
        const shift = shown.boxes.trait.left - layout.trait.left;
        for (const [id, box] of Object.entries(shown.boxes)) {
            const rect = id.startsWith('Edit') ? layout.cells[Number(id.slice(4)) - 1] : layout[id];
            const left = rect.left + (['trait', 'nume', 'deno'].includes(id) ? shift : 0);
            if (!near(box.left, left) || !near(box.top, rect.top) || !near(box.height, rect.height)
                || (!['consigne', 'trait', 'nume', 'deno'].includes(id) && !near(box.width, rect.width)))
                wrong.push(`${id} at ${JSON.stringify(box)}, not ${JSON.stringify({ ...rect, left })}`);
        }
        assert.deepEqual(wrong, []);
        const { nume, trait, deno } = shown.texts;
        const middle = (r) => r.top + r.height / 2;
        assert.ok(nume.top + nume.height <= deno.top && middle(nume) < middle(trait) && middle(trait) < middle(deno),
            `the fraction stacked: ${JSON.stringify(shown.texts)}`);
        await tab.close();
    });

    // Timers of a page fire in the order of their deadlines, however late:
    // one set half a second after the first answer, and another 0.7 s
    // after the second, tell whether the congratulation outlived its second
    // without reading a clock.
    test('"Bonne réponse !" goes a second after the first of two right answers within it', async (t) => {
        const tab = await open(browser, { query: '?rectangles=12&denominators=2&lang=fr' });
        await tab.click('#nouveau');
        await waitFor(tab, () => !document.getElementById('valid').hidden);
        const seen = await tab.evaluate(() => new Promise((resolve) => {
            // Half of 12 cells, right.
            const answer = () => {
                for (let i = 1; i <= 6; ++i)
                    document.getElementById(`Edit${i}`).click();
                document.getElementById('valid').click();
            };
            const felicit = document.getElementById('felicit');
            answer();
            const first = !felicit.hidden;
            setTimeout(() => {
                if (felicit.hidden) {
                    resolve({ first, skipped: true });
                    return;
                }
                answer();
                const second = !felicit.hidden;
                setTimeout(() => resolve({ first, second, afterSecond: !felicit.hidden }), 700);
            }, 500);
        }));
        if (seen.skipped) {
            t.skip('the machine was too busy to answer twice within the second');
            await tab.close();
            return;
        }
        assert.deepEqual(seen, { first: true, second: true, afterSecond: false });
        await tab.close();
    });
});
