#!/bin/sh
# Installs the build into a throw-away prefix, checks the layout, then starts the
# installed bin/tolvane on $DISPLAY until its window shows and closes it again.
# Usage: install_and_start.sh <build dir>   (exit 77 = skipped: no X display)
set -u
build=$1
title="Odrell's Tolvane"
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-install-XXXXXX")
prefix=$work/prefix
pid=

cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
need_file() { [ -f "$prefix/$1" ] || fail "missing $1"; }
need_exec() { [ -f "$prefix/$1" ] && [ -x "$prefix/$1" ] || fail "missing or not executable: $1"; }

# Processes still running a program from the installed tree.
running_from_prefix() {
    for exe in /proc/[0-9]*/exe; do
        target=$(readlink "$exe" 2>/dev/null) || continue
        case $target in "$prefix"/*) echo "${exe%/exe}" ;; esac
    done
}

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

need_exec bin/tolvane
need_exec lib/tolvane/TolvaneStartup
need_exec lib/tolvane/tolvane.exe
need_file share/applications/tolvane.desktop
need_file share/icons/hicolor/scalable/apps/tolvane.svg
for size in 16 24 32 48 64 128 256; do
    need_file "share/icons/hicolor/${size}x${size}/apps/tolvane.png"
done
# Each template is a small site: count the home pages the launcher hands over.
pages=0
for n in $(seq 108); do
    [ -f "$prefix/lib/tolvane/Templates/$n/$n.htm" ] && pages=$((pages + 1))
done
previews=$(find "$prefix/lib/tolvane/Templates" -maxdepth 1 -name '*.jpg' | wc -l)
[ "$pages" -eq 108 ] || fail "$pages template home pages installed, expected 108"
[ "$previews" -eq 108 ] || fail "$previews previews installed, expected 108"
need_file lib/tolvane/Templates/108/108.htm
need_file lib/tolvane/Templates/108.jpg

if grep -q "$prefix" "$prefix/bin/tolvane" 2>/dev/null; then
    fail "bin/tolvane names the install prefix; it must find the program folder by itself"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/tolvane.desktop" || fail "desktop entry does not validate"
else
    fail "desktop-file-validate not installed (Debian package desktop-file-utils)"
fi
grep -qx "Exec=tolvane" "$prefix/share/applications/tolvane.desktop" || fail "desktop entry does not run tolvane"
grep -qx "Name=$title" "$prefix/share/applications/tolvane.desktop" || fail "desktop entry has the wrong name"

if [ "$failures" -ne 0 ]; then
    exit 1
fi

if [ -z "${DISPLAY:-}" ]; then
    echo "SKIP: starting the program needs an X display (\$DISPLAY unset); the installed layout was checked"
    exit 77
fi
command -v xdotool >/dev/null || { echo "FAIL: xdotool not installed"; exit 1; }

# Start from the command the menu entry runs, with settings kept in the temp folder.
mkdir -p "$work/home"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    "$prefix/bin/tolvane" >"$work/run.log" 2>&1 &
pid=$!

window=$(timeout 20 xdotool search --sync --all --pid "$pid" --name "$title" 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
    cat "$work/run.log"
    fail "no window titled \"$title\" within 20 s"
else
    echo "window $window shown by pid $pid"
    exe=$(readlink "/proc/$pid/exe" 2>/dev/null)
    [ "$exe" = "$prefix/lib/tolvane/TolvaneStartup" ] || fail "bin/tolvane ran '$exe', not the installed launcher"
fi

kill -TERM "$pid" 2>/dev/null
waited=0
while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
done
kill -0 "$pid" 2>/dev/null && fail "launcher still running 10 s after SIGTERM"
wait "$pid" 2>/dev/null

left=$(running_from_prefix)
[ -z "$left" ] || fail "programs from the install prefix still running: $left"

[ "$failures" -eq 0 ] || exit 1
echo "install layout and start-up OK"
