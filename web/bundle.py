#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the page, one self-contained HTML file. Its markup and style are
the idle window, at the places the engine gives (asked of it here), and its
first script only puts that window in the child's language, at the size of
the browser's window, in the letters of its captions cut from Comic Neue.
All else waits compressed in one block that no parser reads until the first
frame is on the screen: the page's code with the engine compiled to
WebAssembly, the paint pot drawn from resources/draw.py, the texts of every
translation of translations/*.ts (French is the engine's own), Comic Neue
cut down to the letters the texts use, and the engine's WebAssembly. The
page's policy names the hashes of its two scripts and its one style, so the
browser runs nothing else.

The two scripts are bundled by esbuild from their entry modules,
web/src/boot.js and web/src/rest.js, with the modules that the build makes
(the engine's JavaScript, and what is asked of the engine here, as JSON)
and the page's npm packages (fflate), then made short by terser.

The page's markup, but for its policy, style, scripts and block, is also
carried in the block as a template, from which the teacher's page makes the
page's own file again for its SCORM package (web/src/ownpage.js): the page
is made from that template, and read back here as a browser reads it, to
see that it makes the very same bytes.

  bundle.py [--seedable] [--texts TEXTS] --modules NODE_MODULES
            SOURCE_DIR ENGINE_JS FONT OUTPUT

--seedable makes the page for the tests, which also takes the draw's seed
from its address (?seed=42) to replay a series; the page for schools does
not. --texts writes the page's texts in each language, as JSON, for the
SCORM packages (web/packages.mjs).
"""
import base64
import hashlib
import importlib.util
import io
import html.parser
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

# The browsers the page serves, as esbuild names them: Safari from 15.4
# (iPadOS 15.4), which with ECMAScript 2020 bounds what the scripts may be
# written as; Firefox ESR and Debian 12's Chromium allow more.
TARGETS = 'es2020,safari15.4,ios15.4,firefox115,chrome114'

# The languages whose plural forms the engine's binding knows: one form for
# 1, another for every other number, as Qt's rules for them say.
ONE_AND_OTHER = {'en', 'de', 'es', 'it', 'nb', 'nn', 'da', 'sv', 'nl', 'pt', 'ca'}


def translations(folder):
    """{language: [[context, French, form...], ...]}, French first with none."""
    tables = {'fr': []}
    texts = []
    for name in sorted(os.listdir(folder)):
        if not (name.startswith('quadrivel_') and name.endswith('.ts')):
            continue
        root = ET.parse(os.path.join(folder, name)).getroot()
        language = root.get('language', '').split('_')[0]
        if not language:
            sys.exit('%s names no language' % name)
        entries = []
        for context in root.iter('context'):
            context_name = context.findtext('name')
            for message in context.iter('message'):
                source = message.findtext('source')
                texts.append(source)
                translation = message.find('translation')
                if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
                    continue   # the French text is shown instead
                if message.get('numerus') == 'yes':
                    forms = [form.text or '' for form in translation.iter('numerusform')]
                    if len(forms) > 2 or (len(forms) == 2 and language not in ONE_AND_OTHER):
                        sys.exit('%s: the page knows no plural rule for %s' % (name, language))
                else:
                    forms = [translation.text or '']
                texts.extend(forms)
                entries.append([context_name, source] + forms)
        tables[language] = entries
    return tables, texts


def font_subset(path, texts, every_latin=True):
    """The font as WOFF2 with the letters of the texts, and Latin-1 and
    ASCII unless told otherwise."""
    from fontTools import subset
    letters = set(''.join(texts))
    if every_latin:
        letters.update(chr(c) for c in range(0x20, 0x7F))
        letters.update(chr(c) for c in range(0xA0, 0x100))
    options = subset.Options()
    options.flavor = 'woff2'
    options.name_IDs = ['*']        # its copyright and licence stay with it
    options.name_languages = ['*']
    options.notdef_outline = True
    font = subset.load_font(path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=''.join(sorted(letters)))
    subsetter.subset(font)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return out.getvalue()


def pictures(source_dir):
    """The paint pot and the loudspeaker as SVG, without their background,
    as the window draws them, and the program's icon as the tab's, all from
    the descriptions their pictures are drawn from."""
    spec = importlib.util.spec_from_file_location('draw', os.path.join(source_dir, 'resources', 'draw.py'))
    draw = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(draw)

    def svg(shapes, attributes, background=None):
        parts = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"%s>' % attributes]
        for kind, colour, *rest in shapes:
            fill = '#%02x%02x%02x' % colour
            if kind == 'poly':
                if colour == background:
                    continue
                points = ' '.join('%.4f,%.4f' % p for p in rest[0])
                parts.append('<polygon points="%s" fill="%s"/>' % (points, fill))
            elif kind == 'line':
                points = ' '.join('%.4f,%.4f' % p for p in rest[1])
                parts.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="%.4f" '
                             'stroke-linejoin="round" stroke-linecap="round"/>' % (points, fill, rest[0]))
            else:
                cx, cy, rx, ry = rest[0]
                parts.append('<ellipse cx="%.4f" cy="%.4f" rx="%.4f" ry="%.4f" fill="%s"/>'
                             % (cx, cy, rx, ry, fill))
        parts.append('</svg>')
        return ''.join(parts)

    glyph = ' aria-hidden="true" focusable="false"'
    pot = svg(draw.PAINT_POT, glyph, background=draw.SILVER)
    loudspeaker = svg(draw.LOUDSPEAKER, glyph, background=draw.SILVER)
    icon = svg(draw.PROGRAM_ICON, '')
    return pot, loudspeaker, 'data:image/svg+xml;base64,' + base64.b64encode(icon.encode('ascii')).decode('ascii')


def prepared(engine_js, tables):
    """What the page shows before its engine is loaded, asked of the very
    engine at build time: the layout, the texts in every language, and its
    rule for choosing among them."""
    node = shutil.which('node') or sys.exit('node is needed to ask the engine for its texts')
    ask = ('const tables = JSON.parse(require("fs").readFileSync(0, "utf8"));'
           'const wasmBinary = require("fs").readFileSync(process.argv[1].replace(/[.]js$/, ".wasm"));'
           'require(process.argv[1])({ wasmBinary }).then((engine) => {'
           '  const texts = {};'
           '  for (const [language, table] of Object.entries(tables)) {'
           '    engine.useTranslation(table); texts[language] = engine.texts(); }'
           '  const language = engine.languageRule(Object.keys(tables));'
           '  process.stdout.write(JSON.stringify({ layout: engine.layout(), texts, language }));'
           '});')
    answer = subprocess.run([node, '-e', ask, os.path.abspath(engine_js)], input=json.dumps(tables),
                            capture_output=True, text=True, check=True)
    return json.loads(answer.stdout)


def layout_style(layout):
    """The designed places, as the page's style gives them to its controls."""
    rules = [':root{--window-width:%d;--window-height:%d;--font-pixels:%d}'
             % (layout['width'], layout['height'], layout['fontPixels'])]
    places = [(name, layout[name]) for name in
              ('consigne', 'trait', 'nume', 'deno', 'felicit', 'speed', 'nouveau', 'valid', 'quit', 'listen')]
    places += [('Edit%d' % (i + 1), rect) for i, rect in enumerate(layout['cells'])]
    for name, rect in places:
        rules.append('#%s{--x:%d;--y:%d;--w:%d;--h:%d}'
                     % (name, rect['left'], rect['top'], rect['width'], rect['height']))
    return '\n'.join(rules) + '\n'


def deflated(data):
    """Raw DEFLATE, as the page's inflate.js reads it."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
    return packer.compress(data) + packer.flush()


def bundled(entry, made, folder, modules):
    """The entry module and every module it imports, as one script, which
    esbuild makes. made: the modules that the build makes, by the names
    the page's code imports them by, and their files; modules: the npm
    packages' folder. esbuild names a CommonJS module (the engine's
    JavaScript) in the script by its path from where it runs, folder: run
    from the engine's folder, the script is the same whatever the build's
    folder."""
    esbuild = shutil.which('esbuild') or sys.exit('esbuild is needed to bundle the page\'s scripts')
    command = [esbuild, os.path.abspath(entry), '--bundle', '--format=iife', '--platform=browser',
               '--target=' + TARGETS, '--charset=utf8', '--log-level=warning',
               # Strict, as the modules are, the engine's JavaScript too.
               '--banner:js="use strict";',
               # The engine's node branch, which the tests and the build
               # take, asks for node's own modules; a browser never takes it.
               '--external:fs', '--external:path',
               # The engine reaches nothing outside: fetch() and
               # XMLHttpRequest are not even in its reach.
               '--define:fetch=undefined', '--define:XMLHttpRequest=undefined']
    command += ['--alias:%s=%s' % (name, os.path.abspath(path)) for name, path in made.items()]
    answer = subprocess.run(command, capture_output=True, text=True, cwd=folder,
                            env=dict(os.environ, NODE_PATH=os.path.abspath(modules)))
    # A warning is a fault of the page's code: the build stops on it too.
    if answer.returncode != 0 or answer.stderr:
        sys.exit('esbuild: ' + answer.stderr)
    return answer.stdout


def minified(code):
    """The script as terser writes it short: fewer bytes for the browser to
    read before its first frame, and in the compressed block. esbuild's own
    minifying leaves the engine's JavaScript longer (docs/web.md)."""
    terser = shutil.which('terser') or sys.exit('terser is needed to make the page\'s scripts short')
    # Debian's node finds Debian's packages only through NODE_PATH.
    environment = dict(os.environ, NODE_PATH='/usr/share/nodejs')
    answer = subprocess.run([terser, '--compress', '--mangle', '--ecma', '2020'], input=code, env=environment,
                            capture_output=True, text=True)
    if answer.returncode != 0:
        sys.exit('terser: ' + answer.stderr)
    return answer.stdout


def compact(data):
    return json.dumps(data, ensure_ascii=False, separators=(',', ':'))


# The places of a page's template that the page fills from what it holds:
# each filled once, in one pass, as web/src/ownpage.js does.
PLACES = re.compile(r'@(CSP|ICON|STYLE|SCRIPT|REST|RESTSCRIPT|RESTFONT)@')


def filled(template, pieces):
    return PLACES.sub(lambda place: pieces[place.group(1)], template)


class Reading(html.parser.HTMLParser):
    """What a browser's document holds of a page, as web/src/ownpage.js
    reads it: the first policy's content, the tab's icon, the first style's
    and the first script's text, the block's text and its two sizes."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.pieces = {}
        self.inside = None

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if tag == 'meta' and attributes.get('http-equiv') == 'Content-Security-Policy':
            self.pieces.setdefault('CSP', attributes.get('content'))
        elif tag == 'link' and attributes.get('rel') == 'icon':
            self.pieces.setdefault('ICON', attributes.get('href'))
        elif tag == 'script' and attributes.get('id') == 'rest':
            self.inside = 'REST'
            self.pieces['RESTSCRIPT'] = attributes.get('data-script')
            self.pieces['RESTFONT'] = attributes.get('data-font')
        elif tag == 'script':
            self.inside = 'SCRIPT' if 'SCRIPT' not in self.pieces else None
        elif tag == 'style':
            self.inside = 'STYLE' if 'STYLE' not in self.pieces else None
        if self.inside:
            self.pieces.setdefault(self.inside, '')

    def handle_endtag(self, tag):
        self.inside = None

    def handle_data(self, data):
        if self.inside:
            self.pieces[self.inside] += data


def read_back(page, template):
    """The page as the browser makes it again from its document and the
    template; a browser's reading would change a carriage return or a NUL."""
    if '\r' in page or '\0' in page:
        sys.exit('the page holds a carriage return or a NUL, which a browser would not read as written')
    reading = Reading()
    reading.feed(page)
    reading.close()
    if sorted(reading.pieces) != sorted(['CSP', 'ICON', 'STYLE', 'SCRIPT', 'REST', 'RESTSCRIPT', 'RESTFONT']):
        sys.exit('the page read back lacks some of its parts: %s' % sorted(reading.pieces))
    return filled(template, reading.pieces)


def sha256(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode('utf-8')).digest()).decode('ascii')


def main():
    arguments = sys.argv[1:]
    options = {'--seedable': False, '--texts': None, '--modules': None}
    while arguments and arguments[0] in options:
        name = arguments.pop(0)
        options[name] = True if name == '--seedable' else arguments.pop(0)
    seedable = options['--seedable']
    if not options['--modules'] or len(arguments) != 4:
        sys.exit(__doc__)
    source_dir, engine_js, font_path, output = arguments
    web_dir = os.path.join(source_dir, 'web')
    tables, texts = translations(os.path.join(source_dir, 'translations'))
    with open(os.path.splitext(engine_js)[0] + '.wasm', 'rb') as f:
        binary = f.read()
    with open(os.path.join(web_dir, 'page.css'), encoding='utf-8') as f:
        style = f.read()
    given = prepared(engine_js, tables)
    style += layout_style(given['layout'])
    if seedable:
        given['seedable'] = True
    # The page's markup with its paint pot, the places of the rest marked:
    # the template the page is made of, and makes itself again of.
    pot, loudspeaker, icon = pictures(source_dir)
    with open(os.path.join(web_dir, 'page.html'), encoding='utf-8') as f:
        markup = f.read()
    for mark in ['@ICON@', '@PAINTPOT@', '@LOUDSPEAKER@', '@NOSCRIPT@'] + ['@%s@' % place for place in
                                                       ('CSP', 'STYLE', 'SCRIPT', 'REST', 'RESTSCRIPT',
                                                        'RESTFONT')]:
        if markup.count(mark) != 1:
            sys.exit('page.html should hold %s once' % mark)
    # What a browser that runs no script shows: the engine's text, asked of
    # it here, in every language, since no script can choose one.
    no_script = ''.join('<p lang="%s">%s</p>' % (language, html.escape(shown['noScript']))
                        for language, shown in given['texts'].items())
    template = markup.replace('@PAINTPOT@', pot).replace('@LOUDSPEAKER@', loudspeaker).replace('@NOSCRIPT@',
                                                                                                no_script)
    given['template'] = template
    # The first script: the idle window's captions in each language, and the
    # font with just their letters.
    idle = ('nouveau', 'quit', 'teacherLink')
    captions = {language: {name: shown[name] for name in idle} for language, shown in given['texts'].items()}
    first_font = font_subset(font_path, [text for language in captions.values() for text in language.values()],
                             every_latin=False)
    font = font_subset(font_path, texts)
    # The first script, and the rest's, which hands the page's start to
    # the first script; the modules the build makes, as JSON files that
    # they import.
    first = {'width': given['layout']['width'], 'height': given['layout']['height'], 'captions': captions,
             'language': given['language'], 'font': base64.b64encode(first_font).decode('ascii')}
    with tempfile.TemporaryDirectory() as folder:
        def made(name, data):
            path = os.path.join(folder, name + '.json')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(compact(data))
            return path
        engine_dir = os.path.dirname(os.path.abspath(engine_js))
        script = minified(bundled(os.path.join(web_dir, 'src', 'boot.js'),
                                  {'quadrivel-first': made('first', first)}, engine_dir, options['--modules']))
        rest = minified(bundled(os.path.join(web_dir, 'src', 'rest.js'), {
            'quadrivel-engine': engine_js,
            'quadrivel-prepared': made('prepared', {'prepared': given, 'translations': tables})}, engine_dir,
            options['--modules']))
    rest_bytes = rest.encode('utf-8')
    for text in (script, rest):
        if '</script' in text.lower() or '<!--' in text:
            sys.exit('a script holds </script or <!--, which the page would not read as it is')
    block = base64.b64encode(deflated(rest_bytes + font + binary)).decode('ascii')
    # Nothing is fetched, submitted or stored; the two scripts and the one
    # style run; the tab's icon is in the page, and the fonts given as
    # bytes. Eval is allowed for the engine's start alone: Safari 15
    # compiles WebAssembly only under 'unsafe-eval' (it has no
    # 'wasm-unsafe-eval' before 16); the page adds "script-src 'none'" once
    # the engine is there.
    policy = ("default-src 'none'; script-src %s %s 'unsafe-eval'; style-src %s; img-src data:; "
              "base-uri 'none'; form-action 'none'" % (sha256(script), sha256(rest), sha256(style)))
    page = filled(template, {'CSP': policy, 'ICON': icon, 'STYLE': style, 'SCRIPT': script, 'REST': block,
                             'RESTSCRIPT': str(len(rest_bytes)), 'RESTFONT': str(len(font))})
    if read_back(page, template) != page:
        sys.exit('the page read back as a browser reads it does not make the page again')
    with open(output + '.part', 'w', encoding='utf-8', newline='\n') as f:
        f.write(page)
    os.replace(output + '.part', output)
    if options['--texts']:
        with open(options['--texts'] + '.part', 'w', encoding='utf-8') as f:
            f.write(compact(given['texts']))
        os.replace(options['--texts'] + '.part', options['--texts'])


if __name__ == '__main__':
    main()
