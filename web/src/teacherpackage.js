// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page's button that downloads the SCORM 1.2 package of the
// choices ticked, for the school's learning platform: made in the page, of
// the page's own file (ownpage.js), zipped by fflate; nothing is stored,
// nothing is sent. fflate is imported when the button is pressed: the
// bundle holds it, and it makes its tables only then, not on the child's
// way to the first question.
import { ownPage } from './ownpage.js';
import { editions, packageTexts, scormPackage } from './scormpackage.js';

export class PackageButton {
    // made: the page's template, and its texts in every language, from the build.
    constructor(engine, texts, made) {
        this.engine = engine;
        this.made = made;
        this.query = '';
        this.url = null;
        this.button = document.getElementById('teacher-package');
        this.help = document.getElementById('teacher-package-help');
        this.button.textContent = texts.package;
        this.button.addEventListener('click', () => this.download());
    }

    // The choices as the link carries them, and the grade they give.
    update(query, read) {
        this.query = query;
        this.help.textContent = this.engine.packageHelp(read.maxScore);
    }

    async download() {
        const { zipSync } = await import('./zip.js');
        const bytes = scormPackage(zipSync, 'scorm12', ownPage(this.made.template), this.query,
            packageTexts(this.made.texts));
        // The last package's address given up for this one's: one at a time
        // is held, as long as the browser may still be saving it.
        if (this.url)
            URL.revokeObjectURL(this.url);
        this.url = URL.createObjectURL(new Blob([bytes], { type: 'application/zip' }));
        const link = document.createElement('a');
        link.href = this.url;
        link.download = editions.scorm12.file;
        link.hidden = true;
        document.body.append(link);
        link.click();
        link.remove();
    }
}
