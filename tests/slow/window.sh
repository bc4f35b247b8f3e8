#!/usr/bin/env bash
# The real game in a real window, worked with xdotool.
set -euo pipefail
SDL_VIDEODRIVER=x11 xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24" "$1/window_slow_tests"
