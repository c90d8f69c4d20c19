// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a screen reader reads it, from the browser's accessibility
// tree: the cells as check boxes named by row and column with their checked
// state, the buttons and the paint pot with its hint, the question and the
// counts said through a live region, the message boxes modal with the focus
// on OK; and axe-core's WCAG 2.1 A and AA rules on the idle page, a
// question, a message box and the end.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { afterMessageBox, browserNames, launch, open, screen, waitFor } from './browsers.mjs';
import { Child, french } from './child.mjs';

const [browserName] = browserNames;
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
let browser;
let tab;
let child;

before(async () => {
    browser = await launch(browserName);
    tab = await open(browser, { query: '?lang=fr' });
    child = new Child(tab, 'mouse');
});
after(() => browser?.close());

// The controls a screen reader finds by role and name; none while a message
// box holds the page.
async function found(role, name) {
    return (await tab.$$(`aria/${name}[role="${role}"]`)).length;
}

async function axe(what) {
    await tab.evaluate(axeSource);
    const result = await tab.evaluate(() => window.axe.run(document,
        { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } })
        .then((r) => ({ violations: r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target).join(' ')),
            passes: r.passes.length })));
    assert.deepEqual(result.violations, [], `axe-core on ${what}`);
    assert.ok(result.passes > 5, `axe-core checked ${what}`);
}

describe(`read in ${browserName}`, () => {
    test('the idle page: its language, its two buttons', async () => {
        assert.equal(await tab.evaluate(() => document.documentElement.lang), 'fr');
        assert.equal(await tab.title(), 'QUADRIVEL');
        assert.equal(await found('button', 'Nouvelle série'), 1);
        assert.equal(await found('button', 'Quitter'), 1);
        assert.equal(await found('button', 'Valider'), 0);
        assert.equal(await found('checkbox', 'Ligne 1, colonne 1'), 0);
        await axe('the idle page');
    });

    test('a question: the cells as check boxes, the paint pot, what is said', async () => {
        await child.press('nouveau');
        await waitFor(tab, () => !document.getElementById('valid').hidden);
        const state = await screen(tab);
        const shown = state.cells.filter((cell) => cell.shown).length;
        // Said as it appears, and read as the rectangle's name.
        assert.match(state.said.at(-1), new RegExp(`^Coloriez .* du rectangle de ${shown} cases\\.$`));
        for (const [row, column] of [[1, 1], [2, 3], [3, 4]])
            assert.equal(await found('checkbox', `Ligne ${row}, colonne ${column}`), 1, `row ${row}, column ${column}`);
        assert.equal(await found('checkbox', 'Ligne 4, colonne 5'), shown === 20 ? 1 : 0);
        assert.equal(await found('button', 'Valider'), 1);
        assert.equal(await found('button', 'Tout colorier'), 1);
        assert.equal(await found('button', 'Nouvelle série'), 0);
        // A toolbar: a group of controls that the arrow keys move between,
        // which a screen reader's browse mode leaves the arrows to.
        const group = await tab.$(`aria/${state.said.at(-1).slice(0, -1)}, clique sur une case pour la colorier ou la décolorer.[role="toolbar"]`);
        assert.ok(group, 'the rectangle is named by the instruction in words');

        await child.toggle(6);   // Ligne 2, colonne 2
        await child.toggle(7);
        assert.equal((await screen(tab)).said.at(-1), `2 cases coloriées sur ${shown}`);
        const checked = await tab.evaluate(() => Array.from(document.querySelectorAll('.cell'), (c) => c.checked));
        assert.deepEqual(checked.flatMap((c, k) => (c ? [k + 1] : [])), [6, 7]);
        await child.toggle(7);
        assert.equal((await screen(tab)).said.at(-1), `1 case coloriée sur ${shown}`);

        if (browserName === 'chromium') {
            const tree = await tab.accessibility.snapshot();
            const nodes = [];
            const walk = (node) => { nodes.push(node); (node.children || []).forEach(walk); };
            walk(tree);
            const cell = nodes.find((n) => n.name === 'Ligne 2, colonne 2');
            assert.equal(cell.role, 'checkbox');
            assert.equal(cell.checked, true);
            assert.equal(nodes.find((n) => n.name === 'Ligne 2, colonne 3').checked, false);
            const pot = nodes.find((n) => n.name === 'Tout colorier');
            assert.equal(pot.role, 'button');
            assert.equal(pot.description, "Cliquez ici pour tout colorier d'un coup");
            assert.ok(!nodes.some((n) => n.name === '____'), 'the fraction bar is not read');
        }
        await axe('a question with coloured cells');

        await child.press('speed');
        await waitFor(tab, () => Array.from(document.querySelectorAll('.cell')).every((c) => c.hidden || c.checked));
        assert.equal((await screen(tab)).said.at(-1),
            `Tout le rectangle est colorié, ${shown} cases coloriées sur ${shown}.`);
    });

    test('a message box: modal, named by its text, the focus on OK', async () => {
        // Fewer cells than the whole rectangle, and not the right count.
        const state = await screen(tab);
        const cells = state.cells.flatMap((cell, k) => (cell.shown ? [k + 1] : []));
        const expected = cells.length / state.question.denominator * state.question.numerator;
        await child.toggle(1);
        if (expected === cells.length - 1)
            await child.toggle(2);
        await child.press('valid');
        await waitFor(tab, () => document.getElementById('message').open);
        assert.equal((await screen(tab)).focus, 'ok');
        assert.equal(await found('dialog', french.tryAgain), 1);
        assert.equal(await found('button', 'OK'), 1);
        assert.equal(await found('checkbox', 'Ligne 1, colonne 1'), 0, 'the page behind is out of reach');
        assert.equal(await found('button', 'Valider'), 0, 'the page behind is out of reach');
        await axe('a message box');
        await tab.keyboard.press('Escape');   // as OK
        await waitFor(tab, () => !document.getElementById('message').open);
        await afterMessageBox(tab);
        assert.equal(await found('checkbox', 'Ligne 1, colonne 1'), 1);
    });

    test('the end: the score, then the idle page', async () => {
        // The rest of the series right at once, the current question first.
        await tab.evaluate(() => Array.from(document.querySelectorAll('.cell:checked')).forEach((c) => c.click()));
        for (;;) {
            const state = await screen(tab);
            const cells = state.cells.flatMap((cell, k) => (cell.shown ? [k + 1] : []));
            const expected = cells.length / state.question.denominator * state.question.numerator;
            for (const i of cells.slice(0, expected))
                await child.toggle(i);
            await child.press('valid');
            await waitFor(tab, () => document.getElementById('message').open
                || (document.activeElement.id === 'Edit1'
                    && Array.from(document.querySelectorAll('.cell')).every((c) => !c.checked)));
            const next = await screen(tab);
            assert.ok(next.said.includes('Bonne réponse !'));
            if (next.message)
                break;
        }
        assert.match((await screen(tab)).message, /^C'est terminé ! Votre score est \d+ sur 20$/);
        await axe('the end of a series');
        await child.closeMessage();
        await waitFor(tab, () => document.activeElement.id === 'nouveau');
        await axe('the idle page after a series');
    });
});
