// SPDX-License-Identifier: GPL-3.0-or-later
// A child at the page, with the mouse, the keyboard or a finger: reads what
// the page shows, works out the answer as a child would (the cells of the
// rectangle times the fraction shown), and answers each question in the way
// a plan says, checking what each step shows.
import assert from 'node:assert/strict';
import { afterMessageBox, centreOf, doubleClickTime, expectedCount, rectangleOf, screen, waitFor }
    from './browsers.mjs';

// Where cell i lies on the designed window, column and row from 0: four
// rows of four, then a fifth column of cells 17 to 20.
function placeOf(i) {
    return i <= 16 ? { column: (i - 1) % 4, row: Math.floor((i - 1) / 4) } : { column: 4, row: i - 17 };
}

export class Child {
    constructor(tab, mode) {
        this.tab = tab;
        this.mode = mode;   // 'mouse', 'keyboard' or 'touch'
        this.lastPress = null;   // the control last clicked or tapped, and when
    }

    state() {
        return screen(this.tab);
    }

    async focusedId() {
        return this.tab.evaluate(() => document.activeElement && document.activeElement.id);
    }

    // Tab, or Shift+Tab, until the control has the focus.
    async tabTo(id, backwards = false) {
        for (let n = 0; n < 40; ++n) {
            if (await this.focusedId() === id)
                return;
            if (backwards) {
                await this.tab.keyboard.down('Shift');
                await this.tab.keyboard.press('Tab');
                await this.tab.keyboard.up('Shift');
            } else {
                await this.tab.keyboard.press('Tab');
            }
        }
        assert.fail(`Tab never reached ${id}`);
    }

    // A button pressed: clicked, tapped, or reached with Tab and pressed
    // with Enter or Space.
    async press(id, key = 'Enter') {
        if (this.mode === 'keyboard') {
            await this.tabTo(id);
            await this.tab.keyboard.press(key);
            return;
        }
        // A child presses a button again once it has seen what the first
        // press did: past the browser's double-click time. Pressed again
        // at once, as "Valider" on the next question, the two would be a
        // double-click, whose second press the page rightly lets go. The
        // time runs from when the first press had been made, so a busy
        // machine can only make the second one later. A cell is a child's
        // to click twice at once: each click changes it.
        if (this.lastPress && this.lastPress.id === id && !id.startsWith('Edit')) {
            const left = this.lastPress.at + doubleClickTime - performance.now();
            if (left > 0)
                await new Promise((resolve) => setTimeout(resolve, left));
        }
        const c = await centreOf(this.tab, id);
        if (this.mode === 'touch')
            await this.tab.touchscreen.tap(c.x, c.y);
        else
            await this.tab.mouse.click(c.x, c.y);
        this.lastPress = { id, at: performance.now() };
    }

    // Cell i clicked, tapped, or reached with the arrows from the focused
    // cell and pressed with Space; then shown as the toggle left it.
    async toggle(i) {
        const before = (await this.state()).cells[i - 1].checked;
        if (this.mode === 'keyboard') {
            let at = Number(String(await this.focusedId()).replace('Edit', ''));
            if (!at) {
                // Into the rectangle from behind, on its last cell.
                await this.tabTo('valid');
                await this.tab.keyboard.down('Shift');
                await this.tab.keyboard.press('Tab');
                await this.tab.keyboard.up('Shift');
                at = Number(String(await this.focusedId()).replace('Edit', ''));
            }
            const from = placeOf(at);
            const to = placeOf(i);
            for (let k = 0; k < Math.abs(to.column - from.column); ++k)
                await this.tab.keyboard.press(to.column > from.column ? 'ArrowRight' : 'ArrowLeft');
            for (let k = 0; k < Math.abs(to.row - from.row); ++k)
                await this.tab.keyboard.press(to.row > from.row ? 'ArrowDown' : 'ArrowUp');
            assert.equal(await this.focusedId(), 'Edit' + i);
            await this.tab.keyboard.press(' ');
        } else {
            await this.press('Edit' + i);
        }
        await waitFor(this.tab, (id, checked) => document.getElementById(id).checked === checked, 'Edit' + i, !before);
    }

    async closeMessage(expected) {
        await waitFor(this.tab, () => document.getElementById('message').open);
        const shown = (await this.state()).message;
        if (expected !== undefined)
            assert.equal(shown, expected);
        assert.equal(await this.focusedId(), 'ok');
        if (this.mode === 'keyboard')
            await this.tab.keyboard.press('Enter');
        else
            await this.press('ok');
        await waitFor(this.tab, () => !document.getElementById('message').open);
        await afterMessageBox(this.tab);
        return shown;
    }

    // One question answered as the plan's letter says: R right at once, S
    // "Valider" with nothing coloured then right, W one cell short twice,
    // P the paint pot then the cells too many cleared. Returns the points
    // it should earn and the messages shown.
    async answer(how, texts) {
        const state = await this.state();
        assert.ok(state.question, 'a question is shown');
        const cells = rectangleOf(state);
        const expected = expectedCount(state);
        assert.ok(Number.isInteger(expected) && expected >= 1 && expected < cells.length);
        const messages = [];
        if (how === 'S') {
            await this.press('valid');
            messages.push(await this.closeMessage(texts.tryAgain));
        }
        if (how === 'P') {
            await this.press('speed', ' ');
            await waitFor(this.tab, () => Array.from(document.querySelectorAll('.cell'))
                .every((cell) => cell.hidden || cell.checked));
            for (const i of cells.slice(0, cells.length - expected))
                await this.toggle(i);
        } else {
            for (const i of cells.slice(0, how === 'W' ? expected - 1 : expected))
                await this.toggle(i);
        }
        const last = (await this.state()).cells;
        await this.watchCongratulation();
        await this.press('valid');
        if (how === 'W') {
            messages.push(await this.closeMessage(texts.tryAgain));
            await this.press('valid');
            messages.push(await this.closeMessage(texts.expected(expected)));
        }
        return { points: how === 'R' || how === 'P' ? 2 : how === 'S' ? 1 : 0, messages, last };
    }

    // Whether "Bonne réponse !" showed as the next question came: it goes a
    // second after the first of two quick right answers, so by the time a
    // quick child (or a test) looks it may be gone already.
    async watchCongratulation() {
        await this.tab.evaluate(() => {
            window.congratulated = null;
            new MutationObserver((records, observer) => {
                observer.disconnect();
                window.congratulated = !document.getElementById('felicit').hidden;
            }).observe(document.getElementById('nume'), { childList: true, characterData: true, subtree: true });
        });
    }

    // A whole series from "Nouvelle série" to the score; returns the score.
    async series(plan, texts) {
        await this.press('nouveau', ' ');
        let score = 0;
        for (let k = 0; k < plan.length; ++k) {
            await waitFor(this.tab, () => document.getElementById('valid').hidden === false);
            const state = await this.state();
            assert.equal(state.focus, 'Edit1', 'each question starts on its first cell');
            assert.ok(state.cells.every((cell) => !cell.checked), 'each question starts white');
            const how = plan[k];
            const { points } = await this.answer(how, texts);
            score += points;
            if (k + 1 < plan.length) {
                // The next question, all white, on its first cell.
                await waitFor(this.tab, () => document.activeElement.id === 'Edit1'
                    && Array.from(document.querySelectorAll('.cell')).every((cell) => !cell.checked));
                if (how !== 'W')
                    assert.equal(await this.tab.evaluate(() => window.congratulated), true, '"Bonne réponse !" shows');
            }
        }
        const end = await this.closeMessage();
        assert.equal(end, texts.end(score));
        await waitFor(this.tab, () => !document.getElementById('nouveau').hidden
            && document.activeElement.id === 'nouveau');
        const idle = await this.state();
        assert.equal(idle.question, null);
        assert.ok(idle.cells.every((cell) => !cell.shown));
        return score;
    }
}

// The French texts the child reads, for the checks.
export const french = {
    tryAgain: 'Non, essayez encore',
    expected: (n) => `Non, il fallait colorier ${n} cases.`,
    end: (score) => `C'est terminé ! Votre score est ${score} sur 20`,
};
