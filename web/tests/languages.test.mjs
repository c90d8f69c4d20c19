// SPDX-License-Identifier: GPL-3.0-or-later
// The six languages: chosen from the browser's preferred languages, or
// forced by the address; the page's lang said to screen readers; every text
// from the translations, and every caption fitting its control, measured in
// the browser with the page's font.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { browserNames, launch, open, serve, waitFor } from './browsers.mjs';
import { translated } from './translated.mjs';

const [browserName] = browserNames;
const enginePath = process.env.QUADRIVEL_ENGINE;
const engine = await createRequire(import.meta.url)(enginePath)({
    wasmBinary: readFileSync(enginePath.replace(/\.js$/, '.wasm')) });
const languages = ['fr', 'en', 'de', 'es', 'it', 'nb'];
let browser;
let server;

before(async () => {
    browser = await launch(browserName);
    server = await serve();
});
after(async () => {
    await browser?.close();
    server?.close();
});


// Opens the page as a browser preferring these languages would.
function openPreferring(languages, query = '') {
    return open(browser, {
        query,
        before: (tab) => tab.evaluateOnNewDocument((list) => {
            Object.defineProperty(navigator, 'languages', { get: () => list });
            Object.defineProperty(navigator, 'language', { get: () => list[0] });
        }, languages),
    });
}

describe(`the language chosen, in ${browserName}`, () => {
    const cases = [
        [['de-DE', 'en'], '', 'de'],
        [['pt-BR', 'it-IT', 'en'], '', 'it'],
        [['no'], '', 'nb'],
        [['nb-NO'], '', 'nb'],
        // Nynorsk reads Bokmål, the nearer of the page's languages.
        [['nn'], '', 'nb'],
        [['nn-NO', 'de'], '', 'nb'],
        [['ja', 'zh'], '', 'fr'],
        [['en-GB'], '?lang=es', 'es'],
        [['de'], '?lang=xx', 'de'],
        [['es'], '?lang=FR', 'fr'],
        [['en'], '?lang=de_CH', 'de'],
    ];
    for (const [preferred, query, expected] of cases) {
        test(`${preferred.join(', ')}${query}: ${expected}`, async () => {
            // The engine's choice, which the page's first frame follows.
            assert.equal(engine.chooseLanguage(languages, preferred, new URLSearchParams(query).get('lang') || ''),
                expected);
            const tab = await openPreferring(preferred, query);
            assert.equal(await tab.evaluate(() => document.documentElement.lang), expected);
            assert.equal(await tab.evaluate(() => document.getElementById('nouveau').textContent),
                translated(expected, 'Nouvelle série'));
            await tab.close();
        });
    }
});

describe(`every text fits, in ${browserName}`, () => {
    for (const language of ['fr', 'en', 'de', 'es', 'it', 'nb']) {
        test(language, async () => {
            const tab = await open(browser, { query: `?lang=${language}`, viewport: { width: 1392, height: 960 } });
            await tab.click('#nouveau');
            await waitFor(tab, () => !document.getElementById('valid').hidden);
            const texts = await tab.evaluate(() => Object.fromEntries(['valid', 'quit', 'felicit', 'ok']
                .map((id) => [id, document.getElementById(id).textContent])));
            assert.deepEqual(texts, {
                valid: translated(language, 'Valider'),
                quit: translated(language, 'Quitter'),
                felicit: translated(language, 'Bonne réponse !'),
                ok: translated(language, 'OK'),
            });
            const problems = await tab.evaluate(() => {
                const u = document.getElementById('fm').getBoundingClientRect().width
                    / Number(getComputedStyle(document.documentElement).getPropertyValue('--window-width'));
                const width = (element) => {
                    const range = document.createRange();
                    range.selectNodeContents(element);
                    return range.getBoundingClientRect().width;
                };
                const box = (id) => document.getElementById(id).getBoundingClientRect();
                const found = [];
                // The widest fraction, 19/20, and "Bonne réponse !" shown.
                document.getElementById('nume').textContent = '19';
                document.getElementById('deno').textContent = '20';
                document.getElementById('felicit').hidden = false;
                // Each button's caption within the button, with the style's
                // margins of four pixels a side.
                for (const id of ['nouveau', 'valid', 'quit']) {
                    const button = document.getElementById(id);
                    button.hidden = false;
                    if (width(button) + 8 * u > box(id).width)
                        found.push(`${id}: "${button.textContent}" is ${width(button) / u} pixels wide`);
                }
                const space = (() => {
                    const probe = document.createElement('span');
                    probe.textContent = ' ';
                    document.getElementById('consigne').append(probe);
                    const w = probe.getBoundingClientRect().width;
                    probe.remove();
                    return w;
                })();
                const shown = document.getElementById('consigne-shown');
                if (width(shown) > 596 * u + 0.5)
                    found.push(`the instruction is ${width(shown) / u} pixels wide`);
                if (box('consigne').left + width(shown) > box('fm').right)
                    found.push('the instruction leaves the window');
                // The fraction within the instruction's gap, two spaces from
                // the words on either side.
                const text = shown.firstChild;
                const gapStart = text.data.indexOf('   ');
                let gapEnd = gapStart;
                while (text.data[gapEnd] === ' ')
                    ++gapEnd;
                const range = document.createRange();
                range.setStart(text, 0);
                range.setEnd(text, gapStart);
                const gapLeft = range.getBoundingClientRect().right;
                range.setEnd(text, gapEnd);
                const gapRight = range.getBoundingClientRect().right;
                const left = Math.min(...['trait', 'nume', 'deno'].map((id) => box(id).left));
                const right = Math.max(...['trait', 'nume', 'deno'].map((id) => box(id).left
                    + width(document.getElementById(id))));
                if (left < gapLeft + 2 * space - 1 || right + 2 * space - 1 > gapRight)
                    found.push(`the fraction, ${left} to ${right}, is not inside the gap, ${gapLeft} to ${gapRight}`);
                const felicit = document.getElementById('felicit');
                if (box('felicit').left + width(felicit) + space > box('Edit1').left)
                    found.push(`"${felicit.textContent}" reaches the rectangle`);
                return found;
            });
            assert.deepEqual(problems, []);
            // The message box's text and OK within the window.
            await tab.click('#valid');
            await waitFor(tab, () => document.getElementById('message').open);
            const inside = await tab.evaluate(() => {
                const ok = document.getElementById('ok');
                return ok.scrollWidth <= ok.clientWidth && document.getElementById('message').getBoundingClientRect()
                    .right <= innerWidth;
            });
            assert.ok(inside);
            assert.equal(await tab.evaluate(() => document.getElementById('message-text').textContent),
                translated(language, 'Non, essayez encore'));
            await tab.close();

            // What follows "Quitter" where the browser keeps the page: in a
            // frame of the school's site.
            const site = await browser.newPage();
            await site.setViewport({ width: 1024, height: 768 });
            await site.goto(`${server.site}?lang=${language}`);
            const frame = await (await site.waitForSelector('iframe')).contentFrame();
            await frame.waitForSelector('html[data-ready]');
            await frame.click('#quit');
            await frame.waitForFunction(() => document.getElementById('consigne').classList.contains('closed'),
                { polling: 'mutation' });
            const note = await frame.evaluate(() => ({
                text: document.getElementById('consigne-shown').textContent,
                width: document.getElementById('consigne-shown').getBoundingClientRect().width
                    / (document.getElementById('fm').getBoundingClientRect().width / 696),
            }));
            assert.equal(note.text, translated(language, 'Vous pouvez fermer cette page.'));
            assert.ok(note.width <= 596, `the note after "Quitter" is ${note.width} pixels wide`);
            await site.close();
        });
    }
});
