#!/usr/bin/env bash
# The real game, in a real window of an odd shape, wins level 1 by mouse and keeps the win. Run it under xvfb-run.
set -euxo pipefail
game=$1
export XDG_DATA_HOME=$(mktemp -d) SDL_AUDIODRIVER=none
save=$XDG_DATA_HOME/Quibbins/data.ini
trap 'kill $(jobs -p) 2>/dev/null || true; rm -r "$XDG_DATA_HOME"' EXIT
cd /

# Without a display, or without its assets, it says so in one line.
fails_with() {
  if "${@:2}" 2>"$XDG_DATA_HOME/said"; then return 1; fi
  [[ $(wc -l <"$XDG_DATA_HOME/said") == 1 ]] && grep -q "$1" "$XDG_DATA_HOME/said"
}
fails_with 'no display' env -u DISPLAY -u WAYLAND_DISPLAY "$game"
cp "$game" "$XDG_DATA_HOME/stray"
fails_with 'asset is missing' "$XDG_DATA_HOME/stray"

# The picture is 270 x 480, between black bars of 100.
start() {
  env --default-signal=HUP "$game" &
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quibbins$')
  xdotool windowsize --sync "$window" 470 480
}
at() { xdotool mousemove --window "$window" $((100 + $1 / 4)) $(($2 / 4)) sleep 0.2; }
tap() { at "$1" "$2" && xdotool click 1 sleep 0.3; }
# until_saved PATTERN COMMAND...: a busy machine may run slowly, so the command is repeated until it has worked.
until_saved() {
  for _ in {1..30}; do
    "${@:2}"
    if grep -qs "$1" "$save"; then return; fi
  done
  return 1
}
castle_play_ok() { tap 540 900 && tap 540 525 && tap 544 1590; }
drag_candy() { at 211 1122 && xdotool mousedown 1 && at 880 1122 && xdotool sleep 0.6 mouseup 1 sleep 0.5; }

stop() { kill -TERM $! && wait $!; }
close_terminal() { kill -HUP $! && wait $!; }
lose_display() { xdotool windowkill "$window" && ! wait $!; }

# A second copy leaves the save to the first, and a killed one leaves it free.
start
fails_with 'already running' timeout 30 "$game"
kill -KILL $!
wait $! || true

# Each ending comes before the game would have saved the score by itself.
for ending in stop close_terminal lose_display; do
  rm -f "$save"
  start
  until_saved 'global.tut1=1' castle_play_ok
  until_saved 'global.gamelvlprogress=2' drag_candy
  $ending
  grep -qx 'global.levelscore1=5' "$save"
done
