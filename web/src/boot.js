// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first script: the idle window, which the page's markup and
// style already hold at its designed places, in the child's language, at
// the size of the browser's window, with the letters of its captions in
// Comic Neue. All else (the page's code, the engine, the whole font, the
// translations) waits compressed in the page and is started once that
// first frame is on the screen, so that reading it delays no part of it.
// bundle.py gives what the build makes of the idle window (below).
import first from 'quadrivel-first';
import { chooseLanguage } from './language.js';
import { inflate } from './inflate.js';

function bytesOf(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
        bytes[i] = text.charCodeAt(i);
    return bytes;
}

// The designed window as large as the browser's window allows, centred,
// again whenever its size or its zoom changes.
function fitWindow(width, height) {
    const root = document.documentElement.style;
    const fit = () => {
        const u = Math.min(innerWidth / width, innerHeight / height);
        root.setProperty('--u', u);
        root.setProperty('--window-left', (innerWidth - width * u) / 2);
        root.setProperty('--window-top', (innerHeight - height * u) / 2);
    };
    fit();
    addEventListener('resize', fit);
}

// Runs `then` once the page's first text has been shown: the browser says
// when. Where it cannot, or the page shows no text (the teacher's page comes
// with the engine), at once.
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

// The rest of the page, kept as one compressed block: its script, the whole
// font, then the engine's WebAssembly, their sizes on the block. The script,
// once run, hands over its start, which is given those, the font of the
// first frame and the click on "Nouvelle série" of a child quicker than it.
function startRest(firstFont, nouveau) {
    let early = false;
    const onEarlyClick = () => {
        early = true;
    };
    nouveau.addEventListener('click', onEarlyClick);
    // The block comes after this script: the rest waits for the page to be
    // read to its end too.
    const parsed = new Promise((resolve) => {
        if (document.readyState === 'loading')
            document.addEventListener('DOMContentLoaded', resolve, { once: true });
        else
            resolve();
    });
    afterFirstFrame(!document.getElementById('fm').hidden, async () => {
        await parsed;
        const kept = document.getElementById('rest');
        const block = inflate(bytesOf(kept.textContent.trim()));
        const scriptEnd = Number(kept.dataset.script);
        const fontEnd = scriptEnd + Number(kept.dataset.font);
        const given = {
            font: block.subarray(scriptEnd, fontEnd),
            wasm: block.subarray(fontEnd),
            firstFont,
            earlyClick() {
                nouveau.removeEventListener('click', onEarlyClick);
                return early;
            },
        };
        document.addEventListener('quadrivel-rest', (event) => event.detail(given), { once: true });
        const script = document.createElement('script');
        script.textContent = new TextDecoder().decode(block.subarray(0, scriptEnd));
        document.body.append(script);
    });
}

// first: the window's designed size, the engine's rule for the language,
// the idle captions in each language, and the font with their letters.
function boot(first) {
    const language = chooseLanguage(first.language, navigator.languages || [navigator.language],
        new URLSearchParams(location.search).get('lang'));
    if (document.documentElement.lang !== language)
        document.documentElement.lang = language;
    const captions = first.captions[language];
    const nouveau = document.getElementById('nouveau');
    nouveau.textContent = captions.nouveau;
    document.getElementById('quit').textContent = captions.quit;
    document.getElementById('teacher-link').textContent = captions.teacherLink;
    fitWindow(first.width, first.height);
    // Read at once from its bytes, so that the first frame draws its text
    // rather than a frame later (its display is "block").
    let firstFont = null;
    if (typeof FontFace !== 'undefined') {
        firstFont = new FontFace('Comic Neue', bytesOf(first.font), { style: 'normal', weight: '400', display: 'block' });
        document.fonts.add(firstFont);
    }
    // Or, if the address names it, the teacher's page, once the engine is there.
    document.getElementById('fm').hidden = location.hash === '#teacher';
    requestAnimationFrame(() => performance.mark('quadrivel-complete'));
    startRest(firstFont, nouveau);
}

boot(first);
