#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the page's two SCORM packages, for the learning platforms: the
// page built (quadrivel.html, as it is), its manifest of each edition, with
// no choice of the teacher's (the designed series); the teacher's page
// makes one of its choices with the same module, the same fflate.
//   packages.mjs NODE_MODULES PAGE TEXTS OUT_DIR
// TEXTS: the page's texts in each language, as bundle.py --texts writes them.
import { readFileSync, renameSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { editions, packageTexts, scormPackage } from './src/scormpackage.js';

const [modules, page, textsFile, out] = process.argv.slice(2);
if (!out) {
    console.error('packages.mjs NODE_MODULES PAGE TEXTS OUT_DIR');
    process.exit(2);
}
// fflate as the build installed it, its module for node: the page's bundle
// holds its module for browsers, which writes the same zip (the two differ
// in how they start their workers, which zipSync has none of).
const fflate = path.join(modules, 'fflate');
const entry = JSON.parse(readFileSync(path.join(fflate, 'package.json'), 'utf8')).exports['.'].node.import.default;
const { zipSync } = await import(pathToFileURL(path.join(fflate, entry)).href);
const bytes = readFileSync(page);
const texts = packageTexts(JSON.parse(readFileSync(textsFile, 'utf8')));
for (const [edition, { file }] of Object.entries(editions)) {
    const target = path.join(out, file);
    writeFileSync(target + '.part', scormPackage(zipSync, edition, bytes, '', texts));
    renameSync(target + '.part', target);
}
