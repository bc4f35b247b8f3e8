#!/usr/bin/env bash
# usage: run.sh BIN [SECONDS [NAME...]]
# Runs the fuzzers of the sanitize preset side by side. Their logs and findings stay in ../fuzz from BIN;
# hand a finding to its fuzzer to see it again.
set -euo pipefail
bin=$1 seconds=${2:-15}
names=("${@:3}")
[ ${#names[@]} -gt 0 ] || mapfile -t names < <(basename -s .cpp "$(dirname "$0")"/*.cpp)

fuzz() {
  local work=$bin/../fuzz/$1
  rm -rf "$work/corpus"
  mkdir -p "$work/corpus"
  if "$bin/fuzz_$1" -max_total_time="$seconds" -timeout=60 -max_len=65536 -len_control=100 \
      -close_fd_mask=2 -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1; then
    echo "$1: $(tail -n 1 "$work/log")"
  else
    grep -v '^#' "$work/log" | tail -n 60 | cut -c 1-300
    echo "$1: FAILED"
    return 1
  fi
}

fuzzers=()
for name in "${names[@]}"; do
  fuzz "$name" &
  fuzzers+=($!)
done
status=0
for fuzzer in "${fuzzers[@]}"; do wait "$fuzzer" || status=1; done
exit $status
