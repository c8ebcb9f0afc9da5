#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators without an error or a
# warning, and name the same application.
#   desktop_metadata_test.sh ENTRY.desktop METAINFO.xml APPLICATION_ID
set -euo pipefail
entry=$1 metainfo=$2 id=$3
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/test installs it)"; exit 1; }
done
status=0

# Hints are advice, not faults: two main categories (Education and Science) earn one.
report=$(desktop-file-validate "$entry" 2>&1) || status=1
if grep -v ': hint: ' <<<"$report" | grep -q .; then
    echo "FAIL: desktop-file-validate $entry:"; echo "$report"; status=1
fi

# --pedantic shows every remark; --strict fails on warnings as well as errors.
if ! report=$(appstreamcli validate --no-net --strict --pedantic "$metainfo" 2>&1) ||
   grep -qE '^[EWIP]: ' <<<"$report"; then
    echo "FAIL: appstreamcli validate $metainfo:"; echo "$report"; status=1
fi

# One id everywhere: the entry's file name, its icon, the metadata's id and launchable.
[ "$(basename "$entry")" = "$id.desktop" ] || { echo "FAIL: entry named $(basename "$entry")"; status=1; }
grep -qx "Icon=$id" "$entry" || { echo "FAIL: $entry does not show the icon $id"; status=1; }
grep -q "<id>$id</id>" "$metainfo" || { echo "FAIL: $metainfo is not $id"; status=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    { echo "FAIL: $metainfo does not launch $id.desktop"; status=1; }
# A file manager passes the lesson file it opens as the one argument.
grep -qx "Exec=beamformer %f" "$entry" || { echo "FAIL: $entry does not start beamformer with a file"; status=1; }
exit $status
