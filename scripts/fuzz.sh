#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each for the given number of seconds (default 60), one after another, one process each.
#   scripts/fuzz.sh [seconds] [target...]
# Each target starts from its seeds in fuzz/corpus/<target>/ and keeps what it finds in
# build-fuzz/corpus/<target>/; an input that breaks a promise is written to
# build-fuzz/findings/ and ends the script with a failure. A summary line per target gives the
# inputs executed and the coverage reached (libFuzzer's cov: and ft:).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 2)"

mapfile -t targets < <(if [ $# -gt 0 ]; then printf '%s\n' "$@"; else cat build-fuzz/fuzzers.txt; fi)
mkdir -p build-fuzz/findings build-fuzz/logs
status=0
for t in "${targets[@]}"; do
    [ -n "$t" ] || continue
    work=build-fuzz/corpus/$t
    log=build-fuzz/logs/$t.log
    mkdir -p "$work"
    if build-fuzz/fuzz/"$t" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix=build-fuzz/findings/"$t"- "$work" fuzz/corpus/"$t" >"$log" 2>&1; then
        verdict=ok
    else
        verdict=FAILED
        status=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    echo "$t: $verdict, ${runs:-?} inputs in ${seconds} s, cov: ${cov:-?} ft: ${ft:-?} (log: $log)"
    if [ "$verdict" = FAILED ]; then tail -n 30 "$log"; fi
done
exit $status
