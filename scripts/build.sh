#!/usr/bin/env bash
# Installs what is missing, then configures and builds the project in build/
# (Release, -O2) with Ninja. Extra arguments are passed to the build step,
# e.g. `--target duoglide`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/configure-dir.bash
configure_dir build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" "$@"
