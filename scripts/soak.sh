#!/usr/bin/env bash
# Plays the sandbox scenes headless under the address and undefined-behaviour sanitizers
# for a number of frames (taps with the weapon of the moment, weapon and creature
# buttons, a reload every ten seconds) and reports what went wrong:
#   scripts/soak.sh [FRAMES] [SEED]        (100000 frames, seed 1 by default)
# Prints the soak's figures (see app/soak.cpp) and sanitizer_reports, the number of
# sanitizer findings in its output; the full output is kept in build/asan/soak.log.
# Exits non-zero on a finding or a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-100000}"
seed="${2:-1}"
scripts/build.sh asan ragdollsandbox_soak >/dev/null
log=build/asan/soak.log
export ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
status=0
build/asan/app/ragdollsandbox_soak --frames "$frames" --seed "$seed" >build/asan/soak.out 2>"$log" || status=$?
cat build/asan/soak.out
findings=$(grep -cE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log" || true)
echo "sanitizer_reports $findings"
echo "exit_status $status"
[ "$status" -eq 0 ] && [ "$findings" -eq 0 ]
