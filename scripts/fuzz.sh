#!/usr/bin/env bash
# Builds the fuzz target with clang (AddressSanitizer, UBSan, libFuzzer) and
# runs it: `bash scripts/fuzz.sh [seconds] [jobs]` (default 600 s, 1 job).
# The seed corpus is every example and test fixture, once for each reader,
# and a few floor plans.
# Findings go to fuzz-out/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
jobs=${2:-1}
bash scripts/install-deps.sh
source scripts/configure-dir.bash
CC=clang-14 CXX=clang++-14 configure_dir build-fuzz -DCMAKE_BUILD_TYPE=Release \
  -DGLIDE_FUZZ=ON > /dev/null
cmake --build build-fuzz --target problem_fuzzer -j"$(nproc)"

corpus=build-fuzz/corpus
mkdir -p "$corpus" fuzz-out
for f in examples/*.txt tests/fixtures/*.txt; do
  [ -f "$f" ] || continue
  for mode in 0 1 2; do
    { printf "\\x0$mode"; cat "$f"; } > "$corpus/$(basename "$f").$mode"
  done
done

# Floor plans (mode 3): a step count, then column heights above and below.
printf '\x03\x02\x05\x01\x03\x00\x04\x02\x06\x01' > "$corpus/floor_plan.1"
printf '\x03\x05\x01\x00\x01\x00\x04\x03\x04\x03\x02\x00' > "$corpus/floor_plan.2"
printf '\x03\x07\x05\x02\x02\x01\x05\x03\x01\x00\x05\x02\x03\x01' > "$corpus/floor_plan.3"

./build-fuzz/tests/fuzz/problem_fuzzer -max_total_time="$seconds" -timeout=30 \
  -rss_limit_mb=4096 -max_len=4096 -artifact_prefix=fuzz-out/ \
  -jobs="$jobs" -workers="$jobs" -print_final_stats=1 "$corpus"
