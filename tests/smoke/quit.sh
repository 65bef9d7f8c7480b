#!/usr/bin/env bash
# Ends the real game in two ways that must neither end it early nor lose progress without a word: its output pipe is
# closed while it runs, and it is told to stop while another program holds the save.
# Usage: quit.sh TIPTOE WINDOW_PROBE
set -euo pipefail
tiptoe=$1
probe=$2
folder=$(mktemp -d)

clean_up() {
    # shellcheck disable=SC2046
    kill $(jobs -p) 2>/dev/null || true
    rm -rf "$folder"
}
trap clean_up EXIT

fail() {
    echo "quit: $1" >&2
    cat "$folder/errors" >&2 2>/dev/null || true
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for $what"
        sleep 0.1
    done
}

has_display() { [[ -s $folder/display ]]; }
has_quit() { ! kill -0 "$game" 2>/dev/null; }
has_window() {
    has_quit && fail "the game quit by itself"
    window=$(xdotool search --onlyvisible --name Tiptoe)
}
has_file() { [[ -s $1 ]]; }
says() { grep -q "$1" "$folder/errors"; }

# The blue price plate of the speed upgrade.
speed_upgrade=(56 428)
shows_menu() {
    has_quit && fail "the game quit by itself"
    read -r red green blue < <("$probe" pixel "$window" "${speed_upgrade[@]}")
    ((blue > red + 50))
}
# A window takes no clicks while it fades in, so this may take several.
buy_speed() {
    says "cannot be saved" && return 0
    xdotool mousemove --window "$window" "${speed_upgrade[@]}" click 1
    sleep 0.5
    says "cannot be saved"
}

Xvfb -displayfd 3 -screen 0 640x640x24 -nolisten tcp -noreset 3>"$folder/display" 2>/dev/null &
await "the display" has_display
DISPLAY=:$(<"$folder/display")
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CACHE_HOME=$folder
start() { exec "$tiptoe" --data-dir "$folder/$1" --size 270x480 --lang US --seed 1 "${@:2}"; }

# A reader that has had enough: the game logs on into a closed pipe.
start piped --debug > >(head -n 3 >"$folder/head") 2>&1 &
game=$!
await "the window" has_window
await "the reader to go" has_file "$folder/head"
sleep 2
has_quit && fail "the game ended when its output pipe was closed"
kill -TERM "$game"
wait "$game" || fail "the game quit with status $? after its pipe was closed"

# Another program takes the save while a purchase is pending.
start locked 2>"$folder/errors" &
game=$!
await "the window" has_window
await "the menu" shows_menu
python3 - "$folder/locked/save.db" >"$folder/held" <<'END' &
import sqlite3, sys, time
save = sqlite3.connect(sys.argv[1], isolation_level=None)
save.execute("BEGIN EXCLUSIVE")
print("held", flush=True)
time.sleep(600)
END
await "the save to be held" has_file "$folder/held"
await "the purchase to fail to be saved" buy_speed
kill -TERM "$game"
status=0
wait "$game" || status=$?
((status == 1)) || fail "the game quit with status $status, though its last purchase was not saved"
tail -n 1 "$folder/errors" | grep -q "not saved.*playerSpeedLevel" || fail "the last line does not say what was lost"
