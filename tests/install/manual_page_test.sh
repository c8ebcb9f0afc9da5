#!/usr/bin/env bash
# A manual page reads without a warning from man and groff. A program's page (section 1)
# documents every option its program's --help lists. The lesson file's page (section 5) names
# every column and row an expectation can read, as beamform's tables print them, and the
# example lesson it shows, copied from the page as man shows it, passes `beamform lesson check`.
#   manual_page_test.sh PAGE.1 PROGRAM
#   manual_page_test.sh PAGE.5 BEAMFORM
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

case $page in
*.1)
    # Options as --help spells them, as the page writes them (\-\-name).
    help=$(QT_QPA_PLATFORM=offscreen "$program" --help)
    options=$(grep -oE '(^|[[:space:]])--[a-z][a-z-]*' <<<"$help" | sed 's/^[[:space:]]*//' | sort -u)
    [ -n "$options" ] || { echo "FAIL: $program --help lists no option"; exit 1; }
    for option in $options; do
        roff=${option//-/\\\\-}
        grep -q -- "$roff\\b" "$page" || { echo "FAIL: $page does not document $option"; status=1; }
    done
    ;;
*.5)
    # measure's columns, scene's columns and rows (beam2..beam15 go as "beam1 to beam16").
    measure=$("$program" measure --beam 1)
    scene=$("$program" scene)
    names=$(head -n 1 <<<"$measure" | tr ',' '\n' | grep -vx beam
            head -n 1 <<<"$scene" | tr ',' '\n' | grep -vx -e receiver -e note
            tail -n +2 <<<"$scene" | cut -d, -f1 | grep -vxE 'beam([2-9]|1[0-5])')
    [ -n "$names" ] || { echo "FAIL: $program measure and scene print no names"; exit 1; }
    for name in $names; do
        grep -qw -- "$name" "$page" || { echo "FAIL: $page does not name the readout $name"; status=1; }
    done

    # The first indented block under EXAMPLES is the lesson; a reader copies it without the
    # page's indent of 14 columns, the continuation lines keeping their one leading space.
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
    lesson=$folder/example.lesson
    LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null |
        awk '/^EXAMPLES$/ {inside = 1; next}
             /^[^ ]/ {inside = 0}
             !inside || finished {next}
             /^              / {started = 1; print substr($0, 15); next}
             started && /[^ ]/ {finished = 1; next}
             started {print ""}' >"$lesson"
    if ! grep -qx 'format = 1' "$lesson"; then
        echo "FAIL: no example lesson under EXAMPLES in $page:"; cat "$lesson"; status=1
    elif ! out=$("$program" lesson check "$lesson" 2>&1); then
        echo "FAIL: the example lesson of $page does not pass $program lesson check:"
        echo "$out"; cat -n "$lesson"; status=1
    fi
    ;;
*)
    echo "FAIL: $page is neither a program's page (.1) nor a file format's (.5)"; exit 1
    ;;
esac
exit $status
