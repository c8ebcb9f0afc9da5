#!/usr/bin/env bash
# `cmake --install` puts exactly the files the README's Install section lists.
#   install_tree_test.sh BUILD_DIR README.md
set -euo pipefail
build=$1 readme=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
installed=$(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
# The fenced block after the <!-- install-tree --> marker.
promised=$(awk '/<!-- install-tree -->/ {marked = 1; next}
                marked && /^```/ {if (inside) exit; inside = 1; next}
                inside {print}' "$readme" | LC_ALL=C sort)
[ -n "$promised" ] || { echo "FAIL: no <!-- install-tree --> list in $readme"; exit 1; }
if [ "$installed" != "$promised" ]; then
    echo "FAIL: cmake --install and $readme differ (< installed, > promised):"
    diff <(echo "$installed") <(echo "$promised") || true
    exit 1
fi

# Installed programs run from their new place (no path into the build folder).
"$prefix/bin/beamform" --version
QT_QPA_PLATFORM=offscreen "$prefix/bin/beamformer" --version
