// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page, in the same file as the exercise, reached by the link
// on the idle screen or by the address's #teacher: a teacher ticks the
// series' choices in the page's language and gets the link that carries
// them, to paste into the ENT, with its QR code for the whiteboard. The
// engine reads the ticked boxes as it reads an address, and writes the
// link's query; nothing is stored. It comes with the engine, after the
// first frame, which it is not needed for.
import { qrCode } from './qrcode.js';
import { PackageButton } from './teacherpackage.js';
import { SeriesChoice } from './teacherseries.js';

function element(tag, properties = {}, ...children) {
    const made = document.createElement(tag);
    Object.assign(made, properties);
    made.append(...children);
    return made;
}

// A check box with its label, and a note a screen reader reads with it.
function box(name, value, label) {
    const input = element('input', { type: 'checkbox', name, value: String(value), id: `teacher-${name}-${value}` });
    const note = element('span', { className: 'note', id: `${input.id}-note` });
    input.setAttribute('aria-describedby', note.id);
    return { input, item: element('li', {}, input, ' ', element('label', { htmlFor: input.id }, label), ' ', note),
        note };
}

export class Teacher {
    // The page drawn from the engine's texts in the page's language; shown
    // while the address's fragment is the anchor.
    // made: the page's template and its texts in every language, for its
    // SCORM package; voice() gives the browser's voices, asked for once
    // reading aloud is ticked.
    constructor(engine, texts, anchor, fm, focusExercise, made, voice) {
        this.engine = engine;
        this.texts = texts;
        this.anchor = anchor;
        this.fm = fm;
        this.focusExercise = focusExercise;
        this.voice = voice;
        this.watchingVoices = false;
        const byId = (id) => document.getElementById(id);
        this.section = byId('teacher');
        this.title = byId('teacher-title');
        this.address = byId('teacher-address');
        this.copy = byId('teacher-copy');
        this.try = byId('teacher-try');
        this.said = byId('teacher-said');
        this.qr = byId('teacher-qr');
        this.questions = byId('teacher-questions');
        this.pot = byId('teacher-pot');
        this.reading = byId('teacher-voice');
        this.readingHere = byId('teacher-voice-here');
        this.languageChoice = byId('teacher-language');

        const text = (id, words) => {
            byId(id).textContent = words;
        };
        text('teacher-title', texts.title);
        text('teacher-intro', texts.intro);
        text('teacher-ignored-title', texts.ignored);
        text('teacher-rectangles-legend', texts.rectangles);
        text('teacher-rectangles-help', texts.rectanglesHelp);
        text('teacher-denominators-legend', texts.denominators);
        text('teacher-denominators-help', texts.denominatorsHelp);
        text('teacher-questions-label', texts.questions);
        text('teacher-questions-help', texts.questionsHelp);
        text('teacher-pot-legend', texts.pot);
        text('teacher-pot-label', texts.potBox);
        text('teacher-pot-help', texts.potHelp);
        text('teacher-voice-legend', texts.voice);
        text('teacher-voice-label', texts.voiceBox);
        text('teacher-voice-help', texts.voiceHelp);
        text('teacher-language-label', texts.language);
        text('teacher-address-label', texts.address);
        text('teacher-qr-help', texts.qrHelp);
        this.copy.textContent = texts.copy;
        this.try.textContent = texts.try;
        byId('teacher-back').textContent = texts.back;
        this.qr.setAttribute('aria-label', texts.qr);

        this.rectangles = texts.rectangleBoxes.map(({ value, label }) => box('rectangles', value, label));
        this.denominators = texts.denominatorBoxes.map(({ value, label }) => box('denominators', value, label));
        byId('teacher-rectangles-boxes').append(...this.rectangles.map((b) => b.item));
        byId('teacher-denominators-boxes').append(...this.denominators.map((b) => b.item));
        this.rectanglesNote = byId('teacher-rectangles-note');
        this.denominatorsNote = byId('teacher-denominators-note');
        const [least, most] = texts.questionsRange;
        this.questions.min = String(least);
        this.questions.max = String(most);
        this.seriesChoice = new SeriesChoice(engine, texts);
        this.packageButton = new PackageButton(engine, texts, made);
        this.languageChoice.append(element('option', { value: '', textContent: texts.browserLanguage }),
            ...texts.languages.map(({ code, name }) => element('option', { value: code, lang: code,
                textContent: name })));

        byId('teacher-choices').addEventListener('input', () => this.update());
        byId('teacher-choices').addEventListener('change', () => this.update());
        this.copy.addEventListener('click', () => this.copyLink());
        this.address.addEventListener('focus', () => this.address.select());
        addEventListener('hashchange', () => this.follow(true));
    }

    // The teacher's page shown while the address's fragment names it, the
    // exercise otherwise; moved to by a link, the focus goes with it.
    follow(moved) {
        const shown = location.hash === this.anchor;
        if (shown === !this.section.hidden)
            return;
        this.section.hidden = !shown;
        this.fm.hidden = shown;
        document.documentElement.classList.toggle('teaching', shown);
        if (shown)
            this.title.focus({ preventScroll: !moved });
        else if (moved)
            this.focusExercise();
    }

    // The boxes start from the choices the engine read from the page's own
    // address, and what it could not follow is listed; then the page shows
    // if the address names it.
    start(choices, language) {
        const ticked = (boxes, values) => boxes.forEach((b) => {
            b.input.checked = values.includes(Number(b.input.value));
        });
        ticked(this.rectangles, choices.rectangles);
        ticked(this.denominators, choices.denominators);
        this.questions.value = String(choices.questions);
        this.pot.checked = choices.pot;
        this.reading.checked = choices.voice;
        this.seriesChoice.start(choices);
        if (language && Array.from(this.languageChoice.options).some((o) => o.value === language))
            this.languageChoice.value = language;
        const reasons = document.getElementById('teacher-reasons');
        reasons.replaceChildren(...choices.reasons.map((reason) => element('li', { textContent: reason })));
        document.getElementById('teacher-ignored').hidden = choices.reasons.length === 0;
        this.update();
        this.follow(false);
    }

    // The boxes as settings, named and written as the address writes them.
    settings() {
        const values = (boxes) => boxes.filter((b) => b.input.checked && !b.input.disabled)
            .map((b) => b.input.value).join(',');
        const settings = {};
        const rectangles = values(this.rectangles);
        if (rectangles)
            settings.rectangles = rectangles;
        // Which denominators the ticked rectangles allow, as the engine says.
        const allowed = this.engine.readChoices(settings).denominators;
        // One out of reach shows unticked, and comes back as the teacher
        // left it when a rectangle allows it again.
        for (const b of this.denominators) {
            const available = allowed.includes(Number(b.input.value));
            if (available && b.input.disabled)
                b.input.checked = b.wanted;
            else if (!available && !b.input.disabled)
                b.wanted = b.input.checked;
            if (!available)
                b.input.checked = false;
            b.input.disabled = !available;
            b.item.classList.toggle('unavailable', !available);
            b.note.textContent = available ? '' : this.texts.unavailable;
        }
        const denominators = values(this.denominators);
        if (denominators)
            settings.denominators = denominators;
        this.rectanglesNote.textContent = rectangles ? '' : this.texts.nothingTicked;
        this.denominatorsNote.textContent = denominators ? '' : this.texts.nothingTicked;
        settings.questions = this.questions.value;
        settings.pot = this.pot.checked ? '1' : '0';
        settings.voice = this.reading.checked ? '1' : '0';
        return Object.assign(settings, this.seriesChoice.settings());
    }

    // The link of the choices: the page's own address, without its query
    // or fragment, and the query the engine writes, with the pupils'
    // language if the teacher forces one; its QR code.
    update() {
        const read = this.engine.readChoices(this.settings());
        const query = [read.address, this.languageChoice.value ? `lang=${this.languageChoice.value}` : '']
            .filter(Boolean).join('&');
        const link = location.href.split(/[?#]/)[0] + (query ? `?${query}` : '');
        this.address.value = link;
        this.try.href = link;
        this.packageButton.update(query, read);
        this.said.textContent = read.reasons.join(' ');
        this.readingHereSaid();
        // The number of questions marked with its own reason alone, as the
        // engine gives it for that setting read by itself.
        const questions = this.engine.readChoices({ questions: this.questions.value });
        this.questions.setCustomValidity(questions.reasons.join(' '));
        try {
            this.qr.replaceChildren(qrCode(link));
            this.qr.hidden = false;
        } catch (error) {
            // Longer than a QR code holds: the link alone.
            this.qr.hidden = true;
        }
        this.link = link;
    }

    // Whether this device's browser would read aloud in the pupils'
    // language, which a pupil's own device may not: the voice it would
    // read with, or that it has none.
    readingHereSaid() {
        if (!this.reading.checked) {
            this.readingHere.textContent = '';
            return;
        }
        const voice = this.voice();
        if (!this.watchingVoices) {
            this.watchingVoices = true;
            voice.onChange(() => this.readingHereSaid());
        }
        const language = this.languageChoice.value || document.documentElement.lang;
        const reader = voice.voiceFor(language);
        this.readingHere.textContent = reader ? this.engine.voiceHere(reader.name) : this.texts.noVoiceHere;
    }

    // Copied with the clipboard where the browser lets the page; else the
    // link is selected, for the teacher to copy.
    async copyLink() {
        let copied = false;
        try {
            await navigator.clipboard.writeText(this.link);
            copied = true;
        } catch (error) {
            this.address.focus();
            this.address.select();
            try {
                copied = document.execCommand('copy');
            } catch (refused) {
                copied = false;
            }
        }
        this.said.textContent = copied ? this.texts.copied : this.texts.copyRefused;
    }
}
