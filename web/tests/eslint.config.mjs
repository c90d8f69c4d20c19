// SPDX-License-Identifier: GPL-3.0-or-later
// The page's code held to the browsers it promises, the browserslist of
// web/package.json (Safari and iOS 15.4, Firefox ESR, Debian 12's
// Chromium): written as ECMAScript 2020, and using no web API that one of
// them lacks, as eslint-plugin-compat says and, for what it cannot see,
// MDN's data (floor.mjs). Offline: the data comes with the packages.
import compat from 'eslint-plugin-compat';
import floor from './floor.mjs';

export default [{
    files: ['**/*.js'],
    languageOptions: { ecmaVersion: 2020, sourceType: 'module' },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    plugins: { compat, floor },
    // The language's own APIs too: the page is not transpiled.
    settings: { lintAllEsApis: true },
    rules: { 'compat/compat': 'error', 'floor/floor': 'error' },
}];
