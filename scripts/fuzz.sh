#!/usr/bin/env bash
# Fuzzes the parsers that read outside text, side by side, for a given time each:
#   scripts/fuzz.sh [SECONDS] [JOBS]      (60 s and one process per target by default)
# Builds them with clang's libFuzzer and the address and undefined-behaviour sanitizers
# in build/fuzz, grows each target's working corpus from tests/fuzz/corpus/<target>,
# merges the cases that reach new code back into tests/fuzz/corpus (the suite replays
# them), and keeps crashing inputs in build/fuzz/crashes/<target>. Exits non-zero when
# any target crashed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="${2:-1}"
scripts/setup.sh
if ! command -v clang++-14 >/dev/null || [ ! -d /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang-14 libclang-rt-14-dev >/dev/null
fi
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
    -DCMAKE_CXX_COMPILER=clang++-14 -DSANDBOX_FUZZ=ON -DSANDBOX_SANITIZE=ON -DSANDBOX_BENCH=OFF \
    -DSANDBOX_WERROR=OFF >/dev/null
targets=(consoleLine:console_line settingsFile:settings setValue:set_value)
cmake --build "$build" --target $(printf 'fuzz_%s ' "${targets[@]%%:*}") >/dev/null

export ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
# Crashing inputs of earlier runs stay in the crashes folder; only this run's are counted.
started="$build/.run_started"
touch "$started"
pids=()
for t in "${targets[@]}"; do
    program="${t%%:*}" corpus="${t##*:}"
    mkdir -p "$build/corpus/$corpus" "$build/crashes/$corpus"
    parallel=()
    [ "$jobs" -gt 1 ] && parallel=(-fork="$jobs")
    "$build/tests/fuzz_$program" -max_total_time="$seconds" "${parallel[@]}" \
        -artifact_prefix="$build/crashes/$corpus/" -print_final_stats=1 \
        "$build/corpus/$corpus" "tests/fuzz/corpus/$corpus" >"$build/$corpus.log" 2>&1 &
    pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done

for t in "${targets[@]}"; do
    program="${t%%:*}" corpus="${t##*:}"
    # Keep only the cases that reach code the kept corpus does not.
    "$build/tests/fuzz_$program" -merge=1 "tests/fuzz/corpus/$corpus" "$build/corpus/$corpus" >/dev/null 2>&1 || true
    runs=$(grep -ho 'stat::number_of_executed_units: *[0-9]*' "$build/$corpus.log" | awk '{s += $2} END {print s + 0}')
    crashes=$(find "$build/crashes/$corpus" -type f -newer "$started" | wc -l)
    echo "$corpus: $runs executions in ${seconds}s, $crashes crashing inputs, $(ls "tests/fuzz/corpus/$corpus" | wc -l) kept cases"
    [ "$crashes" -eq 0 ] || status=1
done
exit $status
