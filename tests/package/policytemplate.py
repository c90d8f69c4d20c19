#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Group Policy template of the Windows packages, made from the
translations: it sets the values the program reads, where it reads them;
every text it names is in each language's file, translated.
    policytemplate.py SOURCE_DIR"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

NS = {'p': 'http://schemas.microsoft.com/GroupPolicy/2006/07/PolicyDefinitions'}
CULTURES = ['de-DE', 'en-US', 'es-ES', 'fr-FR', 'it-IT', 'nb-NO']


def main():
    source = sys.argv[1]
    failures = []
    # The settings the program reads, under the names of exercise/choices.h.
    with open(os.path.join(source, 'exercise', 'choices.h'), encoding='utf-8') as f:
        read = set(re.findall(r'inline constexpr const char \*\w+Setting = "(\w+)";', f.read()))
    if len(read) != 5:
        failures.append('the program reads %d settings, not 5: %s' % (len(read), sorted(read)))
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(source, 'packaging', 'windows', 'policies.py'),
                        os.path.join(source, 'translations'), out], check=True)
        admx = ElementTree.parse(os.path.join(out, 'quadrivel.admx')).getroot()
        set_values = set()
        for policy in admx.iterfind('.//p:policy', NS):
            if policy.get('key') != 'Software\\Policies\\Quadrivel':
                failures.append('%s sets %s' % (policy.get('name'), policy.get('key')))
            if policy.get('class') != 'Both':
                failures.append('%s is not for both the computer and the user' % policy.get('name'))
            if policy.get('valueName'):
                set_values.add(policy.get('valueName'))
            for element in policy.iterfind('p:elements/*', NS):
                set_values.add(element.get('valueName'))
                if element.get('key'):
                    failures.append('%s sets another key' % element.get('id'))
        if set_values != read:
            failures.append('the template sets %s, the program reads %s' % (sorted(set_values), sorted(read)))
        text = open(os.path.join(out, 'quadrivel.admx'), encoding='utf-8').read()
        strings = set(re.findall(r'\$\(string\.(\w+)\)', text))
        presentations = set(re.findall(r'\$\(presentation\.(\w+)\)', text))
        french = {}
        for culture in CULTURES:
            path = os.path.join(out, culture, 'quadrivel.adml')
            if not os.path.exists(path):
                failures.append('no texts in %s' % culture)
                continue
            adml = ElementTree.parse(path).getroot()
            defined = {s.get('id'): s.text for s in adml.iterfind('.//p:string', NS)}
            shown = {p.get('id') for p in adml.iterfind('.//p:presentation', NS)}
            for name in sorted(strings - defined.keys()):
                failures.append('%s lacks the text %s' % (culture, name))
            for name in sorted(presentations - shown):
                failures.append('%s lacks the presentation %s' % (culture, name))
            if culture == 'fr-FR':
                french = defined
            elif french:
                same = [n for n in strings if n != 'Quadrivel' and n in defined and defined[n] == french.get(n)
                        and len(defined[n]) > 12]
                if same:
                    failures.append('%s keeps the French of %s' % (culture, ', '.join(sorted(same))))
    if failures:
        print('\n'.join('policytemplate: ' + f for f in failures))
        return 1
    print('policytemplate: %d policies setting %s, in %d languages'
          % (len(admx.findall('.//p:policy', NS)), ', '.join(sorted(read)), len(CULTURES)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
