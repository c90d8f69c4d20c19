#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the Group Policy template of the teacher's choices: quadrivel.admx
and, for each language of the program, LANGUAGE/quadrivel.adml, whose texts
come from the translations (the French from their sources), each known by
the "admx" field that the sources give it.
    policies.py TRANSLATIONS_DIR OUT_DIR"""

import glob
import os
import sys
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape

NAMESPACE = 'http://schemas.microsoft.com/GroupPolicy/2006/07/PolicyDefinitions'
# The folders Windows looks in, by the user's display language; en-US is
# also where it falls back to.
CULTURES = {'fr': 'fr-FR', 'en': 'en-US', 'de': 'de-DE', 'es': 'es-ES', 'it': 'it-IT', 'nb': 'nb-NO'}
# Each setting the program reads, as a value of Software\Policies\Quadrivel
# for the computer or the user, in the order the template shows them: a text
# (a list written with commas), a number with its range and the value the
# editor starts from, or an on/off enabled or disabled (its explanation then
# says so, NAME_policy). A new setting is one more line, and its texts.
POLICIES = [
    ('rectangles', 'text'),
    ('denominators', 'text'),
    ('questions', 'decimal', 1, 20, 10),
    ('pot', 'boolean'),
    ('voice', 'boolean'),
    ('series', 'decimal', 1, 9999, None),
]

ADMX = '''<?xml version="1.0" encoding="utf-8"?>
<policyDefinitions xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" revision="1.0" schemaVersion="1.0" xmlns="%(namespace)s">
  <policyNamespaces>
    <target prefix="quadrivel" namespace="Quadrivel.Policies.Quadrivel" />
    <using prefix="windows" namespace="Microsoft.Policies.Windows" />
  </policyNamespaces>
  <resources minRequiredRevision="1.0" />
  <categories>
    <category name="Quadrivel" displayName="$(string.Quadrivel)" />
  </categories>
  <policies>
%(policies)s  </policies>
</policyDefinitions>
'''

TEXT_POLICY = '''    <policy name="%(policy)s" class="Both" displayName="$(string.%(name)s)" explainText="$(string.%(name)s_help)" presentation="$(presentation.%(policy)s)" key="Software\\Policies\\Quadrivel">
      <parentCategory ref="Quadrivel" />
      <supportedOn ref="windows:SUPPORTED_Windows_10_0" />
      <elements>
        <text id="%(name)s" valueName="%(name)s" required="true" />
      </elements>
    </policy>
'''

DECIMAL_POLICY = '''    <policy name="%(policy)s" class="Both" displayName="$(string.%(name)s)" explainText="$(string.%(name)s_help)" presentation="$(presentation.%(policy)s)" key="Software\\Policies\\Quadrivel">
      <parentCategory ref="Quadrivel" />
      <supportedOn ref="windows:SUPPORTED_Windows_10_0" />
      <elements>
        <decimal id="%(name)s" valueName="%(name)s" required="true" minValue="%(least)d" maxValue="%(most)d" />
      </elements>
    </policy>
'''

BOOLEAN_POLICY = '''    <policy name="%(policy)s" class="Both" displayName="$(string.%(name)s)" explainText="$(string.%(name)s_policy)" key="Software\\Policies\\Quadrivel" valueName="%(name)s">
      <parentCategory ref="Quadrivel" />
      <supportedOn ref="windows:SUPPORTED_Windows_10_0" />
      <enabledValue>
        <decimal value="1" />
      </enabledValue>
      <disabledValue>
        <decimal value="0" />
      </disabledValue>
    </policy>
'''

ADML = '''<?xml version="1.0" encoding="utf-8"?>
<policyDefinitionResources xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" revision="1.0" schemaVersion="1.0" xmlns="%(namespace)s">
  <displayName>QUADRIVEL</displayName>
  <description>QUADRIVEL</description>
  <resources>
    <stringTable>
      <string id="Quadrivel">QUADRIVEL</string>
%(strings)s    </stringTable>
    <presentationTable>
%(presentations)s    </presentationTable>
  </resources>
</policyDefinitionResources>
'''

TEXT_PRESENTATION = '''      <presentation id="%(policy)s">
        <textBox refId="%(name)s">
          <label>%(label)s</label>
        </textBox>
      </presentation>
'''

DECIMAL_PRESENTATION = '''      <presentation id="%(policy)s">
        <decimalTextBox refId="%(name)s"%(start)s>%(label)s</decimalTextBox>
      </presentation>
'''


def texts_wanted():
    """The admx names of the texts the template shows: each setting's name,
    and its help or, enabled or disabled, its explanation as a policy."""
    wanted = set()
    for name, kind, *_ in POLICIES:
        wanted |= {name, name + ('_policy' if kind == 'boolean' else '_help')}
    return wanted


def policy(name, kind, *bounds):
    values = {'policy': name.capitalize(), 'name': name}
    if kind == 'text':
        return TEXT_POLICY % values
    if kind == 'decimal':
        return DECIMAL_POLICY % dict(values, least=bounds[0], most=bounds[1])
    return BOOLEAN_POLICY % values


def presentation(texts, name, kind, *bounds):
    values = {'policy': name.capitalize(), 'name': name, 'label': escape(texts[name])}
    if kind == 'text':
        return TEXT_PRESENTATION % values
    if kind == 'decimal':
        start = '' if bounds[2] is None else ' defaultValue="%d"' % bounds[2]
        return DECIMAL_PRESENTATION % dict(values, start=start)
    return ''


def texts_of(path):
    """(language, {admx name: text}) of a translation file, and the French
    sources of the same texts."""
    root = ElementTree.parse(path).getroot()
    language = root.get('language').split('_')[0]
    translated, french = {}, {}
    for message in root.iter('message'):
        field = message.find('extra-admx')
        if field is None:
            continue
        french[field.text] = message.find('source').text
        translated[field.text] = message.find('translation').text
    return language, translated, french


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    translations, out = sys.argv[1], sys.argv[2]
    languages = {}
    for path in sorted(glob.glob(os.path.join(translations, 'quadrivel_*.ts'))):
        language, translated, french = texts_of(path)
        languages[language] = translated
        languages['fr'] = french
    wanted = texts_wanted()
    os.makedirs(out, exist_ok=True)
    policies = ''.join(policy(*setting) for setting in POLICIES)
    with open(os.path.join(out, 'quadrivel.admx'), 'w', encoding='utf-8', newline='\r\n') as f:
        f.write(ADMX % {'namespace': NAMESPACE, 'policies': policies})
    for language, texts in sorted(languages.items()):
        if language not in CULTURES:
            continue
        missing = sorted(wanted - {k for k, v in texts.items() if v})
        if missing:
            print('policies.py: %s lacks %s' % (language, ', '.join(missing)), file=sys.stderr)
            return 1
        strings = ''.join('      <string id="%s">%s</string>\n' % (name, escape(texts[name]))
                          for name in sorted(wanted))
        presentations = ''.join(presentation(texts, *setting) for setting in POLICIES)
        folder = os.path.join(out, CULTURES[language])
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, 'quadrivel.adml'), 'w', encoding='utf-8', newline='\r\n') as f:
            f.write(ADML % {'namespace': NAMESPACE, 'strings': strings, 'presentations': presentations})
    return 0


if __name__ == '__main__':
    sys.exit(main())
