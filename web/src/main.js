// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start. Its first frame is the idle window, drawn from what the
// engine gave at build time (its layout, and its texts in each language);
// the engine, which the page's second script hands over with the
// translations, is started after that frame, and the page then locks itself
// against any further script. "Nouvelle série" waits for the engine if a
// child is quicker than it.
import { chooseLanguage, languageOf } from './language.js';
import { Page } from './page.js';

// What the page's address says: its language (?lang=de), the page's own;
// and the teacher's choices (?rectangles=12,16&questions=5), every other
// parameter by name, which the engine reads. A page built for the tests
// also takes the draw's seed (?seed=42), which the page for schools leaves
// to the engine like any name it does not know.
function readAddress(search, seedable) {
    const parameters = new URLSearchParams(search);
    const settings = {};
    for (const [name, value] of parameters) {
        if (name !== 'lang' && !(seedable && name === 'seed'))
            settings[name] = value;
    }
    const seed = seedable && /^[0-9]{1,10}$/.test(parameters.get('seed') || '') ? Number(parameters.get('seed'))
        : null;
    return { lang: parameters.get('lang'), settings, seed };
}

// From here on no script may start, nor any WebAssembly be compiled: the
// policy in the page's head allowed eval for the engine's start only (Safari
// before 16 compiles WebAssembly only where eval is allowed).
function lockScripts() {
    const policy = document.createElement('meta');
    policy.httpEquiv = 'Content-Security-Policy';
    policy.content = "script-src 'none'";
    document.head.append(policy);
}

function bytesOf(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
        bytes[i] = text.charCodeAt(i);
    return bytes;
}

// The engine's WebAssembly, kept in the page as base64.
function engineBinary() {
    return bytesOf(document.getElementById('engine').textContent.trim());
}

// Comic Neue, for the devices without Comic Sans MS, from its bytes: read
// at once, so that the first frame draws its text rather than a frame
// later once a style's font has loaded.
function addFont(base64) {
    if (typeof FontFace !== 'undefined')
        document.fonts.add(new FontFace('Comic Neue', bytesOf(base64), { style: 'normal', weight: '400', display: 'block' }));
}

// The engine's script, kept in the page unread: run once the first frame
// is on the screen, so that reading it delays no part of that frame. The
// browser tells when the page's first text was shown; where it cannot, or
// shows none (the teacher's page comes with the engine), at once.
function runEngineScript() {
    const script = document.createElement('script');
    script.textContent = document.getElementById('engine-script').textContent;
    document.body.append(script);
}

function afterFirstFrame(windowShown, then) {
    const watched = windowShown && typeof PerformanceObserver !== 'undefined'
        && (PerformanceObserver.supportedEntryTypes || []).includes('paint')
        && document.visibilityState === 'visible';
    if (!watched) {
        setTimeout(then);
        return;
    }
    const shown = () => performance.getEntriesByName('first-contentful-paint').length > 0;
    if (shown()) {
        setTimeout(then);
        return;
    }
    let done = false;
    const once = () => {
        if (!done) {
            done = true;
            observer.disconnect();
            setTimeout(then);
        }
    };
    const observer = new PerformanceObserver(() => {
        if (shown())
            once();
    });
    observer.observe({ type: 'paint', buffered: true });
    // Should the browser never say so, the child waits no longer than this.
    setTimeout(once, 1000);
}

// The teacher's page, reached by the link on the idle screen, or by this
// anchor in the address.
const teacherAnchor = '#teacher';

async function startEngine(page, address, languages, { QuadrivelEngine, Teacher, translations }) {
    const engine = await QuadrivelEngine({ wasmBinary: engineBinary() });
    lockScripts();
    const language = document.documentElement.lang;
    engine.useTranslation(translations[language]);
    await page.attach(engine, address.settings, address.seed);
    const teacher = new Teacher(engine, engine.teacherTexts(languages), teacherAnchor, page.fm,
        () => page.nouveau.focus({ preventScroll: true }));
    // The pupils' language as the address forces it, if the page has it.
    const forced = address.lang && languageOf(address.lang) === language;
    teacher.start(page.choices, forced ? language : '');
    performance.mark('quadrivel-playable');
    document.documentElement.dataset.ready = '';
}

function start(prepared) {
    const address = readAddress(location.search, prepared.seedable === true);
    const language = chooseLanguage(Object.keys(prepared.texts), navigator.languages || [navigator.language],
        address.lang);
    document.documentElement.lang = language;
    // Shown at once: its text is drawn as soon as the font is read, in the
    // same frame as the rest (the font's display is "block").
    // Or, if the address names the teacher's page, that page once the engine
    // is there.
    addFont(prepared.font);
    const page = new Page(prepared.texts[language], prepared.layout);
    page.fm.hidden = location.hash === teacherAnchor;
    page.nouveau.focus({ preventScroll: true });
    // The engine once the first frame is on the screen.
    new Promise((resolve) => document.addEventListener('quadrivel-engine',
        (event) => resolve(event.detail), { once: true }))
        .then((given) => startEngine(page, address, Object.keys(prepared.texts), given))
        .catch((error) => console.error(error));
    requestAnimationFrame(() => {
        performance.mark('quadrivel-complete');
        afterFirstFrame(!page.fm.hidden, runEngineScript);
    });
}
