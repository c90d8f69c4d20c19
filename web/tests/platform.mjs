// SPDX-License-Identifier: GPL-3.0-or-later
// A school's learning platform, for the tests: a page on the loopback that
// gives a SCORM API, as an LMS does, and frames a package's launch file
// served over http, with the parameters of its manifest. The API is
// scorm-again's run-time of either edition, every call to it written down;
// or one that answers "false", one that throws, one that is slow. The
// frame's answers shown are written down beside the calls, in one order,
// to tell which came first.
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { unzipSync } from 'fflate';

const require = createRequire(import.meta.url);
const runtimes = {
    scorm12: { script: require.resolve('scorm-again/scorm12'), api: 'API', constructor: 'Scorm12API' },
    scorm2004: { script: require.resolve('scorm-again/scorm2004'), api: 'API_1484_11', constructor: 'Scorm2004API' },
};

// The launch file and its parameters, as the manifest gives them.
export function launchOf(manifest) {
    const href = manifest.match(/<resource [^>]*href="([^"]*)"/)[1];
    const parameters = (manifest.match(/<item [^>]*parameters="([^"]*)"/) || [null, ''])[1].replace(/&amp;/g, '&');
    return href + parameters;
}

// The platform's page. Its script, in the platform's window: the API
// named for its edition, each call recorded in window.events with its
// answer; the frame's answers shown, recorded there too.
const platformPage = (edition, kind, launch, data) => `<!DOCTYPE html>
<html lang="fr"><head><meta charset="utf-8"><title>Plateforme</title>
<script src="/runtime/${edition}.js"></script>
<script>
"use strict";
window.events = [];
const edition = ${JSON.stringify(runtimes[edition])};
const kind = ${JSON.stringify(kind)};
const calls = ['Initialize', 'GetValue', 'SetValue', 'Commit', 'Terminate', 'GetLastError', 'GetErrorString',
    'GetDiagnostic', 'LMSInitialize', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSFinish', 'LMSGetLastError',
    'LMSGetErrorString', 'LMSGetDiagnostic'];
const runtime = new window[edition.constructor]({ logLevel: 5, autocommit: false });
runtime.loadFromJSON(${JSON.stringify(data)});
window.runtime = runtime;
const api = {};
for (const name of calls) {
    api[name] = (...args) => {
        window.events.push({ call: name, args });
        if (kind === 'throws')
            throw new Error('the platform is down');
        if (kind === 'false' || (kind === 'refuses' && !/Initialize$/.test(name)))
            return /Error$/.test(name) ? '101' : /Diagnostic|String/.test(name) ? 'the platform refuses' : 'false';
        if (kind === 'slow') {
            const until = performance.now() + 25;
            while (performance.now() < until);
        }
        const result = runtime[name](...args);
        window.events[window.events.length - 1].result = result;
        return result;
    };
}
window[edition.api] = api;
// What the frame shows of an answer: a message box opening, or "Bonne
// réponse !" said.
window.watchFrame = () => {
    const frame = document.getElementById('sco');
    const doc = frame.contentDocument;
    const dialog = doc.getElementById('message');
    new frame.contentWindow.MutationObserver((records) => {
        for (const record of records) {
            if (record.type === 'attributes' && dialog.open)
                window.events.push({ shown: doc.getElementById('message-text').textContent });
            for (const node of record.addedNodes || [])
                if (node.textContent === 'Bonne réponse !')
                    window.events.push({ shown: node.textContent });
        }
    }).observe(doc.body, { attributes: true, attributeFilter: ['open'], childList: true, subtree: true });
};
</script></head><body style="margin:0">
<iframe id="sco" src="/package/${launch}" title="QUADRIVEL"
  style="position:absolute;left:0;top:0;border:0;width:1024px;height:768px"></iframe>
</body></html>`;

// Serves a package: its files under /package/, the platform's page at
// /platform.html for an edition and a kind of API, with the data the
// platform starts its session with (a mastery score, a status).
export async function servePackage(zip) {
    const files = unzipSync(zip);
    const manifest = new TextDecoder().decode(files['imsmanifest.xml']);
    let platform = null;
    const server = createServer((request, response) => {
        const file = decodeURIComponent(request.url.split('?')[0]);
        if (file === '/platform.html' && platform) {
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
            response.end(platform);
        } else if (file.startsWith('/runtime/') && runtimes[file.slice(9, -3)]) {
            response.writeHead(200, { 'Content-Type': 'text/javascript' });
            response.end(readFileSync(runtimes[file.slice(9, -3)].script));
        } else if (file.startsWith('/package/') && files[file.slice(9)]) {
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
            response.end(files[file.slice(9)]);
        } else if (file === '/favicon.ico') {
            response.writeHead(204);
            response.end();
        } else {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const origin = `http://127.0.0.1:${server.address().port}`;
    return {
        manifest,
        // The platform's page of this edition and kind of API.
        url(edition, kind = 'scorm-again', data = {}) {
            platform = platformPage(edition, kind, launchOf(manifest), data);
            return `${origin}/platform.html`;
        },
        close: () => server.close(),
    };
}

// The package's frame in the platform's tab, as a child at it: the frame's
// own document, the tab's mouse, whose coordinates are the frame's, which
// lies at the tab's top left.
export async function framed(tab) {
    const frame = await (await tab.waitForSelector('#sco')).contentFrame();
    await frame.waitForSelector('html[data-ready]');
    await frame.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await tab.evaluate(() => window.watchFrame());
    return {
        frame,
        evaluate: (...args) => frame.evaluate(...args),
        waitForFunction: (...args) => frame.waitForFunction(...args),
        $$: (...args) => frame.$$(...args),
        mouse: tab.mouse,
        keyboard: tab.keyboard,
        touchscreen: tab.touchscreen,
    };
}
