#!/usr/bin/env bash
# The real game, built and installed, in a real window that is worked with xdotool.
set -euo pipefail
"$1/window_slow_tests"
