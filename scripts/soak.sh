#!/usr/bin/env bash
# The long fault-injection soak: every plan against the simulated radio on the virtual clock,
# each exchange with a fault drawn from a seeded random generator.
#   scripts/soak.sh [transfers] [first-seed]     (default 20000 transfers from seed 1)
# A failing transfer prints its seed; scripts/soak.sh 1 <seed> repeats it alone. ctest runs
# a short version of the same test on every build.
set -euo pipefail
cd "$(dirname "$0")/.."

transfers=${1:-20000}
seed=${2:-1}

cmake --preset default >/dev/null
cmake --build --preset default --target core_tests -j "$(nproc 2>/dev/null || echo 2)"
ORVEX_SOAK_TRANSFERS=$transfers ORVEX_SOAK_SEED=$seed build/tests/core_tests tst_transfer_soak
