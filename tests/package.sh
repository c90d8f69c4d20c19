#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb and checks it as a distribution would: lintian has nothing
# to say, the run-time dependencies are declared, and the packaged desktop
# entry, metainfo, manual page, copyright file and changelog are valid.
#   package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "package: $(basename "$deb"): Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-comic-neue libc6; do
    echo "$depends" | grep -qE "(^|, )$needed( |,|$)" || { echo "package: $needed missing from Depends"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
grep -q '\./usr/bin/quadrivel$' <<<"$contents" || { echo "package: no program"; exit 1; }
grep -q '/usr/share/applications/org.quadrivel.Quadrivel.desktop$' <<<"$contents" || { echo "package: no desktop entry"; exit 1; }
grep -q '/usr/share/metainfo/org.quadrivel.Quadrivel.metainfo.xml$' <<<"$contents" || { echo "package: no metainfo"; exit 1; }

# Debian's own checks: by default lintian prints only errors and warnings,
# so any output at all fails.
as_root=()
[ "$(id -u)" != 0 ] || as_root=(--allow-root)
status=0
report=$(lintian "${as_root[@]}" "$deb" 2>&1) || status=$?
if [ "$status" != 0 ] || [ -n "$report" ]; then
    echo "$report"
    echo "package: lintian is not silent (exit status $status)"
    exit 1
fi

root=$out/root
dpkg-deb -x "$deb" "$root"

# Validators that only warn still exit 0: whatever they report fails.
desktop=$root/usr/share/applications/org.quadrivel.Quadrivel.desktop
said=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$said" ] \
    || { echo "$said"; echo "package: the desktop entry is not clean"; exit 1; }
metainfo=$root/usr/share/metainfo/org.quadrivel.Quadrivel.metainfo.xml
said=$(appstreamcli validate --no-net "$metainfo" 2>&1) && ! grep -qE '^[EWI]: ' <<<"$said" \
    || { echo "$said"; echo "package: the metainfo is not clean"; exit 1; }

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
for text in "quadrivel - colorier la fraction d'un rectangle" "Nouvelle série" "Valider" "Quitter"; do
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
for text in "quadrivel - colour the fraction of a rectangle" "New series" "Check" "Quit" "Norwegian Bokmål"; do
    grep -qF "$text" "$out/page.txt" || { echo "package: the English manual page lacks \"$text\""; exit 1; }
done

# The changelog names the package's version, and it and the package name
# the maintainer that the build was configured with.
gzip -dc "$root/usr/share/doc/quadrivel/changelog.gz" >"$out/changelog"
maintainer=$(sed -n 's/^QUADRIVEL_MAINTAINER:[A-Z]*=//p' "$build/CMakeCache.txt")
for field in Version Maintainer; do
    in_package=$(dpkg-deb -f "$deb" "$field")
    in_changelog=$(dpkg-parsechangelog -l "$out/changelog" -S "$field")
    if [ "$in_package" != "$in_changelog" ]; then
        echo "package: $field is \"$in_package\" in the package, \"$in_changelog\" in the changelog"
        exit 1
    fi
done
if [ "$(dpkg-deb -f "$deb" Maintainer)" != "$maintainer" ]; then
    echo "package: the maintainer is not QUADRIVEL_MAINTAINER ($maintainer)"
    exit 1
fi
# The metainfo's newest release is the package's version too.
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
if [ "$release" != "$(dpkg-deb -f "$deb" Version)" ]; then
    echo "package: the metainfo's newest release is \"$release\", not the package's version"
    exit 1
fi

# The copyright file is in Debian's machine-readable format, and every
# licence it names is spelled out in a License paragraph.
/usr/bin/python3 - "$root/usr/share/doc/quadrivel/copyright" <<'EOF'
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
EOF
echo "package: lintian silent; desktop entry, metainfo, manual page, changelog and copyright valid"
