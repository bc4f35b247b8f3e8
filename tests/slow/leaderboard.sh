#!/usr/bin/env bash
# The leaderboard's server and client, each against an independent peer, and then against each other.
set -euo pipefail
bin=$(realpath "$1")
cd "$(dirname "$0")/leaderboard"
scratch=$(mktemp -d)
peer=
trap '[ -z "$peer" ] || kill $peer; rm -rf "$scratch"' EXIT

# against SUITE COMMAND...: runs a suite of tests while the command, which prints its port, is listening.
against() {
  local suite=$1 line
  shift
  exec {output}< <(exec "$@")
  peer=$!
  read -r -t 60 -u $output line
  TAVRIN_TEST_PORT=${line##* } "$bin/leaderboard_slow_tests" --gtest_filter="$suite.*"
  kill $peer
  peer=
}

node server.test.js "$bin"
against ForeignServer node peer.js
against TwoInstallations "$bin/tavrin-leaderboard" --port 0 --accept-seeds --db "$scratch/leaderboard.db"
