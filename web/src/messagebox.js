// SPDX-License-Identifier: GPL-3.0-or-later
// A message box: a modal dialog with its text and one OK, which has the
// focus; Escape closes it as OK does. The page behind takes no click, key
// or screen reader's action until it closes.
import { pressWithKeys } from './keys.js';

export class MessageBox {
    constructor(dialog, text, ok, caption, announcer) {
        this.dialog = dialog;
        this.text = text;
        this.ok = ok;
        this.announcer = announcer;
        ok.textContent = caption;
        pressWithKeys(ok, { enter: true });
        ok.addEventListener('click', () => dialog.close());
        // The browser fires "close" in a task of its own, after the box has
        // gone: a child quick enough can open the next box first (OK, then
        // "Valider" at once). That late event is the earlier box's, and the
        // box now open is not closed by it.
        this.closed = null;
        dialog.addEventListener('close', () => {
            if (dialog.open || !this.closed)
                return;
            const closed = this.closed;
            this.closed = null;
            this.announcer.release();
            closed();
        });
    }

    // Resolves once the box is closed.
    show(message) {
        this.text.textContent = message;
        this.announcer.hold();
        const closed = new Promise((resolve) => {
            this.closed = resolve;
        });
        this.dialog.showModal();
        this.ok.focus({ preventScroll: true });
        return closed;
    }
}
