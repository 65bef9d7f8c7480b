#!/usr/bin/env bash
# Builds the game and starts it, passing the arguments on.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages.sh" game
[[ -f "$root/build/release/build.ninja" ]] || cmake -S "$root" --preset release -DTIPTOE_TESTS=OFF --log-level=WARNING
cmake --build "$root/build/release" --target tiptoe
exec "$root/build/release/bin/tiptoe" "$@"
