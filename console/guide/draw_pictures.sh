#!/usr/bin/env bash
# Draws the guide's pictures with the tool, in French (fr/) and English (en/), beside this
# script. The build never runs it: its outputs are committed and compiled in from guide.qrc.
# Run it again after a change to what the charts draw or to a caption, then commit the PNGs:
#
#   console/guide/draw_pictures.sh build/tools/beamform/beamform
#
# Needs pngquant (Debian's pngquant) to bring each picture down to a palette; optipng, when
# installed, takes a few more bytes off. The pages name each picture once, in both languages.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 PATH/TO/beamform" >&2
    exit 2
fi
beamform=$(realpath "$1")
command -v pngquant >/dev/null || { echo "$0: needs pngquant (apt-get install pngquant)" >&2; exit 1; }
cd "$(dirname "$0")"

# Wide enough to read the legend and both scales, narrow enough to sit in the guide's window
# beside its scroll bar on a 1024 x 768 screen.
size=640x400

# A palette of at most 256 colours is plenty for the charts' flat colours and their anti-aliased
# edges; the quality floor makes pngquant refuse rather than band a picture.
shrink() {
    pngquant --force --strip --speed 1 --quality 50-95 --output "$1" -- "$1"
    if command -v optipng >/dev/null; then optipng -quiet -o5 -strip all "$1"; fi
}

# draw NAME ARGS...: one picture per language, LANG/NAME.png, from beamform ARGS with {} standing
# for the picture's file.
draw() {
    local name=$1 lang arg
    shift
    for lang in fr en; do
        mkdir -p "$lang"
        local args=()
        for arg in "$@"; do
            if [ "$arg" = "{}" ]; then args+=("$lang/$name.png"); else args+=("$arg"); fi
        done
        "$beamform" "${args[@]}" --lang "$lang"
        shrink "$lang/$name.png"
    done
}

# The whole console after one "calcul", target at 30 degrees, jammer at 35: where things are.
draw console snapshot {} --scale 0.5 --target 30 --jammer 35
# The 16 beams as computed, every bin, with the degree scale: even in sin(angle), not in angle.
draw beams-degrees plot beams {} --size "$size" --full --degrees
# The same beams as the design draws them: every 16th bin, triangles and notches.
draw beams-design plot beams {} --size "$size"
# The Hann window: lower side lobes, wider main lobes, every peak 6.29 dB lower.
draw hann plot beams {} --size "$size" --full --degrees --window
# A scan tick at 30 degrees by the design's sectors (beams 6 to 8, all with a null on the
# target), then by the nearest beam (8 to 10, beam 9 on the target).
draw scan-sectors plot beams {} --size "$size" --scan --target 30 --jammer 0 \
    --markers --degrees --full
draw scan-nearest plot beams {} --size "$size" --scan --target 30 --jammer 0 \
    --markers --degrees --full --selection nearest
# Blanking against nulling: jammer at 35 degrees, its beam 10 flattened by the scan while the
# adaptive pattern digs a null on it.
draw blanking-mvdr plot beams {} --size "$size" --scan --target 30 --jammer 35 \
    --markers --degrees --full --selection nearest --mvdr

du -ch fr/*.png en/*.png | tail -1
