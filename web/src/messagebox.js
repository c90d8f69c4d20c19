// SPDX-License-Identifier: GPL-3.0-or-later
// A message box: a modal dialog with its text and one OK, which has the
// focus; Escape closes it as OK does. The page behind takes no click, key
// or screen reader's action until it closes, nor the rest of the press
// that closed it: the second Enter or Space of a quick double press, the
// second click of a double click on OK, each of which would reach what the
// box hid ("Valider", the cell under OK). A press of the other kind (a
// click after Enter) is the child's next move, and a box that opens takes
// its own presses, as in the window.
import { doubleClickMilliseconds, pressOf, pressWithKeys } from './keys.js';

const pressKeys = [' ', 'Enter'];

export class MessageBox {
    constructor(dialog, text, ok, caption, announcer) {
        this.dialog = dialog;
        this.text = text;
        this.ok = ok;
        this.announcer = announcer;
        ok.textContent = caption;
        pressWithKeys(ok, { enter: true });
        // When the press that closed the last box was made, by its event's
        // time, never by when a handler ran, and by what: a key or a pointer.
        this.closedAt = -Infinity;
        this.closingKind = null;
        ok.addEventListener('click', (event) => {
            const press = pressOf(event);
            this.closedAt = press ? press.timeStamp : -Infinity;
            this.closingKind = press && (press.type.startsWith('key') ? 'key' : 'pointer');
            dialog.close();
        });
        // Escape closes it once its key's event is over.
        let escape = null;
        dialog.addEventListener('keydown', (event) => {
            escape = event.key === 'Escape' && event.isTrusted ? event : null;
        });
        dialog.addEventListener('cancel', () => {
            this.closedAt = escape ? escape.timeStamp : -Infinity;
            this.closingKind = escape && 'key';
            escape = null;
        });
        this.letGoKey = null;
        this.letGoPointer = false;
        // On the document, before the page's own handlers and after what
        // watches the window from outside the page (an assistive tool's, a
        // test's), which sees every event.
        for (const type of ['keydown', 'keyup', 'pointerdown', 'mousedown', 'pointerup', 'mouseup', 'click'])
            document.addEventListener(type, (event) => this.slip(event), true);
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

    // A press of the kind that closed the box, begun within the double-click
    // interval of it, is the rest of that press: it is let go, whatever it
    // lands on, to its end.
    slip(event) {
        if (!event.isTrusted)
            return;
        const kind = event.type.startsWith('key') ? 'key' : 'pointer';
        const soon = kind === this.closingKind && event.timeStamp - this.closedAt < doubleClickMilliseconds;
        let letGo = false;
        switch (event.type) {
        case 'keydown':
            if (!pressKeys.includes(event.key))
                break;
            // A key held repeats: the press is the one that began it.
            if (!event.repeat)
                this.letGoKey = soon ? event.key : null;
            letGo = this.letGoKey === event.key;
            break;
        case 'keyup':
            letGo = event.key === this.letGoKey;
            if (letGo)
                this.letGoKey = null;
            break;
        case 'pointerdown':
            this.letGoPointer = soon;
            letGo = soon;
            break;
        case 'mousedown':
            this.letGoPointer = this.letGoPointer || soon;
            letGo = this.letGoPointer;
            break;
        default:
            letGo = this.letGoPointer || soon;
            if (event.type === 'click')
                this.letGoPointer = false;
        }
        if (letGo) {
            // A pointer's own events keep their mouse ones, each let go in turn.
            if (event.type !== 'pointerdown')
                event.preventDefault();
            event.stopImmediatePropagation();
        }
    }

    // Resolves once the box is closed.
    show(message) {
        this.closedAt = -Infinity;
        this.closingKind = null;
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
