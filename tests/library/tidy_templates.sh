#!/bin/sh
# Every template page must pass Debian's tidy with neither errors nor warnings.
# Usage: tidy_templates.sh <Templates folder>
set -u
folder=$1
pages=0
bad=0
for page in "$folder"/*/*.htm; do
    pages=$((pages + 1))
    # Debian's tidy 5.6 predates the loading attribute and aria-current (both
    # valid HTML); everything else it reports counts.
    report=$(tidy -q -e -utf8 --doctype html5 "$page" 2>&1 |
             grep -v -e 'proprietary attribute "loading"' -e 'proprietary attribute "aria-current"')
    if [ -n "$report" ]; then
        echo "$page:"
        echo "$report"
        bad=$((bad + 1))
    fi
done
echo "$pages pages checked, $bad with tidy errors or warnings"
[ "$pages" -gt 0 ] && [ "$bad" -eq 0 ]
