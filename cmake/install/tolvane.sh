#!/bin/sh
# Starts Odrell's Tolvane from the program folder installed beside bin/.
# Found through this script's own location, so the install prefix can move.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/tolvane/TolvaneStartup" "$@"
