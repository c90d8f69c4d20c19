// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language, for its first frame, which is drawn before the
// engine can be run: the engine's rule (exercise/language.h), given by the
// engine itself at build time as a table: the codes that mean each of the
// page's languages, what ends a tag's language ("de-CH", "de_CH"), and the
// language when none is had. The address's language first (?lang=de), then
// the browser's preferred ones, in order.

function languageOf(tag, rule) {
    const separators = new RegExp(`[${rule.separators.replace(/[\]\\^-]/g, '\\$&')}]`);
    const code = String(tag || '').trim().toLowerCase().split(separators)[0];
    return Object.hasOwn(rule.codes, code) ? rule.codes[code] : null;
}

export function chooseLanguage(rule, preferred, requested) {
    for (const tag of [requested, ...(preferred || [])]) {
        const language = languageOf(tag, rule);
        if (language)
            return language;
    }
    return rule.source;
}
