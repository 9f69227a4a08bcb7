# Sourced (bash) by the scripts that run a build's tests:
#   checked_ctest <build dir> [ctest options...]
# runs ctest in that build, then fails (status 1, after ctest's own summary):
#   - when a test left a process running: each is named, then ended by its pid;
#   - under CI=true, when a test that needs an X display, wine or AT-SPI was
#     skipped: a need missing on the CI machine must not pass as a green run.
. "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

checked_ctest() {
  local dir=$1 status=0 mark environ pid
  shift
  # Every process the tests start inherits this mark: whatever still carries
  # it after ctest has returned was left behind.
  mark="$$-$(date +%s%N)"
  rm -f -- "$dir/ctest-results.xml"
  TOLVANE_TEST_RUN=$mark ctest --test-dir "$dir" --output-junit ctest-results.xml "$@" || status=$?

  local left=()
  for environ in /proc/[0-9]*/environ; do
    grep -qzxF "TOLVANE_TEST_RUN=$mark" "$environ" 2>/dev/null || continue
    pid=${environ#/proc/}
    left+=("${pid%/environ}")
  done
  if [ ${#left[@]} -gt 0 ]; then
    echo "${0##*/}: tests in $dir left these processes running (now ended):" >&2
    ps -o pid=,args= -p "$(IFS=,; echo "${left[*]}")" >&2 || true
    for pid in "${left[@]}"; do stop_pid "$pid"; done
    status=1
  fi

  if [ "${CI:-}" = true ]; then
    local skipped
    skipped=$(comm -12 \
      <(awk '/<testcase /  { match($0, /name="[^"]*"/); name = substr($0, RSTART + 6, RLENGTH - 7) }
             /<skipped/    { print name }' "$dir/ctest-results.xml" | sort) \
      <(ctest --test-dir "$dir" -N -L '^(e2e|window|a11y|install|windows)$' | sed -n 's/^ *Test *#[0-9]*: //p' | sort))
    if [ -n "$skipped" ]; then
      echo "${0##*/}: under CI=true these tests must run, but were skipped: $(echo $skipped)" >&2
      status=1
    fi
  fi
  return "$status"
}
