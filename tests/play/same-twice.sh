#!/usr/bin/env bash
# One seed and one script give the same state, second by second, twice and in another build; another seed gives
# another. The state is every transform, the random source and the stored values.
# Usage: same-twice.sh PLAYTEST [PLAYTEST_OF_ANOTHER_BUILD]
set -euo pipefail
playtest=$1
other_build=${2:-}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Writes the digests to a file named after the run.
play() {
    printf '%s\n' "autoplay 5" "wait 3" | "$1" --seed "$2" --hashes "$folder/$3" --set game_level=21 - >/dev/null
}

play "$playtest" 7 first
play "$playtest" 7 second
play "$playtest" 8 other
if (($(wc -l <"$folder/first") < 60)); then
    echo "the play took less than a minute" >&2
    exit 1
fi
diff "$folder/first" "$folder/second"
if cmp -s "$folder/first" "$folder/other"; then
    echo "the seed makes no difference" >&2
    exit 1
fi
if [[ -n $other_build ]]; then
    play "$other_build" 7 built_otherwise
    diff "$folder/first" "$folder/built_otherwise"
fi
