// SPDX-License-Identifier: GPL-3.0-or-later
// The voice that reads the question and the messages aloud, when the
// teacher chose it: the browser's own speech (speechSynthesis), with the
// voice that the engine chooses among the browser's for the language, one
// that runs on the device (a voice that sends the text to a server would
// break the page's promise of no request), at the engine's pace. Without
// one, nothing is read. Some browsers list their voices only a while after
// the page has loaded, and say so.

// The browser's voices as the engine reads them.
function offered(voices) {
    return voices.map((voice) => ({
        name: voice.name, language: voice.lang, uri: voice.voiceURI, local: voice.localService,
        isDefault: voice.default,
    }));
}

export class Voice {
    // The voice of the language, as the browser's voices come and go.
    constructor(engine, language) {
        this.engine = engine;
        this.language = language;
        this.pace = engine.readingPace();
        this.synthesis = typeof speechSynthesis === 'undefined' ? null : speechSynthesis;
        this.changed = [];
        this.chosen = this.voiceFor(language);
        if (this.synthesis && this.synthesis.addEventListener) {
            this.synthesis.addEventListener('voiceschanged', () => {
                this.chosen = this.voiceFor(this.language);
                for (const changed of this.changed)
                    changed();
            });
        }
    }

    // Called whenever the browser's voices change.
    onChange(changed) {
        this.changed.push(changed);
    }

    // The voice that reads in the language among the browser's now, or null.
    voiceFor(language) {
        if (!this.synthesis)
            return null;
        const voices = this.synthesis.getVoices();
        const chosen = this.engine.chooseVoice(offered(voices), language);
        return chosen >= 0 ? voices[chosen] : null;
    }

    // Reads the text aloud, cutting off whatever is still being read, so
    // that quick taps never pile up a queue of speech; nothing for an empty
    // text.
    say(text) {
        if (!text || !this.chosen)
            return;
        this.synthesis.cancel();
        const utterance = new SpeechSynthesisUtterance(text);
        utterance.voice = this.chosen;
        utterance.lang = this.chosen.lang;
        utterance.rate = this.pace;
        this.synthesis.speak(utterance);
    }

    stop() {
        if (this.chosen)
            this.synthesis.cancel();
    }
}
