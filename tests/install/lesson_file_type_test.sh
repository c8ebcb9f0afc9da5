#!/usr/bin/env bash
# Installed, the lesson files are a type of their own that a desktop opens with the console: the
# shared MIME database reads the definition, a .lesson file is of that type, and the console's
# desktop entry is the application for it.
#   lesson_file_type_test.sh BUILD_DIR APPLICATION_ID
set -euo pipefail
build=$1 id=$2
type=application/x-beamforming-lesson
for tool in update-mime-database update-desktop-database gio xdg-mime; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/test installs it)"; exit 1; }
done
prefix=$(mktemp -d) home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0

# As a package's triggers would, with warnings shown: a definition the database reads badly
# says so here.
report=$(update-mime-database -V "$prefix/share/mime" 2>&1) || { echo "FAIL: update-mime-database:"; echo "$report"; exit 1; }
if grep -qiE 'warning|error|invalid' <<<"$report"; then
    echo "FAIL: update-mime-database complains:"; echo "$report"; status=1
fi
update-desktop-database "$prefix/share/applications"

# A desktop with nothing of its own: only the installed tree and the system's database.
export XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$home/data" \
       XDG_CONFIG_HOME="$home/config" XDG_CONFIG_DIRS="$home/config-dirs" HOME="$home"
printf 'format = 1\ntarget = 30\n' > "$home/class.lesson"
found=$(gio info -a standard::content-type "$home/class.lesson" | awk '/standard::content-type/ {print $2}')
[ "$found" = "$type" ] || { echo "FAIL: class.lesson is of type '$found', not $type"; status=1; }
default=$(xdg-mime query default "$type")
[ "$default" = "$id.desktop" ] || { echo "FAIL: xdg-mime names '$default' for $type, not $id.desktop"; status=1; }
grep -qx "MimeType=$type;" "$prefix/share/applications/$id.desktop" ||
    { echo "FAIL: the desktop entry does not declare $type"; status=1; }
exit $status
