#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project says its licence on an SPDX line, as
# Debian and the distributions for schools check.
#   spdx.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# The texts of the licences, the changelog, copyright and source formats,
# which allow no comment, the documents and the JSON data, which have none:
# debian/copyright covers them. The translations too, which lupdate writes
# anew without comments.
missing=$(git ls-files 2>/dev/null | grep -vE '(^|/)(LICENSE|\.gitignore|changelog|copyright|format)$|\.(png|ts|md|json)$' \
    | while IFS= read -r file; do
        head -n 3 "$file" | grep -q 'SPDX-License-Identifier: ' || echo "$file"
    done)
if [ -n "$missing" ]; then
    echo "spdx: no SPDX-License-Identifier line in:"
    echo "$missing"
    exit 1
fi
echo "spdx: every source file names its licence"
