// SPDX-License-Identifier: GPL-3.0-or-later
// A child's quick double presses reach nothing behind a message box: the
// second Enter or Space of a double press on OK, the second click of a
// double click on OK or tap of a double tap (at 1024x768 with 16 or 20
// cells, the cell under OK), and after a right answer the third click of a
// triple click on "Valider"; the same press made later does reach what it
// lands on, and so does a press of the other kind at once (a click after
// Enter). Each slip is judged by the times the browser gave its own events
// (and its own click count), and left out when the machine was too busy to
// make it quickly.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { afterMessageBox, browserNames, centreOf, expectedCount, launch, messageBoxInterval, open, rectangleOf,
    screen, waitFor } from './browsers.mjs';
import { french } from './child.mjs';

const [browserName] = browserNames;
let browser;

before(async () => {
    browser = await launch(browserName);
});
after(() => browser?.close());

// Every press the browser delivers, with its time and its click count,
// recorded before any script of the page can stop it.
function recordPresses(tab) {
    return tab.evaluateOnNewDocument(() => {
        window.presses = [];
        for (const type of ['keydown', 'keyup', 'pointerdown', 'click']) {
            addEventListener(type, (event) => {
                if (event.isTrusted && !event.repeat)
                    window.presses.push({ type, detail: event.detail, at: event.timeStamp, on: event.target.id });
            }, true);
        }
    });
}

// Waits until the page has had so many presses of a kind and drawn two
// frames since, where whatever they did shows; gives those presses.
async function delivered(tab, type, count) {
    // A press let go changes nothing that a mutation would show.
    await tab.waitForFunction((t, n) => window.presses.filter((p) => p.type === t).length >= n,
        { polling: 'raf', timeout: 30000 }, type, count);
    await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    return (await tab.evaluate(() => window.presses)).filter((p) => p.type === type);
}

const forget = (tab) => tab.evaluate(() => {
    window.presses = [];
});

const boxSays = (tab, text) => waitFor(tab, (expected) => document.getElementById('message').open
    && document.getElementById('message-text').textContent === expected, text);

// A question with nothing coloured, "Valider" pressed: "Non, essayez encore".
async function triedEmpty(tab, press) {
    await tab.click('#nouveau');
    await waitFor(tab, () => !document.getElementById('valid').hidden && document.activeElement.id === 'Edit1');
    const asked = await screen(tab);
    await press();
    await boxSays(tab, french.tryAgain);
    return asked;
}

describe(`a press that ends a message box ends there, in ${browserName}`, () => {
    // Each slip: made on a fresh page, it gives what the page showed before
    // it, the times of the press that closed the box (or of the click
    // before) and of the one that must reach nothing, and where that one
    // landed; then what it should have left, and the same press later,
    // which acts.
    const slips = [
        ...[['Enter', 'Enter'], ['Space', ' ']].map(([name, key]) => ({
            name: `${name} twice on OK after "${french.tryAgain}" does not press "Valider"`,
            async make(tab) {
                const asked = await triedEmpty(tab, async () => {
                    await tab.focus('#valid');
                    await tab.keyboard.press(key);
                });
                await forget(tab);
                await tab.keyboard.press(key);
                await tab.keyboard.press(key);
                const ups = await delivered(tab, 'keyup', 2);
                const downs = (await tab.evaluate(() => window.presses)).filter((p) => p.type === 'keydown');
                return { asked, closed: ups[0].at, slip: downs[1].at, on: downs[1].on, onto: 'valid' };
            },
            async later(tab, { asked }) {
                await tab.keyboard.press(key);
                await boxSays(tab, french.expected(expectedCount(asked)));
            },
        })),
        // WebKitGTK's WebDriver has no touch: its taps come as clicks.
        ...[[16, 'click'], [20, 'click'], ...(browserName === 'webkit' ? [] : [[16, 'tap']])].map(([nbCases, how]) => ({
            name: `a double ${how} on OK does not colour the cell under it, ${nbCases} cells at 1024x768`,
            query: `?rectangles=${nbCases}&lang=fr`,
            touch: how === 'tap',
            async make(tab) {
                const asked = await triedEmpty(tab, () => tab.click('#valid'));
                const ok = await centreOf(tab, 'ok');
                await forget(tab);
                if (how === 'tap') {
                    await tab.touchscreen.tap(ok.x, ok.y);
                    await tab.touchscreen.tap(ok.x, ok.y);
                } else {
                    await tab.mouse.click(ok.x, ok.y, { count: 2 });
                }
                const downs = await delivered(tab, 'pointerdown', 2);
                const clicks = (await tab.evaluate(() => window.presses)).filter((p) => p.type === 'click');
                return { asked, closed: clicks[0].at, slip: downs[1].at, on: downs[1].on, onto: /^Edit\d+$/, ok };
            },
            async later(tab, { ok, on }) {
                if (how === 'tap')
                    await tab.touchscreen.tap(ok.x, ok.y);
                else
                    await tab.mouse.click(ok.x, ok.y);
                await waitFor(tab, (id) => document.getElementById(id).checked, on);
            },
        })),
        // A press of the other kind is the child's next move.
        {
            name: 'Enter on OK, then a click on a cell at once, colours the cell',
            acts: true,
            async make(tab) {
                const asked = await triedEmpty(tab, () => tab.click('#valid'));
                await forget(tab);
                await tab.keyboard.press('Enter');
                await tab.click('#Edit2');
                const ups = await delivered(tab, 'keyup', 1);
                const downs = (await tab.evaluate(() => window.presses)).filter((p) => p.type === 'pointerdown');
                return { asked, closed: ups[0].at, slip: downs[0].at, on: downs[0].on, onto: 'Edit2' };
            },
        },
        {
            name: 'a triple click on "Valider" after a right answer does not judge the next question',
            next: true,
            async make(tab) {
                await tab.click('#nouveau');
                await waitFor(tab, () => !document.getElementById('valid').hidden);
                const asked = await screen(tab);
                for (const i of rectangleOf(asked).slice(0, expectedCount(asked)))
                    await tab.click(`#Edit${i}`);
                await forget(tab);
                await tab.click('#valid', { count: 3 });
                const clicks = await delivered(tab, 'click', 3);
                // The browser's own count tells whether the clicks came
                // within its interval: as one triple click, or not.
                const counted = clicks.map((c) => c.detail).join(',') === '1,2,3';
                return { asked, closed: 0, slip: counted ? 0 : Infinity, last: clicks[2].at, on: clicks[2].on, onto: 'valid' };
            },
            async later(tab) {
                await tab.click('#valid');
                await boxSays(tab, french.tryAgain);
            },
        },
    ];
    for (const slip of slips) {
        test(slip.name, async (t) => {
            const tab = await open(browser, { query: slip.query || '?lang=fr', touch: slip.touch,
                before: recordPresses });
            const made = await slip.make(tab);
            const shown = await screen(tab);
            if (made.slip - made.closed >= messageBoxInterval) {
                t.skip(`the machine was too busy to press within ${messageBoxInterval} ms`);
                await tab.close();
                return;
            }
            if (made.onto instanceof RegExp)
                assert.match(made.on, made.onto, 'the press lands behind the box');
            else
                assert.equal(made.on, made.onto, 'the press lands behind the box');
            assert.equal(shown.message, null, 'no box');
            if (slip.acts) {
                await waitFor(tab, (id) => document.getElementById(id).checked, made.on);
            } else if (slip.next) {
                assert.notDeepEqual(shown.question, null);
                assert.ok(shown.cells.every((cell) => !cell.checked), 'the next question, untouched');
            } else {
                assert.deepEqual([shown.question, shown.cells], [made.asked.question, made.asked.cells],
                    'the question as it was');
            }
            if (slip.later) {
                await afterMessageBox(tab, made.last ?? made.slip);
                await slip.later(tab, made);
            }
            await tab.close();
        });
    }
});
