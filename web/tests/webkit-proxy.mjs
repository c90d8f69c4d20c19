// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests' WebKit (webkit.mjs) makes of what its WebDriver lacks:
// every request the browser makes over the network, through a proxy that
// passes on the loopback's and refuses the others; and scripts run before
// the page's own, written at the top of its head, before its policy (a
// policy given in a <meta> applies to what follows it): in a copy of the
// file for a page opened from a file, by the proxy for a page served over
// HTTP, its address unchanged.
import { createServer, request as httpRequest } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

// What the page's console says and the errors it throws, kept in the page
// until the adapter reads them with the next evaluate.
export const recorder = `(() => {
    if (window.__webkitRecorded)
        return;
    const kept = window.__webkitRecorded = [];
    for (const type of ['log', 'info', 'warn', 'error', 'debug']) {
        const original = console[type];
        console[type] = function (...args) {
            kept.push({ kind: 'console', type, text: args.map(String).join(' ') });
            return original.apply(this, args);
        };
    }
    addEventListener('error', (event) => kept.push({ kind: 'pageerror', text: String(event.error || event.message) }));
    addEventListener('unhandledrejection', (event) => kept.push({ kind: 'pageerror', text: String(event.reason) }));
})();`;

function withScripts(html, scripts) {
    const tag = `<script>${scripts.join('\n')}</script>`;
    const policy = html.search(/<meta[^>]+http-equiv=["']?Content-Security-Policy/i);
    if (policy >= 0)
        return html.slice(0, policy) + tag + html.slice(policy);
    const head = html.search(/<head[^>]*>/i);
    if (head < 0)
        return tag + html;
    const end = html.indexOf('>', head) + 1;
    return html.slice(0, end) + tag + html.slice(end);
}

export class NetworkProxy {
    // requested(url) is told of every request.
    constructor(requested) {
        this.requested = requested;
        this.injections = new Map();
        this.files = mkdtempSync(path.join(tmpdir(), 'quadrivel-webkit-'));
    }

    async start() {
        this.server = createServer((request, response) => this.pass(request, response));
        this.server.on('connect', (request, socket) => {
            this.requested(`https://${request.url}/`);
            socket.end('HTTP/1.1 403 Forbidden\r\n\r\n');
        });
        await new Promise((resolve) => this.server.listen(0, '127.0.0.1', resolve));
        return `127.0.0.1:${this.server.address().port}`;
    }

    // Through the proxy: the loopback's pages passed on, with the scripts
    // written in where a page asks for them; everything else refused.
    pass(request, response) {
        const url = request.url;
        this.requested(url);
        let target;
        try {
            target = new URL(url);
        } catch {
            response.writeHead(400);
            response.end();
            return;
        }
        if (target.hostname !== '127.0.0.1' && target.hostname !== 'localhost') {
            response.writeHead(403);
            response.end();
            return;
        }
        const scripts = this.injections.get(url);
        const forward = httpRequest({ host: target.hostname, port: target.port, method: request.method,
            path: target.pathname + target.search, headers: request.headers }, (answer) => {
            if (!scripts || !/text\/html/.test(answer.headers['content-type'] || '')) {
                response.writeHead(answer.statusCode, answer.headers);
                answer.pipe(response);
                return;
            }
            const chunks = [];
            answer.on('data', (chunk) => chunks.push(chunk));
            answer.on('end', () => {
                const body = Buffer.from(withScripts(Buffer.concat(chunks).toString('utf8'), scripts));
                const headers = { ...answer.headers, 'content-length': body.length };
                delete headers['content-encoding'];
                response.writeHead(answer.statusCode, headers);
                response.end(body);
            });
        });
        forward.on('error', () => {
            response.writeHead(502);
            response.end();
        });
        request.pipe(forward);
    }

    // The address that loads the page with the scripts at its top: a copy
    // of the file, of the same name, or the same address through the proxy.
    injecting(url, scripts) {
        const address = new URL(url);
        if (address.protocol === 'file:') {
            const file = fileURLToPath(address);
            const folder = mkdtempSync(path.join(this.files, 'page-'));
            const copy = path.join(folder, path.basename(file));
            writeFileSync(copy, withScripts(readFileSync(file, 'utf8'), scripts));
            return pathToFileURL(copy).href + address.search + address.hash;
        }
        this.injections.set(url.split('#')[0], scripts);
        return url;
    }

    close() {
        this.server?.close();
        rmSync(this.files, { recursive: true, force: true });
    }
}
