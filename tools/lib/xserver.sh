# Sourced (bash) by the scripts that need a private X server or session bus:
#   xserver_start      Xvfb on a free display; exports DISPLAY, sets xserver_pid
#   session_bus_start  a session bus; exports DBUS_SESSION_BUS_ADDRESS
# A server that does not come up ends the script: one line on stderr, status 1.
# Each is ended by its pid when the script ends (see processes.sh).
. "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

# _await_address <pid> <file> <what> <log>: waits up to 10 s for the server to
# write its address into <file>; ends the script if it dies or stays silent.
_await_address() {
  local pid=$1 file=$2 what=$3 log=$4 why
  for _ in $(seq 100); do
    [ -s "$file" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  why="no answer in 10 s"
  kill -0 "$pid" 2>/dev/null || why="it ended"
  [ -s "$log" ] && why="$why: $(tail -n1 "$log")"
  echo "${0##*/}: $what did not come up ($why)" >&2
  exit 1
}

xserver_start() {
  local dir
  dir=$(mktemp -d)
  at_exit "rm -rf -- '$dir'"
  # -noreset: otherwise the server resets whenever its last client leaves, and
  # a client connecting in that moment is refused.
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$dir/display" >"$dir/log" 2>&1 &
  xserver_pid=$!
  at_exit "stop_pid $xserver_pid"
  _await_address "$xserver_pid" "$dir/display" "the private X server (Xvfb)" "$dir/log"
  export DISPLAY=":$(head -n1 "$dir/display")"
}

session_bus_start() {
  local dir
  dir=$(mktemp -d)
  at_exit "rm -rf -- '$dir'"
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dir/address" >"$dir/log" 2>&1 &
  local pid=$!
  at_exit "stop_pid $pid"
  _await_address "$pid" "$dir/address" "the private session bus (dbus-daemon)" "$dir/log"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$dir/address")
}
