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
# The text settings, the number, and the paint pot and reading aloud
# enabled or disabled, each a value of Software\Policies\Quadrivel for the
# computer or the user.
TEXTS = ['rectangles', 'denominators']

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
%(texts)s    <policy name="Questions" class="Both" displayName="$(string.questions)" explainText="$(string.questions_help)" presentation="$(presentation.Questions)" key="Software\\Policies\\Quadrivel">
      <parentCategory ref="Quadrivel" />
      <supportedOn ref="windows:SUPPORTED_Windows_10_0" />
      <elements>
        <decimal id="questions" valueName="questions" required="true" minValue="1" maxValue="20" />
      </elements>
    </policy>
    <policy name="Pot" class="Both" displayName="$(string.pot)" explainText="$(string.pot_policy)" key="Software\\Policies\\Quadrivel" valueName="pot">
      <parentCategory ref="Quadrivel" />
      <supportedOn ref="windows:SUPPORTED_Windows_10_0" />
      <enabledValue>
        <decimal value="1" />
      </enabledValue>
      <disabledValue>
        <decimal value="0" />
      </disabledValue>
    </policy>
    <policy name="Voice" class="Both" displayName="$(string.voice)" explainText="$(string.voice_policy)" key="Software\\Policies\\Quadrivel" valueName="voice">
      <parentCategory ref="Quadrivel" />
      <supportedOn ref="windows:SUPPORTED_Windows_10_0" />
      <enabledValue>
        <decimal value="1" />
      </enabledValue>
      <disabledValue>
        <decimal value="0" />
      </disabledValue>
    </policy>
  </policies>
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

ADML = '''<?xml version="1.0" encoding="utf-8"?>
<policyDefinitionResources xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" revision="1.0" schemaVersion="1.0" xmlns="%(namespace)s">
  <displayName>QUADRIVEL</displayName>
  <description>QUADRIVEL</description>
  <resources>
    <stringTable>
      <string id="Quadrivel">QUADRIVEL</string>
%(strings)s    </stringTable>
    <presentationTable>
%(texts)s      <presentation id="Questions">
        <decimalTextBox refId="questions" defaultValue="10">%(questions)s</decimalTextBox>
      </presentation>
    </presentationTable>
  </resources>
</policyDefinitionResources>
'''

TEXT_PRESENTATION = '''      <presentation id="%(policy)s">
        <textBox refId="%(name)s">
          <label>%(label)s</label>
        </textBox>
      </presentation>
'''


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
    wanted = set(TEXTS) | {t + '_help' for t in TEXTS} | {'questions', 'questions_help', 'pot', 'pot_policy',
                                                          'voice', 'voice_policy'}
    os.makedirs(out, exist_ok=True)
    policies = ''.join(TEXT_POLICY % {'policy': name.capitalize(), 'name': name} for name in TEXTS)
    with open(os.path.join(out, 'quadrivel.admx'), 'w', encoding='utf-8', newline='\r\n') as f:
        f.write(ADMX % {'namespace': NAMESPACE, 'texts': policies})
    for language, texts in sorted(languages.items()):
        if language not in CULTURES:
            continue
        missing = sorted(wanted - {k for k, v in texts.items() if v})
        if missing:
            print('policies.py: %s lacks %s' % (language, ', '.join(missing)), file=sys.stderr)
            return 1
        strings = ''.join('      <string id="%s">%s</string>\n' % (name, escape(texts[name]))
                          for name in sorted(wanted))
        presentations = ''.join(TEXT_PRESENTATION % {'policy': name.capitalize(), 'name': name,
                                                     'label': escape(texts[name])} for name in TEXTS)
        folder = os.path.join(out, CULTURES[language])
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, 'quadrivel.adml'), 'w', encoding='utf-8', newline='\r\n') as f:
            f.write(ADML % {'namespace': NAMESPACE, 'strings': strings, 'texts': presentations,
                            'questions': escape(texts['questions'])})
    return 0


if __name__ == '__main__':
    sys.exit(main())
