# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech-dispatcher of a test's own, which writes what it is given to a
file instead of speaking it: each text on a line with the rate it was
given and the voice it was read with, named by its language. Its own HOME and XDG_RUNTIME_DIR keep it apart
from any other on the machine; a client started with env() reaches it (and
starts it, as clients do). Each text is written after `delay` seconds, as
speaking takes time: a text cut off within them is never written.

    log = SpeechLog(work, delay=0.3)
    ... start a client with log.env ...
    rate, voice, text = log.wait_for(1)[0]
    log.close()"""

import os
import signal
import time

from privatesession import Failure

# The languages it has a voice for.
LANGUAGES = ('fr', 'de')


class SpeechLog:
    def __init__(self, work, delay=0.3, languages=LANGUAGES):
        self.home = os.path.join(work, 'speech-home')
        self.runtime = os.path.join(work, 'speech-runtime')
        self.spoken = os.path.join(work, 'spoken.txt')
        config = os.path.join(self.home, '.config', 'speech-dispatcher')
        os.makedirs(os.path.join(config, 'modules'))
        os.makedirs(self.runtime, mode=0o700)
        open(self.spoken, 'w').close()
        with open(os.path.join(config, 'speechd.conf'), 'w') as f:
            f.write('LogDir "%s"\n' % work
                    + 'AddModule "text" "sd_generic" "text.conf"\n'
                    + 'DefaultModule text\nDefaultLanguage "%s"\nAudioOutputMethod "libao"\n' % languages[0])
        # The rate as the client gave it, -100 to 100; the voice, each named
        # by its language; the text quoted, as the generic module escapes
        # its quotes.
        with open(os.path.join(config, 'modules', 'text.conf'), 'w') as f:
            f.write("GenericExecuteSynth \"sleep %s; printf '%%s %%s %%s\\\\n' $RATE $VOICE \\'$DATA\\' >> %s\"\n"
                    % (delay, self.spoken)
                    + 'GenericCmdDependency "printf"\n'
                    + 'GenericRateAdd 0\nGenericRateMultiply 100\nGenericRateForceInteger 1\n'
                    + ''.join('GenericLanguage "%s" "%s" "utf-8"\nAddVoice "%s" "MALE1" "%s"\n'
                              % (code, code, code, code) for code in languages))
        with open(os.path.join(self.home, '.libao'), 'w') as f:
            f.write('default_driver=null\n')
        self.env = {'HOME': self.home, 'XDG_RUNTIME_DIR': self.runtime}
        self.read_upto = 0

    def started(self):
        """Whether any client has reached it, which starts it."""
        return os.path.exists(os.path.join(self.runtime, 'speech-dispatcher'))

    def lines(self):
        """Every text written so far: (rate, voice, text)."""
        with open(self.spoken, encoding='utf-8', errors='replace') as f:
            said = [line.rstrip('\n').split(' ', 2) for line in f if line.strip()]
        return [(int(rate), voice, text) for rate, voice, text in said]

    def wait_for(self, count, timeout=30, what='speech'):
        """The next `count` texts written since the last ones waited for."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            said = self.lines()[self.read_upto:]
            if len(said) >= count:
                self.read_upto += count
                return said[:count]
            time.sleep(0.05)
        raise Failure('waited %d s for %s; heard since: %r' % (timeout, what, self.lines()[self.read_upto:]))

    def close(self):
        """Ends the server and its module, known by their home."""
        for pid in filter(str.isdigit, os.listdir('/proc')):
            try:
                with open('/proc/%s/environ' % pid, 'rb') as f:
                    if ('HOME=%s' % self.home).encode() in f.read().split(b'\0'):
                        os.kill(int(pid), signal.SIGKILL)
            except OSError:
                pass
