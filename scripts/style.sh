#!/usr/bin/env bash
# Checks the house style of the tracked C++ files: the format (.clang-format) and the
# lint (.clang-tidy, run on every source file in parallel over the release compile
# database). Fails on the first misformatted file or on any clang-tidy finding.
#
#   scripts/style.sh              check everything
#   scripts/style.sh --changed    only the files changed from main (and uncommitted ones)
#   scripts/style.sh --fix        rewrite misformatted files instead of failing on them
#   scripts/style.sh --format     the format check alone (seconds, no build needed)
set -euo pipefail
cd "$(dirname "$0")/.."

changed=0
fix=0
tidy=1
for arg in "$@"; do
    case "$arg" in
        --changed) changed=1 ;;
        --fix) fix=1 ;;
        --format) tidy=0 ;;
        *)
            echo "usage: scripts/style.sh [--changed] [--fix] [--format]" >&2
            exit 2
            ;;
    esac
done

# The C++ files to look at: every tracked one, or those that differ from main.
if [ "$changed" = 1 ]; then
    base="$(git merge-base HEAD main 2>/dev/null || echo HEAD)"
    mapfile -t files < <({
        git diff --name-only --diff-filter=d "$base"
        git ls-files --others --exclude-standard
    } | grep -E '\.(cpp|h)$' | sort -u)
else
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "style: no C++ files to check"
    exit 0
fi

if [ "$fix" = 1 ]; then
    clang-format -i "${files[@]}"
else
    clang-format --dry-run -Werror "${files[@]}"
fi
echo "style: format checked on ${#files[@]} files"
[ "$tidy" = 1 ] || exit 0

# clang-tidy needs the compile commands of a configured build.
[ -f build/release/compile_commands.json ] || cmake --preset release >/dev/null

# Each source file is checked on its own; a changed header is checked through the source
# file of the same name beside it, and through every source file when it has none.
mapfile -t sources < <(
    for f in "${files[@]}"; do
        case "$f" in
            *.cpp) echo "$f" ;;
            *.h) if [ -f "${f%.h}.cpp" ]; then echo "${f%.h}.cpp"; else git ls-files '*.cpp'; fi ;;
        esac
    done | sort -u
)
# Only what the build compiles (a bench left out of a preset has no compile command).
mapfile -t sources < <(
    python3 - "${sources[@]}" <<'EOF'
import json, os, sys
root = os.getcwd()
known = {os.path.relpath(e["file"], root) for e in json.load(open("build/release/compile_commands.json"))}
for f in sys.argv[1:]:
    if f in known:
        print(f)
EOF
)
if [ ${#sources[@]} -eq 0 ]; then
    echo "style: no compiled source files to lint"
    exit 0
fi

# A .clang-tidy that does not parse would silently fall back to clang-tidy's defaults.
if clang-tidy --dump-config -p build/release "${sources[0]}" 2>&1 | grep -q "Error parsing"; then
    clang-tidy --dump-config -p build/release "${sources[0]}" 2>&1 | grep -A2 "error:" >&2
    echo "style: .clang-tidy does not parse" >&2
    exit 1
fi

jobs="$(nproc)"
# Our own headers are checked where they are included; the libraries' are not ours.
filter="^$(pwd)/(app|bench|content|engine|game|tests)/"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! printf '%s\0' "${sources[@]}" |
    xargs -0 -n 1 -P "$jobs" clang-tidy -p build/release --quiet --warnings-as-errors='*' \
        --header-filter="$filter" >"$log" 2>/dev/null; then
    # A header's finding shows once per file that includes it: print each once.
    awk '/: (warning|error): / { if (seen[$0]++) { skip = 1; next } skip = 0 } !skip' "$log"
    echo "style: clang-tidy found problems (above)" >&2
    exit 1
fi
echo "style: clang-tidy clean on ${#sources[@]} source files"
