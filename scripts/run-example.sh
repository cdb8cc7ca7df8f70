#!/usr/bin/env bash
# Sets everything up and plans the bundled example: prints the path that
# duoglide finds in examples/corridor.txt (a room with three obstacles and a
# unit-square robot). The build's output goes to build/example-build.log;
# only its progress is shown.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
log=build/example-build.log
echo "Building duoglide (the first build takes about 2 minutes on 8 cores," \
     "longer on fewer; log: $log)"

# Ninja's "[done/total]" counter, on one line that is rewritten on a
# terminal and at every tenth of the way otherwise.
show_progress() {
  local line done total shown=-1
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
    done=${BASH_REMATCH[1]}
    total=${BASH_REMATCH[2]}
    if [[ -t 1 ]]; then
      printf '\r  build step %d of %d' "$done" "$total"
    elif ((done * 10 / total != shown)); then
      shown=$((done * 10 / total))
      echo "  build step $done of $total"
    fi
  done
  [[ -t 1 ]] && printf '\n'
  return 0
}

: >"$log"
if ! bash scripts/build.sh --target duoglide 2>&1 | show_progress; then
  echo "The build failed; the end of $log:"
  tail -n 40 "$log"
  exit 1
fi
./build/apps/duoglide --room --input-file examples/corridor.txt
