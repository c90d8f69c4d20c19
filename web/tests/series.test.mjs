// SPDX-License-Identifier: GPL-3.0-or-later
// The same series for the whole class: the schools' page given a series
// number plays, every series of its run, the questions the draw seeded
// with that number gives, the same as the program (tst_teacherchoices
// holds it to the same table, knownseries.json); another number, another
// series; none, each start its own. The teacher's page offers a number,
// which the teacher may type over, and the link carries it.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { browserNames, launch, open, rectangleOf, screen, serve, waitFor } from './browsers.mjs';
import { Child, french } from './child.mjs';

const [browserName] = browserNames;
const known = JSON.parse(readFileSync(process.env.QUADRIVEL_KNOWN_SERIES, 'utf8'));
const colours = JSON.parse(execFileSync(process.env.QUADRIVEL_TRANSCRIPT, ['--colours'], { encoding: 'utf8' }));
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

// The questions of a series as a child sees them, each answered right, in
// the words of knownseries.json.
async function seriesShown(tab, count) {
    const child = new Child(tab, 'mouse');
    await child.press('nouveau');
    const shown = [];
    for (let k = 0; k < count; ++k) {
        await waitFor(tab, () => document.activeElement.id === 'Edit1'
            && Array.from(document.querySelectorAll('.cell')).every((cell) => !cell.checked));
        const state = await screen(tab);
        await child.toggle(1);
        const colour = await tab.evaluate(() => document.getElementById('Edit1').style.getPropertyValue('--fill'));
        await child.toggle(1);
        shown.push(`${state.question.numerator}/${state.question.denominator} of ${rectangleOf(state).length}, `
            + `colour ${colours.indexOf(colour) + 1}`);
        await child.answer('R', french);
    }
    await child.closeMessage(`C'est terminé ! Votre score est ${2 * count} sur ${2 * count}`);
    // Back on the idle screen, where the next series starts.
    await waitFor(tab, () => !document.getElementById('nouveau').hidden && document.activeElement.id === 'nouveau');
    return shown;
}

describe(`the class's series in ${browserName}`, () => {
    test('a number gives the series of its draw, every series of the run, as the program plays it', async () => {
        const tab = await open(browser, { query: '?series=2026&lang=fr' });
        const expected = known.find(({ seed }) => seed === 2026).series;
        assert.deepEqual(await seriesShown(tab, 10), expected);
        assert.deepEqual(await seriesShown(tab, 10), expected, 'the next series the same');
        await tab.close();
    });

    test('two numbers give two series; without one, each start draws its own', async () => {
        const played = async (query) => {
            const tab = await open(browser, { query: `?questions=4&lang=fr${query}` });
            const shown = await seriesShown(tab, 4);
            await tab.close();
            return shown;
        };
        const first = await played('&series=1');
        assert.deepEqual(await played('&series=1'), first, 'another pupil, the same number');
        assert.notDeepEqual(await played('&series=2'), first);
        assert.notDeepEqual(await played(''), await played(''));
    });
});

async function seriesField(tab) {
    return tab.evaluate(() => {
        const number = document.getElementById('teacher-series-number');
        return {
            ticked: document.getElementById('teacher-series-box').checked,
            number: number.value,
            disabled: number.disabled,
            valid: number.validity.valid,
            reason: number.validationMessage,
            link: document.getElementById('teacher-address').value,
        };
    });
}

describe(`the teacher's page's series number, in ${browserName}`, () => {
    test('offered, typed over, carried by the link; a wrong one left out with its reason', async () => {
        const tab = await open(browser, { url: server.url, query: '?lang=fr#teacher' });
        let field = await seriesField(tab);
        assert.equal(field.ticked, false);
        assert.equal(field.disabled, true);
        assert.match(field.number, /^[1-9][0-9]{0,3}$/, 'a number offered, 1 to 9999');
        assert.equal(field.link, `${server.url}?lang=fr`);
        await tab.click('#teacher-series-box');
        await waitFor(tab, (n) => document.getElementById('teacher-address').value.endsWith(`?series=${n}&lang=fr`),
            field.number);
        assert.equal((await seriesField(tab)).disabled, false);

        const typed = async (text) => {
            await tab.focus('#teacher-series-number');
            await tab.keyboard.press('End');
            for (let k = 0; k < 6; ++k)
                await tab.keyboard.press('Backspace');
            await tab.keyboard.type(text);
            return seriesField(tab);
        };
        // What the teacher types, and the link it makes: the engine's
        // reading of it.
        const cases = [
            ['42', 'series=42&lang=fr', ''],
            ['9999', 'series=9999&lang=fr', ''],
            ['0042', 'series=42&lang=fr', ''],
            ['10000', 'lang=fr', 'series=10000 est ignoré : il faut un nombre de 1 à 9999. Chaque série est tirée au hasard.'],
        ];
        for (const [text, query, reason] of cases) {
            field = await typed(text);
            assert.equal(field.link, `${server.url}?${query}`, text);
            assert.equal(field.valid, reason === '', text);
            if (reason)
                assert.equal(field.reason, reason);
        }
        // Unticked, no number in the link, whatever the field holds.
        await typed('77');
        await tab.click('#teacher-series-box');
        field = await seriesField(tab);
        assert.deepEqual([field.link, field.disabled, field.valid], [`${server.url}?lang=fr`, true, true]);
        await tab.close();
    });

    test("opened from a link with a number, starts from it", async () => {
        const tab = await open(browser, { url: server.url, query: '?series=4271&questions=5&lang=fr#teacher' });
        const field = await seriesField(tab);
        assert.deepEqual([field.ticked, field.number, field.disabled], [true, '4271', false]);
        assert.equal(field.link, `${server.url}?questions=5&series=4271&lang=fr`);
        await tab.close();
    });
});
