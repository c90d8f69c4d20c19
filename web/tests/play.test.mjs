// SPDX-License-Identifier: GPL-3.0-or-later
// Whole series played in the browser by mouse, by keyboard and by taps, each
// question answered another way; the keys of the program (Space once
// however long held, Enter doing nothing on a cell, arrows only between
// cells), the focus ring only while the keyboard is in use, the double-click
// rule on "Valider", and what "Quitter" does.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';
import path from 'node:path';
import { afterMessageBox, browserNames, expectedCount, launch, open, pageUrl, screen, serve, waitFor }
    from './browsers.mjs';
import { Child, french } from './child.mjs';

const [browserName] = browserNames;
const seedableUrl = pathToFileURL(path.resolve(process.env.QUADRIVEL_SEEDABLE_PAGE)).href;

// The first seed whose series, played to the plan, has a question answered
// W (one cell short) that needs a single cell and follows a question ended
// by "Valider": its first press is then on "Valider", right after the last
// one. The native engine's transcript says, from the page's own draw.
function seedOfQuickValider(plan) {
    for (let seed = 1; seed < 1000; ++seed) {
        const asked = JSON.parse(execFileSync(process.env.QUADRIVEL_TRANSCRIPT, [`${seed}:${plan}:`],
            { encoding: 'utf8' }))[0].filter((line) => line.startsWith('question '))
            .map((line) => line.match(/^question \d+: (\d+)\/(\d+) of (\d+)/).slice(1).map(Number));
        if ([...plan].some((how, k) => how === 'W' && k > 0 && plan[k - 1] !== 'W'
            && asked[k][2] / asked[k][1] * asked[k][0] === 1))
            return seed;
    }
    throw new Error(`no seed gives ${plan} a one-cell W after "Valider"`);
}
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

describe(`a whole series in ${browserName}`, () => {
    // Each way of answering, in every series; the last question ends it.
    // The touch series again from a seed that makes a child tap "Valider"
    // twice in a row, which only the double-tap time between them makes two
    // single taps. WebKitGTK's WebDriver delivers touch actions as mouse
    // events: the touch series is played in Chromium's touch emulation and
    // in Firefox, not in WebKit.
    const touchPlan = 'SWPRRPWSRR';
    const cases = [
        ['mouse', 'RSWPRSWPRR', {}],
        ['keyboard', 'PRSWRRSWPR', { served: true }],
        ...(browserName === 'webkit' ? [] : [['touch', touchPlan, {}],
            ['touch', touchPlan, { seed: seedOfQuickValider(touchPlan) }]]),
    ];
    for (const [mode, plan, { served, seed }] of cases) {
        const how = served ? ', the page served over HTTP' : seed ? `, seed ${seed}` : '';
        test(`by ${mode}${how}`, async () => {
            const tab = await open(browser, { url: served ? server.url : seed ? seedableUrl : pageUrl,
                query: seed ? `?seed=${seed}&lang=fr` : '?lang=fr', touch: mode === 'touch' });
            const child = new Child(tab, mode);
            const expected = [...plan].reduce((sum, how) => sum + ({ R: 2, P: 2, S: 1, W: 0 })[how], 0);
            assert.equal(await child.series(plan, french), expected);
            // A second series starts afresh.
            await child.press('nouveau', ' ');
            await waitFor(tab, () => !document.getElementById('valid').hidden);
            await tab.close();
        });
    }
});

describe(`keys in ${browserName}`, () => {
    let tab;
    let child;
    before(async () => {
        tab = await open(browser, { query: '?lang=fr' });
        child = new Child(tab, 'keyboard');
    });
    after(() => tab.close());

    test('the page opens on "Nouvelle série", and Enter there starts on cell 1', async () => {
        assert.equal((await screen(tab)).focus, 'nouveau');
        await tab.keyboard.press('Enter');
        await waitFor(tab, () => document.activeElement.id === 'Edit1');
    });

    test('"Nouvelle série" pressed before the engine is there starts one series once it is', async () => {
        // Pressed as soon as the page is read to its end, before its first
        // frame: its code and engine come only after that frame.
        const quick = await open(browser, { query: '?lang=fr', before: (t) => t.evaluateOnNewDocument(() => {
            document.addEventListener('DOMContentLoaded', () => {
                window.pressedEarly = document.documentElement.dataset.ready === undefined;
                document.getElementById('nouveau').click();
            });
        }) });
        await waitFor(quick, () => document.activeElement.id === 'Edit1');
        const state = await screen(quick);
        assert.equal(await quick.evaluate(() => window.pressedEarly), true);
        assert.ok(state.question && !state.nouveau);
        assert.equal(state.said.filter((text) => text.startsWith('Coloriez')).length, 1, 'one question said');
        await quick.close();
    });

    test('the arrows go from cell to cell as they lie, and stop at the edges', async () => {
        const visible = (await screen(tab)).cells.filter((cell) => cell.shown).length;
        const last = visible === 15 ? 19 : visible;   // the bottom right cell
        const moves = [
            ['ArrowLeft', 'Edit1'], ['ArrowUp', 'Edit1'], ['ArrowRight', 'Edit2'], ['ArrowDown', 'Edit6'],
            ['ArrowLeft', 'Edit5'], ['ArrowUp', 'Edit1'],
        ];
        for (const [key, to] of moves) {
            await tab.keyboard.press(key);
            assert.equal((await screen(tab)).focus, to, key);
        }
        for (let k = 0; k < 6; ++k) {
            await tab.keyboard.press('ArrowRight');
            await tab.keyboard.press('ArrowDown');
        }
        assert.equal((await screen(tab)).focus, 'Edit' + last);
        await tab.keyboard.press('ArrowUp');
        await tab.keyboard.press('ArrowLeft');
        await tab.keyboard.press('ArrowDown');
        await tab.keyboard.press('ArrowRight');
        assert.equal((await screen(tab)).focus, 'Edit' + last);
    });

    test('Space held on a cell colours it once; Enter on a cell does nothing', async () => {
        await tab.focus('#Edit2');
        await tab.keyboard.down(' ');
        await tab.keyboard.down(' ');   // repeated, as a held key is
        await tab.keyboard.down(' ');
        assert.equal((await screen(tab)).cells[1].checked, false, 'not before the key is let go');
        await tab.keyboard.up(' ');
        await waitFor(tab, () => document.getElementById('Edit2').checked);
        await tab.keyboard.press('Enter');
        await tab.keyboard.press(' ');
        await waitFor(tab, () => !document.getElementById('Edit2').checked);
        const said = (await screen(tab)).said;
        assert.equal(said.at(-1), 'aucune case coloriée sur ' + (await screen(tab)).cells.filter((c) => c.shown).length);
        assert.equal(said.at(-2).split(' ')[0], '1', 'one cell was coloured, once');
    });

    test('the arrows do not go from one button to the next', async () => {
        await child.tabTo('valid');
        for (const key of ['ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp'])
            await tab.keyboard.press(key);
        assert.equal((await screen(tab)).focus, 'valid');
        assert.equal((await screen(tab)).message, null);
    });

    test('Tab goes through the cells in number order, cell 1 apart, then the buttons', async () => {
        await tab.focus('#Edit1');
        const order = [];
        // Up to "Quitter", the last: past it the browser's own controls.
        while (order.length < 25 && order.at(-1) !== 'quit') {
            await tab.keyboard.press('Tab');
            order.push((await screen(tab)).focus);
        }
        const cells = (await screen(tab)).cells.flatMap((cell, k) => (cell.shown && k > 0 ? ['Edit' + (k + 1)] : []));
        assert.deepEqual(order, [...cells, 'valid', 'speed', 'quit']);
    });

    test('the focus ring shows while the keyboard is in use, not after a click', async () => {
        const ring = () => tab.evaluate(() => {
            const cell = document.getElementById('Edit3');
            const button = document.getElementById('valid');
            return {
                cell: getComputedStyle(cell).boxShadow.includes('rgb(0, 0, 0)'),
                button: getComputedStyle(button, '::after').display === 'block',
            };
        });
        await tab.click('#Edit3');
        await tab.click('#Edit3');
        assert.deepEqual(await ring(), { cell: false, button: false });
        await tab.keyboard.press('ArrowLeft');
        await tab.keyboard.press('ArrowRight');
        assert.equal((await screen(tab)).focus, 'Edit3');
        assert.equal((await ring()).cell, true);
        await child.tabTo('valid');
        assert.equal((await ring()).button, true);
        await tab.click('#Edit3');
        await tab.click('#Edit3');
        assert.deepEqual(await ring(), { cell: false, button: false });
    });

    test('Enter held on "Valider" judges once', async () => {
        await child.tabTo('valid');
        await tab.keyboard.down('Enter');
        await tab.keyboard.down('Enter');
        await tab.keyboard.up('Enter');
        await child.closeMessage(french.tryAgain);
        assert.equal((await screen(tab)).focus, 'valid', 'back on "Valider" after the message');
        assert.equal(await tab.evaluate(() => document.getElementById('message').open), false);
    });

    // The focus moved while the key is down: by the page itself, or by a
    // click. Neither the control it went down on nor the one it comes up
    // on is pressed.
    test('a key pressed on one control and let go on another presses neither', async () => {
        const cases = [[' ', 'Edit2', 'valid'], ['Enter', 'valid', 'speed'], [' ', 'valid', 'Edit3'],
            [' ', 'speed', 'Edit2'], ['Enter', 'Edit2', 'valid']];
        for (const [key, from, to] of cases) {
            const before = await screen(tab);
            await tab.focus(`#${from}`);
            await tab.keyboard.down(key);
            await tab.focus(`#${to}`);
            await letGo(tab, key);
            const after = await screen(tab);
            assert.deepEqual([after.question, after.cells, after.message], [before.question, before.cells, null],
                `${key === ' ' ? 'Space' : key} from ${from} to ${to}`);
        }
    });

    test('Enter on the teacher\'s page\'s way back does not start a series', async () => {
        const idle = await open(browser, { query: '?lang=fr#teacher' });
        await idle.focus('#teacher-back');
        await idle.keyboard.down('Enter');
        await waitFor(idle, () => document.activeElement.id === 'nouveau');
        await letGo(idle, 'Enter');
        const state = await screen(idle);
        assert.deepEqual([state.question, state.nouveau], [null, true]);
        await idle.close();
    });
});

// Lets the key go, and waits until the page has had it and drawn two
// frames since, where anything it pressed shows.
async function letGo(tab, key) {
    await tab.evaluate(() => {
        window.letGo = new Promise((resolve) => {
            addEventListener('keyup', () => requestAnimationFrame(() => requestAnimationFrame(resolve)),
                { once: true, capture: true });
        });
    });
    await tab.keyboard.up(key);
    await tab.evaluate(() => window.letGo);
}

describe(`the double-click rule in ${browserName}`, () => {
    test('the second click of a double-click does not judge the question the first one has put', async () => {
        const tab = await open(browser, { query: '?lang=fr' });
        const child = new Child(tab, 'mouse');
        await child.press('nouveau');
        await waitFor(tab, () => !document.getElementById('valid').hidden);
        const state = await screen(tab);
        const cells = state.cells.flatMap((cell, k) => (cell.shown ? [k + 1] : []));
        const expected = cells.length / state.question.denominator * state.question.numerator;
        for (const i of cells.slice(0, expected))
            await child.toggle(i);
        await tab.click('#valid', { count: 2 });
        await waitFor(tab, () => !document.getElementById('felicit').hidden
            && Array.from(document.querySelectorAll('.cell')).every((cell) => !cell.checked));
        const after = await screen(tab);
        assert.equal(after.message, null, 'the fresh question is not judged');
        assert.ok(after.felicit);
        // "Bonne réponse !" goes after its second.
        await waitFor(tab, () => document.getElementById('felicit').hidden);
        // A single click on the fresh question is judged.
        await tab.click('#valid');
        await child.closeMessage(french.tryAgain);
        await tab.close();
    });
});

describe(`the message boxes in ${browserName}`, () => {
    // The browser says that a box has closed in a task of its own, which a
    // quick child can overtake: OK, then "Valider" at once. The box that
    // "Valider" opens then must stay until its own OK, and its question too.
    test('OK then "Valider" at once: the second box stays until its own OK', async () => {
        const tab = await open(browser, { query: '?lang=fr' });
        const child = new Child(tab, 'mouse');
        await child.press('nouveau');
        await waitFor(tab, () => !document.getElementById('valid').hidden);
        const asked = await screen(tab);
        await child.press('valid');
        await waitFor(tab, () => document.getElementById('message').open);
        // Both clicks in one task; then the first box's late "close" and
        // whatever the page does on it.
        await tab.evaluate(() => new Promise((resolve) => {
            document.getElementById('message').addEventListener('close', () => setTimeout(resolve), { once: true });
            document.getElementById('ok').click();
            document.getElementById('valid').click();
        }));
        const meanwhile = await screen(tab);
        assert.equal(meanwhile.message, french.expected(expectedCount(asked)));
        assert.deepEqual([meanwhile.question, meanwhile.cells], [asked.question, asked.cells],
            'the question stays behind its box');
        await child.closeMessage();
        await waitFor(tab, () => document.activeElement.id === 'Edit1');
        const next = await screen(tab);
        assert.notDeepEqual([next.question, next.cells], [asked.question, asked.cells], 'the next question');
        assert.equal(next.message, null);
        await tab.close();
    });
});

// "Pour l'enseignant", then back to the exercise, then a series.
async function throughTeacherPage(tab) {
    await tab.click('#teacher-link');
    await waitFor(tab, () => !document.getElementById('teacher').hidden);
    await tab.click('#teacher-back');
    await waitFor(tab, () => document.getElementById('teacher').hidden);
    await tab.click('#nouveau');
    await waitFor(tab, () => !document.getElementById('valid').hidden);
}

// A click that may close its tab: the tab may be gone before the browser
// has answered for the click's last event, an answer that never comes and
// need not.
async function clickThatMayClose(tab, selector) {
    try {
        await tab.click(selector);
    } catch (error) {
        if (!/Target closed|Session closed/i.test(error.message))
            throw error;
    }
}

describe(`"Quitter" in ${browserName}`, () => {
    test('goes back to the page that led here', async () => {
        const tab = await browser.newPage();
        await tab.goto('about:blank');
        await tab.goto(pageUrl + '?lang=fr');
        await tab.waitForSelector('html[data-ready]');
        await tab.click('#nouveau');
        await waitFor(tab, () => !document.getElementById('valid').hidden);
        await tab.click('#quit');
        await tab.waitForFunction(() => location.href === 'about:blank');
        await tab.close();
    });

    // The teacher's page and the way back from it are entries of the tab's
    // history, which "Quitter" goes back past: it leaves the page, or says
    // that it may be closed, and never shows the teacher's page.
    test('after the teacher\'s page, goes back past it to the page that led here', async () => {
        const tab = await browser.newPage();
        await tab.goto('about:blank');
        await tab.goto(pageUrl + '?lang=fr');
        await tab.waitForSelector('html[data-ready]');
        await throughTeacherPage(tab);
        await tab.click('#quit');
        await tab.waitForFunction(() => location.href === 'about:blank');
        await tab.close();
    });

    test('after the teacher\'s page in a tab of its own, says it may be closed', async () => {
        // The page alone in the tab's history, in place of the new tab's blank page.
        const tab = await browser.newPage();
        await tab.evaluate((url) => location.replace(url), `${server.url}?lang=fr`);
        await tab.waitForSelector('html[data-ready]');
        assert.equal(await tab.evaluate(() => history.length), 1);
        await throughTeacherPage(tab);
        // Closed, where the browser lets the page close the tab; else the note.
        const closed = new Promise((resolve) => {
            tab.once('close', () => resolve('the tab closed'));
        });
        await clickThatMayClose(tab, '#quit');
        const shown = tab.waitForFunction(() => !document.getElementById('teacher').hidden
            || document.getElementById('consigne').classList.contains('closed'), { polling: 'raf', timeout: 30000 })
            .then(() => tab.evaluate(() => (document.getElementById('teacher').hidden ? 'the note'
                : 'the teacher\'s page')));
        const outcome = await Promise.race([closed, shown]);
        assert.notEqual(outcome, 'the teacher\'s page');
        if (outcome === 'the note') {
            assert.deepEqual(await tab.evaluate(() => [location.hash, document.getElementById('fm').hidden]),
                ['', false]);
            await tab.close();
        }
    });

    test('opened by another page, closes its tab', async () => {
        const site = await browser.newPage();
        await site.goto(server.site);
        const opened = browser.waitForTarget((target) => target.url().endsWith('/quadrivel.html?lang=de'));
        await site.evaluate(() => {
            window.open('/quadrivel.html?lang=de', 'exercise', 'popup');
        });
        const tab = await (await opened).page();
        await tab.waitForSelector('html[data-ready]');
        const closed = new Promise((resolve) => tab.once('close', resolve));
        await Promise.all([closed, clickThatMayClose(tab, '#quit')]);
        await site.close();
    });

    test('in a frame of a school\'s page, stays and says it may be closed; the next series keeps the link\'s choices',
        async () => {
            const site = await browser.newPage();
            const siteUrl = `${server.site}?rectangles=12&questions=1&pot=0&lang=fr`;
            await site.goto(siteUrl);
            const frame = await (await site.waitForSelector('iframe')).contentFrame();
            await frame.waitForSelector('html[data-ready]');
            await frame.click('#nouveau');
            await frame.waitForFunction(() => !document.getElementById('valid').hidden, { polling: 'mutation' });
            await frame.click('#quit');
            await frame.waitForFunction(() => document.getElementById('consigne').classList.contains('closed'),
                { polling: 'mutation' });
            const state = await frame.evaluate(() => ({
                note: document.getElementById('consigne-shown').textContent,
                said: document.getElementById('voices').lastElementChild.textContent,
                focus: document.activeElement.id,
                cells: Array.from(document.querySelectorAll('.cell')).filter((cell) => !cell.hidden).length,
            }));
            assert.deepEqual(state, { note: 'Vous pouvez fermer cette page.', said: 'Vous pouvez fermer cette page.',
                focus: 'nouveau', cells: 0 });
            assert.equal(site.url(), siteUrl);
            // A new series puts the instruction back, and plays what the link
            // chose: one question on 12 cells, without the paint pot, out of 2.
            await frame.click('#nouveau');
            await frame.waitForFunction(() => !document.getElementById('consigne').classList.contains('closed')
                && !document.getElementById('valid').hidden, { polling: 'mutation' });
            assert.deepEqual(await frame.evaluate(() => ({
                cells: Array.from(document.querySelectorAll('.cell')).filter((cell) => !cell.hidden).length,
                pot: !document.getElementById('speed').hidden,
            })), { cells: 12, pot: false });
            // A box whose text starts so.
            const box = (text) => frame.waitForFunction((expected) => document.getElementById('message').open
                && document.getElementById('message-text').textContent.startsWith(expected),
            { polling: 'mutation' }, text);
            await frame.click('#valid');
            await box(french.tryAgain);
            await frame.click('#ok');
            await frame.waitForFunction(() => !document.getElementById('message').open, { polling: 'mutation' });
            await afterMessageBox(frame);
            await frame.click('#valid');
            await box('Non, il fallait');
            await frame.click('#ok');
            await box('C\'est terminé');
            assert.equal(await frame.evaluate(() => document.getElementById('message-text').textContent),
                "C'est terminé ! Votre score est 0 sur 2");
            await site.close();
        });
});

describe(`the window's size in ${browserName}`, () => {
    test("as large as the browser's window allows, centred, and again when that changes", async () => {
        const tab = await open(browser, { query: '?lang=fr', viewport: { width: 1920, height: 1080 } });
        // A phone upright; WebKit's MiniBrowser has no window narrower than
        // 447 pixels.
        const phone = browserName === 'webkit' ? [450, 844] : [390, 844];
        for (const [width, height] of [[1920, 1080], [1024, 768], [768, 1024], phone, [1366, 1024]]) {
            await tab.setViewport({ width, height });
            // Once the page has had the browser's resize.
            await tab.waitForFunction((w, h) => innerWidth === w && innerHeight === h
                && Math.abs(document.getElementById('fm').getBoundingClientRect().width
                    - 696 * Math.min(w / 696, h / 480)) < 1, { polling: 'raf', timeout: 30000 }, width, height);
            const shown = await tab.evaluate(() => {
                const r = document.getElementById('fm').getBoundingClientRect();
                const quit = document.getElementById('quit').getBoundingClientRect();
                return { left: r.left, top: r.top, width: r.width, height: r.height, quit: quit.width,
                    font: parseFloat(getComputedStyle(document.getElementById('quit')).fontSize) };
            });
            const scale = Math.min(width / 696, height / 480);
            const near = (a, b, what) => assert.ok(Math.abs(a - b) < 1, `${width}x${height}: ${what} ${a}, not ${b}`);
            near(shown.width, 696 * scale, 'width');
            near(shown.height, 480 * scale, 'height');
            near(shown.left, (width - 696 * scale) / 2, 'left');
            near(shown.top, (height - 480 * scale) / 2, 'top');
            near(shown.quit, 97 * scale, '"Quitter"');
            near(shown.font, 16 * scale, 'the font');
        }
        await tab.close();
    });
});
