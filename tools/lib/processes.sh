# Sourced (bash): clean-up for the scripts in tools/.
#   at_exit <command>  runs the command when the script ends (also on Ctrl-C or
#                      a kill), the last registered first
#   stop_pid <pid>     TERM, a few seconds' grace, then KILL; reaped if our child
[ -n "${_tolvane_processes_sourced:-}" ] && return 0
_tolvane_processes_sourced=1

_at_exit_commands=()
at_exit() {
  _at_exit_commands=("$1" "${_at_exit_commands[@]}")
}
_run_at_exit() {
  local command
  for command in "${_at_exit_commands[@]}"; do
    eval "$command" || true
  done
}
trap _run_at_exit EXIT
# Without these a signal ends bash without running its EXIT trap.
trap 'exit 130' INT
trap 'exit 143' TERM HUP

stop_pid() {
  local pid=$1
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
