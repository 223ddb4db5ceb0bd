#!/usr/bin/env bash
# The match reaches a game's players only through their port and the hooks their family registers:
# no file of src/match/ includes a minigame header. Exits 1, listing what breaks the rule.
set -euo pipefail
cd "$(dirname "$0")/.."

bad_includes=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(\.\./)*minigames/' src/match || true)
if [ -n "$bad_includes" ]; then
  echo "src/match/ includes a minigame header:"
  echo "$bad_includes"
  exit 1
fi
echo "match boundary: ok"
