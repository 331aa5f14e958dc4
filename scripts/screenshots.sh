#!/usr/bin/env bash
# Takes the README's pictures again from the program itself: builds the screenshot tool,
# runs it under Xvfb on a 1024 x 768 screen with the simulated radio, and writes the main
# window and each editor, in English and in Chinese, to docs/screenshots/. Run on demand
# after changing a window (needs xvfb-run; optipng, when installed, makes the files smaller).
#
#   scripts/screenshots.sh --every-window FOLDER
# pictures every window instead (the disabled and hidden editors, each tab, the port and
# file dialogs) on a 1024 x 768 and a 1366 x 768 screen, into FOLDER/1024x768 and
# FOLDER/1366x768, for looking at them.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)" --target orvex-screenshots

if [[ "${1:-}" == "--every-window" ]]; then
    folder="${2:?a folder for the pictures}"
    for size in 1024x768 1366x768; do
        xvfb-run -a -s "-screen 0 ${size}x24" build/tools/screenshots/orvex-screenshots \
            --every-window "$folder/$size"
    done
    exit 0
fi

# 1024 x 768 is the smallest screen the program takes without a warning.
xvfb-run -a -s "-screen 0 1024x768x24" build/tools/screenshots/orvex-screenshots docs/screenshots
if command -v optipng >/dev/null; then
    optipng -quiet -o5 -strip all docs/screenshots/*.png
fi
