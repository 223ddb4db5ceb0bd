#!/usr/bin/env bash
# The folders of src/ are the layers of the game, in one order from the ground up: a file includes
# headers of its own folder and of folders on lower floors only, and two folders on one floor
# include nothing of each other. Some folders have rooms with an order of their own (INNER below):
# inside src/minigames/ the players' shared layer (the files directly in it) is the ground and
# every family folder a room above it that includes no other family's; inside src/ballgame/ the
# online client is the ground, the match (the files directly in it) stands on it and the menu on
# top; inside src/match/ the controller and its tables stand under the dressing.
#
# Every include of the project's own files is written in quotes from the top of src/ (or of
# tests/, or as "harness/..."), never in angle brackets and never through "." or "..": a path that
# climbs out of its folder would pass any rule written on folder names. Nothing in src/ includes
# the harness, the tests or the benchmarks, and tests/ and bench/ include nothing of each other
# (both build on harness/).
#
# One pass: one grep lists every include of the repository's C++ files and one awk program judges
# them all. Exits 1, listing every include that breaks a rule with its file:line.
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

# The rooms inside a folder, from the ground up, one floor a "|"-separated part: "." is the files
# directly in the folder, "*" every subfolder not named, each a room of its own on that floor.
# Every subfolder of such a folder must stand in its list.
INNER=(
  "minigames: . | *"
  "ballgame: online | . | menu"
  "match: . | dressing"
)

floors=$(printf '%s\n' "${FLOORS[@]}")
inner=$(printf '%s\n' "${INNER[@]}")
folders=$(find src -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
subfolders=$(find src -mindepth 2 -maxdepth 2 -type d -printf '%P\n' | sort)
files=$(git ls-files --cached --others --exclude-standard)

# "file:line:text" of every include line of the C++ sources of the repository.
trees=()
for tree in src tests bench harness fuzz tools; do [ -d "$tree" ] && trees+=("$tree"); done
{
  grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${trees[@]}" --include='*.h' --include='*.cpp' || true
} | awk -v floors="$floors" -v inner="$inner" -v folders="$folders" -v subfolders="$subfolders" \
  -v files="$files" '
BEGIN {
  n = split(floors, rows, "\n")
  for (i = 1; i <= n; i++) {
    m = split(rows[i], names, " ")
    for (j = 1; j <= m; j++) floorOf[names[j]] = i
  }
  n = split(folders, list, "\n")
  for (i = 1; i <= n; i++) if (list[i] != "") isFolder[list[i]] = 1
  n = split(files, list, "\n")
  for (i = 1; i <= n; i++) if (list[i] != "") exists[list[i]] = 1
  # The include roots of the project beside src/: what an angle include of them would name.
  split("harness tests bench fuzz tools support", list, " ")
  for (i in list) ownRoot[list[i]] = 1

  n = split(inner, rows, "\n")
  for (i = 1; i <= n; i++) {
    if (rows[i] == "") continue
    folder = rows[i]; sub(/:.*/, "", folder)
    rest = rows[i]; sub(/^[^:]*:[[:space:]]*/, "", rest)
    m = split(rest, parts, "|")
    hasInner[folder] = 1
    for (j = 1; j <= m; j++) {
      k = split(parts[j], names, " ")
      for (l = 1; l <= k; l++) {
        if (names[l] == "*") wildFloor[folder] = j
        else innerFloor[folder "/" names[l]] = j
      }
    }
  }
  n = split(subfolders, list, "\n")
  for (i = 1; i <= n; i++) {
    if (list[i] == "") continue
    folder = list[i]; sub(/\/.*/, "", folder)
    if (folder in hasInner && !((list[i]) in innerFloor) && !(folder in wildFloor)) {
      print "src/" list[i] "/ has no room in the order of src/" folder "/: give it one in scripts/check_layers.sh"
      bad = 1
    }
  }
  for (f in isFolder)
    if (!(f in floorOf)) {
      print "src/" f "/ stands on no floor: give it one in scripts/check_layers.sh"
      bad = 1
    }
}

function fail(text) {
  print where ": " text
  bad = 1
}

function dirOf(p) {
  if (p !~ /\//) return ""
  sub(/\/[^\/]*$/, "", p)
  return p
}

# The room of a path below src/, for a folder with rooms: "ballgame/menu" for a header of the
# menu folder, "ballgame/." for one directly in src/ballgame/; the folder itself otherwise.
function roomOf(p,    top, rest, sub1) {
  top = p; sub(/\/.*/, "", top)
  if (!(top in hasInner)) return top
  rest = substr(p, length(top) + 2)
  if (rest !~ /\//) return top "/."
  sub1 = rest; sub(/\/.*/, "", sub1)
  return top "/" sub1
}

function roomFloor(room,    top) {
  if (room in innerFloor) return innerFloor[room]
  top = room; sub(/\/.*/, "", top)
  return wildFloor[top]
}

function roomName(room) {
  if (room ~ /\/\.$/) return "src/" substr(room, 1, length(room) - 2) "/ (its own files)"
  return "src/" room "/"
}

{
  # file:line:text (the text may hold colons of its own)
  file = $0; sub(/:.*/, "", file)
  rest = substr($0, length(file) + 2)
  line = rest; sub(/:.*/, "", line)
  text = substr(rest, length(line) + 2)
  where = file ":" line
  angle = (text ~ /^[[:space:]]*#[[:space:]]*include[[:space:]]*</)
  path = text
  if (angle) { sub(/^[^<]*</, "", path); sub(/>.*/, "", path) }
  else { sub(/^[^"]*"/, "", path); sub(/".*/, "", path) }
  tree = file; sub(/\/.*/, "", tree)
  here = dirOf(file)
  top = path; sub(/\/.*/, "", top)

  if (angle) {
    if ((path ~ /\// && (top in isFolder || top in ownRoot)) || ("src/" path) in exists || ("tests/" path) in exists || \
        (here "/" path) in exists)
      fail("includes <" path ">, a header of the project: write it in quotes, \"" path "\"")
    # A header of src/ in angle brackets is judged by the layers all the same.
    if (!(tree == "src" && path ~ /\// && top in isFolder)) next
  }

  if (!angle && ("/" path "/") ~ /\/\.\.?\//) {
    fail("includes \"" path "\" through \".\" or \"..\": name the header from the top of src/ (or tests/, or harness/)")
    next
  }

  if (!angle && path !~ /\//) {
    if (!((here "/" path) in exists))
      fail("includes \"" path "\", which stands beside no such file: name it with its folder")
    next
  }

  if (tree == "src") {
    from = file; sub(/^src\//, "", from)
    fromTop = from; sub(/\/.*/, "", fromTop)
    if (!(top in floorOf)) {
      fail("includes \"" path "\", which is no part of the program")
      next
    }
    if (fromTop == "platform") next  # the platform names only itself: its own check
    if (fromTop != top) {
      if (floorOf[top] > floorOf[fromTop]) fail(fromTop "/ includes \"" path "\" of " top "/, a floor above it")
      else if (floorOf[top] == floorOf[fromTop]) fail(fromTop "/ includes \"" path "\" of " top "/, which shares its floor")
      next
    }
    if (!(top in hasInner)) next
    fromRoom = roomOf(from)
    toRoom = roomOf(path)
    if (fromRoom == toRoom) next
    if (roomFloor(toRoom) > roomFloor(fromRoom))
      fail(roomName(fromRoom) " includes \"" path "\" of " roomName(toRoom) ", a room above it")
    else if (roomFloor(toRoom) == roomFloor(fromRoom))
      fail(roomName(fromRoom) " includes \"" path "\" of " roomName(toRoom) ", which shares its floor")
    next
  }

  # tests/ and bench/ meet only in harness/, which includes neither.
  if (tree == "bench" && ("tests/" path) in exists) fail("a benchmark includes \"" path "\" of the tests")
  if (tree == "tests" && ("bench/" path) in exists) fail("a test includes \"" path "\" of the benchmarks")
  if (tree == "harness" && (("tests/" path) in exists || ("bench/" path) in exists))
    fail("the harness includes \"" path "\" of the tests or the benchmarks")
}

END {
  if (bad) exit 1
  print "layers: ok"
}
'
