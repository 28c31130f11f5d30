#!/usr/bin/env bash
# The replay tool answers each command with a line, keeps the save, and fails at the end after a bad command.
set -euxo pipefail
replay=$1
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
cd "$work"

{ echo 'C1 A1 .. .. .. .. .. ..'; for _ in {1..9}; do echo '.. .. .. .. .. .. .. ..'; done; } >board.txt
"$replay" --data save >answers <<SCRIPT
# Wins a board of one cell.
board board.txt

press 120 600
step
move 240 600
step 200
texts
shot panel.png
SCRIPT
[[ $(wc -l <answers) == 7 ]]
grep -qF '{"frame":0,"room":"Level_1","view":[0,0,1080,1920],"running":true}' answers
grep -qF '"+1"' answers
grep -qx 'global.levelscore1=1' save/data.ini
(($(wc -c <panel.png) > 100000))

if printf 'room Nowhere\nglobals\n' | "$replay" --data save >answers; then exit 1; fi
grep -q '^{"error":' answers
grep -qF '"totalcandy":1,' answers
