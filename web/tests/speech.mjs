// SPDX-License-Identifier: GPL-3.0-or-later
// A speech-dispatcher of the tests' own, as the program's session tests
// have (tests/session/speechlog.py): its output module writes each text it
// is given, with its rate and the voice it is read with, named by its
// language, to a file instead of speaking it,
// after a short while, as speaking takes time, so that a text cut off
// within it is never written. Its own HOME and XDG_RUNTIME_DIR keep it apart
// from any other; a browser started with env reaches it, and starts it.
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

export class SpeechLog {
    constructor({ delay = 0.3, languages = ['fr', 'de'] } = {}) {
        this.work = mkdtempSync(path.join(tmpdir(), 'quadrivel-speech.'));
        this.home = path.join(this.work, 'home');
        this.runtime = path.join(this.work, 'runtime');
        this.spoken = path.join(this.work, 'spoken.txt');
        const config = path.join(this.home, '.config', 'speech-dispatcher');
        mkdirSync(path.join(config, 'modules'), { recursive: true });
        mkdirSync(this.runtime, { mode: 0o700 });
        writeFileSync(this.spoken, '');
        writeFileSync(path.join(config, 'speechd.conf'), `LogDir "${this.work}"\n`
            + 'AddModule "text" "sd_generic" "text.conf"\n'
            + `DefaultModule text\nDefaultLanguage "${languages[0]}"\nAudioOutputMethod "libao"\n`);
        // The rate as the client gave it, -100 to 100; the voice, each named
        // by its language; the text quoted, as the generic module escapes
        // its quotes.
        writeFileSync(path.join(config, 'modules', 'text.conf'),
            `GenericExecuteSynth "sleep ${delay}; printf '%s %s %s\\\\n' $RATE $VOICE \\'$DATA\\' >> ${this.spoken}"\n`
            + 'GenericCmdDependency "printf"\n'
            + 'GenericRateAdd 0\nGenericRateMultiply 100\nGenericRateForceInteger 1\n'
            + languages.map((code) => `GenericLanguage "${code}" "${code}" "utf-8"\nAddVoice "${code}" "MALE1" "${code}"\n`)
                .join(''));
        writeFileSync(path.join(this.home, '.libao'), 'default_driver=null\n');
        this.env = { HOME: this.home, XDG_RUNTIME_DIR: this.runtime };
        this.readUpTo = 0;
    }

    // Every text written so far, as { rate, voice, text }.
    lines() {
        return readFileSync(this.spoken, 'utf8').split('\n').filter(Boolean).map((line) => {
            const [rate, voice, ...words] = line.split(' ');
            return { rate: Number(rate), voice, text: words.join(' ') };
        });
    }

    // The next texts written since the last ones waited for.
    async next(count = 1, timeout = 30000) {
        const deadline = Date.now() + timeout;
        for (;;) {
            const said = this.lines().slice(this.readUpTo);
            if (said.length >= count) {
                this.readUpTo += count;
                return said.slice(0, count);
            }
            if (Date.now() > deadline)
                throw new Error(`waited ${timeout / 1000} s for ${count} texts read; since: ${JSON.stringify(said)}`);
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }

    // Ends the server and its module, known by their home, and forgets it.
    close() {
        const mark = `HOME=${this.home}`;
        for (const pid of readdirSync('/proc').filter((name) => /^[0-9]+$/.test(name))) {
            try {
                if (readFileSync(`/proc/${pid}/environ`, 'latin1').split('\0').includes(mark))
                    process.kill(Number(pid), 'SIGKILL');
            } catch (error) {
                // gone already, or not ours to read
            }
        }
        rmSync(this.work, { recursive: true, force: true });
    }
}
