#!/usr/bin/env bash
# tavilor --render-equation / --render-file: one equation written in a format
# without a window. $1: tavilor-calc (for the shared checks); the program is
# $TAVILOR, else the tavilor beside it in the build.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"
tavilor=${TAVILOR:-$(dirname "$calc")/../app/tavilor}
[[ -x $tavilor ]] || { echo "FAIL: no tavilor program at $tavilor" >&2; exit 1; }

# Headless as a user's shell would have it: no display, no platform chosen,
# and private folders that must stay untouched.
mkdir -p "$work/tmp" "$work/config" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export TMPDIR=$work/tmp XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config HOME=$work/home
export ASAN_OPTIONS=detect_leaks=0
cd "$work" || exit 1

# Runs tavilor with the arguments into $work/out, $work/err and $rc.
render() {
  "$tavilor" "$@" >"$work/out" 2>"$work/err"
  rc=$?
}

# expect_print LINE ARG...: exit 0 and exactly LINE on standard output.
expect_print() {
  local line=$1
  shift
  render "$@"
  if [[ $rc -ne 0 ]] || ! _holds_line "$work/out" "$line"; then
    fail "tavilor $*: exit $rc, $(_said) (expected exit 0, stdout '$line')"
  else
    checks=$((checks + 1))
  fi
}

# expect_exit CODE ARG...: exit CODE, nothing on standard output, a message.
expect_exit() {
  local code=$1
  shift
  render "$@"
  if [[ $rc -ne $code || -s "$work/out" || ! -s "$work/err" ]]; then
    fail "tavilor $*: exit $rc, $(_said) (expected exit $code and a message)"
  else
    checks=$((checks + 1))
  fi
}

water='H`2` + O`2` = H`2`O'
expect_print '2H`2` + O`2` = 2H`2`O' --render-equation "$water" --balance
expect_print '2H₂ + O₂ = 2H₂O' --render-equation "$water" --balance --format text
expect_print 'Cu + 2Ag⁺ = Cu²⁺ + 2Ag' --render-equation 'Cu + Ag^+^ = Cu^2+^ + Ag' --balance --format text
expect_print 'SO`4`^2-^' --render-equation 'SO`4`^2-^'
expect_print '<math xmlns="http://www.w3.org/1998/Math/MathML"><msub><mi>H</mi><mn>2</mn></msub></math>' \
  --render-equation 'H`2`' --format mathml --output -

render --render-equation 'H`2`O = H`2`O`2`' --balance
check "an unbalanceable equation: exit 1, not $rc" test $rc -eq 1
check "the balancer's status on stderr: $(_said)" _holds_line "$work/err" 'status 4: Input Error.'
check "nothing on stdout after a failure" test ! -s "$work/out"

# --help answers without a display or a window, naming both ways to start.
render --help
check "--help: exit 0, not $rc" test $rc -eq 0
check "--help names the window's options" grep -q -- '--equation-editor' "$work/out"
check "--help names the render command" grep -q -- '--render-equation' "$work/out"

long=$(printf 'C%.0s' {1..256})
expect_exit 2 --render-equation ''
expect_exit 2 --render-equation 'H`2`O' --format gif
expect_exit 2 --render-equation "$long"
expect_exit 2 --render-equation $'H\tO'
expect_exit 2 --render-equation 'H`2`O' --output out.gif
expect_exit 2 --render-equation 'H`2`O' --size 0
expect_exit 2 --render-equation 'H`2`O' --color red
expect_exit 2 --render-equation 'H`2`O' --background '#12345'
expect_exit 2 --render-equation 'H`2`O' --scale 0
expect_exit 2 --render-equation 'H`2`O' --render-file s.tveq
expect_exit 2 --render-equation 'H`2`O' --frobnicate
expect_exit 2 --render-equation
# A balanced equation longer than 255 characters is refused, never cut.
# Five elements of 39 atoms each written out, and their compound: 239
# characters typed, 256 once the coefficients 8, 8, 8, 8, 7 and 39 are in.
atoms() { printf "$1%.0s" {1..39}; }
many="$(atoms C)+$(atoms H)+$(atoms O)+$(atoms N)+$(atoms S)=$(printf 'CHONS%.0s' {1..7})CHON"
expect_exit 2 --render-equation "$many" --balance
check "the refusal names the limit: $(cat "$work/err")" grep -q 'longer than 255 characters' "$work/err"

# The document of the sulfate ion, byte for byte.
render --render-equation 'SO`4`^2-^' --format tveq --output s.tveq
check "tveq written: exit $rc, $(_said)" test $rc -eq 0 -a ! -s "$work/out"
check "1360 bytes" test "$(stat -c %s s.tveq)" -eq 1360
# bytes OFFSET COUNT: the bytes as hex pairs separated by blanks.
bytes() { od -An -tx1 -v -j "$1" -N "$2" s.tveq | xargs; }
check "text and its zero at 0: $(bytes 0 6)" test "$(bytes 0 6)" = "53 4f 34 32 2d 00"
check "kinds 4 4 1 2 2 at 256: $(bytes 256 20)" \
  test "$(bytes 256 20)" = "04 00 00 00 04 00 00 00 01 00 00 00 02 00 00 00 02 00 00 00"
check "height -14 at 1280" test "$(bytes 1280 4)" = "f2 ff ff ff"
check "weight 400 at 1296" test "$(bytes 1296 4)" = "90 01 00 00"
check "face at 1308: $(bytes 1308 6)" test "$(bytes 1308 6)" = "41 72 69 61 6c 00"
check "transparent at 1344" test "$(bytes 1344 4)" = "01 00 00 00"
check "white background at 1352" test "$(bytes 1352 4)" = "ff ff ff 00"
check "zero count at 1356" test "$(bytes 1356 4)" = "00 00 00 00"
expect_print 'SO₄²⁻' --render-file s.tveq --format text
expect_print 'SO`4`^2-^' --render-file s.tveq
# The style options change the document's look, not its equation.
render --render-file s.tveq --bold --italic --size 20 --font 'DejaVu Sans' --color '#102030' \
  --background '#FFEEDD' --output styled.tveq
check "styled document written: exit $rc, $(_said)" test $rc -eq 0
styled() { od -An -tx1 -v -j "$1" -N "$2" styled.tveq | xargs; }
check "height -20" test "$(styled 1280 4)" = "ec ff ff ff"
check "bold" test "$(styled 1296 4)" = "bc 02 00 00"
check "italic" test "$(styled 1300 1)" = "01"
check "opaque" test "$(styled 1344 4)" = "02 00 00 00"
check "text colour as 0x00BBGGRR" test "$(styled 1348 4)" = "10 20 30 00"
check "background colour as 0x00BBGGRR" test "$(styled 1352 4)" = "ff ee dd 00"
expect_print 'SO`4`^2-^' --render-file styled.tveq

# Documents that are not ones are refused; files that cannot be read or written fail with 3.
head -c 1359 s.tveq >short.tveq
{ cat s.tveq; printf '\0'; } >long.tveq
{ head -c 1 s.tveq; printf '`'; tail -c +3 s.tveq; } >marker.tveq
expect_exit 2 --render-file short.tveq
expect_exit 2 --render-file long.tveq
expect_exit 2 --render-file marker.tveq
expect_exit 3 --render-file missing.tveq
expect_exit 3 --render-equation 'H`2`O' --output no/such/folder/out.png

# A reader gone before the output comes (true exits long before the program
# has started): a message and exit 3, not a death by SIGPIPE.
"$tavilor" --render-equation "$water" --format text 2>"$work/err" | true
rc=${PIPESTATUS[0]}
check "a closed pipe: exit 3, not $rc; $(cat "$work/err")" test "$rc" -eq 3
check "a closed pipe is named" grep -q 'Broken pipe' "$work/err"

# Pictures, with the format taken from the extension.
render --render-equation "$water" --balance --output eq.png
check "png written: exit $rc, $(_said)" test $rc -eq 0
render --render-equation "$water" --balance --output eq.svg
check "svg written: exit $rc, $(_said)" test $rc -eq 0
render --render-equation "$water" --balance --format pdf --output eq.pdf --background white
check "--background white is not a colour: exit $rc" test $rc -eq 2
render --render-equation "$water" --balance --format pdf --output eq.pdf
check "pdf written: exit $rc, $(_said)" test $rc -eq 0
check "the PDF starts as one" grep -q '^%PDF' eq.pdf
render --render-equation "$water" --balance --format png --scale 3 --background '#FFFFFF'
check "png to standard output: exit $rc" test $rc -eq 0
cp "$work/out" big.png
pictures() {
  python3 - "$@" <<'PY' 2>"$work/py"
import struct, sys, xml.etree.ElementTree as ET
def header(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG"
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    return width, height, colour
width, height, colour = header(sys.argv[1])
assert colour == 6, "the PNG has no alpha channel (colour type %d)" % colour
root = ET.parse(sys.argv[2]).getroot()
assert root.tag.endswith("svg"), root.tag
big = header(sys.argv[3])
assert abs(big[0] - 3 * width) <= 3, "scale 3 gives %r from %r" % (big, (width, height))
PY
}
if pictures eq.png eq.svg big.png; then checks=$((checks + 1)); else fail "pictures: $(cat "$work/py")"; fi
made=$(ls -A "$work/tmp" "$work/runtime" | grep -v -e '^$' -e ':$')
check "no temporary folder made: $made" test -z "$made"
check "no settings written" test -z "$(ls -A "$work/config")"

finish
