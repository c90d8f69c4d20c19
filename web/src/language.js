// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language: the one the address names (?lang=de), else the first
// of the browser's preferred languages that the page has, else French.

// The language part of a tag: "de-CH" is German, "no" Norwegian Bokmål.
export function languageOf(tag) {
    const code = String(tag || '').trim().toLowerCase().split(/[-_]/)[0];
    return code === 'no' ? 'nb' : code;
}

export function chooseLanguage(available, preferred, requested) {
    if (requested && available.includes(languageOf(requested)))
        return languageOf(requested);
    for (const tag of preferred || []) {
        if (available.includes(languageOf(tag)))
            return languageOf(tag);
    }
    return 'fr';
}
