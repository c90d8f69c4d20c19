// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start, after its first frame (boot.js drew that one): the
// window's controls and handlers, the engine with the translations, the
// school's learning platform if one launched the page, the teacher's page;
// the page then locks itself against any further script.
// "Nouvelle série" waits for the engine if a child is quicker than it.
import { followEntries } from './entries.js';
import { Page } from './page.js';
import { findPlatform, Gradebook } from './scorm.js';
import { Voice } from './voice.js';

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

// Comic Neue whole, from its bytes, in place of the first frame's letters
// once it is read: the text never waits for it.
async function replaceFont(bytes, firstFont) {
    if (typeof FontFace === 'undefined')
        return;
    const font = new FontFace('Comic Neue', bytes, { style: 'normal', weight: '400', display: 'block' });
    await font.load();
    document.fonts.add(font);
    if (firstFont)
        document.fonts.delete(firstFont);
}

// The teacher's page, reached by the link on the idle screen, or by this
// anchor in the address.
const teacherAnchor = '#teacher';

// The page's start, once its first frame is on the screen: the window's
// controls, the whole font, then the engine, which the page's language and
// the address's choices set up; then no further script may start.
// prepared: the window's layout and texts in each language; given: what the
// first script kept, and the whole font and the engine's WebAssembly.
export async function start(prepared, translations, given, { QuadrivelEngine, Teacher }) {
    followEntries();
    const address = readAddress(location.search, prepared.seedable === true);
    const language = document.documentElement.lang;
    const page = new Page(prepared.texts[language], prepared.layout);
    // A child quicker than this script has a series as soon as the engine is there.
    if (given.earlyClick())
        page.nouveauClick();
    await replaceFont(given.font, given.firstFont);
    // Where the browser did not put the focus on "Nouvelle série" itself.
    if (!page.fm.hidden && (!document.activeElement || document.activeElement === document.body))
        page.nouveau.focus({ preventScroll: true });
    // A browser without WebAssembly, or with it turned off, says so.
    let engine;
    try {
        if (typeof WebAssembly !== 'object')
            throw new Error('this browser has no WebAssembly');
        engine = await QuadrivelEngine({ wasmBinary: given.wasm });
    } catch (error) {
        lockScripts();
        page.cannotStart();
        throw error;
    }
    lockScripts();
    engine.useTranslation(translations[language]);
    // Launched by a school's learning platform: each answer told to it.
    const platform = findPlatform();
    if (platform)
        page.platform = new Gradebook(platform, prepared.texts[language], engine.Verdict.right);
    // The browser's speech, touched only where the teacher wants reading
    // aloud: the child's page, or the teacher's page with its box ticked.
    let voice = null;
    const theVoice = () => voice || (voice = new Voice(engine, language));
    await page.attach(engine, address.settings, address.seed, theVoice);
    const languages = Object.keys(prepared.texts);
    // The page's own file and its texts in every language, for the SCORM
    // package of the teacher's choices.
    const teacher = new Teacher(engine, engine.teacherTexts(languages), teacherAnchor, page.fm,
        () => page.comeBack(), { template: prepared.template, texts: prepared.texts }, theVoice);
    // The pupils' language as the address forces it, if the page has it.
    const forced = address.lang && engine.languageOf(address.lang) === language;
    teacher.start(page.choices, forced ? language : '');
    performance.mark('quadrivel-playable');
    document.documentElement.dataset.ready = '';
}
