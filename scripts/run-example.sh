#!/usr/bin/env bash
# Sets everything up and plans the bundled example: prints the path that
# duoglide finds in examples/corridor.txt (a room with three obstacles and a
# unit-square robot).
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
if ! bash scripts/build.sh --target duoglide > build/example-build.log 2>&1; then
  tail -n 40 build/example-build.log
  exit 1
fi
./build/apps/duoglide --room --input-file examples/corridor.txt
