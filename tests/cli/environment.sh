#!/usr/bin/env bash
# tavilor-calc in a faulty environment: unusable temporary folders, failed
# writes to standard output, --page with entries that write no page, and
# being ended by a signal. $1: the tavilor-calc executable.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"
# Background jobs keep SIGINT (without job control the shell would ignore it for them).
set -m

water='H`2`O;36g'
weight='18.0153;2,H ,2.01588,11.1898%;1,O ,15.9994,88.8102%;36.;2.0;1.2x10^24^;'
scratch=$work/tmp
mkdir -p "$scratch"

# empty FOLDER: true when FOLDER holds nothing.
empty() { [[ -z "$(ls -A "$1")" ]]; }

# A runtime folder where nothing can be made (as after su) hands over to
# TMPDIR, then to /tmp; the private folder goes at exit either way.
export XDG_RUNTIME_DIR=/proc TMPDIR=$scratch
expect_out CalcMolecularWeight "$water" "$weight"
check "the private folder under TMPDIR is removed at exit" empty "$scratch"
expect_page CalcMolecularWeight "$water" '36.'
export TMPDIR=$work/missing
expect_out CalcMolecularWeight "$water" "$weight"
unset XDG_RUNTIME_DIR TMPDIR

# Only when no folder works does a calculation fail with status 80, naming the
# folders tried. /tmp is bound read-only onto itself in a mount namespace of
# its own, where the machine allows one (root on Linux), so a build under /tmp
# still runs.
if unshare -m true 2>/dev/null; then
  unshare -m bash -c 'mount --bind /tmp /tmp && mount -o remount,bind,ro /tmp &&
    exec env XDG_RUNTIME_DIR=/proc TMPDIR="$1/missing" "$2" CalcMolecularWeight "$3"' \
    - "$work" "$calc" "$water" >"$work/out" 2>"$work/err"
  rc=$?
  check "no usable folder: exit 1, not $rc" test "$rc" -eq 1
  check "no usable folder: status 80 and the folders tried: $(cat "$work/err")" \
    test "$(cat "$work/err")" = "status 80: Unable to write the solution page.
tavilor-calc: no private temporary folder could be made under: /proc (No such file or directory), \
$work/missing (No such file or directory), /tmp (Read-only file system)"
else
  echo "skipped: no mount namespace for a read-only /tmp"
fi

# A result that cannot be written is a failure with a message, not a success.
"$calc" FormulaWeight 'H`2`O' >/dev/full 2>"$work/err"
rc=$?
check "a full disk: exit 1, not $rc" test "$rc" -eq 1
check "a full disk is reported: $(cat "$work/err")" \
  grep -qx 'tavilor-calc: cannot write to standard output: No space left on device' "$work/err"
"$calc" --list >/dev/full 2>/dev/null
check "--list on a full disk exits 1" test $? -eq 1

# --page is refused (exit 2, nothing written) by entries that write no page.
for entry in FormulaWeight AssignOxidationNumbers CountSigFigs; do
  expect_usage "tavilor-calc: $entry writes no solution page, so --page does not apply" \
    "$entry" 'H`2`O' --page "$work/refused.htm"
done
check "a refused --page writes no file" test ! -e "$work/refused.htm"

# start_blocked COMMAND...: starts COMMAND (tavilor-calc) in the background
# with its standard output on a pipe that is already full, so it stays alive,
# blocked in writing its result, once it has worked it out. Sets $pid.
start_blocked() {
  rm -f "$work/pipe"
  mkfifo "$work/pipe"
  exec 3<>"$work/pipe"
  python3 - "$work/pipe" <<'PY'
import os, sys
fd = os.open(sys.argv[1], os.O_WRONLY | os.O_NONBLOCK)
for size in (65536, 4096, 1):
    try:
        while True:
            os.write(fd, b"x" * size)
    except BlockingIOError:
        pass
PY
  "$@" >"$work/pipe" 2>"$work/err" 3>&- &
  pid=$!
  local i
  for ((i = 0; i < 300; i++)); do
    grep -q pipe_write "/proc/$pid/wchan" 2>/dev/null && return 0
    [[ "$(cut -d' ' -f1-2 "/proc/$pid/syscall" 2>/dev/null)" == "1 0x1" ]] && return 0
    sleep 0.1
  done
  return 1
}

in_scratch=(env -u XDG_RUNTIME_DIR TMPDIR="$scratch")

# An entry that needs no page makes no temporary folder; when the reader of
# its output goes away, the failed write is reported (exit 1), not a silent end.
if start_blocked "${in_scratch[@]}" "$calc" FormulaWeight 'H`2`O'; then
  check "no temporary folder for an entry without a page" empty "$scratch"
  exec 3>&-
  wait "$pid"
  rc=$?
  check "a closed pipe: exit 1, not $rc" test "$rc" -eq 1
  check "a closed pipe is reported: $(cat "$work/err")" \
    grep -qx 'tavilor-calc: cannot write to standard output: Broken pipe' "$work/err"
else
  fail "FormulaWeight never blocked on its output"
  kill "$pid" 2>/dev/null
fi

# SIGTERM, SIGINT and SIGHUP remove the private folder with its page and end
# the tool with 128 + the signal number.
for signal in TERM INT HUP; do
  if start_blocked "${in_scratch[@]}" "$calc" CalcMolecularWeight "$water"; then
    pages=("$scratch"/tavilor-*/chem0100.htm)
    check "the page is in the private folder while the tool runs" test -f "${pages[0]}"
    kill -s "$signal" "$pid"
    wait "$pid"
    rc=$?
    expected=$((128 + $(kill -l "$signal")))
    check "SIG$signal: exit $expected, not $rc" test "$rc" -eq "$expected"
    check "SIG$signal removes the private folder" empty "$scratch"
  else
    fail "CalcMolecularWeight never blocked on its output"
    kill "$pid" 2>/dev/null
  fi
  exec 3>&-
done

finish
