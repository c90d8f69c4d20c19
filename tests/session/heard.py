#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole series played from the keyboard as a blind child plays it, with
the Orca screen reader listening, and what it says checked at each moment:
the question with its fraction and size, the cells' states, the paint pot,
"Bonne réponse !", both wrong-answer messages, the score, and where the
focus goes. Speech goes to a file instead of a sound card.

    scripts/private-display tests/session/heard.py PROGRAM [TRANSCRIPT]

Run on a private X server with a session bus (scripts/private-display);
it starts a window manager, the accessibility bus, a speech server that
writes what it is given, and Orca, in French. Each key waits for the speech
it causes rather than for a fixed time. The transcript of what was heard is
written to TRANSCRIPT when given, and printed on failure.
"""
import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from privatesession import BUS, Failure, accessible, find_window

# The fraction words a child hears, to read back the question's numbers.
CARDINALS = {
    'un': 1, 'deux': 2, 'trois': 3, 'quatre': 4, 'cinq': 5, 'six': 6, 'sept': 7,
    'huit': 8, 'neuf': 9, 'dix': 10, 'onze': 11, 'douze': 12, 'treize': 13,
    'quatorze': 14, 'quinze': 15, 'seize': 16, 'dix-sept': 17, 'dix-huit': 18,
    'dix-neuf': 19}
ORDINALS = {
    'demi': 2, 'tiers': 3, 'quart': 4, 'cinquième': 5, 'sixième': 6, 'huitième': 8,
    'dixième': 10, 'douzième': 12, 'quinzième': 15, 'seizième': 16, 'vingtième': 20}
QUESTION = re.compile(r'Coloriez ([a-zè-]+) ([a-zè]+) du rectangle de (\d+) cases')


class Session:
    """The program under Orca; press() sends one key stroke and returns what
    was said after it, once the speech has settled."""

    def __init__(self, program):
        self.program = None
        self.orca = None
        self.work = tempfile.mkdtemp(prefix='heard.')
        self.orca_log = os.path.join(self.work, 'orca-debug.out')
        self.spoken = os.path.join(self.work, 'spoken.txt')
        self.heard = []          # (key, [lines]) in order
        self.painted = []        # the sizes of the rectangles the paint pot filled
        self.processes = []
        open(self.spoken, 'w').close()
        self._environment()
        self._start('openbox', '--sm-disable')
        self._start(*BUS)
        time.sleep(0.5)
        self.orca = self._start('orca', '--replace', '--debug-file=' + self.orca_log)
        self.read_upto = 0
        self._wait_for(lambda lines: lines, 30, 'Orca to speak')
        self.read_upto = self._count()
        self.program = self._start(program, env=accessible(self.env))
        window = find_window('QUADRIVEL', self.env)
        # The screen reader ignores a window that comes to the front before
        # the program is known on the accessibility bus.
        self._wait_for_application(os.path.basename(program), 30)
        subprocess.run(['xdotool', 'windowactivate', '--sync', window], env=self.env,
                       capture_output=True)
        try:
            self.heard.append(('(start)', self._settle(expect=r'Nouvelle série', timeout=15)))
        except Failure:
            # Still unheard: the focus moved away and back, which is spoken.
            subprocess.run(['xdotool', 'key', '--clearmodifiers', 'Tab', 'shift+Tab'], env=self.env)
            self.heard.append(('(start, again)', self._settle(expect=r'Nouvelle série', timeout=15)))

    def _wait_for_application(self, name, timeout):
        # Asked through the screen reader's own library, Debian's python3's.
        ask = ('import pyatspi, sys\n'
               'desktop = pyatspi.Registry.getDesktop(0)\n'
               'sys.exit(0 if any(a is not None and a.name == sys.argv[1] for a in desktop) else 1)\n')
        deadline = time.time() + timeout
        while time.time() < deadline:
            if subprocess.run(['/usr/bin/python3', '-c', ask, name], env=self.env,
                              capture_output=True, timeout=10).returncode == 0:
                return
            time.sleep(0.2)
        raise Failure('the program never appeared on the accessibility bus')

    def _orca_logged(self):
        try:
            return os.path.getsize(self.orca_log)
        except OSError:
            return 0

    def _program_on_bus(self, name):
        """Whether the program answers on the accessibility bus, in words."""
        ask = ('import pyatspi, sys\n'
               'desktop = pyatspi.Registry.getDesktop(0)\n'
               'apps = [a for a in desktop if a is not None and a.name == sys.argv[1]]\n'
               'sys.exit(2 if not apps else 0 if any(a.childCount for a in apps) else 3)\n')
        try:
            status = subprocess.run(['/usr/bin/python3', '-c', ask, name], env=self.env,
                                    capture_output=True, timeout=15).returncode
        except subprocess.TimeoutExpired:
            return 'the accessibility bus did not answer in 15 s'
        return {0: 'it answers on the accessibility bus',
                2: 'it is not on the accessibility bus',
                3: 'it is on the accessibility bus without a window'}.get(
                    status, 'asking the accessibility bus failed (%d)' % status)

    def diagnose(self, logged_before):
        """Which side went silent: the screen reader, the program, or the
        speech between them; with the end of Orca's debug log."""
        facts = []
        orca_silent = program_silent = False
        if self.orca is None or self.orca.poll() is not None:
            orca_silent = True
            facts.append('Orca has ended (status %s)' % (self.orca.returncode if self.orca else '-'))
        elif self._orca_logged() == logged_before:
            orca_silent = True
            facts.append('Orca runs but has logged nothing since: it is not answering')
        else:
            facts.append('Orca runs and has logged %d bytes since'
                         % (self._orca_logged() - logged_before))
        if self.program is None or self.program.poll() is not None:
            program_silent = True
            facts.append('the program has ended (status %s)'
                         % (self.program.returncode if self.program else '-'))
        else:
            window = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^QUADRIVEL$'],
                                    capture_output=True, text=True, env=self.env).stdout.split()
            active = subprocess.run(['xdotool', 'getactivewindow', 'getwindowname'],
                                    capture_output=True, text=True, env=self.env).stdout.strip()
            on_bus = self._program_on_bus(os.path.basename(self.program.args[0]))
            program_silent = not window or not on_bus.startswith('it answers')
            facts.append('the program runs, its window %s, the active window is %r, %s'
                         % ('shows' if window else 'does not show', active, on_bus))
        # Orca waits on a program that does not answer: then the program is
        # the cause, whatever Orca does.
        if program_silent:
            side = 'the silent side is the program'
        elif orca_silent:
            side = 'the silent side is Orca'
        else:
            side = 'both answer: the speech between them was lost (see the speech server\'s log)'
        try:
            with open(self.orca_log, encoding='utf-8', errors='replace') as f:
                tail = f.readlines()[-30:]
        except OSError:
            tail = ['(no debug log)\n']
        return '%s: %s.\n--- the end of Orca\'s debug log ---\n%s' % (side, '; '.join(facts), ''.join(tail))

    def _environment(self):
        home = os.path.join(self.work, 'home')
        runtime = os.path.join(self.work, 'runtime')
        speech = os.path.join(home, '.config', 'speech-dispatcher')
        os.makedirs(os.path.join(speech, 'modules'))
        os.makedirs(runtime, mode=0o700)
        # French, from a locale compiled here: no change to the system.
        locales = os.path.join(self.work, 'locales')
        os.makedirs(locales)
        subprocess.run(['localedef', '-i', 'fr_FR', '-f', 'UTF-8',
                        os.path.join(locales, 'fr_FR.UTF-8')], check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(speech, 'speechd.conf'), 'w') as f:
            f.write('LogDir "%s"\n' % self.work
                    + 'AddModule "text" "sd_generic" "text.conf"\n'
                    + 'DefaultModule text\nDefaultLanguage "fr"\nAudioOutputMethod "libao"\n'
                    + 'SymbolsPreproc "char"\nSymbolsPreprocFile "symbols.dic"\n'
                    + 'SymbolsPreprocFile "orca.dic"\nSymbolsPreprocFile "orca-chars.dic"\n')
        with open(os.path.join(speech, 'modules', 'text.conf'), 'w') as f:
            f.write("GenericExecuteSynth \"printf '%%s\\\\n' \\'$DATA\\' >> %s\"\n" % self.spoken
                    + 'GenericCmdDependency "printf"\n'
                    + 'GenericLanguage "fr" "fr" "utf-8"\nAddVoice "fr" "MALE1" "fr"\n')
        with open(os.path.join(home, '.libao'), 'w') as f:
            f.write('default_driver=null\n')
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, LOCPATH=locales,
                        LANG='fr_FR.UTF-8', LANGUAGE='fr', LC_ALL='fr_FR.UTF-8')
        self.env.pop('SESSION_MANAGER', None)

    def _start(self, *command, env=None):
        log = open(os.path.join(self.work, os.path.basename(command[0]) + '.log'), 'w')
        process = subprocess.Popen(command, env=env or self.env, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(process)
        return process

    def _count(self):
        with open(self.spoken, encoding='utf-8', errors='replace') as f:
            return sum(1 for _ in f)

    def _new_lines(self):
        with open(self.spoken, encoding='utf-8', errors='replace') as f:
            lines = [line.strip() for line in f]
        return [line for line in lines[self.read_upto:] if line]

    def _wait_for(self, done, timeout, what):
        logged = self._orca_logged()
        deadline = time.time() + timeout
        while time.time() < deadline:
            lines = self._new_lines()
            if done(lines):
                return lines
            time.sleep(0.05)
        raise Failure('waited %d s for %s; %s' % (timeout, what, self.diagnose(logged)))

    def _settle(self, expect=None, timeout=20, quiet=0.6, logged=None):
        """What is said from now until the speech has stopped for `quiet`
        seconds, and, when given, `expect` was heard."""
        if logged is None:
            logged = self._orca_logged()
        deadline = time.time() + timeout
        seen = -1
        last_change = time.time()
        while time.time() < deadline:
            lines = self._new_lines()
            if len(lines) != seen:
                seen = len(lines)
                last_change = time.time()
            heard_expected = expect is None or re.search(expect, ' '.join(lines))
            if lines and heard_expected and time.time() - last_change >= quiet:
                break
            time.sleep(0.05)
        else:
            lines = self._new_lines()
            if expect is not None and not re.search(expect, ' '.join(lines)):
                self.heard.append(('(timeout)', lines))
                raise Failure('waited %d s to hear %r; %s' % (timeout, expect, self.diagnose(logged)))
        self.read_upto += len(lines)
        return lines

    def press(self, key, expect=None):
        if self.program.poll() is not None:
            raise Failure('the program has ended before %s' % key)
        logged = self._orca_logged()
        subprocess.run(['xdotool', 'key', '--clearmodifiers', key], env=self.env, check=True)
        lines = self._settle(expect=expect, logged=logged)
        self.heard.append((key, lines))
        return ' '.join(lines)

    def transcript(self):
        out = []
        for key, lines in self.heard:
            out.append('KEY %s' % key)
            out.extend('    « %s »' % line for line in lines)
        return '\n'.join(out) + '\n'

    def close(self):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        time.sleep(0.3)
        for process in self.processes:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        # The speech server detaches itself; it is known by its home.
        home = self.env['HOME']
        for pid in filter(str.isdigit, os.listdir('/proc')):
            try:
                with open('/proc/%s/environ' % pid, 'rb') as f:
                    if ('HOME=%s' % home).encode() in f.read().split(b'\0'):
                        os.kill(int(pid), signal.SIGKILL)
            except OSError:
                pass
        if os.environ.get('HEARD_KEEP'):
            print('heard: kept %s' % self.work)
        else:
            shutil.rmtree(self.work, ignore_errors=True)


def check(condition, message):
    if not condition:
        raise Failure(message)


def question_in(said):
    """The question heard: (count expected, size), from the words."""
    match = QUESTION.search(said)
    check(match, 'no question in %r' % said)
    numerator = CARDINALS.get(match.group(1))
    noun = match.group(2)
    denominator = ORDINALS.get(noun) or ORDINALS.get(noun[:-1])   # the plural's s
    check(numerator and denominator, 'not a fraction: %r' % match.group(0))
    size = int(match.group(3))
    check(size in (12, 15, 16, 20) and size % denominator == 0 and numerator < denominator,
          'not a question of the exercise: %r' % match.group(0))
    return size // denominator * numerator, size


def count_said(n, size):
    """How the count of coloured cells is said."""
    if n == 0:
        return 'aucune case coloriée sur %d' % size
    return '%d case%s sur %d' % (n, ' coloriée' if n == 1 else 's coloriées', size)


# Columns and rows of each rectangle.
SHAPES = {12: (4, 3), 15: (5, 3), 16: (4, 4), 20: (5, 4)}


def check_cells(said, size):
    """Every cell heard lies in the rectangle."""
    columns, rows = SHAPES[size]
    for row, column in re.findall(r'\bLigne (\d+), colonne (\d+)', said):
        check(1 <= int(row) <= rows and 1 <= int(column) <= columns,
              'row %s, column %s heard in a rectangle of %d' % (row, column, size))


def play(session):
    start = ' '.join(' '.join(lines) for _, lines in session.heard)
    check('Nouvelle série bouton' in start, 'at start: "Nouvelle série"')

    # The question, read when the series starts, then the first cell.
    said = session.press('space', expect=r'Ligne 1, colonne 1\b')
    expected, size = question_in(said)
    check(said.index('Coloriez') < said.index('Ligne 1, colonne 1'), 'the question before the first cell')

    # Question 1, right at once: colour cells with Space, walking with Tab,
    # each one heard with its state and the count so far.
    coloured = 0
    while coloured < expected:
        said = session.press('space', expect=r'sur %d' % size)
        coloured += 1
        check(re.search(r'(?<!non )cochée', said), 'the cell\'s new state: %r' % said)
        check(count_said(coloured, size) in said, 'the count %d: %r' % (coloured, said))
        if coloured < expected:
            check_cells(session.press('Tab', expect=r'Ligne \d+'), size)
    # A cell coloured again is uncoloured, and said so.
    said = session.press('space', expect=r'sur %d' % size)
    check('non cochée' in said and count_said(coloured - 1, size) in said, 'uncoloured: %r' % said)
    said = session.press('space', expect=r'sur %d' % size)
    check(count_said(coloured, size) in said, 'coloured again: %r' % said)
    for _ in range(30):
        said = session.press('Tab', expect=r'bouton|Ligne')
        if 'Valider bouton' in said:
            break
        check_cells(said, size)
    said = session.press('space', expect=r'Coloriez.*Ligne 1, colonne 1\b')
    check('Bonne réponse' in said, '"Bonne réponse !" after a right answer')
    check(said.index('Bonne réponse') < said.index('Coloriez'), '"Bonne réponse !" before the next question')
    expected, size = question_in(said)

    # Question 2: the paint pot, then two wrong answers.
    check('Tout colorier' in session.press('shift+Tab', expect='Quitter') + session.press('shift+Tab', expect='Tout colorier'),
          'the paint pot after "Quitter"')
    said = session.press('space', expect=r'Tout le rectangle est colorié')
    check('%d cases coloriées sur %d' % (size, size) in said, 'the pot\'s effect: %r' % said)
    check('Valider' in session.press('shift+Tab', expect='Valider'), 'back to "Valider"')
    check('Non, essayez encore' in session.press('space', expect='essayez encore'), 'the first wrong answer')
    check('Valider' in session.press('space', expect='Valider'), 'back on "Valider" after the box')
    said = session.press('Return', expect=r'il fallait colorier \d+ cases')
    check('Non, il fallait colorier %d cases.' % expected in said, 'the count expected: %r' % said)
    said = session.press('Return', expect=r'Coloriez.*Ligne 1, colonne 1\b')
    expected, size = question_in(said)

    # Coming back onto the rectangle with Tab reads the question again.
    session.press('shift+Tab', expect='Quitter')
    said = session.press('Tab', expect=r'Coloriez.*Ligne')
    question_in(said)

    # Questions 3 to 10: the paint pot, then wrong twice from "Valider".
    # Every cell's change is told to the screen reader, the whole rectangle
    # at once here and again at the next question: what the program says
    # must come through all the same.
    for number in range(3, 11):
        session.press('shift+Tab', expect='Quitter')
        session.press('shift+Tab', expect='Tout colorier')
        said = session.press('space', expect=r'Tout le rectangle est colorié')
        check('Tout le rectangle est colorié, %d cases coloriées sur %d' % (size, size) in said,
              'question %d, the paint pot on %d cells: %r' % (number, size, said))
        session.painted.append(size)
        session.press('shift+Tab', expect='Valider')
        session.press('space', expect='essayez encore')
        session.press('space', expect='Valider')
        said = session.press('space', expect=r'il fallait colorier')
        check('il fallait colorier %d cases' % expected in said, 'question %d: %r' % (number, said))
        if number < 10:
            expected, size = question_in(session.press('space', expect=r'Coloriez.*Ligne 1, colonne 1\b'))
    said = session.press('space', expect='Votre score est')
    check("C'est terminé ! Votre score est 2 sur 20" in said, 'the score: %r' % said)

    # After the end: on "Nouvelle série", and the title on demand.
    said = session.press('space', expect='Nouvelle série')
    check('Nouvelle série bouton' in said and 'Quitter' not in said, 'the focus after the end: %r' % said)
    check('QUADRIVEL' in session.press('Insert+KP_Enter', expect='QUADRIVEL'), 'the window\'s title')
    check(session.program.poll() is None, 'the program still runs')


# One screen reader at a time on the machine: "orca --replace" ends every
# other Orca of the user, whatever its display or bus. The lock is the one
# that other screen-reader sessions here take too.
LOCK = '/tmp/screenreader.lock'


def lock_the_screen_reader(timeout=480):
    lock = open(LOCK, 'a')
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return lock
    except BlockingIOError:
        print('heard: another screen-reader session holds %s; waiting for it to end' % LOCK, flush=True)
    deadline = time.time() + timeout
    while time.time() < deadline:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            print('heard: the screen reader is free after %.0f s' % (time.time() + timeout - deadline),
                  flush=True)
            return lock
        except BlockingIOError:
            time.sleep(0.5)
    raise Failure('another screen-reader session held %s for %d s' % (LOCK, timeout))


def main():
    if len(sys.argv) not in (2, 3) or not os.environ.get('PRIVATE_DISPLAY'):
        print('usage: scripts/private-display tests/session/heard.py PROGRAM [TRANSCRIPT]', file=sys.stderr)
        return 2
    session = None
    status = 0
    started = time.time()
    try:
        lock = lock_the_screen_reader()
        started = time.time()
        session = Session(os.path.abspath(sys.argv[1]))
        play(session)
        print('heard: a whole series in %.0f s, %d key strokes, the paint pot on %s cells'
              % (time.time() - started, len(session.heard) - 1,
                 ', '.join(str(n) for n in session.painted)))
    except Failure as failure:
        print('heard: %s' % failure)
        if session:
            print(session.transcript())
        status = 1
    finally:
        if session:
            if len(sys.argv) == 3:
                with open(sys.argv[2], 'w', encoding='utf-8') as f:
                    f.write(session.transcript())
            session.close()
    return status


if __name__ == '__main__':
    sys.exit(main())
