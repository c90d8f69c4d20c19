// SPDX-License-Identifier: GPL-3.0-or-later
// A text of the page as a translation gives it, read from the source's
// translations/*.ts itself, apart from the page's own tables: French is the
// text itself.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';

const translations = path.join(path.dirname(process.env.QUADRIVEL_KNOWN_SERIES), '..', '..', 'translations');

export function translated(language, source) {
    if (language === 'fr')
        return source;
    const ts = readFileSync(path.join(translations, `quadrivel_${language}.ts`), 'utf8');
    const escaped = source.replace(/'/g, '&apos;').replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    const match = ts.match(new RegExp(`<source>${escaped}</source>(?:\\s*<extracomment>[^<]*</extracomment>)?`
        + '\\s*<translation>([^<]*)</translation>'));
    assert.ok(match, `${source} in ${language}`);
    return match[1].replace(/&apos;/g, "'").replace(/&quot;/g, '"').replace(/&amp;/g, '&');
}
