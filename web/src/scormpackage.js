// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a SCORM package, which a school's learning platform (Moodle,
// Éléa, Chamilo...) takes as an activity: a zip of the page itself, its
// one SCO, and its manifest, whose item launches the page with the
// teacher's choices as its parameters, so that one page serves every
// package. The same bytes wherever it is made, by scripts/web in node or
// by the teacher's page in a browser: the files in a fixed order, with a
// fixed date, whatever the clock and its time zone. The zip is written by
// fflate, which the caller gives (the page bundles it, node imports it).

export const editions = {
    scorm12: { file: 'quadrivel-scorm12.zip', manifestOf: manifest12 },
    scorm2004: { file: 'quadrivel-scorm2004.zip', manifestOf: manifest2004 },
};

export const launchFile = 'quadrivel.html';

// The zip's dates: the first a zip can hold, in the fields fflate reads of
// a local date, so that no time zone moves them.
const dated = () => new Date(1980, 0, 1, 0, 0, 0);

function escaped(text) {
    return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
        .replace(/"/g, '&quot;');
}

// The parts of a manifest: its identifiers, made of the choices, and the
// item's launch parameters. query: the choices as the page's address
// writes them (the engine's addressOf, and lang), without "?".
function parts(query, texts) {
    const suffix = query ? '-' + query.replace(/[^A-Za-z0-9.]+/g, '-') : '';
    return {
        packageId: escaped('quadrivel' + suffix),
        parameters: query ? ` parameters="${escaped('?' + query)}"` : '',
        title: escaped(texts.fr.title),
        languages: Object.keys(texts),
    };
}

// SCORM 1.2, the edition most platforms take, Moodle and Éléa among them.
// Its metadata (IMS metadata 1.2.1) says the title and description in
// every language; the organization and item titles are French.
function manifest12(query, texts) {
    const p = parts(query, texts);
    const strings = (field) => p.languages.map((language) =>
        `<langstring xml:lang="${language}">${escaped(texts[language][field])}</langstring>`).join('');
    return `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="${p.packageId}" version="1.0" xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2" xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
    <lom xmlns="http://www.imsglobal.org/xsd/imsmd_rootv1p2p1">
      <general>
        <title>${strings('title')}</title>
        <description>${strings('description')}</description>
      </general>
    </lom>
  </metadata>
  <organizations default="quadrivel-organization">
    <organization identifier="quadrivel-organization">
      <title>${p.title}</title>
      <item identifier="quadrivel-item" identifierref="quadrivel-sco" isvisible="true"${p.parameters}>
        <title>${p.title}</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="quadrivel-sco" type="webcontent" adlcp:scormtype="sco" href="${launchFile}">
      <file href="${launchFile}"/>
    </resource>
  </resources>
</manifest>
`;
}

// SCORM 2004 4th edition, for the platforms that prefer it. Its metadata
// is IEEE LOM's, inline.
function manifest2004(query, texts) {
    const p = parts(query, texts);
    const strings = (field) => p.languages.map((language) =>
        `<lom:string language="${language}">${escaped(texts[language][field])}</lom:string>`).join('');
    return `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="${p.packageId}" version="1.0" xmlns="http://www.imsglobal.org/xsd/imscp_v1p1" xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_v1p3" xmlns:adlseq="http://www.adlnet.org/xsd/adlseq_v1p3" xmlns:adlnav="http://www.adlnet.org/xsd/adlnav_v1p3" xmlns:imsss="http://www.imsglobal.org/xsd/imsss" xmlns:lom="http://ltsc.ieee.org/xsd/LOM">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>2004 4th Edition</schemaversion>
    <lom:lom>
      <lom:general>
        <lom:title>${strings('title')}</lom:title>
        <lom:description>${strings('description')}</lom:description>
      </lom:general>
    </lom:lom>
  </metadata>
  <organizations default="quadrivel-organization">
    <organization identifier="quadrivel-organization">
      <title>${p.title}</title>
      <item identifier="quadrivel-item" identifierref="quadrivel-sco"${p.parameters}>
        <title>${p.title}</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="quadrivel-sco" type="webcontent" adlcp:scormType="sco" href="${launchFile}">
      <file href="${launchFile}"/>
    </resource>
  </resources>
</manifest>
`;
}

// The package's bytes: its manifest first, then the page. page: the page's
// own bytes; query: the choices; texts: {language: {title, description}},
// French first.
export function scormPackage(zipSync, edition, page, query, texts) {
    const manifest = new TextEncoder().encode(editions[edition].manifestOf(query, texts));
    return zipSync({
        'imsmanifest.xml': [manifest, { mtime: dated() }],
        [launchFile]: [page, { mtime: dated() }],
    }, { level: 9 });
}

// Each language's title and description, from the texts the page holds.
export function packageTexts(texts) {
    const made = {};
    for (const language of ['fr', ...Object.keys(texts).filter((l) => l !== 'fr')])
        made[language] = { title: texts[language].packageTitle, description: texts[language].packageDescription };
    return made;
}
