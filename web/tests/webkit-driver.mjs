// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitWebDriver started for the tests' WebKit (webkit.mjs), and ended
// with everything it starts, however the test ends; and the keyboard given
// to the newest of the browser's windows on the tests' X server.
import { spawn, spawnSync } from 'node:child_process';
import { createServer, request as httpRequest } from 'node:http';

const driverPath = '/usr/bin/WebKitWebDriver';

export const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function freePort() {
    const server = createServer();
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const { port } = server.address();
    await new Promise((resolve) => server.close(resolve));
    return port;
}

function answers(port) {
    return new Promise((resolve) => {
        const request = httpRequest({ host: '127.0.0.1', port, path: '/status', timeout: 5000 }, (response) => {
            let body = '';
            response.on('data', (chunk) => { body += chunk; });
            response.on('end', () => resolve(response.statusCode === 200 && body.includes('ready')));
        });
        request.on('error', () => resolve(false));
        request.on('timeout', () => request.destroy());
        request.end();
    });
}

// The driver in a process group of its own, with the browser it starts,
// under a shell that ends the whole group when the driver ends or when this
// process lets go of its input, however it ends: no browser is left behind.
const keeper = `exec 3<&0
"$0" "$@" </dev/null &
driver=$!
{ read -r _ <&3; kill -KILL 0; } &
wait "$driver"
kill -KILL 0`;

// WebKit matches :focus, and draws the focus, only in the window that has
// the keyboard. On the tests' own X server, with no window manager, the
// keyboard goes to the window under the pointer once the pointer moves: it
// is kept where every window of the browser lies (they all open in the top
// left corner, the newest on top) and moved there again when a window
// opens or closes, so that the newest has the keyboard, as a desktop gives
// it to the window just opened.
export function movePointer() {
    if (!process.env.PRIVATE_DISPLAY)
        return;
    const moved = spawnSync('xdotool', ['mousemove', '210', '310', 'mousemove', '200', '300'], { encoding: 'utf8' });
    if (moved.status !== 0)
        throw new Error(`xdotool could not move the pointer: ${moved.error || moved.stderr}`);
}

export async function startDriver() {
    movePointer();
    for (let attempt = 0; attempt < 5; ++attempt) {
        const port = await freePort();
        const child = spawn('/bin/bash', ['-c', keeper, driverPath, `--port=${port}`, '--host=127.0.0.1'],
            { detached: true, stdio: ['pipe', 'ignore', 'pipe'] });
        // What the driver and the browser say goes to the test's output,
        // where a crash of the browser is told.
        let stderr = '';
        child.stderr.on('data', (chunk) => {
            stderr += chunk;
            process.stderr.write(chunk);
        });
        const exited = new Promise((resolve) => child.once('exit', () => resolve(true)));
        const started = Date.now();
        // Until it answers, or ends (another server took the port meanwhile).
        while (Date.now() - started < 30000) {
            if (await Promise.race([exited, delay(20).then(() => false)]))
                break;
            if (await answers(port))
                return { child, port };
        }
        endGroup(child);
        if (Date.now() - started >= 30000)
            throw new Error(`WebKitWebDriver did not answer in 30 s: ${stderr}`);
    }
    throw new Error('WebKitWebDriver would not start');
}

export function endGroup(child) {
    child.stdin.end();
    try {
        process.kill(-child.pid, 'SIGKILL');
    } catch {
        // Already gone.
    }
}

