// SPDX-License-Identifier: GPL-3.0-or-later
// The page as the window is: its controls at their designed places, and
// the handlers of the window under their designed names, each asking the
// exercise what a click does and showing what it gives back.
import { Announcer } from './announcer.js';
import { leavePage } from './entries.js';
import { arrowsBetween, pressWithKeys, watchInput } from './keys.js';
import { MessageBox } from './messagebox.js';

// Widths in the page's font at its designed size, in the window's pixels,
// measured together in one layout.
function measure(fontPixels, texts) {
    const probes = texts.map((text) => {
        const probe = document.createElement('span');
        probe.className = 'probe';
        probe.setAttribute('aria-hidden', 'true');
        probe.style.fontSize = fontPixels + 'px';
        probe.textContent = text;
        return probe;
    });
    document.body.append(...probes);
    const widths = probes.map((probe) => Math.round(probe.getBoundingClientRect().width));
    probes.forEach((probe) => probe.remove());
    return widths;
}

// An exercise's colour (0x00BBGGRR, red in the low byte) as CSS writes it.
function cssColour(colour) {
    return '#' + [colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff]
        .map((c) => c.toString(16).padStart(2, '0')).join('');
}

export class Page {
    // The window, which the page's markup holds at its designed places,
    // given the engine's texts, which the build took from it; its play
    // waits for attach().
    constructor(texts, layout) {
        this.texts = texts;
        this.layout = layout;
        this.engine = null;
        this.play = null;
        // The school's learning platform, told of each answer (scorm.js),
        // when the page was launched from one.
        this.platform = null;
        // The teacher's choices, as the engine read them from the address.
        this.settings = {};
        this.choices = null;
        this.attached = new Promise((resolve) => {
            this.resolveAttached = resolve;
        });
        this.felicitTimer = 0;
        const byId = (id) => document.getElementById(id);

        this.fm = byId('fm');
        this.consigne = byId('consigne');
        this.consigneShown = byId('consigne-shown');
        this.consigneWords = byId('consigne-words');
        this.trait = byId('trait');
        this.nume = byId('nume');
        this.deno = byId('deno');
        this.felicit = byId('felicit');
        this.nouveau = byId('nouveau');
        this.valid = byId('valid');
        this.speed = byId('speed');
        this.quit = byId('quit');
        // Not of the design: the loudspeaker, shown with the voice the
        // teacher chose, which reads the question aloud again.
        this.listen = byId('listen');
        this.voice = null;
        this.teacherLink = byId('teacher-link');

        this.consigneShown.textContent = texts.instruction;
        this.trait.textContent = layout.bar;
        this.felicit.textContent = texts.felicit;

        // The paint pot has no hover on a touch screen: its hint is its
        // description too.
        this.speed.setAttribute('aria-label', texts.speedName);
        this.speed.title = texts.speedHint;
        byId('speed-hint').textContent = texts.speedHint;
        this.listen.setAttribute('aria-label', texts.listenName);
        this.listen.title = texts.listenName;

        // The idle window's captions are the first script's.
        this.valid.textContent = texts.valid;

        // cases[i] is cell i, from 1, named by where it lies. Cell 1 is
        // reached by a click, or by the arrows, not by Tab: each question
        // starts on it.
        const rectangle = byId('rectangle');
        this.cases = [null];
        for (let i = 1; i <= layout.cells.length; ++i) {
            const cell = document.createElement('input');
            cell.type = 'checkbox';
            cell.id = 'Edit' + i;
            cell.className = 'cell placed sized';
            cell.setAttribute('aria-label', texts.cellNames[i - 1]);
            if (i === 1)
                cell.tabIndex = -1;
            cell.hidden = true;
            this.listenToCell(cell);
            pressWithKeys(cell, { enter: false });
            rectangle.append(cell);
            this.cases.push(cell);
        }
        arrowsBetween(this.cases.slice(1), (i, direction) => (this.play
            ? this.play.neighbour(i, this.engine.Direction[direction]) : 0));

        this.announcer = new Announcer(byId('voices'));
        this.messages = new MessageBox(byId('message'), byId('message-text'), byId('ok'), texts.ok, this.announcer);

        for (const button of [this.nouveau, this.valid, this.speed, this.quit, this.listen])
            pressWithKeys(button, { enter: true });
        this.nouveau.addEventListener('click', () => this.nouveauClick());
        this.valid.addEventListener('click', (event) => this.validClick(event));
        this.speed.addEventListener('click', () => this.speedClick());
        this.quit.addEventListener('click', () => this.quitClick());
        this.listen.addEventListener('click', () => this.listenClick());
        watchInput(document.documentElement);
        // Where the focus was in the window: the browser takes it away as
        // the address's fragment goes to the teacher's page.
        this.lastFocused = null;
        this.fm.addEventListener('focusin', (event) => {
            this.lastFocused = event.target;
        });
    }

    // A finger or a pen acts when it is lifted from the cell it touched,
    // drawn in the next frame, without waiting for the click the browser
    // makes of the tap, which is then let go; a mouse, the keyboard and a
    // screen reader click.
    listenToCell(cell) {
        let touched = false;
        let tapped = false;
        cell.addEventListener('pointerdown', (event) => {
            touched = event.pointerType !== 'mouse' && event.isPrimary;
            tapped = false;
        });
        cell.addEventListener('pointercancel', () => {
            touched = false;
        });
        cell.addEventListener('pointerup', (event) => {
            if (!touched || event.pointerType === 'mouse')
                return;
            touched = false;
            tapped = true;
            this.Edit1Click(cell);
        });
        cell.addEventListener('click', (event) => {
            if (tapped) {
                tapped = false;
                event.preventDefault();   // the box keeps the state the exercise gave it
                return;
            }
            this.Edit1Click(cell);
        });
    }

    // The engine, started after the first frame: the series can be played,
    // as the teacher's choices in the address say. A choice that cannot be
    // followed is left aside; why is said in the browser's console, and on
    // the teacher's page, never to the child. voice() gives the voice that
    // reads aloud in the page's language, asked for only if the teacher
    // chose it.
    async attach(engine, settings, seed, voice) {
        this.engine = engine;
        this.settings = settings;
        this.play = this.newPlay();
        for (const reason of this.choices.reasons)
            console.warn(reason);
        if (this.choices.voice) {
            this.voice = voice();
            this.voice.onChange(() => this.showListen());
        }
        if (seed !== null && seed !== undefined)
            this.play.randomizeWith(seed);
        await this.placeFraction();
        this.resolveAttached();
    }

    newPlay() {
        const play = new this.engine.Play();
        this.choices = play.setChoices(this.settings);
        return play;
    }

    // The fraction's place in the instruction's gap, measured with the
    // page's font at its designed size.
    async placeFraction() {
        const fontPixels = this.layout.fontPixels;
        await document.fonts.load(fontPixels + 'px ' + getComputedStyle(this.fm).fontFamily, this.texts.instruction);
        const gap = this.engine.gapOf(this.texts.instruction);
        const [before, throughGap, space, bar, numerator, denominator] = measure(fontPixels,
            [gap.before, gap.before + gap.gap, ' ', this.layout.bar, '19', '20']);
        const shift = this.engine.fractionShift({ before, throughGap, space, bar, numerator, denominator });
        for (const [label, rect] of [[this.trait, this.layout.trait], [this.nume, this.layout.nume],
            [this.deno, this.layout.deno]])
            label.style.setProperty('--x', rect.left + shift);
    }

    // Shows or hides the exercise's controls.
    afficherExercice(visible) {
        for (const control of [this.consigne, this.valid, this.trait, this.nume, this.deno])
            control.hidden = !visible;
        this.speed.hidden = !visible || !this.play.pot();
        this.showListen();
        this.nouveau.hidden = visible;
        this.teacherLink.hidden = visible;
        for (let i = 1; i < this.cases.length; ++i) {
            if (i <= this.layout.commonCells || !visible)
                this.cases[i].hidden = !visible;
        }
        if (!visible) {
            // Back where a new series starts, not on "Quitter".
            this.nouveau.focus({ preventScroll: true });
        }
    }

    // Back from the teacher's page: in a series, on the question, in the
    // cell the focus was in last or the first; else on "Nouvelle série".
    comeBack() {
        if (this.valid.hidden) {
            this.nouveau.focus({ preventScroll: true });
            return;
        }
        const left = this.lastFocused;
        const cell = this.cases.indexOf(left) > 0 && !left.hidden ? left : this.cases[1];
        cell.focus({ preventScroll: true });
    }

    paint(i, coloured, colour, frame) {
        const cell = this.cases[i];
        cell.checked = coloured;
        cell.style.setProperty('--fill', cssColour(colour));
        if (coloured)
            cell.style.setProperty('--frame', cssColour(frame));
        else
            cell.style.removeProperty('--frame');
    }

    // A question as the exercise put it: every cell white, its shape, its
    // fraction; said, and the keyboard on its first cell.
    afficherQuestion(shown) {
        const q = shown.question;
        for (let i = 1; i < this.cases.length; ++i) {
            this.paint(i, false, 0xffffff);
            this.cases[i].hidden = !this.engine.inShape(q.nbCases, i);
        }
        this.nume.textContent = String(q.numerateur);
        this.deno.textContent = String(q.denominateur);
        this.consigneWords.textContent = shown.instruction;
        this.announce(shown.announcement);
        this.readAloud(shown.readAloud);
        this.cases[1].focus({ preventScroll: true });
        this.platform?.asked(shown);
    }

    async questionSuivante() {
        const next = this.play.questionSuivante();
        if (next.ended) {
            const note = this.platform?.ended();
            this.readAloud(next.readAloud);
            await this.messages.show(next.endMessage);
            this.afficherExercice(false);
            // In a learning platform, whether this score is the teacher's.
            if (note)
                this.closedNote(true, note);
        } else if (next.question.number) {
            this.afficherQuestion(next.question);
        }
    }

    async nouveauClick() {
        await this.attached;
        this.closedNote(false);
        const first = this.play.start();
        this.afficherExercice(true);
        this.afficherQuestion(first);
    }

    Edit1Click(cell) {
        const i = this.cases.indexOf(cell);
        if (!this.play)
            return;
        const change = this.play.toggle(i);
        if (!change.changed) {
            cell.checked = this.play.coloured(i);
            return;
        }
        this.paint(i, change.coloured, change.colour, change.frame);
        // The cell itself says it is checked or not; how many are is said here.
        this.announce(change.announcement);
    }

    speedClick() {
        if (!this.play)
            return;
        const filled = this.play.fill();
        if (!filled.changed)
            return;
        for (let i = 1; i < this.cases.length; ++i) {
            if (this.play.coloured(i))
                this.paint(i, true, filled.colour, filled.frame);
        }
        this.announce(filled.announcement);
    }

    async validClick(event) {
        if (!this.play)
            return;
        // The second click of a double-click would judge the question that
        // its first click has just put, before the child has seen it, and so
        // would the third of a triple click: each click that the browser
        // counts as the repeat of the one before is let go when that answer
        // could only be wrong.
        if (event.detail > 1 && this.play.wouldBeEmptyFirstAnswer())
            return;
        const answer = this.play.validate();
        const { Verdict } = this.engine;
        if (answer.verdict === Verdict.none)
            return;
        this.platform?.answered(answer);
        if (answer.verdict === Verdict.right) {
            this.felicit.hidden = false;
            this.announce(answer.message);
            // A second right answer within its time leaves it running.
            if (!this.felicitTimer)
                this.felicitTimer = setTimeout(() => this.Timer1Timer(), this.layout.congratulationMilliseconds);
        } else {
            this.readAloud(answer.readAloud);
            await this.messages.show(answer.message);
        }
        if (answer.movesOn)
            await this.questionSuivante();
    }

    listenClick() {
        if (this.play && this.voice)
            this.voice.say(this.play.readAgain());
    }

    // A page cannot close a tab that it did not open. "Quitter" ends the
    // series, as closing the window does, and leaves the page: back to the
    // page that led here (the school's ENT, its site), past the teacher's
    // page if it was shown, else the tab closes where the browser lets it;
    // where it keeps the page (a file opened from a USB key), the page says
    // that it may be closed.
    quitClick() {
        this.platform?.left();
        if (this.voice)
            this.voice.stop();
        if (this.play) {
            this.play.delete();
            this.play = this.newPlay();
        }
        this.afficherExercice(false);
        this.Timer1Timer();
        const framed = window.top !== window.self;
        if (!framed && leavePage())
            return;
        if (!framed)
            window.close();
        this.closedNote(true);
    }

    // A note in the instruction's place on the idle screen: that the page
    // may be closed, or another one.
    closedNote(shown, note = this.texts.closed) {
        const shownBefore = this.consigne.classList.contains('closed');
        if (shown === shownBefore && (!shown || this.consigneShown.textContent === note))
            return;
        this.consigne.classList.toggle('closed', shown);
        this.consigne.hidden = !shown;
        this.consigneShown.textContent = shown ? note : this.texts.instruction;
        this.consigneShown.setAttribute('aria-hidden', String(!shown));
        this.consigneWords.textContent = '';
        if (shown)
            this.announce(note);
    }

    // Where the browser cannot run the exercise: why, in place of a "Nouvelle
    // série" that could do nothing, said too, and no teacher's page, which
    // needs the exercise as well.
    cannotStart() {
        this.fm.hidden = false;
        this.nouveau.hidden = true;
        this.teacherLink.hidden = true;
        this.consigne.classList.add('unstarted');
        this.consigne.hidden = false;
        this.consigneShown.textContent = this.texts.cannotStart;
        this.consigneShown.setAttribute('aria-hidden', 'false');
        this.consigneWords.textContent = '';
        this.announce(this.texts.cannotStart);
        this.quit.focus({ preventScroll: true });
    }

    Timer1Timer() {
        clearTimeout(this.felicitTimer);
        this.felicitTimer = 0;
        this.felicit.hidden = true;
    }

    announce(text) {
        this.announcer.say(text);
    }

    readAloud(text) {
        if (this.voice)
            this.voice.say(text);
    }

    // The loudspeaker shows with the exercise, once the browser has a voice.
    showListen() {
        this.listen.hidden = this.valid.hidden || !this.voice || !this.voice.chosen;
    }
}
