#!/usr/bin/env bash
# Checks every include line against the project's layers, and prints one line
# per include that crosses one (exit status 1 when there is any):
#   - game code (Classes/) includes no backend header (SDL, GLES, EGL, JNI,
#     libpng, zlib, FreeType, fontconfig, libplist, libtiff, the audio codecs) and none
#     of the engine's internals: it sees the engine only through stage/...;
#   - the engine's public headers (engine/include) include only the standard
#     library and other public headers;
#   - each engine subsystem includes only itself and the layers below it:
#     base, platform < render < scene, action, core; audio on base, platform.
# The hosts (jni/, app/) and the tests may include what they need.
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

exit $status
