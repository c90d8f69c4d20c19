// SPDX-License-Identifier: GPL-3.0-or-later
// The rest of the page, which the first script runs from the compressed
// block once the first frame is on the screen: it hands the page's start
// back to that script, which gives it the font and the engine's
// WebAssembly from the same block, and the click on "Nouvelle série" of a
// child quicker than it. bundle.py gives the two modules that the build
// makes: the engine's JavaScript, from emscripten, and what the page shows
// before the engine is there, asked of that engine at build time.
import QuadrivelEngine from 'quadrivel-engine';
import { prepared, translations } from 'quadrivel-prepared';
import { start } from './main.js';
import { Teacher } from './teacher.js';

document.dispatchEvent(new CustomEvent('quadrivel-rest', {
    detail: (given) => start(prepared, translations, given, { QuadrivelEngine, Teacher })
        .catch((error) => console.error(error)),
}));
