#!/usr/bin/env bash
# The match and its players meet only at ports: no file of src/match/ includes a minigame header
# (the match reaches a game's players through their port and the hooks their family registers),
# and no file of src/minigames/ includes the match controller's headers (a player reaches its match
# through the match port, src/core/match_port.h). Exits 1, listing what breaks a rule.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
# An include of the project's `folder/...`, in quotes or angle brackets, with or without leading
# `../` or `./` steps.
include_of() { echo "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]((\\.|\\.\\.)/)*$1"; }

bad_includes=$(grep -rnE "$(include_of 'minigames/')" src/match || true)
if [ -n "$bad_includes" ]; then
  echo "src/match/ includes a minigame header:"
  echo "$bad_includes"
  status=1
fi

bad_includes=$(grep -rnE "$(include_of '(match/)?game_controller(_slots)?\.h')" src/minigames || true)
if [ -n "$bad_includes" ]; then
  echo "src/minigames/ includes the match controller (reach the match through core/match_port.h):"
  echo "$bad_includes"
  status=1
fi

[ "$status" -eq 0 ] && echo "match boundary: ok"
exit "$status"
