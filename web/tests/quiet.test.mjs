// SPDX-License-Identifier: GPL-3.0-or-later
// Once loaded, the page asks nothing of the network and stores nothing: a
// whole series played, opened from a file and served over HTTP, with every
// request the browser makes watched. Its policy says so to the browser, and
// once started the page runs no other script.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { browserNames, launch, open, pageUrl, serve, waitFor } from './browsers.mjs';
import { Child, french } from './child.mjs';

const [browserName] = browserNames;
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

for (const served of [false, true]) {
    describe(`${served ? 'served over HTTP' : 'opened from a file'}, in ${browserName}`, () => {
        let tab;
        const requests = [];
        const problems = [];
        let loaded = 0;
        before(async () => {
            tab = await open(browser, {
                url: served ? server.url : pageUrl,
                query: '?lang=fr',
                before: (t) => {
                    t.on('request', (request) => requests.push(request.url()));
                    t.on('console', (message) => {
                        if (['error', 'warn', 'warning'].includes(message.type()))
                            problems.push(message.text());
                    });
                    t.on('pageerror', (error) => problems.push(String(error)));
                },
            });
            loaded = requests.length;
        });
        after(() => tab.close());

        // Firefox does not report what it reads from files.
        test('loading asks for the page alone', () => {
            const fetched = requests.slice(0, loaded).filter((url) => !url.startsWith('data:'));
            const expected = served || browserName === 'chromium' ? [served ? server.url : pageUrl] : [];
            assert.deepEqual(fetched.map((url) => url.split('?')[0]), expected);
        });

        test('a whole series asks for nothing and stores nothing', async () => {
            const child = new Child(tab, 'mouse');
            await child.series('RSWPRRRRRR', french);
            assert.deepEqual(requests.slice(loaded), []);
            const stored = await tab.evaluate(async () => ({
                cookie: document.cookie,
                local: localStorage.length,
                session: sessionStorage.length,
                databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
                caches: typeof caches !== 'undefined' && window.isSecureContext ? (await caches.keys()).length : 0,
            }));
            assert.deepEqual(stored, { cookie: '', local: 0, session: 0, databases: 0, caches: 0 });
            assert.deepEqual(problems, []);
        });

        test('the policy: nothing fetched, and no script once started', async () => {
            const policies = await tab.evaluate(() => Array.from(
                document.querySelectorAll('meta[http-equiv="Content-Security-Policy"]'), (m) => m.content));
            assert.match(policies[0], /default-src 'none'/);
            assert.deepEqual(policies.slice(1), ["script-src 'none'"]);
            const outcome = await tab.evaluate(async () => {
                const script = document.createElement('script');
                script.textContent = 'window.ran = true;';
                document.body.append(script);
                let fetched;
                try {
                    await fetch('data:text/plain,x');
                    fetched = true;
                } catch {
                    fetched = false;
                }
                return { ran: window.ran === true, fetched };
            });
            assert.deepEqual(outcome, { ran: false, fetched: false });
            assert.deepEqual(requests.slice(loaded).filter((url) => !url.startsWith('data:')), []);
        });
    });
}
