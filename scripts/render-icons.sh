#!/usr/bin/env bash
# Renders the program's icon (data/icons/hicolor/scalable/apps/*.svg) into the PNG sizes of
# the hicolor theme next to it. Run after changing the drawing; the PNGs are committed, so
# building needs no SVG renderer. Needs rsvg-convert (librsvg2-bin) and optipng.
set -euo pipefail
cd "$(dirname "$0")/../data/icons/hicolor"

id=com.korvane.OrvexCPS
for size in 16 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "scalable/apps/$id.svg" -o "${size}x${size}/apps/$id.png"
    optipng -quiet -o7 -strip all "${size}x${size}/apps/$id.png"
done
