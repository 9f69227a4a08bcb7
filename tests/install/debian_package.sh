#!/bin/sh
# Builds the Debian package with cpack into a throw-away folder and checks
# what a user installing it would get: the dependencies dpkg-shlibdeps found
# in the executables, the program folder and the desktop entry.
# Usage: debian_package.sh <build dir>
set -u
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! (cd "$build" && cpack -G DEB -B "$work") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
fi
set -- "$work"/tolvane_*.deb
[ -f "$1" ] || { cat "$work/cpack.log"; echo "FAIL: no tolvane_*.deb made"; exit 1; }
package=$1

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
# Found in the executables, plus the platform plugin Qt loads at run time.
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6 qt6-qpa-plugins; do
    case ", $depends," in
        *", $needed "* | *", $needed,"*) ;;
        *) fail "Depends lacks $needed" ;;
    esac
done

dpkg-deb -c "$package" | awk '{print $NF}' >"$work/contents"
for file in ./usr/bin/tolvane ./usr/lib/tolvane/TolvaneStartup ./usr/lib/tolvane/tolvane.exe \
            ./usr/lib/tolvane/Templates/1.jpg ./usr/lib/tolvane/Templates/108/108.htm \
            ./usr/share/applications/tolvane.desktop ./usr/share/doc/tolvane/copyright \
            ./usr/share/icons/hicolor/48x48/apps/tolvane.png; do
    grep -qxF "$file" "$work/contents" || fail "package lacks $file"
done

[ "$failures" -eq 0 ] || exit 1
echo "package OK: $(basename "$package")"
