#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, unpacks it into a
# scratch root as dpkg would install it, checks its control data and files,
# validates the .desktop and AppStream files, and runs the installed
# tavilor-calc and `tavilor --screenshot` from the scratch root.
#   check_package.sh BUILD_FOLDER
build=${1:?usage: check_package.sh BUILD_FOLDER}
# The shared checks of the command-line tests; tavilor-calc is the installed one below.
. "$(dirname "${BASH_SOURCE[0]}")/../cli/lib/checks.sh" "$build/cli/tavilor-calc"

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not build the package"
  exit 1
fi
deb=$(ls "$work"/package/tavilor_*.deb)
root=$work/root
dpkg-deb -x "$deb" "$root"

check "package name" test "$(dpkg-deb -f "$deb" Package)" = tavilor
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
  check "Depends names $library (from the libraries the programs link): $depends" grep -q "\b$library\b" <<<"$depends"
done

for file in usr/bin/tavilor usr/bin/tavilor-calc \
  usr/share/tavilor/guide/front/default.htm usr/share/tavilor/help/index.htm \
  usr/share/tavilor/molecule/molecules.txt \
  usr/share/applications/org.tavilor.Tavilor.desktop \
  usr/share/applications/org.tavilor.Tavilor.EquationEditor.desktop \
  usr/share/mime/packages/org.tavilor.Tavilor.xml \
  usr/share/metainfo/org.tavilor.Tavilor.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/org.tavilor.Tavilor.svg; do
  check "the package holds /$file" test -f "$root/$file"
done
check "everything is under /usr" test "$(ls "$root")" = usr

for desktop in "$root"/usr/share/applications/*.desktop; do
  said=$(desktop-file-validate "$desktop" 2>&1)
  check "desktop-file-validate passes on ${desktop##*/} without a hint (one main category): $said" \
    test $? -eq 0 -a -z "$said"
done
editor=$root/usr/share/applications/org.tavilor.Tavilor.EquationEditor.desktop
check "the editor entry opens a file in the editor" grep -qx 'Exec=tavilor --equation-editor %f' "$editor"
check "the editor entry takes equation documents" grep -qx 'MimeType=application/x-tavilor-equation;' "$editor"
# The MIME package, compiled as the desktop would, maps *.tveq to the type.
mime=$work/mime
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/org.tavilor.Tavilor.xml" "$mime/packages/"
said=$(XDG_DATA_DIRS=$work update-mime-database "$mime" 2>&1)
check "update-mime-database takes the MIME package: $said" test $? -eq 0 -a -z "$said"
check "*.tveq is application/x-tavilor-equation" grep -qx 'application/x-tavilor-equation:\*\.tveq' "$mime/globs"
check "appstreamcli validate passes" appstreamcli validate --no-net \
  "$root/usr/share/metainfo/org.tavilor.Tavilor.metainfo.xml"

calc=$root/usr/bin/tavilor-calc
expect_out CalcMolecularWeight 'H`2`O;36g' '18.0153;2,H ,2.01588,11.1898%;1,O ,15.9994,88.8102%;36.;2.0;1.2x10^24^;'

mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
env HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
  "$root/usr/bin/tavilor" --screenshot "$work/shot.png" --module 'Mole Weight' 2>"$work/err"
rc=$?
check "the installed tavilor takes a screenshot: exit $rc, $(cat "$work/err")" test $rc -eq 0
check "the screenshot is a PNG" grep -q PNG <(head -c 8 "$work/shot.png")
# A program that misses its data folder says so on standard error at start.
check "the installed tavilor finds its data: $(cat "$work/err")" test -z "$(grep '^tavilor:' "$work/err")"

finish
