#!/usr/bin/env bash
# Checks engine/, game/ and app/ against the layers of docs/ARCHITECTURE.md and names every
# include that crosses one. Usage: scripts/check-layers.sh [ROOT] (default: this repository).
# Exit status 1 when something crosses.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

dirs=()
for dir in engine game app; do
    [[ -d $dir ]] && dirs+=("$dir")
done
[[ ${#dirs[@]} -gt 0 ]] || { echo "check-layers: no engine/, game/ or app/ under $PWD" >&2; exit 2; }

# Lines "path:line:text" of the files of ours that match a pattern (none found is no error).
matches() {
    grep -rnH -E "$1" --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' "${@:2}" ||
        [[ $? -eq 1 ]]
}

crossing_includes() {
    matches '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${dirs[@]}" | awk '
    # The files that may include SDL: both backends, the image and font decoding of the
    # renderer, and the sound device.
    function sdlAllowed(file) {
        return file ~ /^engine\/backend\/(sdl|headless)\// ||
               file ~ /^engine\/render\/(Sprite|Font|TextLayout)\.cpp$/ ||
               file == "engine/audio/MixerAudioBackend.cpp"
    }
    function box2dAllowed(file) {
        return file ~ /^engine\/physics\/[^\/]*\.cpp$/ || file ~ /^engine\/physics\/internal\//
    }
    # The rule the include breaks, or "" when it breaks none.
    function broken(file, header) {
        if (file ~ /^engine\// && header ~ /^(game|app)\//)
            return "engine/ includes nothing of game/ or app/"
        if (file ~ /^game\/foundation\// && header ~ /^game\/(battle|combat|meta)\//)
            return "game/foundation includes nothing of game/battle, game/combat or game/meta"
        if (file ~ /^game\/combat\// && file !~ /^game\/combat\/skills\// && header ~ /^game\/(battle|combat\/skills)\//)
            return "game/combat (but skills/) includes nothing of game/battle or game/combat/skills"
        if (file ~ /^game\/battle\// && header ~ /^game\/combat\/skills\//)
            return "game/battle includes nothing of game/combat/skills"
        if (file ~ /^game\/(foundation|platform|combat|meta|battle)\// && header ~ /^game\/home\//)
            return "only app/ builds on game/home"
        if (file ~ /^(game|app)\// && header ~ /^(SDL|box2d\/|curl\/)/)
            return substr(file, 1, index(file, "/")) " uses the engine, never SDL, Box2D or libcurl"
        if (header ~ /^SDL/ && !sdlAllowed(file))
            return "SDL only in the backends, the image and font decoding of engine/render and the sound device"
        if (header ~ /^box2d\// && !box2dAllowed(file))
            return "Box2D only in the sources of engine/physics and its internal/ headers"
        if (header ~ /^engine\/physics\/internal\// && file !~ /^engine\/physics\//)
            return "engine/physics/internal/ is for engine/physics alone"
        if (header ~ /^curl\// && file !~ /^engine\/system\//)
            return "libcurl only in engine/system"
        return ""
    }
    {
        split($0, part, ":")
        header = $0
        sub(/^[^"<]*[<"]/, "", header)
        sub(/[>"].*$/, "", header)
        why = broken(part[1], header)
        if (why != "") printf "%s:%s: includes %s: %s\n", part[1], part[2], header, why
    }'
}

# Forward declarations would keep Box2D in the public headers without an include.
box2d_names_in_public_headers() {
    [[ -d engine/physics ]] || return 0
    matches '\<b2[A-Z_][A-Za-z0-9_]*' engine/physics/*.h | awk '{
        split($0, part, ":")
        text = $0
        sub(/^[^:]*:[^:]*:/, "", text)
        if (text ~ /^[[:space:]]*#[[:space:]]*include/) next  # the include rules speak for these
        match(text, /b2[A-Z_][A-Za-z0-9_]*/)
        printf "%s:%s: names %s: the public headers of engine/physics name no Box2D type\n",
               part[1], part[2], substr(text, RSTART, RLENGTH)
    }'
}

report=$( { crossing_includes; box2d_names_in_public_headers; } | LC_ALL=C sort -t: -k1,1 -k2,2n)
[[ -z $report ]] && exit 0
printf '%s\n' "$report"
echo "check-layers: $(printf '%s\n' "$report" | wc -l) line(s) cross a layer (see docs/ARCHITECTURE.md)"
exit 1
