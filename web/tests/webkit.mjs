// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK, the engine of every browser of an iPad, driven through its
// WebDriver: WebKitWebDriver starts the MiniBrowser that comes with
// WebKitGTK, on the X display the test runs on (scripts/private-display),
// and selenium-webdriver speaks to it. Behind the part of puppeteer's API
// that the page's tests use, so that the same tests run in it: pages and
// frames, evaluate, waiting for a condition, the keyboard, mouse clicks,
// screenshots, and the controls found by role and name, as WebKit computes
// them.
//
// What WebDriver lacks, the adapter makes, and the tests run the same: a
// script before the page's own (evaluateOnNewDocument), the page's console
// and the requests (webkit-proxy.mjs); the errors a page throws, from its
// load on. Not there: touch. WebKitGTK's WebDriver delivers touch actions
// as mouse events (pointerType "mouse"), so the touch series runs in
// Chromium and Firefox only. A key held down is not repeated either:
// WebKit's WebDriver sends a second keyDown of a pressed key as nothing.
import { writeFileSync } from 'node:fs';
import { Builder, By, Capabilities, Key } from 'selenium-webdriver';
import { delay, endGroup, movePointer, startDriver } from './webkit-driver.mjs';
import { NetworkProxy, recorder } from './webkit-proxy.mjs';

// A command that has not come back in this time will not: the test fails
// and ends its browser, rather than CTest killing it with its processes.
const commandTimeout = 120000;

function within(promise, ms, what) {
    let timer;
    const timeout = new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error(`WebKit: ${what} did not come back in ${ms} ms`)), ms);
    });
    return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// Puppeteer's names of the keys the tests press.
const keys = {
    Enter: Key.ENTER, Tab: Key.TAB, Shift: Key.SHIFT, Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE,
    End: Key.END, Home: Key.HOME, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
    ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, Space: ' ', ' ': ' ',
};
function keyOf(name) {
    if (keys[name] !== undefined)
        return keys[name];
    if ([...name].length === 1)
        return name;
    throw new Error(`WebKit: no key ${name}`);
}

// A condition waited for in the page: checked on every change of its
// document, every frame and a few times a second, until it holds or the
// time given runs out (then false).
function waiter(predicate) {
    return `const predicate = (${predicate});
        const [args, limit] = arguments;
        return new Promise((resolve, reject) => {
            let done = false;
            const finish = (value, error) => {
                if (done)
                    return;
                done = true;
                observer.disconnect();
                clearTimeout(timer);
                clearInterval(poll);
                if (error)
                    reject(error);
                else
                    resolve(value);
            };
            const check = () => {
                try {
                    if (predicate(...args))
                        finish(true);
                } catch (error) {
                    finish(false, error);
                }
            };
            // A page that goes away ends the wait: WebKit gives no answer
            // to a script whose page has gone.
            addEventListener('pagehide', () => finish(false), { once: true });
            const observer = new MutationObserver(check);
            observer.observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
            const timer = setTimeout(() => finish(false), limit);
            const poll = setInterval(check, 100);
            const frame = () => {
                if (!done) {
                    check();
                    requestAnimationFrame(frame);
                }
            };
            frame();
        });`;
}

class TimeoutError extends Error {
    constructor(message) {
        super(message);
        this.name = 'TimeoutError';
    }
}

// One session, one command at a time: a command runs in its page or frame,
// which it makes the current one first.
class Session {
    constructor(driver) {
        this.driver = driver;
        this.last = Promise.resolve();
        this.handle = null;
        this.frame = null;
    }

    run(context, what, command) {
        const next = this.last.then(() => within((async () => {
            if (context)
                await this.enter(context);
            return command(this.driver);
        })(), commandTimeout, what));
        this.last = next.catch(() => {});
        return next;
    }

    async enter({ handle, frame = null }) {
        if (this.handle !== handle) {
            await this.driver.switchTo().window(handle);
            this.handle = handle;
            this.frame = null;
        }
        if (this.frame !== frame) {
            await this.driver.switchTo().defaultContent();
            if (frame)
                await this.driver.switchTo().frame(frame);
            this.frame = frame;
        }
    }
}

// WebKit's WebDriver can answer an action before the page has had its
// events, which puppeteer's never does: the page counts the events it has
// had, and an action ends once the page has had those it sent, has gone on
// to another page meanwhile, or has let the keyboard go (a Tab past its
// last control sends the key's release to the browser's own).
const counting = `if (!window.__webkitInput) {
        const counts = window.__webkitInput = { page: Math.random(), mouseup: 0, keydown: 0, keyup: 0 };
        for (const type of ['mouseup', 'keydown', 'keyup'])
            addEventListener(type, () => { counts[type] += 1; }, true);
    }
    return { ...window.__webkitInput };`;

async function acting(context, what, events, perform) {
    const before = await context.session.run(context.where(), what, (d) => d.executeScript(counting));
    await context.session.run(context.where(), what, perform);
    const wanted = { ...before };
    for (const [type, n] of Object.entries(events))
        wanted[type] += n;
    try {
        await context.waitForFunction((expected) => {
            const counts = window.__webkitInput;
            return !counts || counts.page !== expected.page || !document.hasFocus()
                || ['mouseup', 'keydown', 'keyup'].every((type) => counts[type] >= expected[type]);
        }, {}, wanted);
    } catch (error) {
        if (error.name === 'NoSuchWindowError')
            return;   // the press closed its window
        error.message = `WebKit: the page never had the events of ${what}: ${error.message}`;
        throw error;
    }
}

class Keyboard {
    constructor(context) {
        this.context = context;
        this.pressed = new Set();
    }

    down(key) {
        // A key already down is not sent again (no repeat in WebKit).
        const events = this.pressed.has(key) ? {} : { keydown: 1 };
        this.pressed.add(key);
        return acting(this.context, `key ${key} down`, events, (d) => d.actions().keyDown(keyOf(key)).perform());
    }

    up(key) {
        this.pressed.delete(key);
        return acting(this.context, `key ${key} up`, { keyup: 1 }, (d) => d.actions().keyUp(keyOf(key)).perform());
    }

    press(key) {
        return acting(this.context, `key ${key}`, { keydown: 1, keyup: 1 },
            (d) => d.actions().keyDown(keyOf(key)).keyUp(keyOf(key)).perform());
    }

    type(text) {
        const n = [...text].length;
        return acting(this.context, `typing ${text}`, { keydown: n, keyup: n }, (d) => d.actions().sendKeys(text).perform());
    }
}

class Mouse {
    constructor(context) {
        this.context = context;
    }

    // A click at a point of the page, or of the element given: as many
    // presses as asked, at once, which WebKit counts as a double-click.
    click(x, y, { count = 1, origin } = {}) {
        return acting(this.context, `a click at ${x}, ${y}`, { mouseup: count }, (d) => {
            const actions = origin ? d.actions().move({ origin, duration: 0 })
                : d.actions().move({ x: Math.round(x), y: Math.round(y), duration: 0 });
            for (let n = 0; n < count; ++n)
                actions.press().release();
            return actions.perform();
        });
    }
}

class ElementHandle {
    constructor(context, element) {
        this.context = context;
        this.element = element;
    }

    async contentFrame() {
        return new WebKitFrame(this.context.tab, this.element);
    }

    // WebKitGTK's WebDriver gives an element's screenshot black below its
    // first hundred pixels or so: the element is cut from the screenshot of
    // the page's window instead, in the page.
    async screenshot({ encoding, path: file } = {}) {
        if (this.context !== this.context.tab)
            throw new Error('WebKit: the screenshot of an element in a frame');
        const rect = await this.context.evaluate((element) => {
            element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            const r = element.getBoundingClientRect();
            return { x: Math.round(r.left), y: Math.round(r.top), width: Math.round(r.width),
                height: Math.round(r.height) };
        }, this.element);
        const whole = await this.context.tab.shot();
        const picture = await this.context.evaluate((png, r) => new Promise((resolve, reject) => {
            const image = new Image();
            image.onload = () => {
                const canvas = document.createElement('canvas');
                canvas.width = r.width;
                canvas.height = r.height;
                canvas.getContext('2d').drawImage(image, r.x, r.y, r.width, r.height, 0, 0, r.width, r.height);
                resolve(canvas.toDataURL('image/png').split(',')[1]);
            };
            image.onerror = () => reject(new Error('the screenshot would not load'));
            image.src = 'data:image/png;base64,' + png;
        }), whole, rect);
        if (file)
            writeFileSync(file, Buffer.from(picture, 'base64'));
        return encoding === 'base64' ? picture : Buffer.from(picture, 'base64');
    }
}

// What a page and its frames share: scripts, waits, clicks and keys in the
// document they show.
class Context {
    constructor(tab) {
        this.tab = tab;
        this.session = tab.session;
        this.keyboard = new Keyboard(this);
        this.mouse = new Mouse(this);
    }

    // The function's value, with what the page's console said meanwhile;
    // a string runs as the body of a script, as WebDriver runs them, and
    // gives nothing back (the page's policy forbids eval).
    async evaluate(fn, ...args) {
        if (typeof fn === 'string') {
            await this.session.run(this.where(), 'a script', (d) => d.executeScript(fn));
            return undefined;
        }
        const [value, recorded, address] = await this.session.run(this.where(), 'evaluate', (d) => d.executeScript(
            `const address = () => {
                try {
                    return top.location.href;
                } catch {
                    return null;
                }
            };
            return Promise.resolve((${fn}).apply(null, arguments)).then((value) =>
                [value, window.__webkitRecorded ? window.__webkitRecorded.splice(0) : [], address()]);`,
            ...args));
        this.tab.deliver(recorded);
        if (address)
            this.tab.address = address;
        return value === null ? undefined : value;
    }

    // Puppeteer's waitForFunction, whatever its polling: the page is
    // watched for every kind of change. A page that goes on to another
    // while it is watched is watched again.
    async waitForFunction(predicate, { timeout = 30000 } = {}, ...args) {
        const deadline = Date.now() + timeout;
        let lastError = null;
        for (;;) {
            const left = deadline - Date.now();
            if (left <= 0) {
                throw new TimeoutError(`Waiting failed: ${timeout}ms exceeded`
                    + (lastError ? ` (last: ${lastError.message})` : ''));
            }
            try {
                const held = await this.session.run(this.where(), 'a wait',
                    (d) => d.executeScript(waiter(predicate), args, Math.min(left, 10000)));
                if (held)
                    return true;
            } catch (error) {
                if (error.name === 'NoSuchWindowError'
                    || (error.name === 'JavascriptError' && !/navigat|unload|destroyed|frame/i.test(error.message)))
                    throw error;
                lastError = error;
                await delay(50);
            }
        }
    }

    async waitForSelector(selector, options) {
        await this.waitForFunction((s) => document.querySelector(s) !== null, options, selector);
        return this.$(selector);
    }

    async $(selector) {
        const [first] = await this.$$(selector);
        return first || null;
    }

    // CSS selectors, and puppeteer's aria/NAME[role="ROLE"]: the elements
    // whose role and name WebKit computes so (WebDriver's computed role and
    // label), among those shown and not behind a modal dialog, which makes
    // the rest of the page inert (WebDriver's role and label do not say so).
    async $$(selector) {
        const aria = selector.match(/^aria\/(.*)\[role="([^"]+)"\]$/s);
        if (!aria) {
            const found = await this.session.run(this.where(), `finding ${selector}`,
                (d) => d.findElements(By.css(selector)));
            return found.map((element) => new ElementHandle(this, element));
        }
        const [, name, role] = aria;
        const candidates = await this.evaluate(() => {
            const modal = document.querySelector('dialog:modal');
            return Array.from(document.body.querySelectorAll('*')).filter((element) =>
                element.getClientRects().length > 0 && !element.closest('[inert]')
                && (!modal || modal.contains(element)));
        });
        const matching = [];
        for (const element of candidates) {
            const computed = await this.session.run(this.where(), 'a computed role', async () => {
                try {
                    const computedRole = await element.getAriaRole();
                    return computedRole === role ? await element.getAccessibleName() : null;
                } catch {
                    return null;   // not in WebKit's tree
                }
            });
            if (computed === name)
                matching.push(new ElementHandle(this, element));
        }
        return matching;
    }

    // As puppeteer does: into view first, then at its centre.
    async click(selector, { count = 1 } = {}) {
        const handle = await this.$(selector);
        if (!handle)
            throw new Error(`WebKit: no ${selector} to click`);
        await this.evaluate((element) => element.scrollIntoView({ block: 'nearest', inline: 'nearest' }),
            handle.element);
        await this.mouse.click(0, 0, { count, origin: handle.element });
    }

    async focus(selector) {
        await this.evaluate((s) => document.querySelector(s).focus(), selector);
    }

    async select(selector, ...values) {
        return this.evaluate((s, chosen) => {
            const element = document.querySelector(s);
            for (const option of element.options)
                option.selected = chosen.includes(option.value);
            element.dispatchEvent(new Event('input', { bubbles: true }));
            element.dispatchEvent(new Event('change', { bubbles: true }));
            return Array.from(element.selectedOptions, (option) => option.value);
        }, selector, values);
    }
}

class WebKitFrame extends Context {
    constructor(tab, element) {
        super(tab);
        this.element = element;
    }

    where() {
        return { handle: this.tab.handle, frame: this.element };
    }
}

class WebKitTab extends Context {
    constructor(browser, handle) {
        super({ session: browser.session });
        this.tab = this;
        this.browser = browser;
        this.handle = handle;
        this.listeners = new Map();
        this.initScripts = [];
        this.closed = false;
        this.touchscreen = {
            tap: () => {
                throw new Error("WebKitGTK's WebDriver delivers touch actions as mouse events: no touch in WebKit");
            },
        };
    }

    where() {
        return { handle: this.handle };
    }

    on(event, handler) {
        if (!this.listeners.has(event))
            this.listeners.set(event, []);
        this.listeners.get(event).push(handler);
        if (event === 'close')
            this.watchClose();
        return this;
    }

    once(event, handler) {
        const once = (...args) => {
            this.listeners.set(event, this.listeners.get(event).filter((h) => h !== once));
            handler(...args);
        };
        return this.on(event, once);
    }

    emit(event, ...args) {
        for (const handler of [...(this.listeners.get(event) || [])])
            handler(...args);
    }

    deliver(recorded) {
        for (const { kind, type, text } of recorded || []) {
            if (kind === 'console')
                this.emit('console', { type: () => type, text: () => text });
            else
                this.emit('pageerror', { message: text, toString: () => text });
        }
    }

    async watchClose() {
        if (this.watching)
            return;
        this.watching = true;
        while (!this.closed) {
            let handles;
            try {
                handles = await this.session.run(null, 'the windows', (d) => d.getAllWindowHandles());
            } catch {
                return;   // the session has ended
            }
            if (!handles.includes(this.handle)) {
                this.closed = true;
                this.browser.tabs.delete(this.handle);
                this.emit('close');
                return;
            }
            await delay(50);
        }
    }

    async evaluateOnNewDocument(fn, ...args) {
        this.initScripts.push(`(${fn})(...${JSON.stringify(args)});`);
    }

    // The viewport of the size given: the window, its decorations added.
    async setViewport({ width, height }) {
        for (let attempt = 0; attempt < 5; ++attempt) {
            const [inner, outer] = await this.evaluate(() => [[innerWidth, innerHeight], [outerWidth, outerHeight]]);
            if (inner[0] === width && inner[1] === height)
                return;
            await this.session.run(this.where(), 'resizing the window', (d) => d.manage().window().setRect({
                width: width + outer[0] - inner[0], height: height + outer[1] - inner[1],
            }));
            await this.waitForFunction((w, h) => innerWidth === w && innerHeight === h, { timeout: 5000 },
                width, height).catch(() => {});
        }
        throw new Error(`WebKit: the window will not show ${width}x${height}`);
    }

    async goto(url) {
        const scripts = [...this.initScripts];
        if (this.listeners.has('console'))
            scripts.unshift(recorder);
        const address = scripts.length ? this.browser.proxy.injecting(url, scripts) : url;
        await this.session.run(this.where(), `loading ${url}`, (d) => d.get(address));
        // The errors from here on, where nothing was written in the page.
        await this.evaluate(recorder);
        await this.takeKeyboard();
    }

    // The newest window's keyboard, once it is there to take it.
    async takeKeyboard() {
        const deadline = Date.now() + 10000;
        while (process.env.PRIVATE_DISPLAY && !await this.evaluate(() => document.hasFocus())) {
            if (Date.now() > deadline)
                throw new Error('WebKit: the window would not take the keyboard');
            movePointer();
            await delay(20);
        }
    }

    title() {
        return this.session.run(this.where(), 'the title', (d) => d.getTitle());
    }

    // As puppeteer's, at once: the address the page had when last seen.
    url() {
        return this.address;
    }

    // What the window shows once it has drawn what the page holds: WebKit
    // takes the last frame drawn.
    async shot() {
        await this.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        return this.session.run(this.where(), 'a screenshot', (d) => d.takeScreenshot());
    }

    async screenshot({ path: file } = {}) {
        const picture = await this.shot();
        if (file)
            writeFileSync(file, Buffer.from(picture, 'base64'));
        return Buffer.from(picture, 'base64');
    }

    async close() {
        if (this.closed)
            return;
        this.closed = true;
        await this.session.run(this.where(), 'closing a window', async (d) => {
            await d.close();
            this.session.handle = null;
        });
        this.browser.tabs.delete(this.handle);
        movePointer();
    }
}

class WebKitBrowser {
    constructor() {
        this.tabs = new Map();
        this.proxy = new NetworkProxy((url) => this.requested(url));
    }

    async start() {
        const proxy = await this.proxy.start();
        this.driver = await startDriver();
        const ends = () => endGroup(this.driver.child);
        const signals = ['SIGINT', 'SIGTERM', 'SIGHUP'];
        const ended = (signal) => {
            ends();
            process.kill(process.pid, signal);
        };
        process.once('exit', ends);
        for (const signal of signals)
            process.once(signal, ended);
        this.forget = () => {
            process.removeListener('exit', ends);
            for (const signal of signals)
                process.removeListener(signal, ended);
        };
        const capabilities = new Capabilities({
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': { args: ['--automation', '--javascript-can-open-windows-automatically=true'] },
            proxy: { proxyType: 'manual', httpProxy: proxy, sslProxy: proxy },
        });
        const driver = await within(new Builder().usingServer(`http://127.0.0.1:${this.driver.port}`)
            .withCapabilities(capabilities).build(), commandTimeout, 'a new session');
        await driver.manage().setTimeouts({ script: 30000, pageLoad: 60000 });
        this.session = new Session(driver);
        // The browser's first window, which no test closes: the session
        // ends with its last window.
        this.home = await driver.getWindowHandle();
        this.session.handle = this.home;
        return this;
    }

    requested(url) {
        for (const tab of this.tabs.values())
            tab.emit('request', { url: () => url });
    }

    async newPage() {
        // From the first window: WebDriver opens one only from a window
        // that is still there.
        const handle = await this.session.run({ handle: this.home }, 'a new window', async (d) => {
            await d.switchTo().newWindow('window');
            this.session.handle = await d.getWindowHandle();
            this.session.frame = null;
            return this.session.handle;
        });
        const tab = new WebKitTab(this, handle);
        this.tabs.set(handle, tab);
        return tab;
    }

    // A window that a page opened, once it shows what the predicate wants.
    async waitForTarget(predicate, { timeout = 30000 } = {}) {
        const known = new Set(this.tabs.keys());
        const deadline = Date.now() + timeout;
        while (Date.now() < deadline) {
            const handles = await this.session.run(null, 'the windows', (d) => d.getAllWindowHandles());
            for (const handle of handles) {
                if (handle === this.home || (known.has(handle) && this.tabs.has(handle)))
                    continue;
                const address = await this.session.run({ handle }, 'the address', (d) => d.getCurrentUrl())
                    .catch(() => '');
                const target = {
                    url: () => address,
                    page: async () => {
                        if (!this.tabs.has(handle))
                            this.tabs.set(handle, new WebKitTab(this, handle));
                        return this.tabs.get(handle);
                    },
                };
                if (predicate(target))
                    return target;
            }
            await delay(50);
        }
        throw new TimeoutError(`Waiting for a window failed: ${timeout}ms exceeded`);
    }

    async close() {
        try {
            await within(this.session?.driver.quit() ?? Promise.resolve(), 30000, 'the end of the session');
        } catch {
            // Ended below, however it is.
        }
        if (this.driver) {
            endGroup(this.driver.child);
            this.forget();
        }
        this.proxy.close();
    }
}

export async function launchWebKit() {
    if (!process.env.DISPLAY)
        throw new Error('WebKit opens its windows on an X display: run the test under scripts/private-display');
    const browser = new WebKitBrowser();
    try {
        return await browser.start();
    } catch (error) {
        await browser.close();
        throw error;
    }
}
