#!/usr/bin/env bash
# Includes point one way, and only platform/ sees SDL and curl.
cd "$(dirname "$0")/../../src" || exit
faults=$(
  allowed='runtime|assets'
  grep -rE '#include "' platform | grep -vE "\"($allowed|platform)/"
  for layer in runtime state widgets board levelflow worldmap screens app; do
    allowed+="|$layer"
    grep -rE '#include "' "$layer" --exclude=main.cpp | grep -vE "\"($allowed)/"
    grep -rE '#include <(SDL|curl)' "$layer"
  done
  grep -r '#include "assets/' runtime
)
echo "$faults"
[[ -z $faults ]]
