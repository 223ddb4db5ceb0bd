#!/usr/bin/env bash
# The folders of src/ are the layers of the game, in one order from the ground up: a file includes
# headers of its own folder and of folders on lower floors only, and two folders on one floor
# include nothing of each other. Inside src/minigames/ the players' shared layer (the files
# directly in it) includes no family folder, and a family folder includes no other family's.
# Nothing in src/ includes the harness, the tests or the benchmarks, and tests/ and bench/ include
# nothing of each other (both build on harness/). Exits 1, listing every include that breaks it.
set -euo pipefail
cd "$(dirname "$0")/.."

# From the ground up; folders on one line share a floor.
FLOORS=(
  "platform"
  "core"
  "progression"
  "cosmetics"
  "match"
  "minigames"
  "board"
  "menu ballgame"
  "scenes"
  "app"
)

declare -A floor_of
for i in "${!FLOORS[@]}"; do
  for room in ${FLOORS[$i]}; do floor_of[$room]=$i; done
done

status=0
fail() {
  echo "$1"
  status=1
}

# Every folder of src/ has its floor.
for dir in src/*/; do
  room=$(basename "$dir")
  [ -n "${floor_of[$room]:-}" ] || fail "src/$room/ stands on no floor: give it one in scripts/check_layers.sh"
done

# "file:line:included/path" for every quoted include under $1.
includes() {
  grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$1" --include='*.h' --include='*.cpp' |
    sed -E 's/^([^:]+):([0-9]+):.*"([^"]+)"$/\1:\2:\3/' || true
}

while IFS=: read -r file line path; do
  [ -n "$file" ] || continue
  from=$(echo "$file" | cut -d/ -f2)
  to=${path%%/*}
  [ "$to" != "$path" ] || continue  # a header beside the file
  if [ -z "${floor_of[$to]:-}" ]; then
    fail "$file:$line includes \"$path\", which is no part of the program"
    continue
  fi
  [ "$from" != platform ] || continue  # the platform's own check
  if [ "$from" = "$to" ]; then
    if [ "$from" = minigames ]; then
      # src/minigames/<family>/... or src/minigames/<shared file>
      rest=${file#src/minigames/}
      from_family=""; [ "$rest" = "${rest#*/}" ] || from_family=${rest%%/*}
      inner=${path#minigames/}
      to_family=""; [ "$inner" = "${inner#*/}" ] || to_family=${inner%%/*}
      if [ -n "$to_family" ] && [ "$to_family" != "$from_family" ]; then
        if [ -z "$from_family" ]; then
          fail "$file:$line: the players' shared layer includes the family header \"$path\""
        else
          fail "$file:$line: the family $from_family/ includes \"$path\" of the family $to_family/"
        fi
      fi
    fi
    continue
  fi
  if [ "${floor_of[$to]}" -ge "${floor_of[$from]}" ]; then
    if [ "${floor_of[$to]}" -eq "${floor_of[$from]}" ]; then
      fail "$file:$line: $from/ includes \"$path\" of $to/, which shares its floor"
    else
      fail "$file:$line: $from/ includes \"$path\" of $to/, a floor above it"
    fi
  fi
done < <(includes src)

# tests/ and bench/ meet only in harness/, which includes neither.
while IFS=: read -r file line path; do
  [ -n "$file" ] || continue
  [ ! -e "tests/$path" ] || fail "$file:$line: a benchmark includes \"$path\" of the tests"
done < <(includes bench)
while IFS=: read -r file line path; do
  [ -n "$file" ] || continue
  [ ! -e "bench/$path" ] || fail "$file:$line: a test includes \"$path\" of the benchmarks"
done < <(includes tests)
while IFS=: read -r file line path; do
  [ -n "$file" ] || continue
  if [ -e "tests/$path" ] || [ -e "bench/$path" ]; then
    fail "$file:$line: the harness includes \"$path\" of the tests or the benchmarks"
  fi
done < <(includes harness)

[ "$status" -eq 0 ] && echo "layers: ok"
exit "$status"
