#!/usr/bin/env bash
# Makes the Debian package: a build into build-package/ (no tests, no benchmarks),
# then CPack, then lintian, which must report no errors. Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --packaging
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset package
cmake --build --preset package -j "$jobs"
rm -f build-package/orvex-cps_*.deb
cpack --preset package

deb=$(ls build-package/orvex-cps_*.deb)
lintian --fail-on error "$deb"
echo "$deb"
