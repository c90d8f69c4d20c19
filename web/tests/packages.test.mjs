// SPDX-License-Identifier: GPL-3.0-or-later
// The page's SCORM packages: the two that scripts/web makes, and the one
// the teacher's page downloads. Each a sound zip (Info-ZIP's unzip -t),
// its manifest well-formed as the browser's XML parser reads it, its
// identifiers unique and its references met, its launch file the page
// itself, byte for byte, its launch parameters the choices; the same bytes
// from every making, whatever the clock's time zone.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, watch, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { unzipSync, zipSync } from 'fflate';
import { browserNames, launch, open, serve, waitFor } from './browsers.mjs';
import { editions, packageTexts, scormPackage } from './scormpackage.mjs';

const [browserName] = browserNames;
const page = readFileSync(process.env.QUADRIVEL_PAGE);
const built = process.env.QUADRIVEL_PACKAGES;
const textsFile = process.env.QUADRIVEL_PAGE_TEXTS;
const texts = packageTexts(JSON.parse(readFileSync(textsFile, 'utf8')));
const languages = ['fr', 'de', 'en', 'es', 'it', 'nb'];
let browser;
let server;
let scratch;

before(async () => {
    browser = await launch(browserName);
    server = await serve();
    scratch = mkdtempSync(path.join(tmpdir(), 'quadrivel-packages-'));
});
after(async () => {
    await browser?.close();
    server?.close();
    rmSync(scratch, { recursive: true, force: true });
});

// Its entries' names in the zip's own order, as Info-ZIP lists them, after
// its test of every entry.
function zipChecked(file) {
    execFileSync('unzip', ['-tq', file], { encoding: 'utf8' });
    return execFileSync('unzip', ['-Z1', file], { encoding: 'utf8' }).trim().split('\n');
}

// The manifest as the browser's XML parser reads it: null where it is not
// well-formed; else its namespace, every identifier, what refers to them,
// the launch file and its parameters, and the titles in each language.
async function manifestRead(xml) {
    const tab = await browser.newPage();
    const read = await tab.evaluate((text) => {
        const doc = new DOMParser().parseFromString(text, 'application/xml');
        if (doc.getElementsByTagName('parsererror').length)
            return null;
        const all = Array.from(doc.getElementsByTagName('*'));
        const local = (name) => all.filter((e) => e.localName === name);
        const [item] = local('item');
        const [resource] = local('resource');
        const scormType = resource.getAttributeNS('http://www.adlnet.org/xsd/adlcp_rootv1p2', 'scormtype')
            || resource.getAttributeNS('http://www.adlnet.org/xsd/adlcp_v1p3', 'scormType');
        const titles = {};
        for (const s of local('title').flatMap((t) => Array.from(t.children)))
            titles[s.getAttribute('language') || s.getAttribute('xml:lang')] = s.textContent;
        return {
            namespace: doc.documentElement.namespaceURI,
            version: local('schemaversion')[0].textContent,
            identifiers: all.filter((e) => e.hasAttribute('identifier')).map((e) => e.getAttribute('identifier')),
            organizationDefault: local('organizations')[0].getAttribute('default'),
            organizations: local('organization').map((e) => e.getAttribute('identifier')),
            items: local('item').length,
            identifierref: item.getAttribute('identifierref'),
            resource: resource.getAttribute('identifier'),
            scormType,
            href: resource.getAttribute('href'),
            files: local('file').map((e) => e.getAttribute('href')),
            parameters: item.getAttribute('parameters'),
            titles,
            itemTitle: Array.from(item.children).find((e) => e.localName === 'title').textContent,
        };
    }, xml);
    await tab.close();
    return read;
}

const namespaces = {
    scorm12: ['http://www.imsproject.org/xsd/imscp_rootv1p1p2', '1.2'],
    scorm2004: ['http://www.imsglobal.org/xsd/imscp_v1p1', '2004 4th Edition'],
};

// One package checked whole: its zip, its manifest, its launch file; it
// gives its parameters.
async function checked(file, edition) {
    assert.deepEqual(zipChecked(file), ['imsmanifest.xml', 'quadrivel.html'], path.basename(file));
    const files = unzipSync(readFileSync(file));
    assert.ok(Buffer.from(files['quadrivel.html']).equals(page), 'the launch file is the page, byte for byte');
    const manifest = await manifestRead(new TextDecoder().decode(files['imsmanifest.xml']));
    assert.ok(manifest, 'the manifest is well-formed');
    assert.deepEqual([manifest.namespace, manifest.version], namespaces[edition]);
    assert.equal(new Set(manifest.identifiers).size, manifest.identifiers.length, 'identifiers unique');
    assert.equal(manifest.identifiers.length, 4);
    assert.ok(manifest.organizations.includes(manifest.organizationDefault));
    assert.equal(manifest.items, 1, 'one item');
    assert.equal(manifest.identifierref, manifest.resource, 'the item launches the resource');
    assert.equal(manifest.scormType, 'sco');
    assert.equal(manifest.href, 'quadrivel.html');
    assert.ok(manifest.files.includes(manifest.href) && files[manifest.href], 'the launch file is in the package');
    assert.deepEqual(Object.keys(manifest.titles).sort(), [...languages].sort(), 'titles in the six languages');
    assert.equal(manifest.titles.fr, texts.fr.title);
    assert.equal(manifest.itemTitle, texts.fr.title, 'the item in French');
    return manifest.parameters;
}

describe(`the packages of scripts/web, read in ${browserName}`, () => {
    for (const edition of Object.keys(editions)) {
        test(`${edition}: the page, launched with no choice`, async () => {
            assert.equal(await checked(path.join(built, editions[edition].file), edition), null);
        });
    }

    test('the same bytes, made again in any time zone', () => {
        for (const zone of ['UTC', 'Pacific/Kiritimati', 'America/Los_Angeles']) {
            const out = mkdtempSync(path.join(scratch, 'made-'));
            execFileSync(process.execPath, [process.env.QUADRIVEL_PACKAGES_MAKER, process.env.QUADRIVEL_WEB_MODULES,
                process.env.QUADRIVEL_PAGE, textsFile, out], { env: { ...process.env, TZ: zone } });
            for (const { file } of Object.values(editions))
                assert.ok(readFileSync(path.join(out, file)).equals(readFileSync(path.join(built, file))), `${file}, ${zone}`);
        }
    });

    test('the choices as the launch parameters, each package its own identifiers', async () => {
        const query = 'rectangles=12,16&denominators=2,4&questions=5&pot=0&series=4271&lang=de';
        for (const edition of Object.keys(editions)) {
            const file = path.join(scratch, `${edition}-chosen.zip`);
            writeFileSync(file, scormPackage(zipSync, edition, page, query, texts));
            assert.equal(await checked(file, edition), `?${query}`);
        }
    });
});

// Waits for the file the browser saves into the folder, whole: there, not
// empty, and no longer beside the part still being written (Firefox's
// .part; Chromium writes .crdownload, then names it).
async function downloaded(folder, name) {
    const file = path.join(folder, name);
    const whole = () => existsSync(file) && statSync(file).size > 0 && !existsSync(`${file}.part`);
    if (!whole()) {
        await new Promise((resolve) => {
            const watcher = watch(folder, () => {
                if (whole()) {
                    watcher.close();
                    resolve();
                }
            });
            if (whole()) {
                watcher.close();
                resolve();
            }
        });
    }
    return file;
}

describe(`the teacher's page's package, in ${browserName}`, () => {
    let context;
    let folder;
    before(async () => {
        folder = mkdtempSync(path.join(scratch, 'downloads-'));
        context = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: folder } });
    });
    after(() => context?.close());

    // The boxes ticked, the link they give, and the package of that link.
    const cases = [
        // Opened in French, the pupils' language left to their browsers.
        ['nothing changed: the package scripts/web makes', (tab) => tab.select('#teacher-language', ''), ''],
        ['the example, the class\'s series and the pupils\' language', async (tab) => {
            for (const value of [15, 20])
                await tab.click(`#teacher-rectangles-${value}`);
            for (const value of [3, 6, 8, 12, 16])
                await tab.click(`#teacher-denominators-${value}`);
            await tab.click('#teacher-pot');
            await tab.click('#teacher-series-box');
            await tab.focus('#teacher-series-number');
            await tab.keyboard.press('End');
            for (let k = 0; k < 4; ++k)
                await tab.keyboard.press('Backspace');
            await tab.keyboard.type('4271');
            await tab.select('#teacher-language', 'it');
        }, 'rectangles=12,16&denominators=2,4&pot=0&series=4271&lang=it'],
    ];
    for (const [name, choose, query] of cases) {
        test(name, async () => {
            rmSync(path.join(folder, editions.scorm12.file), { force: true });
            const tab = await open(context, { url: server.url, query: '?lang=fr#teacher' });
            await choose(tab);
            const link = `${server.url}${query ? `?${query}` : ''}`;
            await waitFor(tab, (expected) => document.getElementById('teacher-address').value === expected, link);
            assert.equal(await tab.evaluate(() => document.getElementById('teacher-package').textContent),
                'Pour Moodle, Éléa… (SCORM)');
            await tab.click('#teacher-package');
            const file = await downloaded(folder, editions.scorm12.file);
            assert.equal(await checked(file, 'scorm12'), query ? `?${query}` : null);
            if (!query) {
                assert.ok(readFileSync(file).equals(readFileSync(path.join(built, editions.scorm12.file))),
                    'the very package scripts/web makes');
            }
            await tab.close();
        });
    }
});
