#!/usr/bin/env bash
# Starts the real game on a display of its own, sees the world drawn, starts a match with the mouse and closes the
# window.
# Usage: smoke.sh TIPTOE WINDOW_PROBE [LINE]
# Given a LINE, the game shows its whole log, and a line of it must contain LINE.
set -euo pipefail
tiptoe=$1
probe=$2
expected=${3:-}
folder=$(mktemp -d)

clean_up() {
    # shellcheck disable=SC2046
    kill $(jobs -p) 2>/dev/null || true
    rm -rf "$folder"
}
trap clean_up EXIT

fail() {
    echo "smoke: $1" >&2
    cat "$folder/errors" >&2
    exit 1
}

# await WHAT COMMAND: repeats the command until it succeeds.
await() {
    local deadline=$((SECONDS + 120))
    until "$2"; do
        ((SECONDS < deadline)) || fail "gave up waiting for $1"
        sleep 0.1
    done
}

read_pixel() {
    has_quit && fail "the game quit by itself"
    read -r red green blue < <("$probe" pixel "$window" "$1" "$2")
}

has_display() { [[ -s $folder/display ]]; }
has_quit() { ! kill -0 "$game" 2>/dev/null; }
has_window() {
    has_quit && fail "the game quit by itself"
    window=$(xdotool search --onlyvisible --name Tiptoe)
}

# The menu is known by its green play button and the blue sky of the world behind it, a match by the dark violet
# plate of its cage counter.
play_button=(105 400)
sky=(250 90)
cage_counter=(225 50)
shows_menu() { read_pixel "${play_button[@]}" && ((green > red + 50 && green > blue + 50)); }
shows_world() { read_pixel "${sky[@]}" && ((blue > red + 60)); }
shows_match() { read_pixel "${cage_counter[@]}" && ((blue > green && red > green && blue < 160)); }

# A window takes no clicks while it fades in, so this may take several.
click_play() {
    shows_menu || return 0
    xdotool mousemove --window "$window" "${play_button[@]}" click 1
    return 1
}

touch "$folder/errors"
Xvfb -displayfd 3 -screen 0 640x640x24 -nolisten tcp -noreset 3>"$folder/display" 2>/dev/null &
await "the display" has_display
DISPLAY=:$(<"$folder/display")
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CACHE_HOME=$folder

options=()
[[ -z $expected ]] || options=(--debug)
"$tiptoe" --data-dir "$folder" --size 270x480 --lang US --seed 1 "${options[@]}" 2>"$folder/errors" &
game=$!
await "the window" has_window
await "the menu" shows_menu
await "the world behind the menu" shows_world
shows_match && fail "the menu passes for a match"
await "the play button to take a click" click_play
await "the match" shows_match

"$probe" close "$window"
await "the game to quit" has_quit
wait "$game" || fail "the game quit with status $?"
if [[ -z $expected ]]; then
    [[ ! -s $folder/errors ]] || fail "the game wrote to standard error"
else
    grep -qF -- "$expected" "$folder/errors" || fail "the game did not log \"$expected\""
    # Each line of the log ends with where it was written; any other line was written by something else.
    ! grep -qE '^(error|warning): ' "$folder/errors" || fail "the game logged a problem"
    ! grep -qvE ' \([A-Za-z0-9_]+\.(cpp|h):[0-9]+\)$' "$folder/errors" || fail "something else wrote to standard error"
fi
