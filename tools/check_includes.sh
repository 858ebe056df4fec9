#!/usr/bin/env bash
# Checks every include line against the project's layers, and prints one line
# per include that crosses one (exit status 1 when there is any):
#   - game code (Classes/) includes no backend header (SDL, GLES, EGL, JNI,
#     libpng, zlib, FreeType, fontconfig, libplist, libtiff, the audio codecs) and none
#     of the engine's internals: it sees the engine only through stage/...;
#   - the engine's public headers (engine/include) include only the standard
#     library and other public headers;
#   - each engine subsystem includes only itself and the layers below it:
#     base, platform < render < scene, action, core; audio on base, platform;
#   - the game's folders include one way only (game_layers below, top first):
#     a folder includes its own headers and those of the layers below it, no
#     screen or room includes another, and the classes of Classes/ (a header
#     with its source as one unit) include each other in no circle;
#   - the hosts (app/, script/, web/) include no header of Classes/: they
#     enter the game through jni/GameEntry.h;
#   - product code includes no stage/testing header (the engine's test hooks).
# Otherwise the hosts (jni/, app/) and the tests may include what they need.
# The build runs this before compiling the engine; ctest runs it too.
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2

status=0
refuse() {
  echo "include boundaries: $1"
  status=1
}

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
backend='(SDL[^/>"]*\.h|SDL2/|GLES[0-9]*/|GL/|EGL/|KHR/|jni\.h|jni_md\.h|png\.h|pngconf\.h|zlib\.h|ft2build\.h|freetype/|fontconfig/|plist/|tiff[a-z]*\.h|mpg123\.h|neaacdec\.h|vorbis/|samplerate\.h|AL/|android/)'

# grep -n output is path:line:text; report it as path:line: what and why.
while IFS= read -r hit; do
  where="${hit%%:#*}"
  where="${where%%:[[:space:]]*}"
  text="${hit#*:*:}"
  refuse "${where}: ${text//[[:space:]]/ } is a backend header: game code includes only the engine's public headers (stage/...)"
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' "${include_re}[<\"]${backend}" Classes 2>/dev/null)

while IFS= read -r hit; do
  refuse "${hit%%:#*}: reaches into the engine's sources: game code includes only the engine's public headers (stage/...)"
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' "${include_re}\"[^\"]*engine/" Classes 2>/dev/null)

# Public headers: the standard library (<name>) and stage/... only.
while IFS= read -r hit; do
  refuse "${hit%%:#*}: a public engine header may include only the standard library and stage/... headers"
done < <(grep -rnE "${include_re}(<[^>]*[./][^>]*>|\"[^s][^\"]*\"|\"s[^t][^\"]*\")" engine/include 2>/dev/null)

declare -A allowed=(
  [base]="base"
  [platform]="base platform"
  [render]="base platform render"
  [scene]="base platform render scene action core"
  [action]="base platform render scene action core"
  [core]="base platform render scene action core"
  [audio]="base platform audio"
)
for sub in "${!allowed[@]}"; do
  dirs=()
  for d in "engine/src/$sub" "engine/include/stage/$sub"; do [ -d "$d" ] && dirs+=("$d"); done
  [ ${#dirs[@]} -eq 0 ] && continue
  while IFS= read -r hit; do
    [[ "$hit" =~ include[[:space:]]*\"(stage/)?([a-z]+)/ ]] || continue
    used="${BASH_REMATCH[2]}"
    case " ${allowed[$sub]} " in
      *" $used "*) ;;
      *) refuse "${hit%%:#*}: $sub may not include $used (it may include ${allowed[$sub]// /, })" ;;
    esac
  done < <(grep -rnE "${include_re}\"(stage/)?(base|platform|render|scene|action|core|audio)/" "${dirs[@]}")
done

# Reads the layers, the folders, the headers and the include lines (one
# record a line, tab-separated) and prints one reason a line for each
# include that crosses a layer and for each circle of classes.
game_awk='
$1 == "layer"  { layer[$2] = $3; next }
$1 == "folder" { folders[++nfolders] = $2; next }
$1 == "header" { home[$2] = $3; next }
$1 == "include" { nincludes++; inc_file[nincludes] = $2; inc_line[nincludes] = $3; inc_name[nincludes] = $4 }
function dir(path) { return path ~ /\// ? substr(path, 1, match(path, /\/[^\/]*$/) - 1) : "" }
function unit(path) { sub(/^.*\//, "", path); sub(/\.[^.]*$/, "", path); return path }
function isroom(f) { return f ~ /^rooms\// && f != "rooms/common" }
function below(l,    i, f, list) {
  list = ""
  for (i = 1; i <= nfolders; i++) { f = folders[i]; if ((f in layer) && layer[f] > l) list = list (list == "" ? "" : ", ") f }
  return list == "" ? "the engine" : list " and the engine"
}
function node(u) { if (!(u in known)) { known[u] = 1; nodes[++nnodes] = u } }
function prune(    changed, i, u, j) {
  do {
    changed = 0
    for (i = 1; i <= nnodes; i++) {
      u = nodes[i]
      if (gone[u]) continue
      for (j = 1; j <= nout[u]; j++) if (!gone[out[u, j]]) break
      if (j > nout[u]) { gone[u] = 1; changed = 1 }
    }
  } while (changed)
}
END {
  for (i = 1; i <= nfolders; i++)
    if (!(folders[i] in layer) && folders[i] !~ /^rooms\//)
      print "Classes/" folders[i] "/ is in none of the game layers: add it to game_layers in tools/check_includes.sh"
  for (i = 1; i <= nincludes; i++) {
    name = inc_name[i]
    if (!(name in home)) continue
    from = dir(inc_file[i]); to = home[name]
    where = "Classes/" inc_file[i] ":" inc_line[i] ": "
    u = unit(inc_file[i]); t = unit(name)
    if (u != t) {
      node(u); node(t)
      if (!((u, t) in edge)) { edge[u, t] = 1; out[u, ++nout[u]] = t }
    }
    if (from == to || !(from in layer) || !(to in layer) || layer[to] > layer[from]) continue
    if (isroom(from) && isroom(to))
      print where "includes " name " of " to ": a room never includes another room (rooms leave through VYNRoutes)"
    else if (layer[to] == layer[from])
      print where "includes " name " of " to ": a screen or room never includes another (they leave through VYNRoutes)"
    else
      print where from " may not include " name " of " to ": " from " includes only its own headers, " below(layer[from])
  }
  prune()
  for (i = 1; i <= nnodes; i++) {
    start = nodes[i]
    if (gone[start]) continue
    # Every class left has a way on to another one left: walk until one repeats.
    split("", seen); n = 0; u = start
    while (!(u in seen)) {
      seen[u] = ++n; path[n] = u
      for (j = 1; j <= nout[u]; j++) if (!gone[out[u, j]]) break
      u = out[u, j]
    }
    circle = u
    for (k = seen[u] + 1; k <= n; k++) circle = circle " -> " path[k]
    print "Classes/: a circle of classes: " circle " -> " u " (a header and its source are one class; a narrow interface below both breaks it)"
    for (k = seen[u]; k <= n; k++) gone[path[k]] = 1
    prune()
  }
}'

# --- The game's layers -------------------------------------------------------
# Top first. A folder of Classes/ may include its own headers and those of the
# layers below its own; the folders of one layer never include each other (no
# screen or room includes another: they leave through VYNRoutes, which the
# screen table fills). Every folder of Classes/ must be listed; rooms/<room>
# folders are found by themselves.
rooms_here=()
for d in Classes/rooms/*/; do
  d="${d%/}"
  [ -d "$d" ] && [ "$d" != Classes/rooms/common ] && rooms_here+=("${d#Classes/}")
done
game_layers=(
  "shell"                       # the launch and the screen table (GameApp, ScreenRoutes, ScreenDirectory)
  "screens ${rooms_here[*]}"    # the screens and the rooms
  "rooms/common"                # what the rooms share
  "patient"                     # the patient puppet
  "toolkit"                     # the VYN wrappers and the screen base
  "state"                       # the shared game state and the host bridge
)
if [ -d Classes ]; then
  game_check=$(
    {
      for i in "${!game_layers[@]}"; do
        for folder in ${game_layers[$i]}; do echo "layer	$folder	$i"; done
      done
      find Classes -mindepth 1 -type d | sed 's|^Classes/||' | sort | while IFS= read -r folder; do
        [ "$folder" = rooms ] && continue
        echo "folder	$folder"
      done
      find Classes -name '*.h' | sed 's|^Classes/||' | while IFS= read -r header; do
        echo "header	${header##*/}	${header%/*}"
      done
      grep -rnE --include='*.h' --include='*.cpp' "${include_re}\"[^\"/]+\"" Classes | sed 's|^Classes/||' |
        while IFS= read -r hit; do
          file="${hit%%:*}"
          rest="${hit#*:}"
          line="${rest%%:*}"
          [[ "$rest" =~ \"([^\"]+)\" ]] || continue
          echo "include	$file	$line	${BASH_REMATCH[1]}"
        done
    } | awk -F '\t' "$game_awk"
  )
  while IFS= read -r reason; do
    [ -n "$reason" ] && refuse "$reason"
  done <<<"$game_check"
fi

# --- Test hooks --------------------------------------------------------------
# The stage/testing/ headers hold the engine's test hooks: tests, benchmarks
# and fuzz targets include them, product code never (the engine's *Probe.cpp
# files implement them).
hook_dirs=()
for d in Classes jni app script web engine/src engine/include; do [ -d "$d" ] && hook_dirs+=("$d"); done
if [ ${#hook_dirs[@]} -gt 0 ]; then
  while IFS= read -r hit; do
    case "${hit%%:*}" in engine/src/*Probe.cpp | engine/include/stage/testing/*) continue ;; esac
    refuse "${hit%%:#*}: includes a stage/testing header: test hooks are for tests and tools, never product code"
  done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' "${include_re}[<\"]stage/testing/" "${hook_dirs[@]}")
fi

# --- The hosts enter the game through GameEntry.h only ------------------------
# The desktop program, the script player and the web page (app/, script/,
# web/) drive the game as a phone's host does: through jni/GameEntry.h, never
# a header of Classes/.
if [ -d Classes ]; then
  declare -A game_header=()
  while IFS= read -r header; do game_header[${header##*/}]=1; done < <(find Classes -name '*.h')
  hosts=()
  for d in app script web; do [ -d "$d" ] && hosts+=("$d"); done
  if [ ${#hosts[@]} -gt 0 ]; then
    while IFS= read -r hit; do
      [[ "$hit" =~ \"([^\"/]+)\" ]] || continue
      [ -n "${game_header[${BASH_REMATCH[1]}]+set}" ] || continue
      refuse "${hit%%:#*}: includes ${BASH_REMATCH[1]} of Classes/: a host enters the game only through GameEntry.h (jni/)"
    done < <(grep -rnE --include='*.h' --include='*.cpp' "${include_re}\"[^\"/]+\"" "${hosts[@]}")
  fi
fi

exit $status
