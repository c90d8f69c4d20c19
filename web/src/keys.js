// SPDX-License-Identifier: GPL-3.0-or-later
// The keys as the program has them. Space presses a button or clicks a
// cell when it is let go, once however long it was held, and only if it
// was pressed there; Enter presses a button the same way, and does nothing
// on a cell, where a child who means "Valider" would change the answer
// unseen. The arrow keys go to the cell the exercise says lies that way,
// and never from one button to the next. The focus ring shows while the
// keyboard is in use: from a key pressed until the next press of a mouse
// button, a finger or a pen.

// Windows' double-click interval, unchanged by most: the second press of
// a quick double press comes within it of the first.
export const doubleClickMilliseconds = 500;

function plain(event) {
    return !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
}

// The arrows' directions, by the names the engine gives them.
const directions = { ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down' };

function isArrow(event) {
    return Object.hasOwn(directions, event.key);
}

export function watchInput(root) {
    document.addEventListener('keydown', () => root.classList.add('keyboard'), true);
    const pointer = () => root.classList.remove('keyboard');
    document.addEventListener('pointerdown', pointer, true);
    document.addEventListener('mousedown', pointer, true);
}

// The key event that the click being dispatched was made of, while it is.
let pressing = null;

// What made a click: itself, from a pointer or a screen reader, or the key
// let go that pressed its control; none when a script clicked.
export function pressOf(click) {
    return click.isTrusted ? click : pressing;
}

// The keys that press a control: Space, and Enter too for a button. The
// control is clicked as a mouse would click it.
export function pressWithKeys(control, { enter }) {
    let pressed = null;   // the key that went down here, until it comes up
    const presses = (event) => plain(event) && (event.key === ' ' || (enter && event.key === 'Enter'));
    control.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && !enter && plain(event)) {
            event.preventDefault();
            return;
        }
        if (isArrow(event) && !control.classList.contains('cell')) {
            event.preventDefault();
            return;
        }
        if (!presses(event))
            return;
        event.preventDefault();
        if (!event.repeat && !pressed) {
            pressed = event.key;
            control.classList.add('down');
        }
    });
    control.addEventListener('keyup', (event) => {
        if (!presses(event))
            return;
        event.preventDefault();
        if (pressed !== event.key)
            return;
        pressed = null;
        control.classList.remove('down');
        pressing = event;
        try {
            control.click();
        } finally {
            pressing = null;
        }
    });
    control.addEventListener('blur', () => {
        pressed = null;
        control.classList.remove('down');
    });
}

// cells: cell 1 first; neighbourOf(i, direction): the number of the cell
// an arrow goes to from cell i, 0 for none.
export function arrowsBetween(cells, neighbourOf) {
    cells.forEach((cell, k) => {
        cell.addEventListener('keydown', (event) => {
            if (!isArrow(event) || event.ctrlKey || event.altKey || event.metaKey)
                return;
            event.preventDefault();
            const next = neighbourOf(k + 1, directions[event.key]);
            if (next)
                cells[next - 1].focus({ preventScroll: true });
        });
    });
}
