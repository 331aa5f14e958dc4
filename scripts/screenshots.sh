#!/usr/bin/env bash
# Takes the README's pictures again from the program itself: builds the screenshot tool,
# runs it under Xvfb on a 1024 x 768 screen with the simulated radio, and writes the main
# window and each editor, in English and in Chinese, to docs/screenshots/. Run on demand
# after changing a window (needs xvfb-run; optipng, when installed, makes the files smaller).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)" --target orvex-screenshots

# 1024 x 768 is the smallest screen the program takes without a warning.
xvfb-run -a -s "-screen 0 1024x768x24" build/tools/screenshots/orvex-screenshots docs/screenshots
if command -v optipng >/dev/null; then
    optipng -quiet -o5 -strip all docs/screenshots/*.png
fi
