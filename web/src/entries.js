// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own entries in the tab's history: going to the teacher's page
// and back each adds one, as any link does, so that the browser's back
// button goes back through them. "Quitter" leaves the page from whichever
// it is on, back past them all to the page before the first, never onto
// the teacher's page. Each entry's history state says how many of the
// page's own lie before it, and whether there is a page before them;
// nothing else, and nowhere but in the tab's history.

let depth = 0;
let before = false;

function read() {
    const state = history.state;
    if (!state || typeof state.quadrivelDepth !== 'number')
        return false;
    depth = state.quadrivelDepth;
    before = state.quadrivelBefore === true;
    return true;
}

function write() {
    history.replaceState({ quadrivelDepth: depth, quadrivelBefore: before }, '');
}

// From the page's start: its first entry is this one, unless the tab's
// history says it already counted it (the page reloaded).
export function followEntries() {
    if (!read()) {
        depth = 0;
        before = history.length > 1;
        write();
    }
    // A new entry has no state yet: it was added after the one the page
    // was on. One gone back or forward to has its own.
    addEventListener('hashchange', () => {
        if (!read()) {
            depth += 1;
            write();
        }
    });
}

// Goes back to the page before the page's own entries, where the tab has
// one; false where it has none.
export function leavePage() {
    if (!before)
        return false;
    history.go(-(depth + 1));
    return true;
}
