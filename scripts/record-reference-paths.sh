#!/usr/bin/env bash
# Builds the record writer and writes tests/fixtures/reference_paths.txt
# anew from the current planner. Only for a change that is meant to change
# planning results: tests/README.md says when, and the commit says why.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --target write_reference_paths
./build/tests/write_reference_paths tests/fixtures/reference_paths.txt
git --no-pager diff --stat -- tests/fixtures/reference_paths.txt || true
