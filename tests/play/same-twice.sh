#!/usr/bin/env bash
# One seed and one script give the same matches twice, and another seed gives others.
# Usage: same-twice.sh PLAYTEST
set -euo pipefail
playtest=$1

play() {
    printf '%s\n' "autoplay 5" "wait 3" "get Pay_Gold" "get playerRank" | "$playtest" --seed "$1" --set game_level=21 -
}

first=$(play 7)
second=$(play 7)
other=$(play 8)
diff <(echo "$first") <(echo "$second")
if [[ $first == "$other" ]]; then
    echo "the seed makes no difference" >&2
    exit 1
fi
