#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every cell's state as an assistive tool reads it, against the screen,
over a whole series played with the mouse.

    scripts/private-display /usr/bin/python3 tests/session/cachedstates.py PROGRAM

Screen readers and magnifiers read the accessibility tree through libatspi,
which keeps a copy of each object's states and updates it only when the
program says a state changed. Here a client does the same: it listens to
state changes, as they do, and reads the cells' states from its copy.
After each click (on cells, the paint pot, "Valider", the message boxes),
once the screen has settled, every cell reads checked exactly when the
screen shows it coloured. The client waits for the program's events, not a
fixed time; a state that stays wrong for ten seconds fails the test.
"""
import os
import random
import subprocess
import sys
import threading
import time

import gi
gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib   # noqa: E402

from privatesession import BUS, Failure, accessible, find_window   # noqa: E402


def on_main(function):
    """Runs function in the main loop, where libatspi lives, and returns
    what it returned."""
    done = threading.Event()
    result = {}

    def call():
        try:
            result['value'] = function()
        except Exception as error:   # handed back to the caller
            result['error'] = error
        done.set()
        return False

    GLib.idle_add(call)
    if not done.wait(60):
        raise Failure('the accessibility client gave no answer in 60 s')
    if 'error' in result:
        raise result['error']
    return result['value']


class Screen:
    """The X server's root window, read whole."""

    def __init__(self):
        size = subprocess.run(['xdotool', 'getdisplaygeometry'], capture_output=True, text=True,
                              check=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.pixels = b''

    def grab(self):
        self.pixels = subprocess.run(['import', '-window', 'root', '-depth', '8', 'rgb:-'],
                                     capture_output=True, check=True).stdout
        return self.pixels

    def settle(self):
        """Grabs until two grabs a moment apart are the same."""
        previous = self.grab()
        for _ in range(100):
            time.sleep(0.15)
            if self.grab() == previous:
                return
            previous = self.pixels
        raise Failure('the screen never settled')

    def rgb(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])


class Program:
    def __init__(self, path):
        self.path = path
        self.name = os.path.basename(path)
        self.process = subprocess.Popen([path], env=accessible(os.environ), stdin=subprocess.DEVNULL)
        self.window = find_window('QUADRIVEL')

    def boxes(self):
        """The message boxes that show (titled after the program's file)."""
        found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^%s$' % self.name],
                               capture_output=True, text=True).stdout.split()
        return [w for w in found if w != self.window]

    def close_box(self):
        for _ in range(300):
            boxes = self.boxes()
            if boxes:
                subprocess.run(['xdotool', 'windowfocus', '--sync', boxes[0], 'key', 'Return'], check=True)
                break
            time.sleep(0.1)
        else:
            raise Failure('no message box in 30 s')
        for _ in range(300):
            if boxes[0] not in self.boxes():
                return
            time.sleep(0.1)
        raise Failure('the message box did not close')

    def end(self):
        self.process.kill()
        self.process.wait()


class Cells:
    """The twenty cells as the accessibility client knows them."""

    def __init__(self, name):
        self.cells = []
        deadline = time.time() + 30
        while time.time() < deadline and len(self.cells) != 20:
            self.cells = on_main(lambda: self._find(name))
            time.sleep(0.2)
        if len(self.cells) != 20:
            raise Failure('%d cells on the accessibility bus, not 20' % len(self.cells))

    @staticmethod
    def _find(name):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_name() != name:
                continue
            found = []
            stack = [app]
            while stack:
                node = stack.pop()
                for j in range(node.get_child_count()):
                    child = node.get_child_at_index(j)
                    if child is None:
                        continue
                    if child.get_role() == Atspi.Role.CHECK_BOX:
                        found.append(child)
                    else:
                        stack.append(child)
            return found
        return []

    def read(self):
        """(name, checked, showing, centre on screen) for each cell, from the
        client's copy of the tree."""
        def read_all():
            out = []
            for cell in self.cells:
                states = cell.get_state_set()
                box = cell.get_extents(Atspi.CoordType.SCREEN)
                out.append((cell.get_name(), states.contains(Atspi.StateType.CHECKED),
                            states.contains(Atspi.StateType.SHOWING),
                            (box.x + box.width // 2, box.y + box.height // 2)))
            return out
        return on_main(read_all)


def disagreements(cells, screen):
    wrong = []
    for name, checked, showing, (x, y) in cells.read():
        if not showing:
            continue   # off the screen, and kept as it was until the next question
        coloured = screen.rgb(x, y) != (255, 255, 255)
        if checked != coloured:
            wrong.append('%s reads %s, the screen shows it %s'
                         % (name, 'checked' if checked else 'unchecked', 'coloured' if coloured else 'white'))
    return wrong


def play(program, cells, screen, chance):
    checks = 0

    def click(x, y):
        subprocess.run(['xdotool', 'mousemove', str(x), str(y), 'click', '1'], check=True)

    def check(what):
        nonlocal checks
        screen.settle()
        deadline = time.time() + 10
        wrong = disagreements(cells, screen)
        while wrong and time.time() < deadline:
            time.sleep(0.1)
            wrong = disagreements(cells, screen)
        if wrong:
            raise Failure('after %s: %s' % (what, '; '.join(wrong)))
        checks += 1
        print('cachedstates: %2d  %s' % (checks, what), flush=True)

    # The window's client area on screen, where its controls have their places.
    geometry = dict(line.split('=') for line in subprocess.run(
        ['xdotool', 'getwindowgeometry', '--shell', program.window],
        capture_output=True, text=True, check=True).stdout.split())
    left, top = int(geometry['X']), int(geometry['Y'])
    click(left + 112, top + 40)                     # "Nouvelle série"
    check('a new series')
    for question in range(1, 11):
        showing = [c for c in cells.read() if c[2]]
        for _ in range(3):
            name, _, _, (x, y) = chance.choice(showing)
            click(x, y)
            check('question %d, a click on %s' % (question, name))
        click(left + 396, top + 316)                # the paint pot
        check('question %d, the paint pot on %d cells' % (question, len(showing)))
        name, _, _, (x, y) = chance.choice(showing)
        click(x, y)                                 # one cell white again
        check('question %d, a click on %s after the paint pot' % (question, name))
        click(x, y)                                 # and coloured again
        check('question %d, a second click on %s' % (question, name))
        click(left + 296, top + 320)                # "Valider": the whole rectangle is never the answer
        program.close_box()
        check('question %d, a first wrong answer' % question)
        click(left + 296, top + 320)                # wrong again: the next question
        program.close_box()
        if question == 10:
            program.close_box()                     # the score
        check('question %d, the next question' % question if question < 10 else 'the end of the series')
    return checks


def wait_for_registry(event=None, timeout=30):
    """Waits until the accessibility registry answers and, when given,
    lists the event among those a client listens to."""
    deadline = time.time() + timeout
    answer = ''
    while time.time() < deadline:
        address = subprocess.run(['dbus-send', '--session', '--print-reply=literal', '--dest=org.a11y.Bus',
                                  '/org/a11y/bus', 'org.a11y.Bus.GetAddress'],
                                 capture_output=True, text=True).stdout.strip()
        if address:
            answer = subprocess.run(['dbus-send', '--bus=' + address, '--print-reply',
                                     '--dest=org.a11y.atspi.Registry', '/org/a11y/atspi/registry',
                                     'org.a11y.atspi.Registry.GetRegisteredEvents'],
                                    capture_output=True, text=True)
            if answer.returncode == 0 and (event is None or event in answer.stdout):
                return
        time.sleep(0.2)
    raise Failure('the accessibility registry %s in %d s'
                  % ('never answered' if event is None else 'never listed %s' % event, timeout))


def main():
    if len(sys.argv) != 2 or not os.environ.get('PRIVATE_DISPLAY'):
        print('usage: scripts/private-display /usr/bin/python3 tests/session/cachedstates.py PROGRAM', file=sys.stderr)
        return 2
    bus = subprocess.Popen(BUS, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = None
    outcome = {'status': 1}
    heard = {'state changes': 0}

    def listened(event):
        # Listening is what makes the program send state changes at all.
        heard['state changes'] += 1

    # The registry must know of the listener before the program starts, as
    # it does of a screen reader's: registered too early, the request is lost.
    try:
        wait_for_registry()
        listener = Atspi.EventListener.new(listened)
        listener.register('object:state-changed')
        wait_for_registry('Object:StateChanged')
    except Failure as failure:
        print('cachedstates: %s' % failure)
        bus.terminate()
        return 1

    def drive():
        nonlocal program
        started = time.time()
        try:
            program = Program(os.path.abspath(sys.argv[1]))
            cells = Cells(program.name)
            checks = play(program, cells, Screen(), random.Random(11))
            print('cachedstates: %d checks of the 20 cells over a series, all as the screen shows, in %.0f s'
                  % (checks, time.time() - started))
            outcome['status'] = 0
        except Failure as failure:
            print('cachedstates: %s (the client had heard %d state changes)' % (failure, heard['state changes']))
        except Exception as error:   # any other end must still stop the loop
            print('cachedstates: %r' % error)
        finally:
            if program:
                program.end()
            GLib.idle_add(lambda: Atspi.event_quit() and False)

    worker = threading.Thread(target=drive, daemon=True)
    worker.start()
    Atspi.event_main()
    worker.join(10)
    bus.terminate()
    return outcome['status']


if __name__ == '__main__':
    sys.exit(main())
