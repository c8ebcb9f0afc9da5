#!/usr/bin/env bash
# A manual page reads without a warning from man and groff, and documents every option its
# program's --help lists.
#   manual_page_test.sh PAGE.1 PROGRAM
set -euo pipefail
page=$1 program=$2
command -v man >/dev/null || { echo "FAIL: man is not installed (scripts/test installs man-db)"; exit 1; }
command -v groff >/dev/null || { echo "FAIL: groff is not installed (scripts/test installs it)"; exit 1; }
status=0

# man writes its warnings (and groff's) to stderr; the page itself goes to /dev/null.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || status=1
if [ -n "$warnings" ]; then
    echo "FAIL: man --warnings -l $page:"; echo "$warnings"; status=1
fi

# Options as --help spells them, as the page writes them (\-\-name).
help=$(QT_QPA_PLATFORM=offscreen "$program" --help)
options=$(grep -oE '(^|[[:space:]])--[a-z][a-z-]*' <<<"$help" | sed 's/^[[:space:]]*//' | sort -u)
[ -n "$options" ] || { echo "FAIL: $program --help lists no option"; exit 1; }
for option in $options; do
    roff=${option//-/\\\\-}
    grep -q -- "$roff\\b" "$page" || { echo "FAIL: $page does not document $option"; status=1; }
done
exit $status
