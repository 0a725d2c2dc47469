# Checks shared by the command-line test scripts; each script sources this
# with the tavilor-calc executable as its argument:
#   . "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"
# Every check counts once, passed or failed; `finish` prints the count and
# exits non-zero when any failed. This file lives below tests/cli/ so the
# test list (tests/cli/*.sh) does not take it for a test.
set -u
calc=${1:?usage: SCRIPT TAVILOR-CALC}
checks=0
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fail MESSAGE: a failed check of the script's own.
fail() {
  echo "FAIL: $*" >&2
  checks=$((checks + 1))
  failures=$((failures + 1))
}

# check MESSAGE COMMAND...: passes when COMMAND succeeds, else fails with MESSAGE.
check() {
  local message=$1
  shift
  if "$@"; then
    checks=$((checks + 1))
  else
    fail "$message"
  fi
}

# Runs tavilor-calc with the given arguments into $work/out, $work/err and $rc.
_run() {
  "$calc" "$@" >"$work/out" 2>"$work/err"
  rc=$?
}

# True when the file holds TEXT and the one newline the tool ends a line with.
_holds_line() {
  [[ "$(cat "$1"; echo .)" == "$2"$'\n.' ]]
}

_said() {
  printf "stdout '%s', stderr '%s'" "$(cat "$work/out")" "$(cat "$work/err")"
}

# expect_out ENTRY INPUT STDOUT: succeeds and prints exactly STDOUT.
expect_out() {
  _run "$1" "$2"
  if [[ $rc -ne 0 ]] || ! _holds_line "$work/out" "$3"; then
    fail "$1 '$2': exit $rc, $(_said) (expected exit 0, stdout '$3')"
  else
    checks=$((checks + 1))
  fi
}

# expect_status ENTRY INPUT STATUS-LINE [ARG...]: fails with exit 1, says
# exactly STATUS-LINE ("status N: MESSAGE") and prints no result. ARGs follow
# the input (--page FILE).
expect_status() {
  local entry=$1 input=$2 status=$3
  shift 3
  _run "$entry" "$input" "$@"
  if [[ $rc -ne 1 ]] || ! _holds_line "$work/err" "$status" || [[ -s "$work/out" ]]; then
    fail "$entry '$input'${*:+ $*}: exit $rc, $(_said) (expected exit 1, stderr '$status')"
  else
    checks=$((checks + 1))
  fi
}

# expect_usage FIRST-LINE ARG...: refused with exit 2, nothing on stdout, and
# FIRST-LINE as the first line on stderr.
expect_usage() {
  local first=$1
  shift
  _run "$@"
  if [[ $rc -ne 2 || -s "$work/out" || "$(head -n 1 "$work/err")" != "$first" ]]; then
    fail "tavilor-calc $*: exit $rc, $(_said) (expected exit 2, stderr starting '$first')"
  else
    checks=$((checks + 1))
  fi
}

# expect_page ENTRY INPUT TEXT...: succeeds with --page and writes a whole
# page (a title, the closing tag) holding every TEXT as written.
expect_page() {
  local entry=$1 input=$2 page="$work/page.htm" text missing=()
  shift 2
  rm -f "$page"
  _run "$entry" "$input" --page "$page"
  for text in '<title>' '</html>' "$@"; do
    grep -qF -- "$text" "$page" 2>/dev/null || missing+=("$text")
  done
  if [[ $rc -ne 0 || ${#missing[@]} -ne 0 ]]; then
    fail "$entry '$input' --page: exit $rc, stderr '$(cat "$work/err")', page lacks: ${missing[*]-}"
  else
    checks=$((checks + 1))
  fi
}

# expect_listed ENTRY...: --list shows each entry with its input example.
expect_listed() {
  local list entry
  list=$("$calc" --list)
  for entry in "$@"; do
    check "--list lacks $entry" grep -qF "tavilor-calc $entry '" <<<"$list"
  done
}

# finish: the count of checks; non-zero exit when any failed.
finish() {
  echo "$((checks - failures)) passed, $failures failed"
  [[ $failures -eq 0 ]] || exit 1
  exit 0
}
