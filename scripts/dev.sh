#!/usr/bin/env bash
# Set-up, build and run, for a fresh Debian machine and every day alike (idempotent).
#   scripts/dev.sh run    install what is missing, build, and open the game's window on the menu
#                         (with a display), or play the demo script headless and print a short
#                         account of it (without one)
#   scripts/dev.sh test   install what is missing, check the layers (the platform knows nothing of
#                         the game, every folder includes only its own and lower ones) and that
#                         every path a comment or a doc names exists, build, run every test: the
#                         normal build, the AddressSanitizer + UndefinedBehaviorSanitizer build,
#                         and bounded fuzz runs; the window tests run under an Xvfb display that
#                         this command starts
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake ninja-build g++ pkg-config clang libclang-rt-14-dev libgtest-dev libgmock-dev
          libbenchmark-dev libsqlite3-dev libbullet-dev libbox2d-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libcpp-httplib-dev
          libsdl2-dev libsdl2-ttf-dev libgl-dev libgl1-mesa-dri libglx-mesa0 xvfb
          fonts-dejavu-core fonts-noto-cjk fonts-kacst-one)
JOBS=$(nproc 2>/dev/null || echo 4)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

start_display() {
  # The window tests draw under a virtual display of our own with Mesa's software renderer.
  local out; out=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$out" 2>/dev/null &
  XVFB_PID=$!
  trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do [ -s "$out" ] && break; sleep 0.1; done
  [ -s "$out" ] || { echo "Xvfb did not start"; return 1; }
  export DISPLAY=":$(head -1 "$out")" LIBGL_ALWAYS_SOFTWARE=1 PARTYGAME_REQUIRE_DISPLAY=1
  rm -f "$out"
}

fuzz() {
  # Only the fuzz targets (the script reader, the store loader, the game server's replies, the
  # world cup's and the world-time service's replies and the stored dates), optimised without
  # debug info.
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPARTYGAME_FUZZ=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-fuzz -j "$JOBS" --target fuzz_targets
  local seconds=${FUZZ_SECONDS:-20}
  for target in build-fuzz/*_fuzz; do
    local name; name=$(basename "$target" _fuzz)
    local corpus; corpus=$(mktemp -d)
    cp -r "fuzz/corpus/$name/." "$corpus/" 2>/dev/null || true
    echo "fuzzing $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" 2>"$corpus.log" \
      || { tail -50 "$corpus.log"; echo "fuzz target $name failed"; return 1; }
    rm -rf "$corpus" "$corpus.log"
  done
}

case "${1:-}" in
  run)
    install_missing
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      # A display: the game opens its window on the menu (the player's own data dir).
      ./build/partygame --window
    else
      # No display: the demo plays headless on a fresh data dir and tells its road in short.
      data=$(mktemp -d)
      code=0
      ./build/partygame --data-dir "$data" --script scripts/demo.script --summary || code=$?
      rm -rf "$data"
      exit "$code"
    fi
    ;;
  test)
    install_missing
    scripts/check_platform_boundary.sh
    scripts/check_match_boundary.sh
    scripts/check_layers.sh
    scripts/check_paths.sh
    start_display
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    ctest --test-dir build --output-on-failure -j "$JOBS"
    build build-asan -DPARTYGAME_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DPARTYGAME_BENCH=OFF
    # The system's GL, X and font libraries keep some allocations to the end; ours may not.
    # intercept_tls_get_addr=0: this compiler's sanitizer runtime can take a dynamic TLS block
    # of the GL driver for an old glibc header and read past it, so the leak checker's tracer
    # died now and then (about 1 in 150 window tests) after the test itself had passed.
    ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
      ctest --test-dir build-asan --output-on-failure -j "$JOBS"
    fuzz
    ;;
  *)
    echo "usage: scripts/dev.sh run|test" >&2
    exit 2
    ;;
esac
