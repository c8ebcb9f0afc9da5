#!/usr/bin/env bash
# The programs configure with neither GoogleTest nor Google Benchmark to be found: a lab's
# machine needs only CMake, a compiler and Qt. Configured through the run preset, which
# scripts/run and the README's installation use.
#   lean_configure_test.sh SOURCE_DIR
set -euo pipefail
source=$1
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S "$source" --preset run -B "$build" --no-warn-unused-cli \
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
targets=$(cmake --build "$build" --target help)
for wanted in beamformer: beamform: manual_pages:; do
    grep -q "^$wanted" <<<"$targets" || { echo "FAIL: no target ${wanted%:}"; exit 1; }
done
if grep -qE '^[a-z_]*(tests|bench):' <<<"$targets"; then
    echo "FAIL: test or benchmark targets in a build without them:"
    grep -E '^[a-z_]*(tests|bench):' <<<"$targets"
    exit 1
fi
