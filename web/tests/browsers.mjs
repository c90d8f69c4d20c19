// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's chromium and firefox-esr, headless, driven by puppeteer-core, and
// WebKitGTK's MiniBrowser through its WebDriver (webkit.mjs, which gives the
// tests the part of puppeteer they use); the page opened in them and waited
// for, and what the tests share about it.
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { launchWebKit } from './webkit.mjs';

export const page = process.env.QUADRIVEL_PAGE;
if (!page)
    throw new Error('QUADRIVEL_PAGE names the built quadrivel.html');
export const pageUrl = pathToFileURL(path.resolve(page)).href;

export const browserNames = (process.env.QUADRIVEL_BROWSERS || 'chromium,firefox').split(',');

// The machine's network is closed and the tests must not reach it: no
// component updates, no sync, no first-run pages.
const chromiumArguments = [
    '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--disable-quic', '--disable-default-apps', '--mute-audio',
    '--disable-dev-shm-usage',
];

// Past this time after a press, the browser no longer makes a double-click
// of a second press at the same place: Chromium's double-tap time for a
// touch screen (its mouse clicks are each a first one, as puppeteer sends
// them), the click interval of Firefox's remote agent, and GTK's
// double-click time, within which WebKitGTK's WebDriver counts clicks.
export const doubleClickTime = { chromium: 400, firefox: 640, webkit: 400 }[browserNames[0]];

// env: variables for the browser beyond the tests' own, as those that lead
// it to a speech server of the tests' (speech.mjs).
export async function launch(name, { env } = {}) {
    if (name === 'webkit')
        return launchWebKit();
    const environment = env ? { ...process.env, ...env } : undefined;
    if (name === 'chromium') {
        return puppeteer.launch({
            executablePath: '/usr/bin/chromium', headless: true, args: chromiumArguments,
            protocolTimeout: 120000, env: environment,
        });
    }
    return puppeteer.launch({
        browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, protocolTimeout: 120000,
        env: environment,
        extraPrefsFirefox: {
            'browser.shell.checkDefaultBrowser': false,
            'app.update.enabled': false,
            'network.captive-portal-service.enabled': false,
            'network.connectivity-service.enabled': false,
            'browser.safebrowsing.malware.enabled': false,
            'browser.safebrowsing.phishing.enabled': false,
            'extensions.getAddons.cache.enabled': false,
            'datareporting.policy.dataSubmissionEnabled': false,
            'toolkit.telemetry.enabled': false,
            'dom.disable_window_close': false,
        },
    });
}

// A school's site that shows the page in a frame, as some ENTs do, with
// the address's parameters.
const framing = (query) => '<!DOCTYPE html><html lang="fr"><title>ENT</title>'
    + `<iframe src="/quadrivel.html${query || '?lang=fr'}" title="QUADRIVEL" style="width:800px;height:560px">`
    + '</iframe></html>';

// The page served on the loopback, as a school's web server serves it, and
// a page of the school's site that frames it.
export async function serve() {
    const html = readFileSync(page);
    const server = createServer((request, response) => {
        const [file, query] = request.url.split(/(?=\?)/);
        if (file === '/quadrivel.html' || file === '/site.html') {
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
            response.end(file === '/site.html' ? framing(query) : html);
        } else {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const origin = `http://127.0.0.1:${server.address().port}`;
    return { url: `${origin}/quadrivel.html`, site: `${origin}/site.html`, close: () => server.close() };
}

// Opens the page in a new tab and waits until its first complete frame.
export async function open(browser, { url = pageUrl, query = '', viewport = { width: 1024, height: 768 },
    touch = false, before } = {}) {
    const tab = await browser.newPage();
    await tab.setViewport({ ...viewport, hasTouch: touch });
    if (before)
        await before(tab);
    const errors = [];
    tab.on('pageerror', (error) => errors.push(String(error)));
    pageErrors.set(tab, errors);
    await tab.goto(url + query);
    await tab.waitForSelector('html[data-ready]');
    // A child acts on what is on the screen: so do the tests, once the
    // engine is ready and a frame has been drawn since.
    await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    return tab;
}

// The errors each opened tab's scripts threw, to tell why a wait failed.
const pageErrors = new WeakMap();

export function errorsOf(tab) {
    return pageErrors.get(tab) || [];
}

// What the page shows, read as a child sees it.
export async function screen(tab) {
    return tab.evaluate(() => {
        const shown = (id) => {
            const element = document.getElementById(id);
            return element && !element.hidden && element.getClientRects().length > 0;
        };
        const cells = [];
        for (let i = 1; i <= 20; ++i) {
            const cell = document.getElementById('Edit' + i);
            cells.push({ shown: !cell.hidden, checked: cell.checked });
        }
        const dialog = document.getElementById('message');
        return {
            question: shown('consigne') && shown('nume') ? {
                numerator: Number(document.getElementById('nume').textContent),
                denominator: Number(document.getElementById('deno').textContent),
            } : null,
            cells,
            felicit: shown('felicit'),
            nouveau: shown('nouveau'),
            message: dialog.open ? document.getElementById('message-text').textContent : null,
            focus: document.activeElement ? document.activeElement.id : '',
            said: Array.from(document.getElementById('voices').children, (p) => p.textContent),
        };
    });
}

// The cells of the question's rectangle, by number, in number order.
export function rectangleOf(state) {
    return state.cells.flatMap((cell, k) => (cell.shown ? [k + 1] : []));
}

export function expectedCount(state) {
    const cells = rectangleOf(state).length;
    return cells / state.question.denominator * state.question.numerator;
}

// The centre of a control in the page's coordinates.
export async function centreOf(tab, id) {
    return tab.evaluate((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, id);
}

// Waits until the predicate holds in the page; if it never does, says what
// the page showed then and what its scripts threw.
export async function waitFor(tab, predicate, ...args) {
    try {
        await tab.waitForFunction(predicate, { polling: 'mutation', timeout: 30000 }, ...args);
    } catch (error) {
        const shown = await screen(tab).catch(() => null);
        error.message += `\nwaited for: ${predicate}\nthe page showed: ${JSON.stringify(shown)}`
            + `\nits errors: ${JSON.stringify(pageErrors.get(tab) || [])}`;
        throw error;
    }
}

// The double-click interval the page keeps after a message box closes
// (Windows' own): a press of the same kind made within it of the press that
// closed the box is the rest of that press, and reaches nothing.
export const messageBoxInterval = 500;

// Waits out that interval from now, or from the time of a press, as a
// child who has read what a box said and closed it acts again: later than
// a double press. Timed by the page's own clock, whatever the machine's load.
export async function afterMessageBox(tab, since) {
    const from = since ?? await tab.evaluate(() => performance.now());
    await tab.waitForFunction((at, wait) => performance.now() > at + wait, { polling: 'raf', timeout: 30000 },
        from, messageBoxInterval);
}
