#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in Firefox under the Orca screen reader, the start of a series
as a blind child plays it, what it says checked: "Nouvelle série" with its
role, the question read when the series starts, the first cell with its
place and its state, then that cell coloured and uncoloured with Space,
each time with its new state and the count from the page's live region,
and the arrow keys to the next cells, each with its place and its state.

    scripts/private-display web/tests/heard.py PAGE [TRANSCRIPT]

Run on a private X server with a session bus (scripts/private-display),
with the desktop program's heard test's screen reader (tests/session/
listening.py): a real firefox-esr, not a headless one, which has no
accessibility tree, on a fresh profile that asks for nothing and reaches
no network, its accessibility on from its start.
"""
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / 'tests' / 'session'))
from heard import check, count_said, question_in   # noqa: E402
from listening import Listener, run_heard   # noqa: E402

# As web/tests/browsers.mjs starts firefox-esr, and what a window of one's
# own would show first: no welcome, no default-browser question, no
# translation offer for a French page, no updates, no reports.
PREFERENCES = {
    'browser.shell.checkDefaultBrowser': False,
    'app.update.enabled': False,
    'app.update.auto': False,
    'network.captive-portal-service.enabled': False,
    'network.connectivity-service.enabled': False,
    'browser.safebrowsing.malware.enabled': False,
    'browser.safebrowsing.phishing.enabled': False,
    'extensions.getAddons.cache.enabled': False,
    'datareporting.policy.dataSubmissionEnabled': False,
    'datareporting.policy.dataSubmissionPolicyBypassNotification': True,
    'datareporting.policy.firstRunURL': '',
    'toolkit.telemetry.enabled': False,
    'toolkit.telemetry.reportingpolicy.firstRun': False,
    'browser.aboutwelcome.enabled': False,
    'browser.startup.homepage_override.mstone': 'ignore',
    'startup.homepage_welcome_url': '',
    'startup.homepage_welcome_url.additional': '',
    'browser.startup.upgradeDialog.enabled': False,
    'browser.newtab.preload': False,
    'browser.newtabpage.enabled': False,
    'browser.translations.enable': False,
    'browser.translations.automaticallyPopup': False,
    'browser.sessionstore.resume_from_crash': False,
}


def user_js(preferences):
    def value(v):
        return 'true' if v is True else 'false' if v is False else '"%s"' % v
    return ''.join('user_pref("%s", %s);\n' % (name, value(v)) for name, v in preferences.items())


class Session(Listener):
    """The page in Firefox under Orca, once "Nouvelle série" has the
    focus and has been said."""

    def __init__(self, page):
        super().__init__('heard-page.')
        profile = os.path.join(self.work, 'profile')
        os.makedirs(profile)
        with open(os.path.join(profile, 'user.js'), 'w') as f:
            f.write(user_js(PREFERENCES))
        url = Path(page).resolve().as_uri() + '?lang=fr'
        self.open(['/usr/bin/firefox-esr', '--no-remote', '--profile', profile, url], 'Firefox',
                  'QUADRIVEL — Mozilla Firefox', env=dict(self.env, GNOME_ACCESSIBILITY='1'))
        # The page is read once loaded, from "Nouvelle série", which has the
        # focus; Orca's reading leaves its own place at the end of the page.
        self.heard.append(('(start)', self._settle(expect=r'Nouvelle série', timeout=30)))


def play(session):
    # "Nouvelle série", reached with Tab from the page's last button.
    session.press('Tab')
    session.press('shift+Tab', expect=r'Nouvelle série bouton')
    said = session.heard[-1][1]
    check(any(line.startswith('Nouvelle série bouton') for line in said),
          '"Nouvelle série" and its role, said as it takes the focus: %r' % said)

    # The question when the series starts, then the first cell, unchecked.
    said = session.press('space', expect=r'Ligne 1, colonne 1\b.*cochée')
    expected, size = question_in(said)
    check(said.index('Coloriez') < said.index('Ligne 1, colonne 1'), 'the question before the first cell')
    check('case à cocher non cochée' in said[said.index('Ligne 1, colonne 1'):],
          'the first cell, a check box, not checked: %r' % said)

    # Coloured, then uncoloured: its state and the count each time.
    said = session.press('space', expect=r'sur %d' % size)
    check('non cochée' not in said and 'cochée' in said, 'the cell\'s new state: %r' % said)
    check(count_said(1, size) in said, 'the count 1: %r' % said)
    said = session.press('space', expect=r'sur %d' % size)
    check('non cochée' in said and count_said(0, size) in said, 'uncoloured: %r' % said)

    # The arrows to the next cells, each said by its place and its state as
    # the focus reaches it, not by its state alone.
    for key, row, column in (('Right', 1, 2), ('Down', 2, 2), ('Left', 2, 1), ('Up', 1, 1)):
        cell = 'Ligne %d, colonne %d' % (row, column)
        said = session.press(key, expect=cell + r'\b.*cochée')
        check(cell + ' case à cocher non cochée' in said, '%s to %s: %r' % (key, cell, said))
    return expected, size


def played(session, started):
    expected, size = play(session)
    return ('in Firefox in %.0f s, a question of %d cells in %d, a cell coloured and uncoloured, the arrows'
            % (time.time() - started, expected, size))


def main():
    return run_heard('heard-page', 'scripts/private-display web/tests/heard.py PAGE [TRANSCRIPT]', Session, played)


if __name__ == '__main__':
    sys.exit(main())
