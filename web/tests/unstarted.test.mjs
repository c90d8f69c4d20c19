// SPDX-License-Identifier: GPL-3.0-or-later
// Where the page cannot start, it says why, in place of a "Nouvelle série"
// that would do nothing: a browser without WebAssembly, or whose engine
// fails to start, shows the engine's text in the page's language, said too,
// within the window; one that runs no script shows the page's own text in
// every language, over a window it cannot make work.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { browserNames, launch, pageUrl, waitFor } from './browsers.mjs';
import { translated } from './translated.mjs';

const [browserName] = browserNames;
const languages = ['fr', 'de', 'en', 'es', 'it', 'nb'];
let browser;

before(async () => {
    browser = await launch(browserName);
});
after(() => browser?.close());

const cannotStart = "L'exercice ne peut pas démarrer dans ce navigateur. Essayez-en un autre, ou une version plus "
    + 'récente.';
const noScript = 'Cet exercice a besoin de JavaScript : activez-le dans le navigateur, puis rechargez la page.';


describe(`the page that cannot start, in ${browserName}`, () => {
    // How a browser lacks what the engine needs, made before the page's
    // scripts run.
    const lacks = [
        ['without WebAssembly', () => {
            delete window.WebAssembly;
        }],
        ['whose WebAssembly refuses the engine', () => {
            const refused = () => Promise.reject(new WebAssembly.CompileError('refused by the browser'));
            WebAssembly.instantiate = refused;
            WebAssembly.instantiateStreaming = refused;
        }],
    ];
    for (const [name, lack] of lacks) {
        for (const [language, query] of [['fr', '?lang=fr'], ['de', '?lang=de'], ['nb', '?lang=nb#teacher']]) {
            test(`${name}, in ${language}${query.includes('#') ? ', opened at the teacher\'s page' : ''}`, async () => {
                const tab = await browser.newPage();
                await tab.setViewport({ width: 1024, height: 768 });
                await tab.evaluateOnNewDocument(lack);
                const errors = [];
                tab.on('pageerror', (error) => errors.push(String(error)));
                await tab.goto(pageUrl + query);
                await waitFor(tab, () => document.getElementById('consigne').classList.contains('unstarted')
                    && document.getElementById('voices').textContent !== '');
                const shown = await tab.evaluate(() => {
                    const visible = (id) => !document.getElementById(id).hidden
                        && document.getElementById(id).getClientRects().length > 0;
                    const text = document.getElementById('consigne-shown');
                    const range = document.createRange();
                    range.selectNodeContents(text);
                    const lines = Array.from(range.getClientRects());
                    const window = document.getElementById('fm').getBoundingClientRect();
                    return {
                        text: text.textContent,
                        said: document.getElementById('voices').textContent,
                        nouveau: visible('nouveau'),
                        teacher: visible('teacher-link') || visible('teacher'),
                        quit: visible('quit'),
                        inside: lines.length > 0 && lines.every((r) => r.left >= window.left
                            && r.right <= window.right && r.top >= window.top && r.bottom <= window.bottom),
                    };
                });
                const expected = translated(language, cannotStart);
                assert.deepEqual(shown, { text: expected, said: expected, nouveau: false, teacher: false, quit: true,
                    inside: true });
                await tab.close();
            });
        }
    }

    test('where the browser runs no script, its text in every language', async (t) => {
        const tab = await browser.newPage();
        try {
            await tab.setJavaScriptEnabled(false);
        } catch (error) {
            t.skip(`${browserName} cannot be told to run no script: ${error.message}`);
            await tab.close();
            return;
        }
        await tab.setViewport({ width: 1024, height: 768 });
        await tab.goto(`${pageUrl}?lang=de`);
        const shown = await tab.evaluate(() => {
            const cover = document.querySelector('.unscripted');
            const r = cover.getBoundingClientRect();
            return {
                texts: Array.from(cover.children, (p) => [p.lang, p.textContent]),
                covers: r.left <= 0 && r.top <= 0 && r.right >= innerWidth && r.bottom >= innerHeight
                    && document.elementFromPoint(innerWidth / 2, innerHeight / 2).closest('.unscripted') === cover,
            };
        });
        assert.deepEqual(shown, { texts: languages.map((language) => [language, translated(language, noScript)]),
            covers: true });
        await tab.close();
    });
});
