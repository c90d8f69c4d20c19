# SPDX-License-Identifier: GPL-3.0-or-later
"""The Orca screen reader listening on the private X server of
scripts/private-display, in French, its speech written to a file instead of
a sound card: a window manager, the accessibility bus, a speech server that
writes what it is given, Orca, then the program that it reads. press()
sends one key stroke and returns what was said after it, waiting for the
speech rather than for a fixed time; when nothing comes, the failure says
which side went silent, with the end of Orca's debug log.

One screen reader at a time on the machine: take lock_the_screen_reader()
first."""

import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from privatesession import BUS, Failure, find_window

# "orca --replace" ends every other Orca of the user, whatever its display
# or bus. The lock is the one that other screen-reader sessions here take too.
LOCK = '/tmp/screenreader.lock'


def lock_the_screen_reader(name, timeout=480):
    """The machine's screen reader, once no other session holds it; name
    is the test's, for its messages."""
    lock = open(LOCK, 'a')
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return lock
    except BlockingIOError:
        print('%s: another screen-reader session holds %s; waiting for it to end' % (name, LOCK), flush=True)
    deadline = time.time() + timeout
    while time.time() < deadline:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            print('%s: the screen reader is free after %.0f s' % (name, time.time() + timeout - deadline),
                  flush=True)
            return lock
        except BlockingIOError:
            time.sleep(0.5)
    raise Failure('another screen-reader session held %s for %d s' % (LOCK, timeout))


def run_heard(name, usage, open_session, play):
    """What a heard test does around its play: one screen reader at a time,
    the session opened on argv[1] and always closed, what was heard printed
    if the play fails and written to argv[2] if named. play(session,
    started) returns the line said when it passes. The exit status."""
    if len(sys.argv) not in (2, 3) or not os.environ.get('PRIVATE_DISPLAY'):
        print('usage: %s' % usage, file=sys.stderr)
        return 2
    session = None
    status = 0
    try:
        lock = lock_the_screen_reader(name)   # noqa: F841, held until the end
        started = time.time()
        session = open_session(sys.argv[1])
        print('%s: %s' % (name, play(session, started)))
    except Failure as failure:
        print('%s: %s' % (name, failure))
        if session:
            print(session.transcript())
        status = 1
    finally:
        if session:
            if len(sys.argv) == 3:
                with open(sys.argv[2], 'w', encoding='utf-8') as f:
                    f.write(session.transcript())
            session.close(name)
    return status


# Asked through the screen reader's own library, Debian's python3's: 0 when
# the application named argv[1] is on the accessibility bus with a window,
# 2 when it is not there, 3 when it is there without one.
ON_BUS = ('import pyatspi, sys\n'
          'desktop = pyatspi.Registry.getDesktop(0)\n'
          'apps = [a for a in desktop if a is not None and a.name == sys.argv[1]]\n'
          'sys.exit(2 if not apps else 0 if any(a.childCount for a in apps) else 3)\n')


class Listener:
    """Orca listening; open() starts the program it reads."""

    def __init__(self, prefix):
        self.program = None
        self.application = None    # the program's name on the accessibility bus
        self.title = None          # its window's
        self.orca = None
        self.work = tempfile.mkdtemp(prefix=prefix)
        self.orca_log = os.path.join(self.work, 'orca-debug.out')
        self.spoken = os.path.join(self.work, 'spoken.txt')
        self.heard = []          # (key, [lines]) in order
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

    def open(self, command, application, title, env=None):
        """Starts the program, waits for its window titled so and for it on
        the accessibility bus as application, and brings it to the front."""
        self.application = application
        self.title = title
        self.program = self._start(*command, env=env)
        window = find_window(title, self.env)
        # The screen reader ignores a window that comes to the front before
        # the program is known on the accessibility bus.
        self._wait_for_application(application, 30)
        subprocess.run(['xdotool', 'windowactivate', '--sync', window], env=self.env,
                       capture_output=True)

    def _ask_bus(self, name, timeout):
        return subprocess.run(['/usr/bin/python3', '-c', ON_BUS, name], env=self.env,
                              capture_output=True, timeout=timeout).returncode

    def _wait_for_application(self, name, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self._ask_bus(name, 10) in (0, 3):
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
        try:
            status = self._ask_bus(name, 15)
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
            window = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^%s$' % re.escape(self.title)],
                                    capture_output=True, text=True, env=self.env).stdout.split()
            active = subprocess.run(['xdotool', 'getactivewindow', 'getwindowname'],
                                    capture_output=True, text=True, env=self.env).stdout.strip()
            on_bus = self._program_on_bus(self.application)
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

    def close(self, name):
        """Ends everything started here; the work folder is kept, and its
        place printed with name, when HEARD_KEEP is set."""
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
            print('%s: kept %s' % (name, self.work))
        else:
            shutil.rmtree(self.work, ignore_errors=True)
