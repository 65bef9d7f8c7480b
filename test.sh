#!/usr/bin/env bash
# Builds everything and runs every test. Arguments go to ctest, as in: ./test.sh -R Routine
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh game tests
cmake --preset release -DTIPTOE_TESTS=ON --log-level=WARNING
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
