#!/usr/bin/env bash
# Runs the real launcher from a temporary program folder on the X display in
# $DISPLAY, drives it with xdotool like a person, and checks what the stand-in
# editor recorded and how the launcher ended.
#   launcher-e2e.sh <case> <built program folder> <e2e-tool>
set -uo pipefail
case=$1 built=$2 tool=$3

if [ -z "${DISPLAY:-}" ] || ! xdotool getdisplaygeometry >/dev/null 2>&1; then
  echo "needs an X display (an X server in \$DISPLAY, e.g. Xvfb): skipped"
  exit 77
fi

work=$(mktemp -d)
launcher_pid=""
# Every process running a program of this run's folder, found by its executable
# compared as a fixed string: the folder name is full of pattern characters.
our_processes() {
  local exe target
  for exe in /proc/[0-9]*/exe; do
    target=$(readlink "$exe" 2>/dev/null) || continue
    case $target in "$program"/*) echo "${exe%/exe}" | cut -d/ -f3 ;; esac
  done
}
cleanup() {
  [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null
  local pid
  for pid in $(our_processes); do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL ($case): $*"; exit 1; }

# A folder name a shell would trip over: it must stay plain text.
program="$work/Web Sites \$(touch pwned) 'it'"
mkdir -p "$program/Templates" "$work/elsewhere"
cp "$built/TolvaneStartup" "$program/"
[ "$case" = missing-editor ] || cp "$built/tolvane.exe" "$program/"
"$tool" make "$program/Templates/1.jpg" 320 180 1 || fail "fixture 1"
"$tool" make "$program/Templates/2.jpg" 150 90 2 || fail "fixture 2"
"$tool" make "$program/Templates/108.jpg" 200 113 3 || fail "fixture 108"

export TOLVANE_EDITOR_RECORD="$work/record"

start_launcher() {
  # The pointer starts in a corner, not where an earlier test left it.
  xdotool mousemove 0 0
  # Arguments Qt would act on: the launcher must ignore them all.
  (cd "$1" && exec timeout 60 "$program/TolvaneStartup" -reverse -stylesheet=none.qss -platform offscreen \
      2>"$work/stderr") &
  launcher_pid=$!
}

# This run's environment without what the environment cases set themselves,
# as NUL-ended entries; the stand-in editor writes its own block beside it.
base_environment() {
  env -0 | grep -zEv '^(DBUS_SESSION_BUS_ADDRESS|XDG_RUNTIME_DIR|TMPDIR|DESKTOP_STARTUP_ID)='
  printf '%s\0' "TOLVANE_EDITOR_ENVIRONMENT=$work/environ"
}

# The launcher with exactly the environment block in file $1.
start_with_environment() {
  xdotool mousemove 0 0
  (cd "$program" && exec "$tool" exec "$1" "$(command -v timeout)" 60 "$program/TolvaneStartup" 2>"$work/stderr") &
  launcher_pid=$!
}

# The launcher alone, its status printed; for cases that end before any window.
run_launcher() {
  local status=0
  timeout 60 "$program/TolvaneStartup" "$@" 2>"$work/stderr" || status=$?
  echo "$status"
}

find_window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1) || true
  [ -n "$id" ] || fail "no window \"$1\""
  echo "$id"
}

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

press() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  xdotool key "$2"
}

expect_end() {
  local status=0
  wait "$launcher_pid" || status=$?
  launcher_pid=""
  [ "$status" -eq 0 ] || fail "launcher ended with status $status"
}

expect_record() {
  for _ in $(seq 100); do
    [ -s "$work/record" ] && grep -q '^directory ' "$work/record" && break
    sleep 0.1
  done
  [ -s "$work/record" ] || fail "the editor was not started"
  # A second start would append a second record: give it time to show.
  sleep 1
  diff <(printf '%s\n' "$@") "$work/record" || fail "the editor was started with something else, or twice"
}

expect_no_record() {
  sleep 0.5
  [ ! -e "$work/record" ] || fail "the editor was started: $(cat "$work/record")"
}

# Compares a few points of the preview area with the decoded fixture.
expect_preview() {
  local window=$1 fixture=$2
  for point in "0 0" "10 5" "120 60" "149 89" "60 30"; do
    set -- $point
    local want got
    want=$("$tool" decoded "$fixture" "$1" "$2") || fail "cannot decode $fixture"
    got=$("$tool" pixel "$window" $((448 + $1)) $((162 + $2))) || fail "cannot read the screen"
    read -r wr wg wb <<<"$want"
    read -r gr gg gb <<<"$got"
    for d in $((wr - gr)) $((wg - gg)) $((wb - gb)); do
      [ "${d#-}" -le 4 ] || fail "preview of $fixture at $point: screen $got, decoded $want"
    done
  done
}

open_chooser() {
  local welcome
  welcome=$(find_window "Odrell's Tolvane")
  click "$welcome" 230 284
  chooser=$(find_window "Select Web Site Template")
  sleep 0.3
}

case $case in
new-page)
  start_launcher "$work/elsewhere"
  welcome=$(find_window "Odrell's Tolvane")
  eval "$(xdotool getwindowgeometry --shell "$welcome")"
  [ "$WIDTH" = 470 ] && [ "$HEIGHT" = 331 ] || fail "welcome window is ${WIDTH}x$HEIGHT"
  eval "$(xdotool getdisplaygeometry --shell)"
  [ $((X * 2 + 470 - WIDTH)) -le 2 ] && [ $((X * 2 + 470 - WIDTH)) -ge -2 ] || fail "not centred: x=$X"
  click "$welcome" 230 212
  expect_end
  expect_record "arguments 0" "directory $work/elsewhere"
  ;;
template)
  start_launcher "$program"
  open_chooser
  expect_preview "$chooser" "$program/Templates/1.jpg"
  press "$chooser" Down
  sleep 0.3
  expect_preview "$chooser" "$program/Templates/2.jpg"
  [ "$("$tool" pixel "$chooser" $((448 + 170)) $((162 + 100)))" = "255 255 255" ] ||
    fail "no white around a small preview"
  click "$chooser" 544 308
  expect_end
  expect_record "arguments 1" "argument $program/Templates/2/2.htm" "directory $program"
  ;;
other-directory)
  # Started from elsewhere, previews still come from the program's own folder.
  start_launcher "$work/elsewhere"
  open_chooser
  expect_preview "$chooser" "$program/Templates/1.jpg"
  click "$chooser" 544 308
  expect_end
  expect_record "arguments 1" "argument $program/Templates/1/1.htm" "directory $program"
  ;;
all-templates)
  # Down held through the whole list, as fast as a key repeats: every change
  # is taken and the last template shows. Under the sanitizer build this is
  # also the leak check of a full chooser session.
  start_launcher "$program"
  open_chooser
  xdotool windowfocus "$chooser"
  xdotool key --delay 30 --repeat 107 Down
  sleep 0.5
  expect_preview "$chooser" "$program/Templates/108.jpg"
  "$tool" close "$chooser"
  expect_end
  expect_no_record
  ;;
close-welcome)
  start_launcher "$program"
  "$tool" close "$(find_window "Odrell's Tolvane")"
  expect_end
  expect_no_record
  ;;
close-chooser)
  start_launcher "$program"
  open_chooser
  "$tool" close "$chooser"
  expect_end
  expect_no_record
  xdotool search --onlyvisible --name "^Odrell's Tolvane\$" >/dev/null && fail "the welcome window came back"
  ;;
missing-editor)
  start_launcher "$program"
  click "$(find_window "Odrell's Tolvane")" 230 212
  expect_end
  grep -q "cannot start $program/tolvane.exe" "$work/stderr" || fail "no report: $(cat "$work/stderr")"
  ;;
double-click-welcome)
  # Two clicks 1 ms apart: the second is queued before the first is handled.
  start_launcher "$program"
  welcome=$(find_window "Odrell's Tolvane")
  xdotool mousemove --window "$welcome" 230 212 click --repeat 2 --delay 1 1
  expect_end
  expect_record "arguments 0" "directory $program"
  ;;
double-click-slow-preview)
  # Template 2's preview takes a while to decode (large, yet inside the
  # decoder's work budget); a double-click on Load Template arrives while it does.
  "$tool" make "$program/Templates/2.jpg" 1900 1400 2 progressive || fail "slow fixture"
  start_launcher "$program"
  open_chooser
  xdotool windowfocus --sync "$chooser" 2>/dev/null || true
  xdotool mousemove --window "$chooser" 544 308 key Down click --repeat 2 --delay 40 1
  expect_end
  expect_record "arguments 1" "argument $program/Templates/2/2.htm" "directory $program"
  ;;
closed-stderr)
  # Started with standard error closed, a failed start's message must not
  # land in whatever took descriptor 2 (the display connection, once).
  rm "$program/tolvane.exe"
  (cd "$program" && exec timeout 60 "$program/TolvaneStartup" 2>&-) &
  launcher_pid=$!
  click "$(find_window "Odrell's Tolvane")" 230 212
  expect_end
  ;;
broken-stderr)
  # Standard error is a pipe whose reader has gone: writing must not kill it.
  rm "$program/tolvane.exe"
  mkfifo "$work/stderr-pipe"
  (exec timeout 60 "$program/TolvaneStartup" 2>"$work/stderr-pipe") &
  launcher_pid=$!
  : <"$work/stderr-pipe"
  click "$(find_window "Odrell's Tolvane")" 230 212
  expect_end
  ;;
no-display)
  status=$(DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= run_launcher)
  [ "$status" = 1 ] || fail "ended with $status without a display"
  [ "$(wc -l <"$work/stderr")" = 1 ] && grep -q "needs a graphical session" "$work/stderr" ||
    fail "said: $(cat "$work/stderr")"
  # A display that is named but cannot be reached.
  status=$(DISPLAY=:64999 WAYLAND_DISPLAY= QT_QPA_PLATFORM= run_launcher)
  [ "$status" = 1 ] || fail "ended with $status on an unreachable display"
  grep -q "needs a graphical session" "$work/stderr" || fail "said: $(cat "$work/stderr")"
  ! grep -qi "reinstall" "$work/stderr" || fail "advises reinstalling: $(cat "$work/stderr")"
  ;;
no-session-bus)
  # With no session bus, nothing but the launcher runs: a dbus-launch on PATH
  # (as when none is installed) or the installed one would start a bus.
  mkdir "$work/bin"
  printf '#!/bin/sh\ntouch "%s/dbus-launch-ran"\nexit 1\n' "$work" >"$work/bin/dbus-launch"
  chmod +x "$work/bin/dbus-launch"
  # LeakSanitizer cannot run under ptrace: a sanitizer build skips its leak check here.
  (cd "$program" && exec env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR PATH="$work/bin:$PATH" \
      ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
      strace -f -qq -e trace=execve -e signal=none -o "$work/trace" timeout 60 "$program/TolvaneStartup") &
  launcher_pid=$!
  "$tool" close "$(find_window "Odrell's Tolvane")"
  expect_end
  [ ! -e "$work/dbus-launch-ran" ] || fail "dbus-launch from PATH ran"
  programs=$(grep -c 'execve(' "$work/trace")
  [ "$programs" = 2 ] || fail "programs started: $(grep 'execve(' "$work/trace")"
  ;;
window-icon)
  # Both windows give the window system every size of the icon with the PNG
  # files' pixels, up to the rounding of Qt's premultiplied copy; the largest
  # size comes after the first paint.
  start_launcher "$program"
  for title in "Odrell's Tolvane" "Select Web Site Template"; do
    window=$(find_window "$title")
    for _ in $(seq 50); do
      xprop -len 4000000 -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON >"$work/icon"
      [ "$(tr ',' '\n' <"$work/icon" | wc -l)" = $((4 * 2 + 16 * 16 + 32 * 32 + 48 * 48 + 256 * 256)) ] && break
      sleep 0.1
    done
    /usr/bin/python3 - "$work/icon" "$TOLVANE_ICON_SOURCES" <<'EOF' || fail "the icon of \"$title\" differs from the PNG files'"
import sys
from PIL import Image

words = [int(word) for word in open(sys.argv[1]).read().split("=", 1)[1].split(",")]
sent = {}
while words:
    width, height = words[0], words[1]
    sent[(width, height)] = words[2:2 + width * height]
    del words[:2 + width * height]
sizes = [16, 32, 48, 256]
if sorted(sent) != [(size, size) for size in sizes]:
    sys.exit("sizes sent: %s" % sorted(sent))
for size in sizes:
    png = Image.open("%s/%dx%d/apps/tolvane.png" % (sys.argv[2], size, size)).convert("RGBA")
    for at, ((r, g, b, a), word) in enumerate(zip(png.getdata(), sent[(size, size)])):
        got = [word >> 24] + [((word >> shift) & 255) * (word >> 24) / 255 for shift in (16, 8, 0)]
        want = [a, r * a / 255, g * a / 255, b * a / 255]
        if any(abs(x - y) > 1 for x, y in zip(got, want)):
            sys.exit("size %d, pixel %d: sent %08x, the PNG has %s" % (size, at, word, (r, g, b, a)))
EOF
    [ "$title" = "Odrell's Tolvane" ] && click "$window" 230 284
  done
  "$tool" close "$window"
  expect_end
  expect_no_record
  ;;
double-click-template)
  # A double click on "Load An Existing Web Site Template": its second click
  # lands on the list that has just opened under the pointer, on Template #9,
  # and must choose nothing there. Clicked again as soon as the chooser shows:
  # inside the double-click time (Qt's default 400 ms) Template 1 stays; a
  # chooser slower to show than that makes it a click of its own, which
  # chooses #9 (near the limit either may be right). What shows is what loads.
  "$tool" make "$program/Templates/9.jpg" 200 113 2 || fail "fixture 9"
  start_launcher "$program"
  welcome=$(find_window "Odrell's Tolvane")
  xdotool mousemove --window "$welcome" 230 284 click 1
  first=$(date +%s%3N)
  for _ in $(seq 500); do
    xdotool search --onlyvisible --name "^Select Web Site Template\$" >/dev/null 2>&1 && break
    sleep 0.01
  done
  xdotool click 1
  gap=$(($(date +%s%3N) - first))
  chooser=$(find_window "Select Web Site Template")
  sleep 0.8
  if [ "$gap" -lt 300 ]; then chosen=1
  elif [ "$gap" -gt 500 ]; then chosen=9
  elif (expect_preview "$chooser" "$program/Templates/1.jpg") >/dev/null; then chosen=1
  else chosen=9
  fi
  echo "second click $gap ms after the first: Template $chosen expected"
  expect_preview "$chooser" "$program/Templates/$chosen.jpg"
  click "$chooser" 544 308
  expect_end
  expect_record "arguments 1" "argument $program/Templates/$chosen/$chosen.htm" "directory $program"
  ;;
exact-environment)
  # The editor gets the block the launcher was started with, byte for byte:
  # order, a name twice, empty values, entries no shell would pass on, and
  # what Qt's start-up takes out of its own environment (the start-up id).
  mkdir -m 700 "$work/runtime"
  odd_entries() { printf 'NO_EQUALS_SIGN\0=starts with equals\0EMPTY=\0TWICE=1\0LATIN1=caf\351\0TWICE=2\0'; }
  for row in "empty bus address, no runtime folder" "bus address twice, the first empty" \
             "a bus address, a private runtime folder, a start-up id"; do
    { base_environment
      printf '%s\0' "TMPDIR=$work"
      case $row in
      empty*) printf '%s\0' DBUS_SESSION_BUS_ADDRESS=; odd_entries ;;
      twice*) printf '%s\0' DBUS_SESSION_BUS_ADDRESS= "XDG_RUNTIME_DIR=$work/runtime" \
                             "DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus"; odd_entries ;;
      *) odd_entries; printf '%s\0' "DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus" \
                             "XDG_RUNTIME_DIR=$work/runtime" DESKTOP_STARTUP_ID=tolvane-e2e_TIME0 ;;
      esac
    } >"$work/block"
    rm -f "$work/record" "$work/environ"
    start_with_environment "$work/block"
    click "$(find_window "Odrell's Tolvane")" 230 212
    expect_end
    expect_record "arguments 0" "directory $program"
    cmp "$work/block" "$work/environ" || fail "$row: the editor's environment is not the launcher's"
  done
  ;;
no-runtime-folder)
  # Qt's start-up makes a missing runtime folder, or \$TMPDIR/runtime-\$USER
  # when XDG_RUNTIME_DIR is unset, and says so: the launcher makes neither
  # and says nothing, through a whole chooser session.
  mkdir "$work/tmp"
  for runtime in unset "$work/missing"; do
    { base_environment
      printf '%s\0' "TMPDIR=$work/tmp"
      [ "$runtime" = unset ] || printf '%s\0' "XDG_RUNTIME_DIR=$runtime"
    } >"$work/block"
    start_with_environment "$work/block"
    open_chooser
    press "$chooser" Down
    sleep 0.3
    "$tool" close "$chooser"
    expect_end
    made=$(ls -A "$work/tmp"; [ -e "$work/missing" ] && echo "$work/missing")
    [ -z "$made" ] || fail "XDG_RUNTIME_DIR $runtime: made $made"
    [ ! -s "$work/stderr" ] || fail "XDG_RUNTIME_DIR $runtime: said $(cat "$work/stderr")"
  done
  ;;
larger-than-the-screen)
  # At three times the size both windows are larger than the screen: each
  # keeps its top-left corner, where the title bar is, on the screen.
  export QT_SCALE_FACTOR=3
  start_launcher "$program"
  welcome=$(find_window "Odrell's Tolvane")
  eval "$(xdotool getwindowgeometry --shell "$welcome")"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ "$X" -le 8 ] && [ "$Y" -le 40 ] || fail "welcome window at $X,$Y"
  xdotool mousemove --window "$welcome" $((230 * 3)) $((284 * 3)) click 1
  chooser=$(find_window "Select Web Site Template")
  eval "$(xdotool getwindowgeometry --shell "$chooser")"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ "$X" -le 8 ] && [ "$Y" -le 40 ] || fail "chooser at $X,$Y"
  "$tool" close "$chooser"
  expect_end
  expect_no_record
  ;;
*)
  fail "unknown case"
  ;;
esac

[ ! -e "$work/pwned" ] && [ ! -e "$program/pwned" ] || fail "a folder name was run as a command"
echo "ok ($case)"
