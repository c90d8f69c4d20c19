// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own file, byte for byte, made again in the page, which may not
// read it (its policy forbids any request): its policy, its icon, its
// style, its first script and its compressed block are in the document as
// they were read (a style's and a script's text is taken raw), and the rest
// of its markup comes with the page as a template with their places marked.
// bundle.py makes the page by this very template and checks that what a
// browser reads back makes it again.

// The places in the template, each filled once, in one pass: a filled
// text is never looked into again.
const places = /@(CSP|ICON|STYLE|SCRIPT|REST|RESTSCRIPT|RESTFONT)@/g;

export function ownPage(template, doc = document) {
    const rest = doc.getElementById('rest');
    const pieces = {
        // The first policy, the page's own; the one it adds once started
        // comes after it.
        CSP: doc.querySelector('meta[http-equiv="Content-Security-Policy"]').getAttribute('content'),
        ICON: doc.querySelector('link[rel="icon"]').getAttribute('href'),
        STYLE: doc.querySelector('style').textContent,
        SCRIPT: doc.scripts[0].textContent,
        REST: rest.textContent,
        RESTSCRIPT: rest.getAttribute('data-script'),
        RESTFONT: rest.getAttribute('data-font'),
    };
    return new TextEncoder().encode(template.replace(places, (place, name) => pieces[name]));
}
