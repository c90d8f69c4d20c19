// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page's series number: ticked, every pupil that the link or
// the package reaches plays the same questions in the same order, on the
// page as in the program, so that the class can correct them together.
// The page offers a number the engine draws, which the teacher may type
// over; the engine reads it as it reads the address.
export class SeriesChoice {
    constructor(engine, texts) {
        this.engine = engine;
        const byId = (id) => document.getElementById(id);
        this.box = byId('teacher-series-box');
        this.number = byId('teacher-series-number');
        byId('teacher-series-legend').textContent = texts.series;
        byId('teacher-series-label').textContent = texts.seriesBox;
        byId('teacher-series-number-label').textContent = texts.seriesNumber;
        byId('teacher-series-help').textContent = texts.seriesHelp;
        const [least, most] = texts.seriesRange;
        this.number.min = String(least);
        this.number.max = String(most);
        this.box.addEventListener('change', () => this.follow());
    }

    // From the choices of the page's own address; unticked, a number drawn
    // for the teacher who ticks it.
    start(choices) {
        this.box.checked = choices.series !== 0;
        this.number.value = String(choices.series || this.engine.drawnSeriesNumber());
        this.follow();
    }

    follow() {
        this.number.disabled = !this.box.checked;
    }

    // The setting, named and written as the address writes it; a number the
    // engine would not follow is marked with its reason.
    settings() {
        if (!this.box.checked) {
            this.number.setCustomValidity('');
            return {};
        }
        const settings = { series: this.number.value };
        this.number.setCustomValidity(this.engine.readChoices(settings).reasons.join(' '));
        return settings;
    }
}
