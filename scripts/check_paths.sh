#!/usr/bin/env bash
# Every repository path that a comment or a doc names exists: the comments of the C++ sources
# (src/, tests/, harness/, bench/, fuzz/, tools/), of the scripts and the CMake files, and the text
# of README.md and docs/.
#
# A path is a word with a folder part ("src/match/game_table.h", "match/dressing/hat_fitter.h",
# "docs/online.md", "scripts/roads/"). It is checked when it ends in a file name of a kind the
# repository holds (.h, .cpp, .md, .sh, .script, ...) or begins with one of the repository's
# folders (src/, tests/, docs/, ...) or with a folder of src/ or tests/ (match/, platform/, ...).
# It may stand from the top of the repository, from src/ or tests/ (as the includes do), or from
# the folder of the file that names it or any folder above that. Of a word with a placeholder
# ("src/scenes/<game>.cpp", "platform/...", "menu/*.cpp") the folder before the placeholder is
# checked, and "name.*" needs some file "name.<kind>". Not paths: addresses (with "://"), absolute
# and home paths ("/games/...", "/tmp/...", "~/.local/..."), the build's output (build/...), and
# headers of the system's libraries. Exits 1, listing every path that is not there with its
# file:line.
set -euo pipefail
cd "$(dirname "$0")/.."

# What exists: every file of the repository, tracked or new (not ignored).
files=$(git ls-files --cached --others --exclude-standard)

# Where the names are.
sources=$(grep -E '^(src|tests|harness|bench|fuzz|tools)/.*\.(h|cpp)$' <<<"$files" || true)
scripts=$(grep -E '^(scripts/.*\.sh|\.ci/run|(.*/)?CMakeLists\.txt)$' <<<"$files" || true)
docs=$(grep -E '^(README\.md|docs/.*\.md)$' <<<"$files" || true)

# shellcheck disable=SC2086
awk -v sources="$sources" -v scripts="$scripts" '
BEGIN {
  n = split(sources, list, "\n"); for (i = 1; i <= n; i++) if (list[i] != "") kindOf[list[i]] = "source"
  n = split(scripts, list, "\n"); for (i = 1; i <= n; i++) if (list[i] != "") kindOf[list[i]] = "script"
  n = split("h cpp md sh script txt supp sqlite3", list, " "); for (i = 1; i <= n; i++) fileKind[list[i]] = 1
  n = split("/usr/include /usr/local/include", includeDirs, " ")
  bad = 0
}

# The path with "." and ".." resolved; "" when it climbs out of the repository.
function normal(p,    parts, n, i, depth, stack, out) {
  n = split(p, parts, "/")
  depth = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") { if (depth == 0) return ""; depth--; continue }
    stack[++depth] = parts[i]
  }
  out = ""
  for (i = 1; i <= depth; i++) out = out (i > 1 ? "/" : "") stack[i]
  return out
}
function exists(p) { p = normal(p); return p != "" && (p in have) }
# Whether `path` stands from the top, from src/ or tests/, or from the folder of `file` or above.
function found(path, file,    dir) {
  if (exists(path) || exists("src/" path) || exists("tests/" path)) return 1
  dir = file
  while (sub(/\/[^\/]*$/, "", dir)) if (exists(dir "/" path)) return 1
  return 0
}
function library(path,    i, line, name) {
  for (i in includeDirs) {
    name = includeDirs[i] "/" path
    if ((getline line < name) >= 0) { close(name); return 1 }
  }
  return 0
}
# "name.*": some file "name.<kind>" stands where a path may stand from.
function foundStem(stem, file,    k) {
  for (k in fileKind) if (found(stem k, file)) return 1
  return 0
}
function report(file, line, word) {
  printf "%s:%d: names \"%s\", which is not in the repository\n", file, line, word
  bad = 1
}
function check(text, file, line,    n, i, words, w, path, first, ext, cut) {
  n = split(text, words, /[][ \t"`'"'"'(),;|=]+/)
  for (i = 1; i <= n; i++) {
    w = words[i]
    if (w !~ /\// || w ~ /:\/\// || w ~ /^[\/~$]/) continue
    sub(/[.:!?]+$/, "", w)
    sub(/^\.\//, "", w)
    if (w !~ /[A-Za-z]/ || w !~ /\//) continue
    path = w
    if (match(path, /[<>*$%{}@#]|\.\.\.|…/)) {
      if (substr(path, RSTART) == "*" && substr(path, RSTART - 1, 1) == ".") {
        first = path; sub(/\/.*/, "", first)
        if (first in roots && !foundStem(substr(path, 1, RSTART - 1), file)) report(file, line, w)
        continue
      }
      # The folder before the placeholder.
      path = substr(path, 1, RSTART - 1)
      if (!sub(/\/[^\/]*$/, "", path)) continue
    }
    sub(/\/$/, "", path)
    first = path; sub(/\/.*/, "", first)
    ext = path; sub(/.*\//, "", ext)
    if (!sub(/.*\./, "", ext)) ext = ""
    if (first ~ /^build/) continue
    if (!(ext in fileKind) && !(first in roots)) continue
    if (found(path, file) || (ext == "h" && library(path))) continue
    report(file, line, w)
  }
}

# The first input: the list of what exists; every folder above a file exists too. The roots are
# the top folders and the folders of src/ and tests/.
FNR == NR {
  p = $0
  have[p] = 1
  while (sub(/\/[^\/]*$/, "", p)) have[p] = 1
  if ($0 ~ /\//) { p = $0; sub(/\/.*/, "", p); roots[p] = 1 }
  if ($0 ~ /^(src|tests)\/[^\/]+\//) { p = $0; sub(/^[^\/]+\//, "", p); sub(/\/.*/, "", p); roots[p] = 1 }
  next
}

FNR == 1 { kind = (FILENAME in kindOf) ? kindOf[FILENAME] : "doc"; inBlock = 0; rawEnd = "" }
kind == "doc" { check($0, FILENAME, FNR); next }
kind == "script" {
  if (match($0, /(^|[ \t])#/)) check(substr($0, RSTART), FILENAME, FNR)
  next
}
{
  # C++: the text of the // and /* */ comments, outside string, character and raw string literals.
  s = $0; text = ""
  while (s != "") {
    if (inBlock) {
      e = index(s, "*/")
      if (e == 0) { text = text " " s; break }
      text = text " " substr(s, 1, e - 1); s = substr(s, e + 2); inBlock = 0
      continue
    }
    if (rawEnd != "") {
      e = index(s, rawEnd)
      if (e == 0) break
      s = substr(s, e + length(rawEnd)); rawEnd = ""
      continue
    }
    if (!match(s, /\/\/|\/\*|R"[^ ()\\]*\(|"|'"'"'/)) break
    tok = substr(s, RSTART, RLENGTH); s = substr(s, RSTART + RLENGTH)
    if (tok == "//") { text = text " " s; break }
    if (tok == "/*") { inBlock = 1; continue }
    if (tok ~ /^R"/) { rawEnd = ")" substr(tok, 3, length(tok) - 3) "\""; continue }
    # A quoted literal: on to its closing quote, past escapes.
    while (s != "" && substr(s, 1, 1) != tok) s = substr(s, substr(s, 1, 1) == "\\" ? 3 : 2)
    s = substr(s, 2)
  }
  if (text != "") check(text, FILENAME, FNR)
}

END { exit bad }
' <(echo "$files") $sources $scripts $docs && echo "paths: ok"
