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
import os
import re
import subprocess
import sys
import time

from listening import Listener, run_heard
from privatesession import Failure, accessible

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


class Session(Listener):
    """The program under Orca; press() sends one key stroke and returns what
    was said after it, once the speech has settled."""

    def __init__(self, program):
        super().__init__('heard.')
        self.painted = []        # the sizes of the rectangles the paint pot filled
        self.open([program], os.path.basename(program), 'QUADRIVEL', env=accessible(self.env))
        try:
            self.heard.append(('(start)', self._settle(expect=r'Nouvelle série', timeout=15)))
        except Failure:
            # Still unheard: the focus moved away and back, which is spoken.
            subprocess.run(['xdotool', 'key', '--clearmodifiers', 'Tab', 'shift+Tab'], env=self.env)
            self.heard.append(('(start, again)', self._settle(expect=r'Nouvelle série', timeout=15)))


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


def played(session, started):
    play(session)
    return ('a whole series in %.0f s, %d key strokes, the paint pot on %s cells'
            % (time.time() - started, len(session.heard) - 1, ', '.join(str(n) for n in session.painted)))


def main():
    return run_heard('heard', 'scripts/private-display tests/session/heard.py PROGRAM [TRANSCRIPT]',
                     lambda path: Session(os.path.abspath(path)), played)


if __name__ == '__main__':
    sys.exit(main())
