// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a school's learning platform, played by scorm-again's
// run-time of each edition, as an LMS gives it to a package: the page's own
// SCORM package, its launch file framed over http with its manifest's
// parameters. A series from a known number: the score, the status, an
// interaction for every answer with its response and result, the session
// time in the edition's format, a commit after each question, one finish;
// the platform told of each answer after the answer shows. A platform that
// answers "false", throws or is slow: the series plays to its end.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { zipSync } from 'fflate';
import { browserNames, launch, screen, waitFor } from './browsers.mjs';
import { Child, french } from './child.mjs';
import { framed, servePackage } from './platform.mjs';
import { packageTexts, scormPackage } from './scormpackage.mjs';

const [browserName] = browserNames;
const page = readFileSync(process.env.QUADRIVEL_PAGE);
const texts = packageTexts(JSON.parse(readFileSync(process.env.QUADRIVEL_PAGE_TEXTS, 'utf8')));
const known = JSON.parse(readFileSync(process.env.QUADRIVEL_KNOWN_SERIES, 'utf8'));
// The series of the number 2026: the draw seeded with it.
const series2026 = known.find(({ seed }) => seed === 2026).series;

let browser;
before(async () => {
    browser = await launch(browserName);
});
after(() => browser?.close());

// Each edition's words for what the tests read back.
const editions = {
    scorm12: {
        api: 'API',
        init: 'LMSInitialize', set: 'LMSSetValue', commit: 'LMSCommit', finish: 'LMSFinish',
        score: 'cmi.core.score', status: 'cmi.core.lesson_status', wrong: 'wrong', response: 'student_response',
        time: 'time', timeFormat: /^\d\d:\d\d:\d\d$/, sessionTime: 'cmi.core.session_time',
        duration: /^\d{2,4}:\d\d:\d\d\.\d\d$/, pattern: (n) => String(n),
    },
    scorm2004: {
        api: 'API_1484_11',
        init: 'Initialize', set: 'SetValue', commit: 'Commit', finish: 'Terminate',
        score: 'cmi.score', status: 'cmi.completion_status', wrong: 'incorrect', response: 'learner_response',
        time: 'timestamp', timeFormat: /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$/, sessionTime: 'cmi.session_time',
        duration: /^PT\d+H\d+M\d+(\.\d{1,2})?S$/, pattern: (n) => `${n}[:]${n}`,
    },
};

async function served(edition, query) {
    return servePackage(scormPackage(zipSync, edition, page, query, texts));
}

// The platform's tab, opened on its page, the package's page framed.
async function platformTab(server, edition, kind, data) {
    const tab = await browser.newPage();
    await tab.setViewport({ width: 1024, height: 768 });
    const problems = [];
    tab.on('pageerror', (error) => problems.push(String(error)));
    const warnings = [];
    tab.on('console', (message) => {
        if (['warn', 'warning'].includes(message.type()))
            warnings.push(message.text());
        else if (message.type() === 'error')
            problems.push(message.text());
    });
    await tab.goto(server.url(edition, kind, data));
    const child = new Child(await framed(tab), 'mouse');
    return { tab, child, problems, warnings };
}

const events = (tab) => tab.evaluate(() => window.events);
const calls = (list, name) => list.filter((e) => e.call === name);
// The values set, element by element, the last of each.
const setValues = (list, set) => Object.fromEntries(calls(list, set).map((e) => [e.args[0], e.args[1]]));

// The questions a series showed, from its interactions' identifiers, as
// knownseries.json writes them.
const asked = (values, n) => Array.from({ length: n }, (_, k) => k).map((k) => values[`cmi.interactions.${k}.id`])
    .filter((id, k, ids) => ids.indexOf(id) === k)
    .map((id) => id.replace(/^s\d+-q\d+-(\d+)of(\d+)-(\d+)cells$/, '$1/$2 of $3'));

for (const [edition, words] of Object.entries(editions)) {
    describe(`${edition} in ${browserName}`, () => {
        let server;
        before(async () => {
            server = await served(edition, 'series=2026&lang=fr');
        });
        after(() => server?.close());

        test('a series recorded: 17 out of 20, twelve answers, a commit a question, one finish at "Quitter"',
            async () => {
                const { tab, child, problems } = await platformTab(server, edition, 'scorm-again');
                // Right first time, wrong then right, wrong twice, the rest right.
                assert.equal(await child.series('RSWRRRRRRR', french), 17);
                await waitFor(child.tab, (note) => document.getElementById('consigne-shown').textContent === note,
                    "Ce score est envoyé à l'enseignant.");
                const played = await events(tab);
                const values = setValues(played, words.set);
                assert.deepEqual(calls(played, words.init).length, 1);
                // Twelve interactions: the second question twice, the third twice.
                const ids = calls(played, words.set).filter((e) => /^cmi\.interactions\.\d+\.id$/.test(e.args[0]));
                assert.equal(ids.length, 12);
                assert.deepEqual(asked(values, 12), series2026.map((q) => q.replace(/, colour \d+$/, '')));
                const results = Array.from({ length: 12 }, (_, k) => values[`cmi.interactions.${k}.result`]);
                assert.deepEqual(results, ['correct', words.wrong, 'correct', words.wrong, words.wrong,
                    ...Array(7).fill('correct')]);
                for (let k = 0; k < 12; ++k) {
                    const id = values[`cmi.interactions.${k}.id`];
                    const [, n, d, cells] = id.match(/^s1-q\d+-(\d+)of(\d+)-(\d+)cells$/).map(Number);
                    const expected = cells / d * n;
                    assert.equal(values[`cmi.interactions.${k}.type`], 'numeric');
                    assert.equal(values[`cmi.interactions.${k}.correct_responses.0.pattern`], words.pattern(expected));
                    // The child's count: nothing at first on the second question, one
                    // short twice on the third, else the answer.
                    const given = k === 1 ? 0 : k === 3 || k === 4 ? expected - 1 : expected;
                    assert.equal(values[`cmi.interactions.${k}.${words.response}`], String(given), id);
                    assert.match(values[`cmi.interactions.${k}.${words.time}`], words.timeFormat);
                    assert.match(values[`cmi.interactions.${k}.latency`], words.duration);
                }
                assert.deepEqual([values[`${words.score}.raw`], values[`${words.score}.min`], values[`${words.score}.max`]],
                    ['17', '0', '20']);
                if (edition === 'scorm2004')
                    assert.equal(values['cmi.score.scaled'], '0.85');
                assert.equal(values[words.status], 'completed');
                // A commit after each question, the last with the score.
                const commits = played.flatMap((e, k) => (e.call === words.commit ? [k] : []));
                assert.equal(commits.length, 10);
                const scoreAt = played.findIndex((e) => e.call === words.set && e.args[0] === `${words.score}.raw`);
                assert.ok(scoreAt < commits[9] && scoreAt > commits[8], 'the score in the last question\'s commit');
                // Each answer on the screen before the platform heard of it.
                let shown = 0;
                let answers = 0;
                for (const e of played) {
                    if (e.shown)
                        ++shown;
                    else if (e.call === words.set && /^cmi\.interactions\.\d+\.id$/.test(e.args[0]))
                        assert.ok(shown > answers++, `answer ${answers} shown first`);
                }
                assert.equal(calls(played, words.finish).length, 0, 'not finished before "Quitter"');

                await child.press('quit');
                await waitFor(child.tab, () => document.getElementById('consigne-shown').textContent
                    === 'Vous pouvez fermer cette page.');
                const ended = await events(tab);
                assert.equal(calls(ended, words.finish).length, 1);
                assert.match(setValues(ended, words.set)[words.sessionTime], words.duration);
                assert.equal(ended.at(-1).call, words.finish);
                assert.equal(ended.at(-1).result, 'true');
                // What the run-time kept: the score, the status.
                const kept = await tab.evaluate((e) => JSON.parse(JSON.stringify(window.runtime.cmi)), edition);
                const core = edition === 'scorm12' ? kept.core : kept;
                assert.equal(core.score.raw, '17');
                assert.equal(Object.keys(kept.interactions).length, 12);
                // Its frame removed, the page says nothing more.
                await tab.evaluate(() => document.getElementById('sco').remove());
                assert.equal(calls(await events(tab), words.finish).length, 1);
                assert.deepEqual(problems, []);
                await tab.close();
            });

        test('finished once, when the frame is removed without "Quitter"', async () => {
            const { tab, child, problems } = await platformTab(server, edition, 'scorm-again');
            await child.press('nouveau');
            await waitFor(child.tab, () => document.activeElement.id === 'Edit1');
            await child.answer('R', french);
            await waitFor(child.tab, () => document.getElementById('nume').textContent !== '');
            // The page is hidden for good: the platform is told at once.
            await tab.evaluate(() => document.getElementById('sco').remove());
            const ended = await events(tab);
            assert.equal(calls(ended, words.finish).length, 1);
            assert.equal(calls(ended, words.finish)[0].result, 'true');
            const values = setValues(ended, words.set);
            assert.equal(values['cmi.interactions.0.result'], 'correct');
            assert.match(values[words.sessionTime], words.duration);
            assert.equal(values[`${words.score}.raw`], undefined, 'no score for a series not finished');
            assert.equal(values[words.status], 'incomplete');
            assert.deepEqual(problems, []);
            await tab.close();
        });
    });

    describe(`${edition} in ${browserName}: which series counts`, () => {
        let server;
        before(async () => {
            server = await served(edition, 'questions=2&series=7&lang=fr');
        });
        after(() => server?.close());

        // What the platform already holds when the page starts, and the score
        // it should record: that of the first series played to its end in
        // the attempt, the later ones practice; with a passing score, passed
        // or failed.
        const mastery = edition === 'scorm12' ? { student_data: { mastery_score: '3' } }
            : { scaled_passing_score: '0.7' };
        const resumed = edition === 'scorm12' ? { core: { lesson_status: 'completed' } }
            : { completion_status: 'completed' };
        const cases = [
            ['a fresh attempt', {}, { score: '3', status: 'completed', notes: ['counted', 'practice'] }],
            ['a passing score', mastery, { score: '3', success: 'passed', notes: ['counted', 'practice'] }],
            ['an attempt already scored', resumed, { score: undefined, notes: ['practice', 'practice'] }],
        ];
        for (const [name, data, expected] of cases) {
            test(name, async () => {
                const { tab, child, problems } = await platformTab(server, edition, 'scorm-again', data);
                const notes = { counted: "Ce score est envoyé à l'enseignant.",
                    practice: "Série pour s'entraîner : l'enseignant garde la première." };
                // First S then R: 3 points; then W and S: 1 (a series that
                // ends on a question wrong twice would open its end's box as
                // the child closes the last one).
                const endNote = () => child.tab.evaluate(() => document.getElementById('consigne-shown').textContent);
                await child.series('SR', { ...french, end: (s) => `C'est terminé ! Votre score est ${s} sur 4` });
                await waitFor(child.tab, (note) => document.getElementById('consigne-shown').textContent === note,
                    notes[expected.notes[0]]);
                await child.series('WS', { ...french, end: (s) => `C'est terminé ! Votre score est ${s} sur 4` });
                await waitFor(child.tab, (note) => document.getElementById('consigne-shown').textContent === note,
                    notes[expected.notes[1]]);
                assert.equal(await endNote(), notes[expected.notes[1]]);
                await child.press('quit');
                const played = await events(tab);
                const values = setValues(played, words.set);
                const scores = calls(played, words.set).filter((e) => e.args[0] === `${words.score}.raw`);
                assert.equal(scores.length, expected.score === undefined ? 0 : 1, 'one score, the first series\'');
                assert.equal(values[`${words.score}.raw`], expected.score);
                if (expected.status)
                    assert.equal(values[words.status], expected.status);
                if (expected.success) {
                    assert.equal(values[edition === 'scorm12' ? 'cmi.core.lesson_status' : 'cmi.success_status'],
                        expected.success);
                }
                // Every answer of both series, the second's known by its identifiers.
                const ids = calls(played, words.set).filter((e) => /\.id$/.test(e.args[0])).map((e) => e.args[1]);
                assert.equal(ids.length, 7);
                assert.deepEqual(ids.map((id) => id.split('-').slice(0, 2).join('-')),
                    ['s1-q1', 's1-q1', 's1-q2', 's2-q1', 's2-q1', 's2-q2', 's2-q2']);
                assert.equal(calls(played, words.finish).length, 1);
                assert.deepEqual(problems, []);
                await tab.close();
            });
        }
    });

    describe(`${edition} in ${browserName}: a platform that fails`, () => {
        let server;
        before(async () => {
            server = await served(edition, 'questions=4&lang=fr');
        });
        after(() => server?.close());

        // The platform's kind of failure, what the console should say, and
        // whether it records the answers all the same (a slow one does).
        const cases = [
            ['answers "false" to every call', 'false', /Initialize\(""\) gave "false": error 101, the platform refuses/],
            ['takes the session, then refuses every value', 'refuses',
                /SetValue\("cmi\.[a-z_.]+", "[^"]*"\) gave "false": error 101, the platform refuses/],
            ['throws', 'throws', /Initialize\(""\) threw/],
            ['is slow', 'slow', null],
        ];
        for (const [name, kind, said] of cases) {
            test(`the series plays to its end with a platform that ${name}`, async () => {
                const { tab, child, problems, warnings } = await platformTab(server, edition, kind);
                const end = (s) => `C'est terminé ! Votre score est ${s} sur 8`;
                assert.equal(await child.series('RSWR', { ...french, end }), 5);
                // The end as without a platform: the idle screen, "Nouvelle série"
                // and a new series.
                const idle = await screen(child.tab);
                assert.equal(idle.nouveau, true);
                assert.equal(idle.focus, 'nouveau');
                await child.press('nouveau');
                await waitFor(child.tab, () => document.activeElement.id === 'Edit1');
                await child.press('quit');
                assert.deepEqual(problems, [], 'nothing thrown, nothing said as an error');
                if (said)
                    assert.ok(warnings.some((w) => said.test(w)), `the console says why: ${warnings.join('\n')}`);
                if (kind === 'slow') {
                    const values = setValues(await events(tab), words.set);
                    assert.equal(values[`${words.score}.raw`], '5');
                    assert.deepEqual(warnings, []);
                }
                await tab.close();
            });
        }
    });
}

// The two notes in each language, in the instruction's place, within its
// 596 designed pixels.
describe(`the notes of the gradebook in every language, in ${browserName}`, () => {
    const pageTexts = JSON.parse(readFileSync(process.env.QUADRIVEL_PAGE_TEXTS, 'utf8'));
    for (const language of Object.keys(pageTexts)) {
        test(language, async () => {
            const server = await served('scorm12', `questions=1&lang=${language}`);
            const { tab, child, problems } = await platformTab(server, 'scorm12', 'scorm-again');
            const note = () => child.tab.evaluate(() => ({
                text: document.getElementById('consigne-shown').textContent,
                width: document.getElementById('consigne-shown').getBoundingClientRect().width
                    / (document.getElementById('fm').getBoundingClientRect().width / 696),
            }));
            for (const expected of [pageTexts[language].countedNote, pageTexts[language].practiceNote]) {
                await child.press('nouveau');
                await waitFor(child.tab, () => document.activeElement.id === 'Edit1');
                await child.answer('R', french);
                await child.closeMessage();
                await waitFor(child.tab, (text) => document.getElementById('consigne-shown').textContent === text,
                    expected);
                const shown = await note();
                assert.ok(shown.width <= 596, `"${shown.text}" is ${shown.width} pixels wide`);
            }
            assert.deepEqual(problems, []);
            await tab.close();
            server.close();
        });
    }
});
