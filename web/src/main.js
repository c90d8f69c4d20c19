// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: its language, the exercise's engine, the controls with
// their texts, the fraction placed in the font the page draws with; then
// the page locks itself against any further script.
import { chooseLanguage } from './language.js';
import { Page } from './page.js';

// What the page's address may say: ?lang=de.
function readAddress(search) {
    const parameters = new URLSearchParams(search);
    return { lang: parameters.get('lang') };
}

// Widths in the page's font at its designed size, in the window's pixels.
function measurer(fontPixels) {
    const probe = document.createElement('span');
    probe.className = 'probe';
    probe.setAttribute('aria-hidden', 'true');
    probe.style.fontSize = fontPixels + 'px';
    document.body.append(probe);
    return (text) => {
        probe.textContent = text;
        return Math.round(probe.getBoundingClientRect().width);
    };
}

// From here on no script may start, nor any WebAssembly be compiled: the
// policy in the page's head allowed it for the engine's start only (Safari
// before 16 compiles WebAssembly only where eval is allowed).
function lockScripts() {
    const policy = document.createElement('meta');
    policy.httpEquiv = 'Content-Security-Policy';
    policy.content = "script-src 'none'";
    document.head.append(policy);
}

async function start(translations) {
    const address = readAddress(location.search);
    const language = chooseLanguage(Object.keys(translations), navigator.languages || [navigator.language],
        address.lang);
    document.documentElement.lang = language;
    const engine = await QuadrivelEngine();
    lockScripts();
    engine.useTranslation(translations[language]);
    const page = new Page(engine, engine.texts(), engine.layout());
    const fontPixels = page.layout.fontPixels;
    const family = getComputedStyle(page.fm).fontFamily;
    await document.fonts.load(fontPixels + 'px ' + family, page.texts.instruction);
    page.placerFraction(measurer(fontPixels));
    page.fm.hidden = false;
    page.nouveau.focus({ preventScroll: true });
    requestAnimationFrame(() => {
        performance.mark('quadrivel-complete');
        document.documentElement.dataset.ready = '';
    });
}
