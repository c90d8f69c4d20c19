// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a screen reader what happened away from the focus, through a polite
// live region: each text is added to it as a paragraph of its own, so that
// the same text twice is said twice, and only the last few stay. While a
// message box holds the page, what is said waits for it to close, as the
// window's announcer waits for the window to be active again.

const kept = 2;

export class Announcer {
    constructor(region) {
        this.region = region;
        this.held = [];
        this.holding = false;
        this.lastSaid = '';
    }

    say(text) {
        if (!text)
            return;
        if (this.holding) {
            this.held.push(text);
            return;
        }
        this.lastSaid = text;
        const paragraph = document.createElement('p');
        paragraph.textContent = text;
        this.region.append(paragraph);
        while (this.region.childElementCount > kept)
            this.region.firstElementChild.remove();
    }

    hold() {
        this.holding = true;
    }

    release() {
        this.holding = false;
        const held = this.held;
        this.held = [];
        for (const text of held)
            this.say(text);
    }
}
