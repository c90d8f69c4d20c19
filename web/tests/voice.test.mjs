// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud, the teacher's voice choice, in the page. In Firefox,
// which speaks through speech-dispatcher on Linux, here a speech-dispatcher
// of the test's own that writes what it is given (speech.mjs): a series
// played from the keyboard reads the very words the native engine gives for
// the same seed and choices, at the engine's pace, in the page's language;
// the loudspeaker reads the question again, with Enter and Space; two quick
// clicks leave one reading; without a voice of the page's language nothing
// is read and no loudspeaker shows; axe-core stays clean with it shown. In
// Chromium, which has no voice here, the page with voice=1 is the page
// without, pixel for pixel, and throws nothing. Both: the teacher's page
// ticks the choice, carries it in the link, and says whether this device
// has a voice.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { pathToFileURL } from 'node:url';
import path from 'node:path';
import { browserNames, centreOf, errorsOf, expectedCount, launch, open, rectangleOf, screen, waitFor }
    from './browsers.mjs';
import { Child } from './child.mjs';
import { SpeechLog } from './speech.mjs';

const [browserName] = browserNames;
const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const seedableUrl = pathToFileURL(path.resolve(process.env.QUADRIVEL_SEEDABLE_PAGE)).href;
// speech-dispatcher's rate for the engine's pace, 0.85 of the voice's
// normal speed: Firefox gives a rate r below 1 as 100 log2(r).
const rate = Math.trunc(100 * Math.log2(0.85));
const seed = 13;
const plan = 'RSWR';
const choices = 'rectangles=12,16&questions=4&voice=1';
let browser;
let speech;

before(async () => {
    speech = browserName === 'firefox' ? new SpeechLog() : null;
    browser = await launch(browserName, { env: speech ? speech.env : undefined });
});
after(async () => {
    await browser?.close();
    speech?.close();
});

// Waits for the next texts read, each at the engine's pace with a voice of
// the language.
async function read(count, language = 'fr') {
    const said = await speech.next(count);
    for (const line of said)
        assert.deepEqual([line.rate, line.voice], [rate, language], `"${line.text}" read at its pace`);
    return said.map((line) => line.text);
}

// The page's screenshot as a file, for ImageMagick to compare.
const shots = mkdtempSync(path.join(tmpdir(), 'quadrivel-voice-shots.'));
after(() => rmSync(shots, { recursive: true, force: true }));
async function shot(tab, name) {
    const file = path.join(shots, `${name}.png`);
    writeFileSync(file, await tab.screenshot());
    return file;
}

// How many pixels two screenshots differ by, a rectangle of the page left out.
function differing(a, b, masked) {
    const files = [a, b].map((file) => {
        if (!masked)
            return file;
        const out = `${file}.masked.png`;
        execFileSync('convert', [file, '-fill', 'black', '-draw',
            `rectangle ${masked.left},${masked.top} ${masked.right},${masked.bottom}`, out]);
        return out;
    });
    try {
        execFileSync('compare', ['-metric', 'AE', ...files, 'null:'], { stdio: 'pipe' });
        return 0;
    } catch (error) {
        return Number(String(error.stderr).trim().split(/\s/)[0]);
    }
}

async function question(within, query) {
    const opened = await open(within, { url: seedableUrl, query });
    await opened.click('#nouveau');
    await waitFor(opened, () => !document.getElementById('valid').hidden);
    return opened;
}

const listenShown = (tab) => tab.evaluate(() => !document.getElementById('listen').hidden);

describe(`reading aloud in ${browserName}`, { skip: browserName !== 'firefox' }, () => {
    test('a series played from the keyboard, read in the engine\'s words; the loudspeaker with Enter and Space',
        async () => {
            const native = JSON.parse(execFileSync(process.env.QUADRIVEL_TRANSCRIPT, [`${seed}:${plan}:${choices}`],
                { encoding: 'utf8' }))[0];
            const expected = native.filter((line) => line.startsWith('read: ')).map((line) => line.slice(6));
            const tab = await open(browser, { url: seedableUrl, query: `?seed=${seed}&${choices}&lang=fr` });
            const child = new Child(tab, 'keyboard');
            const heard = [];
            await child.press('nouveau', ' ');
            heard.push(...await read(1));
            // The loudspeaker, before the first cell, reached with Shift+Tab.
            await tab.keyboard.down('Shift');
            await tab.keyboard.press('Tab');
            await tab.keyboard.up('Shift');
            assert.equal(await child.focusedId(), 'listen');
            await tab.keyboard.press('Enter');
            assert.deepEqual(await read(1), [heard[0]], 'read again with Enter');
            await tab.keyboard.press(' ');
            assert.deepEqual(await read(1), [heard[0]], 'read again with Space');
            await tab.keyboard.press('Tab');
            for (const how of plan) {
                const state = await screen(tab);
                const cells = rectangleOf(state);
                const count = expectedCount(state);
                if (how === 'S') {
                    await child.press('valid');
                    heard.push(...await read(1));
                    await child.closeMessage();
                }
                for (const i of cells.slice(0, how === 'W' ? count - 1 : count))
                    await child.toggle(i);
                await child.press('valid');
                heard.push(...await read(1));
                if (how === 'W') {
                    await child.closeMessage();
                    await child.press('valid');
                    heard.push(...await read(1));
                    await child.closeMessage();
                    heard.push(...await read(1));
                } else if (heard.length < expected.length) {
                    await waitFor(tab, () => document.activeElement.id === 'Edit1');
                }
            }
            await child.closeMessage();
            assert.deepEqual(heard, expected);
            assert.deepEqual(errorsOf(tab), []);
            await tab.close();
        });

    test('two quick clicks on the loudspeaker leave one reading', async () => {
        const tab = await question(browser, `?seed=${seed}&${choices}&lang=fr`);
        const [asked] = await read(1);
        const c = await centreOf(tab, 'listen');
        await tab.mouse.click(c.x, c.y);
        await new Promise((resolve) => setTimeout(resolve, 80));   // a child's double click
        await tab.mouse.click(c.x, c.y);
        assert.deepEqual(await read(1), [asked]);
        // Whatever came of the first click would come before this.
        await tab.click('#valid');
        assert.deepEqual(await read(1), ['Non, essayez encore'], 'one reading for two clicks, then the box');
        await tab.close();
    });

    test('in German; in Italian, which has no voice here, nothing read and no loudspeaker', async () => {
        let tab = await question(browser, `?seed=${seed}&${choices}&lang=de`);
        const [words] = await read(1, 'de');
        assert.equal(words, (await screen(tab)).said.at(-1), 'the words a screen reader is told');
        assert.equal(await listenShown(tab), true);
        await tab.close();
        tab = await question(browser, `?seed=${seed}&${choices}&lang=it`);
        assert.equal(await listenShown(tab), false);
        await tab.click('#valid');
        await waitFor(tab, () => document.getElementById('message').open);
        // What the page read would come before this, which a voice it has reads.
        await tab.evaluate(() => {
            const utterance = new SpeechSynthesisUtterance('repère');
            utterance.voice = speechSynthesis.getVoices().find((voice) => voice.lang === 'fr');
            speechSynthesis.speak(utterance);
        });
        const [marker] = (await speech.next(1)).map((line) => line.text);
        assert.equal(marker, 'repère', 'nothing read in Italian');
        await tab.close();
    });

    test('axe-core finds nothing with the loudspeaker shown; it alone differs from the page without the voice',
        async () => {
            const tab = await question(browser, `?seed=${seed}&${choices}&lang=fr`);
            await read(1);
            assert.equal(await listenShown(tab), true);
            const result = await tab.evaluate(`${axeSource};
                axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } })
                    .then((r) => r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target).join(' ')))`);
            assert.deepEqual(result, []);
            const name = await tab.evaluate(() => [document.getElementById('listen').getAttribute('aria-label'),
                document.getElementById('listen').title]);
            assert.deepEqual(name, ['Écouter la question', 'Écouter la question']);
            const shown = await shot(tab, 'firefox-voice');
            const place = await tab.evaluate(() => {
                const r = document.getElementById('listen').getBoundingClientRect();
                return { left: Math.floor(r.left) - 1, top: Math.floor(r.top) - 1, right: Math.ceil(r.right),
                    bottom: Math.ceil(r.bottom) };
            });
            await tab.close();
            const without = await question(browser, `?seed=${seed}&rectangles=12,16&questions=4&lang=fr`);
            const plain = await shot(without, 'firefox-plain');
            await without.close();
            assert.ok(differing(shown, plain) > 0, 'the loudspeaker shows');
            assert.equal(differing(shown, plain, place), 0, 'nothing else differs');
        });
});

describe(`the voice chosen in ${browserName}`, () => {
    test('the teacher\'s page ticks it, carries it in the link, and says whether this device reads', async () => {
        const tab = await open(browser, { query: '?voice=1&lang=fr#teacher' });
        const state = () => tab.evaluate(() => ({
            ticked: document.getElementById('teacher-voice').checked,
            link: document.getElementById('teacher-address').value,
            here: document.getElementById('teacher-voice-here').textContent,
        }));
        await waitFor(tab, () => document.getElementById('teacher-voice-here').textContent !== '');
        let shown = await state();
        assert.equal(shown.ticked, true);
        assert.match(shown.link, /\?voice=1&lang=fr$/);
        assert.equal(shown.here, browserName === 'firefox' ? 'Sur cet appareil, ce navigateur lit avec la voix « fr ».'
            : 'Sur cet appareil, ce navigateur n\'a aucune voix de cette langue qui fonctionne sans réseau : rien n\'y '
                + 'serait lu, et le bouton n\'y serait pas affiché.');
        await tab.click('#teacher-voice');
        shown = await state();
        assert.deepEqual([shown.ticked, shown.here], [false, '']);
        assert.match(shown.link, /\/quadrivel\.html\?lang=fr$/);
        await tab.close();
    });

    test('where the browser has no voice, the page is the page without the choice, pixel for pixel',
        { skip: browserName !== 'chromium' }, async () => {
            const files = [];
            for (const voice of ['', '&voice=0', '&voice=1']) {
                const tab = await question(browser, `?seed=${seed}&rectangles=12,16${voice}&lang=fr`);
                assert.equal(await listenShown(tab), false);
                await tab.click('#valid');
                await waitFor(tab, () => document.getElementById('message').open);
                files.push(await shot(tab, `chromium${voice.replace(/[&=]/g, '-')}`));
                assert.deepEqual(errorsOf(tab), []);
                await tab.close();
            }
            assert.equal(differing(files[1], files[0]), 0, 'voice=0');
            assert.equal(differing(files[2], files[0]), 0, 'voice=1 without a voice');
        });
});
