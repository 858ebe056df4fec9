#!/usr/bin/env bash
# Tries each include that tools/check_includes.sh must refuse on a scratch
# copy of Classes/, and sees the one-line reason naming the file and the line;
# also that includes the layers allow are not refused, and that a circle of
# classes is found.
set -uo pipefail
repo="${1:?usage: include_refusals_test.sh REPO}"
check="$repo/tools/check_includes.sh"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/include-refusals.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
failures=0

# A fresh copy of the game's and the hosts' sources.
fresh() {
  rm -rf "$scratch/Classes" "$scratch/app"
  cp -r "$repo/Classes" "$scratch/Classes"
  cp -r "$repo/app" "$scratch/app"
}

# A fresh copy with `line` appended to `file` (under Classes/, or app/...);
# prints what the check says about that file.
try() {
  local file="$1" line="$2"
  case "$file" in app/*) ;; *) file="Classes/$file" ;; esac
  fresh
  echo "$line" >>"$scratch/$file"
  bash "$check" "$scratch" | grep -F "$file:"
}

# Each row: the file, the include added to it, a piece of the reason it gets.
refused=(
  "rooms/fracture/Phase2.cpp|#include \"Phase1.h\"|a room never includes another room"
  "rooms/dressup/DressupView.cpp|#include \"Design.h\"|a room never includes another room"
  "screens/HelloWorld.cpp|#include \"Phase1.h\"|a screen or room never includes another"
  "toolkit/VYNSound.cpp|#include \"Phase2.h\"|toolkit may not include Phase2.h of rooms/fracture"
  "toolkit/VYNImage.h|#include \"LevelScreen.h\"|toolkit may not include LevelScreen.h of screens"
  "patient/PatientCharacter.cpp|#include \"ScreenRoutes.h\"|patient may not include ScreenRoutes.h of shell"
  "rooms/common/PlaySceneChrome.cpp|#include \"ScreenRoutes.h\"|rooms/common may not include ScreenRoutes.h of shell"
  "state/GameState.cpp|#include \"VYNSound.h\"|state may not include VYNSound.h of toolkit"
  "toolkit/VYNSound.cpp|#include \"stage/testing/AudioEngineProbe.h\"|test hooks are for tests and tools"
  "app/StateWriter.cpp|#include \"GameState.h\"|a host enters the game only through GameEntry.h"
)
for row in "${refused[@]}"; do
  IFS='|' read -r file line reason <<<"$row"
  out="$(try "$file" "$line")"
  case "$file" in app/*) ;; *) file="Classes/$file" ;; esac
  lines=$(wc -l <"$scratch/$file")
  if ! grep -qF "$file:$lines: " <<<"$out" || ! grep -qF "$reason" <<<"$out"; then
    echo "FAIL: $line in $file: expected a refusal at line $lines saying \"$reason\"; the check said: ${out:-nothing}"
    failures=$((failures + 1))
  fi
done

# Includes down the layers pass.
allowed=(
  "shell/GameApp.cpp|#include \"Phase2.h\""
  "rooms/fracture/Phase2.cpp|#include \"VYNRoutes.h\""
  "rooms/dressup/DressupView.cpp|#include \"ToolPanel.h\""
  "rooms/common/ToolPanel.cpp|#include \"PatientCharacter.h\""
  "patient/PatientCharacter.cpp|#include \"demoClass.h\""
  "app/StateWriter.cpp|#include \"GameEntry.h\""
)
for row in "${allowed[@]}"; do
  IFS='|' read -r file line <<<"$row"
  case "$file" in app/*) lines=$(wc -l <"$repo/$file") ;; *) lines=$(wc -l <"$repo/Classes/$file") ;; esac
  out="$(try "$file" "$line" | grep -F ":$((lines + 1)): ")"
  if [ -n "$out" ]; then
    echo "FAIL: $line in $file is allowed, but the check said: $out"
    failures=$((failures + 1))
  fi
done

# Two toolkit classes that include each other make a circle.
fresh
printf '#pragma once\n#include "VYNCircleB.h"\n' >"$scratch/Classes/toolkit/VYNCircleA.h"
printf '#pragma once\n' >"$scratch/Classes/toolkit/VYNCircleB.h"
printf '#include "VYNCircleB.h"\n#include "VYNCircleA.h"\n' >"$scratch/Classes/toolkit/VYNCircleB.cpp"
out="$(bash "$check" "$scratch" | grep -F "a circle of classes")"
if ! grep -qE "VYNCircle(A -> VYNCircleB -> VYNCircleA|B -> VYNCircleA -> VYNCircleB)( |$)" <<<"$out"; then
  echo "FAIL: VYNCircleA and VYNCircleB include each other, but the check said: ${out:-nothing}"
  failures=$((failures + 1))
fi

# A folder the layers do not name is refused.
fresh
mkdir "$scratch/Classes/extras"
out="$(bash "$check" "$scratch")"
if ! grep -qF "Classes/extras/ is in none of the game layers" <<<"$out"; then
  echo "FAIL: a folder outside the layers passed"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "every crossing refused, every allowed include passed"
exit $((failures > 0))
