// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's benchmark, in Debian's headless Chromium:
//  - its size, gzip-compressed (target: at most 250 KB, the font included);
//  - its first complete frame against a page with one button, run in turn
//    (A B A B ...), each time the browser's first contentful paint of a
//    fresh tab: the page shows nothing until it is complete. Medians, and
//    the median of the pairs' ratios (target: at most 1.5);
//  - the same with the CPU slowed 4 and 6 times, as a class tablet's
//    processor is (Chromium's CPU throttling);
//  - from the page's start (its navigation) to the frame that shows the
//    first question, "Nouvelle série" pressed at the first frame that shows
//    it, as a quick child would: at full speed, and 4 and 6 times slower;
//  - a tap on a cell: from the finger lifted to the frame that shows the
//    cell coloured, and how many frames that took (target: the first).
//   node bench/web.mjs PAGE NPM_DIR [RUNS]     (bench/web.sh gives them)
import { createRequire } from 'node:module';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { tmpdir } from 'node:os';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

const [page, npmDir, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument || 20);
const puppeteer = createRequire(path.join(npmDir, 'package.json'))('puppeteer-core');

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const n = sorted.length;
    return n % 2 ? sorted[(n - 1) / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
};

const html = readFileSync(page);
const gzipped = gzipSync(html, { level: 9 }).length;

// The page to compare with: one button of text, nothing else.
const scratch = mkdtempSync(path.join(tmpdir(), 'quadrivel-bench-'));
const oneButton = path.join(scratch, 'onebutton.html');
writeFileSync(oneButton, '<!DOCTYPE html><html lang="fr"><meta charset="utf-8"><title>A</title>'
    + '<button type="button">Nouvelle série</button></html>');

const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--no-first-run', '--disable-quic', '--disable-default-apps', '--mute-audio'],
});

// The CPU this many times slower, for a fresh tab (1: full speed).
const slowed = [4, 6];

async function firstFrame(url, slowdown = 1) {
    const tab = await browser.newPage();
    await tab.setViewport({ width: 1024, height: 768 });
    await tab.emulateCPUThrottling(slowdown);
    await tab.goto(url, { waitUntil: 'load' });
    const ms = await tab.evaluate(() => new Promise((resolve) => {
        const found = () => performance.getEntriesByName('first-contentful-paint')[0];
        if (found())
            return resolve(found().startTime);
        new PerformanceObserver((list, observer) => {
            if (found()) {
                observer.disconnect();
                resolve(found().startTime);
            }
        }).observe({ type: 'paint', buffered: true });
    }));
    await tab.close();
    return ms;
}

// "Nouvelle série" clicked in the task where the browser says that the
// first frame is on the screen; then, once the question's controls show,
// the time of the frame that draws them and of its paint, from the page's
// start. The page starts the series as soon as its engine is there.
async function firstQuestion(url, slowdown) {
    const tab = await browser.newPage();
    await tab.setViewport({ width: 1024, height: 768 });
    await tab.emulateCPUThrottling(slowdown);
    await tab.evaluateOnNewDocument(() => {
        window.firstQuestion = new Promise((resolve) => {
            new PerformanceObserver((list, observer) => {
                if (!performance.getEntriesByName('first-contentful-paint').length)
                    return;
                observer.disconnect();
                const pressed = performance.now();
                const valid = document.getElementById('valid');
                new MutationObserver((records, watcher) => {
                    if (valid.hidden)
                        return;
                    watcher.disconnect();
                    requestAnimationFrame((frame) => {
                        const channel = new MessageChannel();
                        channel.port1.onmessage = () => resolve({ pressed, frame, painted: performance.now() });
                        channel.port2.postMessage(0);
                    });
                }).observe(valid, { attributes: true, attributeFilter: ['hidden'] });
                document.getElementById('nouveau').click();
            }).observe({ type: 'paint', buffered: true });
        });
    });
    await tab.goto(url, { waitUntil: 'load' });
    const times = await tab.evaluate(() => window.firstQuestion);
    await tab.close();
    return times;
}

// A B pairs, in turn, the CPU slowed as told.
async function firstFrames(slowdown) {
    await firstFrame(buttonUrl, slowdown);   // warm-up, both from warm caches
    await firstFrame(pageUrl, slowdown);
    const pairs = { button: [], ours: [], ratios: [] };
    for (let i = 0; i < runs; ++i) {
        const a = await firstFrame(buttonUrl, slowdown);
        const b = await firstFrame(pageUrl, slowdown);
        pairs.button.push(a);
        pairs.ours.push(b);
        pairs.ratios.push(b / a);
    }
    return pairs;
}

const pageUrl = pathToFileURL(path.resolve(page)).href + '?lang=fr';
const buttonUrl = pathToFileURL(oneButton).href;
const { button, ours, ratios } = await firstFrames(1);
const slowFrames = [];
for (const slowdown of slowed)
    slowFrames.push({ slowdown, ...(await firstFrames(slowdown)) });
const questions = [];
for (const slowdown of [1, ...slowed]) {
    await firstQuestion(pageUrl, slowdown);   // warm-up
    const times = [];
    for (let i = 0; i < runs; ++i)
        times.push(await firstQuestion(pageUrl, slowdown));
    questions.push({ slowdown, times });
}

// Taps on cells during a question: from the finger lifted to the frame that
// shows the cell changed, in frames and in time.
const tab = await browser.newPage();
await tab.setViewport({ width: 1024, height: 768, hasTouch: true });
await tab.goto(pageUrl);
await tab.waitForSelector('html[data-ready]');
await tab.tap('#nouveau');
await tab.waitForFunction(() => !document.getElementById('valid').hidden);
await tab.evaluate(() => {
    window.taps = [];
    // Before the cell's own handlers: the state the tap starts from, then
    // each frame until one shows the cell changed.
    document.addEventListener('pointerup', (event) => {
        const cell = event.target;
        const before = cell.checked;
        const start = event.timeStamp;
        let frames = 0;
        const frame = (time) => {
            ++frames;
            if (cell.checked === before) {
                requestAnimationFrame(frame);
                return;
            }
            // Painted once this frame's callbacks end; a message posted now
            // is handled just after that paint.
            const channel = new MessageChannel();
            channel.port1.onmessage = () => window.taps.push({
                frames, toFrame: time - start, toPainted: performance.now() - start,
            });
            channel.port2.postMessage(0);
        };
        requestAnimationFrame(frame);
    }, true);
});
const tapRuns = Math.max(runs, 20);
for (let i = 0; i < tapRuns; ++i) {
    const cell = 1 + (i % 12);
    await tab.tap('#Edit' + cell);
    await tab.waitForFunction((n) => window.taps.length === n, {}, i + 1);
}
const taps = await tab.evaluate(() => window.taps);
await browser.close();
rmSync(scratch, { recursive: true, force: true });

const kb = (bytes) => (bytes / 1024).toFixed(1);
console.log(`size:                          ${kb(html.length)} KB, ${kb(gzipped)} KB gzip-compressed (target <= 250 KB)`);
console.log(`runs (A B pairs):              ${runs}`);
console.log(`first frame, one button (A):   ${median(button).toFixed(1)} ms (median)`);
console.log(`first frame, QUADRIVEL (B):    ${median(ours).toFixed(1)} ms (median)`);
console.log(`first frame ratio B/A:         ${median(ratios).toFixed(2)} (median of pairs; target <= 1.5)`);
for (const { slowdown, button: a, ours: b, ratios: r } of slowFrames) {
    console.log(`first frame, CPU ${slowdown}x slower:    ${median(a).toFixed(1)} ms one button, `
        + `${median(b).toFixed(1)} ms QUADRIVEL, ratio ${median(r).toFixed(2)} (medians)`);
}
for (const { slowdown, times } of questions) {
    console.log(`first question, ${slowdown === 1 ? 'full speed:     ' : `CPU ${slowdown}x slower: `}`
        + `${median(times.map((t) => t.painted)).toFixed(0)} ms from the page's start to its paint `
        + `(median; "Nouvelle série" pressed at ${median(times.map((t) => t.pressed)).toFixed(0)} ms)`);
}
console.log(`taps:                          ${taps.length}`);
console.log(`tap to its frame:              ${median(taps.map((t) => t.toFrame)).toFixed(1)} ms (median), `
    + `${median(taps.map((t) => t.toPainted)).toFixed(1)} ms to the paint`);
console.log(`frames from tap to the cell:   ${Math.max(...taps.map((t) => t.frames))} at most `
    + '(1: the first frame after the tap shows it)');
