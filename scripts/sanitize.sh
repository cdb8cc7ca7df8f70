#!/usr/bin/env bash
# Builds the planning core's tests with AddressSanitizer and UBSan in
# build-sanitize/ (no optimisation, for a quick build) and runs them: the
# tests labelled "core". For the whole suite under the sanitizers, configure
# with -DGLIDE_SANITIZE=ON and build everything.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/configure-dir.bash
configure_dir build-sanitize -DCMAKE_BUILD_TYPE=Sanitize -DGLIDE_SANITIZE=ON
cmake --build build-sanitize --target core_tests -j"$(nproc)"
ctest --test-dir build-sanitize -L core --output-on-failure -j"$(nproc)"
