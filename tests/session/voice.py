#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading aloud, the teacher's voice choice, in the real program: its
speech goes to a speech-dispatcher of the test's own, which writes each
text with its rate and language (speechlog.py). With voice=1, a series
played from the keyboard reads the question, "Bonne réponse !" with what
follows it, "Non, essayez encore", the count expected and the score, in
French and in German, at the exercise's pace; the loudspeaker, reached
with Shift+Tab, reads the question again with Space and with Enter; two
quick clicks on it leave one reading. Without a voice of the language
(Italian) nothing is read; with voice=0 the speech server is never
reached, and the window is the one of nothing chosen, pixel for pixel,
where with voice=1 only the loudspeaker's place differs.

    scripts/private-display tests/session/voice.py PROGRAM
"""
import math
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from heard import question_in
from privatesession import Failure, find_window
from speechlog import SpeechLog

# The controls' places in the window.
LISTEN = (22, 87, 25, 25)
VALID = (248, 304, 97, 33)
# speech-dispatcher's rate for the exercise's pace, 0.85 of the voice's
# normal speed: 100 log2(0.85), as Firefox and Qt both give it.
RATE = int(100 * math.log2(0.85))
# The cells of the rectangle of 12, as the arrows walk them row by row.
WALK = [1, 2, 3, 4, 8, 7, 6, 5, 9, 10, 11, 12]


def check(condition, message):
    if not condition:
        raise Failure(message)


# The locales of the languages played, compiled once into the test's
# folder: no change to the system. A program, and the speech server it
# starts, cannot set a locale that is not there.
LOCALES = {'fr': 'fr_FR', 'de': 'de_DE', 'it': 'it_IT'}


def compile_locales(folder):
    os.makedirs(folder)
    for locale in LOCALES.values():
        subprocess.run(['localedef', '-i', locale, '-f', 'UTF-8', os.path.join(folder, locale + '.UTF-8')],
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return folder


class Program:
    """The program in the language, with the teacher's settings, its speech
    going to the log."""

    locales = None

    def __init__(self, command, log, language, settings):
        self.log = log
        config = os.path.join(log.home, '.config')
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, 'quadrivel.conf'), 'w') as f:
            f.write('[General]\n' + ''.join('%s=%s\n' % item for item in settings.items()))
        env = dict(os.environ, LANGUAGE=language, LANG='%s.UTF-8' % LOCALES[language], LOCPATH=Program.locales,
                   **log.env)
        env.pop('LC_ALL', None)
        env.pop('QT_QPA_PLATFORM', None)
        self.output = open(os.path.join(log.home, 'program.log'), 'a')
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=self.output,
                                        stderr=subprocess.STDOUT, start_new_session=True)
        self.window = find_window('QUADRIVEL')
        subprocess.run(['xdotool', 'windowactivate', '--sync', self.window], capture_output=True)
        # Once the window shows, it looks for its voice.
        time.sleep(0.5)

    def key(self, *keys):
        check(self.process.poll() is None, 'the program ended before %s' % (keys,))
        subprocess.run(['xdotool', 'key', '--clearmodifiers', *keys], check=True)

    def click(self, place, twice=False):
        x, y = place[0] + place[2] // 2, place[1] + place[3] // 2
        subprocess.run(['xdotool', 'mousemove', '--window', self.window, str(x), str(y), 'click',
                        *(['--repeat', '2', '--delay', '80'] if twice else []), '1'], check=True)

    def close_box(self):
        """Enter on the message box's OK; once the window has the keyboard
        again, a pause longer than a double-click's: a key as quick as that
        would be the rest of the press that closed the box, which reaches
        nothing behind it."""
        self.key('Return')
        deadline = time.time() + 30
        while subprocess.run(['xdotool', 'getactivewindow'], capture_output=True,
                             text=True).stdout.strip() != self.window:
            check(time.time() < deadline, 'the message box never closed')
            time.sleep(0.05)
        time.sleep(0.6)

    def said(self, count=1):
        """The next texts read, each at the pace, in the program's language."""
        lines = self.log.wait_for(count)
        return [text for _, _, text in lines], lines

    def grab(self, path):
        subprocess.run(['import', '-window', self.window, path], check=True)
        return path

    def close(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
        self.process.wait(10)


def read(program, language, count=1):
    texts, lines = program.said(count)
    for rate, voice, text in lines:
        check(rate == RATE and voice == language, 'read at rate %d with the voice %s, not %d with %s: %r'
              % (rate, voice, RATE, language, text))
    return texts if count > 1 else texts[0]


def colour_and_validate(program, expected):
    """From the first cell, which each question starts on: the first
    `expected` cells coloured with Space and the arrows, then Tab to
    "Valider" and Space."""
    for k, cell in enumerate(WALK[:expected]):
        if k:
            before = WALK[k - 1]
            program.key('Down' if cell - before == 4 else 'Right' if cell > before else 'Left')
        program.key('space')
    last = WALK[expected - 1] if expected else 1
    program.key(*['Tab'] * (12 - last + 1))   # the cells after it, then "Valider"
    program.key('space')


def french_series(command, log):
    """Three questions of quarters of 12: right, wrong twice, right."""
    program = Program(command, log, 'fr', {'voice': 1, 'rectangles': 12, 'denominators': 4, 'questions': 3})
    try:
        program.key('space')   # "Nouvelle série"
        question = read(program, 'fr')
        expected, size = question_in(question)
        check(size == 12, question)
        # The loudspeaker, before the first cell: Space, then Enter.
        program.key('shift+Tab', 'space')
        check(read(program, 'fr') == question, 'the loudspeaker with Space')
        program.key('Return')
        check(read(program, 'fr') == question, 'the loudspeaker with Enter')
        program.key('Tab', 'Left')   # back on the first cell
        colour_and_validate(program, expected)
        said = read(program, 'fr')
        check(said.startswith('Bonne réponse ! Coloriez '), 'right, then the next question: %r' % said)
        expected, _ = question_in(said)
        colour_and_validate(program, 0)
        check(read(program, 'fr') == 'Non, essayez encore', 'the first wrong answer')
        program.close_box()
        program.key('space')   # "Valider" again
        check(read(program, 'fr') == 'Non, il fallait colorier %d cases.' % expected, 'the count expected')
        program.close_box()
        said = read(program, 'fr')
        check(said.startswith('Coloriez '), 'the next question alone: %r' % said)
        expected, _ = question_in(said)
        colour_and_validate(program, expected)
        said = read(program, 'fr')
        check(said == "Bonne réponse ! C'est terminé ! Votre score est 4 sur 6", 'the score: %r' % said)
        program.close_box()
        program.key('space')   # a new series
        question = read(program, 'fr')
        # Two quick clicks on the loudspeaker: the first reading is cut off
        # by the second, which comes whole before the next thing read.
        program.click(LISTEN, twice=True)
        check(read(program, 'fr') == question, 'the loudspeaker clicked twice')
        program.click(VALID)
        said = read(program, 'fr')
        check(said == 'Non, essayez encore', 'one reading for two quick clicks, then the box: %r' % said)
    finally:
        program.close()
    return 'in French, a series, the loudspeaker and two quick clicks'


def german_series(command, log):
    """Two questions of halves of 12 in German: right, then wrong twice."""
    program = Program(command, log, 'de', {'voice': 1, 'rectangles': 12, 'denominators': 2, 'questions': 2})
    try:
        program.key('space')
        question = read(program, 'de')
        check(question == 'Färbe ein Halbes des Rechtecks mit 12 Kästchen.', 'the question: %r' % question)
        colour_and_validate(program, 6)
        check(read(program, 'de') == 'Richtig! ' + question, 'right, then the next question')
        colour_and_validate(program, 0)
        check(read(program, 'de') == 'Nein, versuche es noch einmal', 'the first wrong answer')
        program.close_box()
        program.key('space')
        check(read(program, 'de') == 'Nein, du hättest 6 Kästchen färben müssen.', 'the count expected')
        program.key('Return')   # and the score's box opens
        said = read(program, 'de')
        check(said == 'Fertig! Du hast 2 von 4 Punkten', 'the score: %r' % said)
        program.close_box()
    finally:
        program.close()
    return 'in German'


def differing(a, b, masked=None):
    """How many pixels two grabs differ by, a rectangle left out."""
    command = ['compare', '-metric', 'AE']
    if masked:
        left, top, width, height = masked
        mask = ['-fill', 'black', '-draw', 'rectangle %d,%d %d,%d' % (left, top, left + width - 1, top + height - 1)]
        for path in (a, b):
            subprocess.run(['convert', path, *mask, path + '.masked.png'], check=True)
        a, b = a + '.masked.png', b + '.masked.png'
    answer = subprocess.run([*command, a, b, 'null:'], capture_output=True, text=True)
    return int(float(answer.stderr.split()[0]))


def without_voice(command, work):
    """Italian, which the log has no voice for; voice=0; and the window of
    each against nothing chosen, in a question of halves of 12."""
    halves = {'rectangles': 12, 'denominators': 2}
    grabs = {}
    for name, language, settings in (('nothing chosen', 'fr', halves), ('voice=0', 'fr', dict(halves, voice=0)),
                                     ('voice=1', 'fr', dict(halves, voice=1)),
                                     ('Italian', 'it', dict(halves, voice=1))):
        log = SpeechLog(os.path.join(work, name.replace(' ', '-').replace('=', '')))
        program = Program(command, log, language, settings)
        try:
            program.key('space')
            if name == 'voice=1':
                read(program, 'fr')
            colour_and_validate(program, 0)   # a wrong answer's box, read were there a voice
            if name == 'voice=1':
                read(program, 'fr')
            program.close_box()
            grabs[name] = program.grab(os.path.join(work, name.replace(' ', '-').replace('=', '') + '.png'))
            if name == 'Italian':
                # What the program read would come before this, written after it.
                subprocess.run(['spd-say', '-l', 'fr', 'repère'], env=dict(os.environ, **log.env), check=True)
                said = log.wait_for(1)[0][2]
                check(said == 'repère', 'nothing read without a voice of the language: %r' % said)
            elif name != 'voice=1':
                check(not log.started(), '%s: the speech server reached' % name)
        finally:
            program.close()
            log.close()
    check(differing(grabs['voice=0'], grabs['nothing chosen']) == 0, 'voice=0: the window as designed')
    check(differing(grabs['voice=1'], grabs['nothing chosen']) > 0, 'voice=1: the loudspeaker shows')
    check(differing(grabs['voice=1'], grabs['nothing chosen'], masked=LISTEN) == 0,
          'voice=1: nothing differs but the loudspeaker')
    return 'nothing read in Italian nor with voice=0, the window as designed'


def main():
    if len(sys.argv) != 2 or not os.environ.get('PRIVATE_DISPLAY'):
        print('usage: scripts/private-display tests/session/voice.py PROGRAM', file=sys.stderr)
        return 2
    command = [os.path.abspath(sys.argv[1])]
    work = tempfile.mkdtemp(prefix='voice.')
    log = None
    done = []
    wm = subprocess.Popen(['openbox', '--sm-disable'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          start_new_session=True)
    try:
        Program.locales = compile_locales(os.path.join(work, 'locales'))
        log = SpeechLog(os.path.join(work, 'fr'))
        done.append(french_series(command, log))
        log.close()
        log = SpeechLog(os.path.join(work, 'de'))
        done.append(german_series(command, log))
        done.append(without_voice(command, work))
        print('voice: ' + '; '.join(done))
        return 0
    except Failure as failure:
        print('voice: %s (after: %s)' % (failure, '; '.join(done) or 'nothing'))
        return 1
    finally:
        if log:
            log.close()
        os.killpg(wm.pid, signal.SIGTERM)
        if os.environ.get('VOICE_KEEP'):
            print('voice: kept %s' % work)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
