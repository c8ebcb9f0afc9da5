#!/usr/bin/env bash
# `cpack -G DEB` makes a package lintian finds no error or warning in, whose dependencies hold
# both what the binaries link and what the console loads by name.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/test installs it)"; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if ! log=$(cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" 2>&1); then
    echo "FAIL: cpack:"; echo "$log"; exit 1
fi
debs=("$out"/beamforming-console_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single package in $out"; ls "$out"; exit 1; }
deb=${debs[0]}
status=0

depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-wine fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6charts6 libc6; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || { echo "FAIL: Depends lacks $needed: $depends"; status=1; }
done
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/beamformer ./usr/bin/beamform ./usr/share/man/man1/beamform.1.gz \
            ./usr/share/man/man5/beamform-lesson.5.gz; do
    grep -qx "$path" <<<"$files" || { echo "FAIL: the package lacks $path"; status=1; }
done

# Errors and warnings fail; info tags (the hardening flags a Debian build would add) are not
# shown unless asked for with -I.
report=$(lintian --fail-on error,warning --info "$deb" 2>&1) || { echo "FAIL: lintian:"; status=1; }
grep -v '^running with root privileges' <<<"$report" || true
exit $status
