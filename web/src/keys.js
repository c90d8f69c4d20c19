// SPDX-License-Identifier: GPL-3.0-or-later
// The keys as the program has them. Space presses a button or clicks a
// cell when it is let go, once however long it was held, and only if it
// was pressed there; Enter presses a button the same way, and does nothing
// on a cell, where a child who means "Valider" would change the answer
// unseen. The arrow keys go from cell to cell as they lie on the screen,
// and never from one button to the next. The focus ring shows while the
// keyboard is in use: from a key pressed until the next press of a mouse
// button, a finger or a pen.

function plain(event) {
    return !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
}

function isArrow(event) {
    return ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'].includes(event.key);
}

export function watchInput(root) {
    document.addEventListener('keydown', () => root.classList.add('keyboard'), true);
    const pointer = () => root.classList.remove('keyboard');
    document.addEventListener('pointerdown', pointer, true);
    document.addEventListener('mousedown', pointer, true);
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
        control.click();
    });
    control.addEventListener('blur', () => {
        pressed = null;
        control.classList.remove('down');
    });
}

// The nearest visible cell whose centre lies in the arrow's direction,
// preferring the same row or column.
export function neighbour(from, key, cells) {
    const centre = (element) => {
        const r = element.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    };
    const origin = centre(from);
    let best = null;
    let bestCost = Infinity;
    for (const cell of cells) {
        if (cell === from || cell.hidden)
            continue;
        const c = centre(cell);
        const dx = c.x - origin.x;
        const dy = c.y - origin.y;
        const [along, across] = {
            ArrowLeft: [-dx, dy],
            ArrowRight: [dx, dy],
            ArrowUp: [-dy, dx],
            ArrowDown: [dy, dx],
        }[key];
        if (along <= 0.5)
            continue;
        const cost = along + 4 * Math.abs(across);
        if (cost < bestCost) {
            bestCost = cost;
            best = cell;
        }
    }
    return best;
}

export function arrowsBetween(cells) {
    for (const cell of cells) {
        cell.addEventListener('keydown', (event) => {
            if (!isArrow(event) || event.ctrlKey || event.altKey || event.metaKey)
                return;
            event.preventDefault();
            const next = neighbour(cell, event.key, cells);
            if (next)
                next.focus({ preventScroll: true });
        });
    }
}
