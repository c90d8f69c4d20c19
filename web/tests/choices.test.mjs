// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's choices in the page: the teacher's page, reached from the
// idle screen, gives the link of the boxes ticked and its QR code, which
// reads back as that link, with axe-core's rules met; the denominators no
// ticked rectangle allows out of reach; the page's own wrong choices said
// to the teacher and left aside. The link played: the same series as the
// native engine gives from the same seed and choices, out of twice its
// questions, without the paint pot; and with no choice the series of the
// known seeds, as before.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import path from 'node:path';
import { browserNames, expectedCount, launch, open, rectangleOf, screen, serve, waitFor } from './browsers.mjs';
import { Child, french } from './child.mjs';

const [browserName] = browserNames;
const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const jsQRSource = readFileSync(require.resolve('jsqr/dist/jsQR.js'), 'utf8');
const seedablePage = process.env.QUADRIVEL_SEEDABLE_PAGE;
const seedableUrl = pathToFileURL(path.resolve(seedablePage)).href;
const example = 'rectangles=12,16&denominators=2,4&questions=5&pot=0';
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

async function axe(tab, what) {
    await tab.evaluate(axeSource);
    const result = await tab.evaluate(() => window.axe.run(document,
        { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } })
        .then((r) => ({ violations: r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target).join(' ')),
            passes: r.passes.length })));
    assert.deepEqual(result.violations, [], `axe-core on ${what}`);
    assert.ok(result.passes > 5, `axe-core checked ${what}`);
}

// The QR code as the browser draws it, read by a decoder of its own: its
// screenshot decoded in the page.
async function qrRead(tab) {
    const picture = await (await tab.$('#teacher-qr svg')).screenshot({ encoding: 'base64' });
    await tab.evaluate(jsQRSource);
    return tab.evaluate((png) => new Promise((resolve, reject) => {
        const image = new Image();
        image.onload = () => {
            const canvas = document.createElement('canvas');
            canvas.width = image.width;
            canvas.height = image.height;
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            const pixels = context.getImageData(0, 0, image.width, image.height);
            const code = window.jsQR(pixels.data, image.width, image.height);
            resolve(code ? code.data : null);
        };
        image.onerror = reject;
        image.src = 'data:image/png;base64,' + png;
    }), picture);
}

async function teacherPage(tab) {
    return tab.evaluate(() => {
        const boxes = (name) => Array.from(document.querySelectorAll(`input[name="${name}"]`), (input) => ({
            value: Number(input.value), checked: input.checked, disabled: input.disabled,
        }));
        return {
            shown: !document.getElementById('teacher').hidden,
            exercise: !document.getElementById('fm').hidden,
            link: document.getElementById('teacher-address').value,
            tryIt: document.getElementById('teacher-try').href,
            rectangles: boxes('rectangles'),
            denominators: boxes('denominators'),
            questions: document.getElementById('teacher-questions').value,
            pot: document.getElementById('teacher-pot').checked,
            reasons: document.getElementById('teacher-ignored').hidden ? []
                : Array.from(document.querySelectorAll('#teacher-reasons li'), (li) => li.textContent),
            said: document.getElementById('teacher-said').textContent,
            focus: document.activeElement.id,
        };
    });
}

const ticked = (boxes) => boxes.filter((b) => b.checked && !b.disabled).map((b) => b.value);
const available = (boxes) => boxes.filter((b) => !b.disabled).map((b) => b.value);

// Ticks or unticks boxes with the mouse, as a teacher does.
async function setBoxes(tab, name, values) {
    const state = await teacherPage(tab);
    for (const b of state[name]) {
        if (!b.disabled && b.checked !== values.includes(b.value))
            await tab.click(`#teacher-${name}-${b.value}`);
    }
}

describe(`the teacher's page in ${browserName}`, () => {
    test('reached from the idle screen, gives the link of the choices ticked and its QR code', async () => {
        const tab = await open(browser, { url: server.url });
        await tab.click('#teacher-link');
        await waitFor(tab, () => !document.getElementById('teacher').hidden);
        let state = await teacherPage(tab);
        assert.equal(state.exercise, false);
        assert.equal(state.focus, 'teacher-title', 'the focus on its heading');
        assert.equal(await tab.evaluate(() => location.hash), '#teacher');
        // As designed: every box ticked, ten questions, the paint pot; the
        // page's address alone.
        assert.deepEqual(ticked(state.rectangles), [12, 15, 16, 20]);
        assert.deepEqual(ticked(state.denominators), [2, 3, 4, 5, 6, 8, 10, 12, 15, 16, 20]);
        assert.deepEqual([state.questions, state.pot], ['10', true]);
        assert.equal(state.link, server.url);
        assert.equal(await qrRead(tab), server.url);
        await axe(tab, "the teacher's page");

        await setBoxes(tab, 'rectangles', [12, 16]);
        await setBoxes(tab, 'denominators', [2, 4]);
        await tab.focus('#teacher-questions');
        await tab.keyboard.press('End');
        await tab.keyboard.press('Backspace');
        await tab.keyboard.press('Backspace');
        await tab.keyboard.type('5');
        await tab.click('#teacher-pot');
        const link = `${server.url}?${example}`;
        await waitFor(tab, (expected) => document.getElementById('teacher-address').value === expected, link);
        state = await teacherPage(tab);
        assert.equal(state.tryIt, link);
        assert.equal(await qrRead(tab), link);
        await axe(tab, "the teacher's page with choices");
        // Chromium's picture of the whole page; WebKit's of its window.
        if (browserName === 'chromium' && process.env.QUADRIVEL_SCREENSHOTS)
            await tab.screenshot({ path: path.join(process.env.QUADRIVEL_SCREENSHOTS, 'teacher-page.png'),
                fullPage: true });
        if (browserName === 'webkit' && process.env.QUADRIVEL_SCREENSHOTS)
            await tab.screenshot({ path: path.join(process.env.QUADRIVEL_SCREENSHOTS, 'teacher-page-webkit.png') });

        // Back to the exercise, on "Nouvelle série".
        await tab.click('#teacher-back');
        await waitFor(tab, () => document.getElementById('teacher').hidden && document.activeElement.id === 'nouveau');
        assert.equal((await teacherPage(tab)).exercise, true);
        await tab.close();
    });

    test("denominators that no ticked rectangle allows are out of reach, and out of the link", async () => {
        const tab = await open(browser, { url: server.url, query: '#teacher' });
        assert.equal((await teacherPage(tab)).shown, true, 'shown by the anchor');
        // The rectangles ticked; the denominators they allow; the link with
        // every box ticked that can be.
        const cases = [
            [[15], [3, 5, 15], 'rectangles=15'],
            [[12, 16], [2, 3, 4, 6, 8, 12, 16], 'rectangles=12,16'],
            [[20], [2, 4, 5, 10, 20], 'rectangles=20'],
            [[12, 15, 16, 20], [2, 3, 4, 5, 6, 8, 10, 12, 15, 16, 20], ''],
            // None ticked: the four, as with nothing chosen.
            [[], [2, 3, 4, 5, 6, 8, 10, 12, 15, 16, 20], ''],
        ];
        for (const [rectangles, allowed, query] of cases) {
            await setBoxes(tab, 'rectangles', rectangles);
            const state = await teacherPage(tab);
            assert.deepEqual(available(state.denominators), allowed, `rectangles ${rectangles}`);
            assert.equal(state.link, server.url + (query ? `?${query}` : ''), `rectangles ${rectangles}`);
            const note = await tab.evaluate(() => document.getElementById('teacher-rectangles-note').textContent);
            assert.equal(note !== '', rectangles.length === 0, 'the note of nothing ticked');
        }
        // Fifteenths ticked, then their rectangle unticked: they stay out of
        // the link until it is ticked again.
        await setBoxes(tab, 'rectangles', [12, 15]);
        await setBoxes(tab, 'denominators', [3, 15]);
        assert.equal((await teacherPage(tab)).link, `${server.url}?rectangles=12,15&denominators=3,15`);
        await setBoxes(tab, 'rectangles', [12]);
        assert.equal((await teacherPage(tab)).link, `${server.url}?rectangles=12&denominators=3`);
        assert.deepEqual((await teacherPage(tab)).denominators.filter((b) => b.checked).map((b) => b.value), [3],
            'shown unticked');
        assert.equal(await tab.evaluate(() => document.getElementById('teacher-denominators-15-note').textContent
            !== ''), true, 'said unavailable');
        await setBoxes(tab, 'rectangles', [12, 15]);
        assert.equal((await teacherPage(tab)).link, `${server.url}?rectangles=12,15&denominators=3,15`);

        // The pupils' language forced, or left to their browsers.
        await tab.select('#teacher-language', 'de');
        assert.equal((await teacherPage(tab)).link, `${server.url}?rectangles=12,15&denominators=3,15&lang=de`);
        await setBoxes(tab, 'rectangles', [12, 15, 16, 20]);
        await setBoxes(tab, 'denominators', [2, 3, 4, 5, 6, 8, 10, 12, 15, 16, 20]);
        assert.equal((await teacherPage(tab)).link, `${server.url}?lang=de`);
        assert.equal(await qrRead(tab), `${server.url}?lang=de`);
        await tab.select('#teacher-language', '');
        assert.equal((await teacherPage(tab)).link, server.url);
        await tab.close();
    });

    test("opened with choices, starts from them, and tells the teacher those it could not follow", async () => {
        const warnings = [];
        const tab = await open(browser, {
            query: '?rectangles=16,12&questions=30&pot=oui&lang=fr#teacher',
            before: (t) => t.on('console', (message) => {
                if (['warn', 'warning'].includes(message.type()))
                    warnings.push(message.text());
            }),
        });
        const state = await teacherPage(tab);
        assert.deepEqual(ticked(state.rectangles), [12, 16]);
        assert.deepEqual([state.questions, state.pot], ['10', true]);
        const reasons = [
            'questions=30 est ignoré : il faut un nombre de 1 à 20. La série a 10 questions.',
            'pot=oui est ignoré : il faut 0 (sans le pot de peinture) ou 1 (avec). Le pot de peinture est affiché.',
        ];
        assert.deepEqual(state.reasons, reasons);
        assert.deepEqual(warnings, reasons, "in the browser's console too");
        // The page's own address, in French as it was forced.
        assert.match(state.link, /\/quadrivel\.html\?rectangles=12,16&lang=fr$/);
        await axe(tab, "the teacher's page with reasons");
        // A number out of range: the link keeps the designed ten, and says why.
        await tab.focus('#teacher-questions');
        await tab.keyboard.press('End');
        await tab.keyboard.type('5');
        await waitFor(tab, () => document.getElementById('teacher-said').textContent.startsWith('questions=105'));
        assert.match((await teacherPage(tab)).link, /\?rectangles=12,16&lang=fr$/);

        // The child plays what could be followed: ten questions on 12 and
        // 16 cells, with the paint pot.
        await tab.click('#teacher-back');
        await waitFor(tab, () => document.getElementById('teacher').hidden);
        await tab.click('#nouveau');
        await waitFor(tab, () => !document.getElementById('valid').hidden);
        assert.ok([12, 16].includes(rectangleOf(await screen(tab)).length));
        assert.equal(await tab.evaluate(() => document.getElementById('speed').hidden), false);
        await tab.close();
    });

    test('the copy button copies the link, or selects it where the browser will not let the page', async () => {
        if (browserName === 'chromium') {
            await browser.defaultBrowserContext().overridePermissions(new URL(server.url).origin,
                ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        }
        const tab = await open(browser, { url: server.url, query: `?${example}&lang=fr#teacher` });
        const link = `${server.url}?${example}&lang=fr`;
        assert.equal((await teacherPage(tab)).link, link);
        await tab.click('#teacher-copy');
        await waitFor(tab, () => document.getElementById('teacher-said').textContent !== '');
        const said = (await teacherPage(tab)).said;
        if (said === 'Le lien est copié.') {
            if (browserName === 'chromium')
                assert.equal(await tab.evaluate(() => navigator.clipboard.readText()), link);
        } else {
            assert.equal(said, 'Le navigateur ne laisse pas la page copier : le lien est sélectionné, '
                + 'copiez-le au clavier (Ctrl+C).');
            assert.deepEqual(await tab.evaluate(() => {
                const field = document.getElementById('teacher-address');
                return [document.activeElement.id, field.selectionStart, field.selectionEnd];
            }), ['teacher-address', 0, link.length]);
        }
        await tab.close();
    });
});

// A whole series played right, each question as it was put: its fraction,
// rectangle and colour, and whether the paint pot showed. Ends on the score.
async function playSeries(tab, plan, texts) {
    const child = new Child(tab, 'mouse');
    await child.press('nouveau');
    const asked = [];
    let score = 0;
    for (let k = 0; k < plan.length; ++k) {
        await waitFor(tab, () => document.getElementById('valid').hidden === false
            && document.activeElement.id === 'Edit1'
            && Array.from(document.querySelectorAll('.cell')).every((cell) => !cell.checked));
        const state = await screen(tab);
        // Its colour, from its first cell coloured and cleared again.
        await child.toggle(1);
        const colour = await tab.evaluate(() => document.getElementById('Edit1').style.getPropertyValue('--fill'));
        await child.toggle(1);
        asked.push({
            question: `${state.question.numerator}/${state.question.denominator} of ${rectangleOf(state).length}`,
            colour,
            pot: await tab.evaluate(() => !document.getElementById('speed').hidden),
        });
        assert.ok(Number.isInteger(expectedCount(state)));
        score += (await child.answer(plan[k], texts)).points;
    }
    await waitFor(tab, () => document.getElementById('message').open);
    const end = (await screen(tab)).message;
    // What a screen reader says of it: the dialog, named by its text.
    const spoken = (await tab.$$(`aria/${end}[role="dialog"]`)).length;
    await child.closeMessage();
    return { asked, score, end, spoken };
}

test(`the link to the teacher's page fits the idle window in every language, in ${browserName}`, async () => {
    for (const language of ['fr', 'en', 'de', 'es', 'it', 'nb']) {
        const tab = await open(browser, { query: `?lang=${language}`, viewport: { width: 1392, height: 960 } });
        const fits = await tab.evaluate(() => {
            const link = document.getElementById('teacher-link');
            const range = document.createRange();
            range.selectNodeContents(link);
            const text = range.getBoundingClientRect();
            const box = link.getBoundingClientRect();
            const quit = document.getElementById('quit').getBoundingClientRect();
            const window = document.getElementById('fm').getBoundingClientRect();
            return { text: link.textContent, inside: text.left >= box.left - 0.5 && text.right <= box.right + 0.5
                && box.bottom <= window.bottom, under: Math.abs(text.right - quit.right) < 1 };
        });
        assert.ok(fits.text.length > 0, language);
        assert.deepEqual([fits.inside, fits.under], [true, true], `${language}: "${fits.text}"`);
        await tab.close();
    }
});

describe(`the link played in ${browserName}`, () => {
    test('the same series as the same choices in the program, out of twice its questions, without the paint pot',
        async () => {
            const seed = 5;
            const plan = 'RSWRS';
            const native = JSON.parse(execFileSync(process.env.QUADRIVEL_TRANSCRIPT, [`${seed}:${plan}:${example}`],
                { encoding: 'utf8' }))[0];
            const expected = native.filter((line) => line.startsWith('question '))
                .map((line) => line.match(/^question \d+: (\S+ of \d+), (#[0-9a-f]{6}) /).slice(1));
            const tab = await open(browser, { url: seedableUrl, query: `?seed=${seed}&${example}&lang=fr` });
            const played = await playSeries(tab, plan, french);
            assert.deepEqual(played.asked.map((q) => [q.question, q.colour]), expected);
            assert.ok(played.asked.every((q) => !q.pot), 'no paint pot');
            assert.ok(played.asked.every((q) => /^[1-3]\/[24] of 1[26]$/.test(q.question)));
            assert.equal(played.score, 6);
            assert.equal(played.end, "C'est terminé ! Votre score est 6 sur 10");
            assert.equal(played.spoken, 1, 'the end said as it is shown');
            assert.equal(native.find((line) => line.startsWith('end: ')), `end: 6 | ${played.end}`);
            await tab.close();
        });

    test('with no choice, the series that known seeds gave before', async () => {
        const known = JSON.parse(readFileSync(process.env.QUADRIVEL_KNOWN_SERIES, 'utf8'));
        const colours = JSON.parse(execFileSync(process.env.QUADRIVEL_TRANSCRIPT, ['--colours'], { encoding: 'utf8' }));
        for (const { seed, series } of known.filter(({ seed }) => [0, 2026].includes(seed))) {
            const tab = await open(browser, { url: seedableUrl, query: `?seed=${seed}&lang=fr` });
            const played = await playSeries(tab, 'RRRRRRRRRR', french);
            assert.deepEqual(played.asked.map((q) => `${q.question}, colour ${colours.indexOf(q.colour) + 1}`), series,
                `seed ${seed}`);
            assert.ok(played.asked.every((q) => q.pot), 'the paint pot');
            assert.equal(played.end, french.end(20));
            await tab.close();
        }
    });

    test('only the page for the tests takes a seed', async () => {
        const asked = async (url) => {
            const tab = await open(browser, { url, query: '?seed=7&questions=4&lang=fr' });
            const played = await playSeries(tab, 'RRRR', french);
            await tab.close();
            return played.asked.map((q) => `${q.question}, ${q.colour}`);
        };
        const replayed = await asked(seedableUrl);
        assert.deepEqual(await asked(seedableUrl), replayed);
        // The schools' page draws its own series, whatever the address says.
        assert.notDeepEqual(await asked(undefined), replayed);
    });
});

describe(`the teacher's page's fields, and the way back from it, in ${browserName}`, () => {
    const enginePath = process.env.QUADRIVEL_ENGINE;
    let engine;
    let tab;
    before(async () => {
        engine = await require(enginePath)({ wasmBinary: readFileSync(enginePath.replace(/\.js$/, '.wasm')) });
        tab = await open(browser, { url: server.url, query: '?lang=fr#teacher' });
    });
    after(() => tab.close());

    // The field holds what the engine follows, and says why of what it does
    // not, as the link leaves it out: typed, and stepped with the arrows to
    // the ends of the engine's range.
    test('the number of questions is valid as the engine reads it, with the engine\'s reason', async () => {
        const field = () => tab.evaluate(() => {
            const questions = document.getElementById('teacher-questions');
            return { value: questions.value, valid: questions.checkValidity(),
                message: questions.checkValidity() ? '' : questions.validationMessage,
                link: document.getElementById('teacher-address').value };
        });
        const expected = (value) => {
            const read = engine.readChoices({ questions: value });
            return { value, valid: read.reasons.length === 0, message: read.reasons.join(' '),
                link: `${server.url}?${[read.address, 'lang=fr'].filter(Boolean).join('&')}` };
        };
        const typed = [];
        for (const value of ['15', '20', '1', '10', '21', '0', '', '005', '7']) {
            await tab.focus('#teacher-questions');
            await tab.keyboard.press('End');
            for (let k = 0; k < 4; ++k)
                await tab.keyboard.press('Backspace');
            await tab.keyboard.type(value);
            typed.push([await field(), expected(value)]);
        }
        const stepped = [];
        for (const [from, key, to] of [['19', 'ArrowUp', '20'], ['20', 'ArrowUp', '20'], ['2', 'ArrowDown', '1'],
            ['1', 'ArrowDown', '1'], ['14', 'ArrowUp', '15']]) {
            await tab.evaluate((value) => {
                const questions = document.getElementById('teacher-questions');
                questions.value = value;
                questions.dispatchEvent(new Event('input', { bubbles: true }));
            }, from);
            await tab.focus('#teacher-questions');
            await tab.keyboard.press(key);
            stepped.push([await field(), expected(to)]);
        }
        for (const [shown, wanted] of [...typed, ...stepped])
            assert.deepEqual(shown, wanted, `"${wanted.value}"`);
    });

    // Each field says its own reason: a series number out of range marks
    // that number, and leaves the number of questions as it is.
    test('a wrong series number marks its own field, not the number of questions', async () => {
        const validity = await tab.evaluate(() => {
            const box = document.getElementById('teacher-series-box');
            if (!box.checked)
                box.click();
            const number = document.getElementById('teacher-series-number');
            number.value = '10000';
            number.dispatchEvent(new Event('input', { bubbles: true }));
            const questions = document.getElementById('teacher-questions');
            questions.value = '12';
            questions.dispatchEvent(new Event('input', { bubbles: true }));
            const result = { series: number.validationMessage, questions: questions.validationMessage };
            box.click();
            return result;
        });
        assert.equal(validity.questions, '');
        assert.match(validity.series, /^series=10000 est ignoré/);
    });

    // Past 106 bytes a QR code needs version 7 or more: its version
    // information, and alignment patterns along its middle.
    test('the QR code of a long link, a school\'s address with its choices, reads back as the link', async () => {
        const choices = 'rectangles=12,15,16&denominators=2,3,4,6,8,12,15&questions=15&pot=0';
        const page = await open(browser, { url: server.url, query: `?${choices}&lang=nb#teacher` });
        const { link } = await teacherPage(page);
        assert.equal(link, `${server.url}?${choices}&lang=nb`);
        assert.ok(new TextEncoder().encode(link).length > 106, `${link} is longer than version 6 holds`);
        assert.equal(await qrRead(page), link);
        await page.close();
    });

    // The teacher's page in the middle of a series, by the browser's back
    // button once it was shown, then forward again.
    test('back from the teacher\'s page in the middle of a series, the focus on the question', async () => {
        const page = await open(browser, { query: '?lang=fr' });
        await page.click('#teacher-link');
        await waitFor(page, () => !document.getElementById('teacher').hidden);
        await page.click('#teacher-back');
        await waitFor(page, () => document.getElementById('teacher').hidden);
        await page.click('#nouveau');
        await waitFor(page, () => document.activeElement.id === 'Edit1');
        const asked = await screen(page);
        for (const [from, to] of [['Edit3', 'Edit3'], ['valid', 'Edit1'], ['Edit2', 'Edit2']]) {
            await page.focus(`#${from}`);
            await page.evaluate(() => history.back());
            await waitFor(page, () => !document.getElementById('teacher').hidden);
            await page.evaluate(() => history.forward());
            await waitFor(page, () => document.getElementById('teacher').hidden);
            const back = await screen(page);
            assert.equal(back.focus, to, `from ${from}`);
            assert.deepEqual([back.question, back.cells], [asked.question, asked.cells], 'the same question');
        }
        await page.close();
    });

    // Each help beside the part it is for, as a screen reader reads it with
    // that part: one setting's help copied onto another's would show.
    test('each setting has its own help, in every language', async () => {
        const helps = (page) => page.evaluate(() => {
            const described = (element) => element.getAttribute('aria-describedby').split(' ')
                .map((id) => document.getElementById(id).textContent).filter(Boolean).join(' ');
            const fieldset = (id) => document.getElementById(id).closest('fieldset');
            return {
                rectangles: described(fieldset('teacher-rectangles-legend')),
                denominators: described(fieldset('teacher-denominators-legend')),
                questions: described(document.getElementById('teacher-questions')),
                pot: described(fieldset('teacher-pot-legend')),
                qr: document.getElementById('teacher-qr-help').textContent,
            };
        });
        assert.deepEqual(await helps(tab), {
            rectangles: 'Les questions se posent sur les rectangles cochés.',
            denominators: 'Les fractions des questions ont les dénominateurs cochés, parmi ceux des rectangles cochés.',
            questions: 'De 1 à 20 questions par série ; le score est donné sur le double. Sans ce choix, 10 questions '
                + 'et un score sur 20.',
            pot: 'Le pot de peinture colorie tout le rectangle d\'un coup. Sans lui, l\'enfant colorie les cases une '
                + 'à une, et les compte.',
            qr: 'Affiché au tableau, il ouvre le lien sur les tablettes qui le photographient.',
        });
        for (const language of ['en', 'de', 'es', 'it', 'nb']) {
            const page = await open(browser, { query: `?lang=${language}#teacher` });
            const shown = Object.entries(await helps(page));
            for (const [name, text] of shown) {
                const same = shown.filter(([other, t]) => other !== name && t === text).map(([other]) => other);
                assert.deepEqual(same, [], `${language}: the help of ${name}, "${text}"`);
            }
            await page.close();
        }
    });
});
