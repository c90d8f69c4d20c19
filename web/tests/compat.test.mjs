// SPDX-License-Identifier: GPL-3.0-or-later
// The page's code keeps to the browsers it promises, the browserslist of
// web/package.json (Safari and iOS 15.4, Firefox ESR, Debian 12's
// Chromium): ESLint, offline, finds in web/src nothing newer than
// ECMAScript 2020 and no web API one of them lacks (eslint.config.mjs).
// And it does find them where they are, from a table of what a change
// could bring, so that nothing found means something.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { ESLint } from 'eslint';

// The browsers' data is the lock's, on purpose: browserslist is not to ask
// for newer data, which would come from the network.
process.env.BROWSERSLIST_IGNORE_OLD_DATA = '1';

const web = process.env.QUADRIVEL_WEB_SOURCE;
if (!web)
    throw new Error('QUADRIVEL_WEB_SOURCE names the folder web/ of the sources');
const sources = path.join(web, 'src');
const eslint = new ESLint({
    cwd: web,
    overrideConfigFile: path.join(path.dirname(fileURLToPath(import.meta.url)), 'eslint.config.mjs'),
});

function said(results) {
    return results.flatMap((result) => result.messages.map((m) =>
        `${path.relative(web, result.filePath)}:${m.line}:${m.column}: ${m.message}`));
}

test("the page's code uses nothing that Safari 15.4, Firefox ESR or Debian's Chromium lacks", async () => {
    const results = await eslint.lintFiles(['src/*.js']);
    assert.deepEqual(said(results), []);
    assert.deepEqual(results.map((r) => path.basename(r.filePath)).sort(),
        readdirSync(sources).filter((name) => name.endsWith('.js')).sort(), 'every file of web/src linted');
});

test('what Safari 15.4 lacks is found, and what it has is not', async () => {
    // A line of code; what the linter must say of it, or null for nothing.
    const cases = [
        ["export const reader = new DecompressionStream('deflate');", /DecompressionStream .*Safari 15\.4/],
        ['export function shut(cell) { cell.inert = true; }', /inert is not in .*Safari 15\.4 \(HTMLElement\.inert since 15\.5\)/],
        ['export function close(dialog) { dialog.requestClose(); }', /requestClose is not in .*Safari 15\.4/],
        ['export const sorted = (cells) => cells.toSorted();', /toSorted is not in .*Safari 15\.4/],
        ['export const byColour = (cells) => Object.groupBy(cells, (cell) => cell.id);', /Object\.groupBy is not in .*Safari 15\.4/],
        ['export const seen = (cell) => cell.checkVisibility();', /checkVisibility is not in .*Safari 15\.4/],
        ['requestIdleCallback(() => {});', /requestIdleCallback .*Safari 15\.4/],
        ['export const active = () => navigator.userActivation.isActive;', /userActivation .*Safari 15\.4/],
        ['export let shown = null;\nshown ??= 1;', /Parsing error/],
        ['export const last = (cells) => cells.findLast((cell) => cell.checked);', null],
        ['export const end = (cells) => cells.at(-1);', null],
        ['export const copy = (cells) => structuredClone(cells);', null],
        ['export const mine = (settings) => Object.hasOwn(settings, "pot");', null],
        ['export function ask(dialog) { dialog.showModal(); }', null],
        ["export const letters = () => document.fonts.load('16px Comic Neue');", null],
        ['export const text = (bytes) => new TextDecoder().decode(bytes);', null],
    ];
    for (const [code, expected] of cases) {
        const found = said(await eslint.lintText(code, { filePath: path.join(sources, 'fixture.js') }));
        if (expected === null)
            assert.deepEqual(found, [], code);
        else
            assert.ok(found.some((line) => expected.test(line)), `${code}: ${JSON.stringify(found)}`);
    }
});
