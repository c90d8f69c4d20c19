#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading aloud chosen (voice=1) while the Orca screen reader listens: the
program reads nothing of its own, so that the two never talk over each
other, and Orca says the question and the message box as always; the
loudspeaker, pressed, still reads the question. The program's own speech
goes to a speech-dispatcher of its own (speechlog.py, reached through
SPEECHD_ADDRESS), Orca's to the one that heard.py listens to: each has its
file.

    scripts/private-display tests/session/heardvoice.py PROGRAM [TRANSCRIPT]
"""
import os
import re
import subprocess
import sys
import time

from heard import check, question_in
from listening import Listener, run_heard
from privatesession import accessible
from speechlog import SpeechLog


class Session(Listener):
    """The program under Orca with the voice chosen; its own speech in
    self.program_speech."""

    def __init__(self, program):
        super().__init__('heard-voice.')
        # Nothing delayed: whatever the program reads comes before Orca's
        # words for the same thing.
        self.program_speech = SpeechLog(os.path.join(self.work, 'program-speech'), delay=0)
        subprocess.run(['speech-dispatcher', '--spawn', '--timeout', '0'],
                       env=dict(self.env, **self.program_speech.env), check=True)
        socket = os.path.join(self.program_speech.runtime, 'speech-dispatcher', 'speechd.sock')
        config = os.path.join(self.env['HOME'], '.config')
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, 'quadrivel.conf'), 'w') as f:
            f.write('[General]\nvoice=1\n')
        env = dict(accessible(self.env), SPEECHD_ADDRESS='unix_socket:' + socket)
        self.open([program], os.path.basename(program), 'QUADRIVEL', env=env)
        self.heard.append(('(start)', self._settle(expect=r'Nouvelle série', timeout=15)))

    def program_said(self):
        return [text for _, _, text in self.program_speech.lines()]

    def close(self, name):
        super().close(name)
        self.program_speech.close()


def play(session):
    said = session.press('space', expect=r'Ligne 1, colonne 1\b')
    question = re.search(r'Coloriez [^.]*\.', said).group(0)
    question_in(question)
    check(session.program_said() == [], 'the question read by the program too: %r' % session.program_said())

    # The loudspeaker, before the first cell, pressed: the program reads.
    check('Écouter la question' in session.press('shift+Tab', expect='Écouter la question'), 'the loudspeaker')
    subprocess.run(['xdotool', 'key', 'space'], env=session.env, check=True)
    check(session.program_speech.wait_for(1, what='the loudspeaker')[0][2] == question,
          'the loudspeaker reads the question: %r' % session.program_said())

    # A wrong answer: Orca says the box, the program nothing.
    session.press('shift+Tab', expect='Quitter')
    session.press('shift+Tab', expect='Tout colorier')
    session.press('shift+Tab', expect='Valider')
    check('Non, essayez encore' in session.press('space', expect='essayez encore'), 'the box, said by Orca')
    check(session.program_said() == [question], 'the program read on its own: %r' % session.program_said())


def played(session, started):
    play(session)
    return 'under Orca in %.0f s, the program read only what the loudspeaker asked' % (time.time() - started)


def main():
    return run_heard('heard-voice', 'scripts/private-display tests/session/heardvoice.py PROGRAM [TRANSCRIPT]',
                     lambda path: Session(os.path.abspath(path)), played)


if __name__ == '__main__':
    sys.exit(main())
