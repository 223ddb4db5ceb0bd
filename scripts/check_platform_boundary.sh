#!/usr/bin/env bash
# The platform layer knows nothing of the game: src/platform/ includes only its own headers and
# the libraries', and names no game, scene or minigame. Exits 1, listing what breaks the rule.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0

# Includes: "platform/..." or <library> only.
bad_includes=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src/platform | grep -vE '#[[:space:]]*include[[:space:]]*"platform/' || true)
if [ -n "$bad_includes" ]; then
  echo "src/platform/ includes something outside the platform layer:"
  echo "$bad_includes"
  status=1
fi

# Names: every scene the game registers, and the words of its game families.
names=$(grep -rhoE '(ENGINE_SCENE|SceneList::add)\("[A-Za-z0-9_]+"' src --exclude-dir=platform | sed -E 's/.*\("//; s/"$//' | sort -u)
words="$names minigame minigames Minigame Minigames championship tournament"
for w in $words; do
  found=$(grep -rnw -- "$w" src/platform || true)
  if [ -n "$found" ]; then
    echo "src/platform/ names \"$w\", a part of the game:"
    echo "$found"
    status=1
  fi
done

[ "$status" -eq 0 ] && echo "platform boundary: ok"
exit "$status"
