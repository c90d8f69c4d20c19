#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages of the checkout's HEAD with
# scripts/debian, as Debian would (lintian without an error or a warning,
# the installed-package test under autopkgtest), then checks the .deb as a
# distribution would: the run-time dependencies declared, the desktop
# entry, metainfo, manual page, copyright file and changelog valid. Last, a
# school's own build names its maintainer.
#   package.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$source_dir/scripts/debian" --test --out "$out/build" >"$out/build.log" 2>&1 \
    || { cat "$out/build.log"; echo "package: scripts/debian failed"; exit 1; }
sed -n '/^[EWIPXO]: /p; /^debian: /p' "$out/build.log"
deb=$(ls "$out"/build/quadrivel_*.deb)
dsc=$(ls "$out"/build/quadrivel_*.dsc)
depends=$(dpkg-deb -f "$deb" Depends)
echo "package: $(basename "$deb"): Depends: $depends"
# Built anywhere from the same commit, the package is the same to the byte.
echo "package: $(sha256sum "$deb" | cut -d' ' -f1)  $(basename "$deb")"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6texttospeech6 qt6-qpa-plugins qt6-speech-speechd-plugin \
    fonts-comic-neue libc6; do
    echo "$depends" | grep -qE "(^|, )$needed( |,|$)" || { echo "package: $needed missing from Depends"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
grep -q '\./usr/bin/quadrivel$' <<<"$contents" || { echo "package: no program"; exit 1; }
grep -q '/usr/share/applications/org.quadrivel.Quadrivel.desktop$' <<<"$contents" || { echo "package: no desktop entry"; exit 1; }
grep -q '/usr/share/metainfo/org.quadrivel.Quadrivel.metainfo.xml$' <<<"$contents" || { echo "package: no metainfo"; exit 1; }

root=$out/root
dpkg-deb -x "$deb" "$root"

# Validators that only warn still exit 0: whatever they report fails, but
# for the upper-case letters of the AppStream ID, which is the desktop
# file's name and the reverse domain name the program is known by.
desktop=$root/usr/share/applications/org.quadrivel.Quadrivel.desktop
said=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$said" ] \
    || { echo "$said"; echo "package: the desktop entry is not clean"; exit 1; }
metainfo=$root/usr/share/metainfo/org.quadrivel.Quadrivel.metainfo.xml
said=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) \
    && ! grep -E '^[EWIP]: ' <<<"$said" | grep -qv ' cid-contains-uppercase-letter ' \
    || { echo "$said"; echo "package: the metainfo is not clean"; exit 1; }
# Debian's rule: the AppStream ID is the desktop file's name.
id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ "$id.desktop" = "$(basename "$desktop")" ] && [ "$launchable" = "$(basename "$desktop")" ] \
    || { echo "package: AppStream ID $id, launchable $launchable, desktop file $(basename "$desktop")"; exit 1; }

# The manual page renders without a warning of any kind from groff, and
# with its accents.
page=$root/usr/share/man/man6/quadrivel.6.gz
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -E UTF-8 -l "$page" >"$out/page.txt" 2>"$out/page.err" \
    || { cat "$out/page.err"; echo "package: man failed on the manual page"; exit 1; }
if [ -s "$out/page.err" ]; then
    cat "$out/page.err"
    echo "package: the manual page renders with warnings"
    exit 1
fi
for text in "quadrivel - colorier une fraction d'un rectangle" "Nouvelle série" "Valider" "Quitter"; do
    grep -qF "$text" "$out/page.txt" || { echo "package: the rendered manual page lacks \"$text\""; exit 1; }
done
# The English page, for the English locales.
page=$root/usr/share/man/en/man6/quadrivel.6.gz
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -E UTF-8 -l "$page" >"$out/page.txt" 2>"$out/page.err" \
    || { cat "$out/page.err"; echo "package: man failed on the English manual page"; exit 1; }
if [ -s "$out/page.err" ]; then
    cat "$out/page.err"
    echo "package: the English manual page renders with warnings"
    exit 1
fi
for text in "quadrivel - colour a fraction of a rectangle" "New set" "Check" "Quit" "Norwegian Bokmål"; do
    grep -qF "$text" "$out/page.txt" || { echo "package: the English manual page lacks \"$text\""; exit 1; }
done

# The installed changelog names the package's version and maintainer; the
# metainfo's newest release is the upstream version.
gzip -dc "$root/usr/share/doc/quadrivel/changelog.Debian.gz" >"$out/changelog"
for field in Version Maintainer; do
    in_package=$(dpkg-deb -f "$deb" "$field")
    in_changelog=$(dpkg-parsechangelog -l "$out/changelog" -S "$field")
    if [ "$in_package" != "$in_changelog" ]; then
        echo "package: $field is \"$in_package\" in the package, \"$in_changelog\" in the changelog"
        exit 1
    fi
done
version=$(dpkg-deb -f "$deb" Version)
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
if [ "$release" != "${version%-*}" ]; then
    echo "package: the metainfo's newest release is \"$release\", not the upstream version of $version"
    exit 1
fi

# The copyright file is in Debian's machine-readable format, every licence
# it names is spelled out in a License paragraph, and each Files paragraph
# names files that the source package has.
dpkg-source -x "$dsc" "$out/source" >/dev/null
/usr/bin/python3 - "$root/usr/share/doc/quadrivel/copyright" "$out/source" <<'EOF'
import os
import re
import sys

from debian.copyright import Copyright

with open(sys.argv[1], encoding="utf-8") as f:
    copyright = Copyright(f, strict=True)
files = list(copyright.all_files_paragraphs())
texts = {p.license.synopsis for p in copyright.all_license_paragraphs()}
texts |= {p.license.synopsis for p in files if p.license.text}
if not files or files[0].files != ("*",):
    sys.exit("package: the copyright file does not start with Files: *")
for p in files:
    for name in re.split(r"\s+(?:or|and)\s+", p.license.synopsis):
        if name not in texts:
            sys.exit(f"package: licence {name} of {' '.join(p.files)} has no License paragraph")
    for pattern in p.files:
        if pattern != "*" and not any(
                p.matches(os.path.relpath(os.path.join(d, n), sys.argv[2]))
                for d, _, names in os.walk(sys.argv[2]) for n in names):
            sys.exit(f"package: copyright names {pattern}, which matches no file")
EOF

# A school's own build: the source package names its maintainer, and its
# changelog is signed with the same name.
school="Jeanne Martin-Lefèvre <jeanne.martin@example.org>"
"$source_dir/scripts/debian" --source-only --maintainer "$school" --out "$out/school" >"$out/school.log" 2>&1 \
    || { cat "$out/school.log"; echo "package: the source package with a maintainer of its own failed"; exit 1; }
dpkg-source -x "$out"/school/quadrivel_*.dsc "$out/school/source" >/dev/null
[ "$(sed -n 's/^Maintainer: //p' "$out"/school/quadrivel_*.dsc)" = "$school" ] \
    || { echo "package: the school's .dsc does not name $school"; exit 1; }
[ "$(dpkg-parsechangelog -l "$out/school/source/debian/changelog" -S Maintainer)" = "$school" ] \
    || { echo "package: the school's changelog is not signed by $school"; exit 1; }
echo "package: lintian clean, autopkgtest passed; desktop entry, metainfo, manual page, changelog and copyright valid"
