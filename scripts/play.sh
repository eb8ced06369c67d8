#!/usr/bin/env bash
# Sets up, builds and runs the game in a window: scripts/play.sh [game options]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release ragdollsandbox
exec build/release/app/ragdollsandbox "$@"
