#!/usr/bin/env bash
# tavilor-calc on the number rules, the statuses and the built-in tables.
# $1: the tavilor-calc executable. Exits non-zero on any mismatch.
set -u
calc="$1"
failures=0
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# expect ENTRY INPUT EXIT-CODE STDOUT [STDERR]
expect() {
  local entry="$1" input="$2" code="$3" out="$4" err="${5-}"
  local got_out got_err got_code
  got_out="$("$calc" "$entry" "$input" 2>"$work/err")"
  got_code=$?
  got_err="$(cat "$work/err")"
  if [[ "$got_code" != "$code" || "$got_out" != "$out" || ( $# -ge 5 && "$got_err" != "$err" ) ]]; then
    echo "FAIL: $entry '$input': exit $got_code, stdout '$got_out', stderr '$got_err'" \
         "(expected exit $code, stdout '$out'${err:+, stderr '$err'})"
    failures=$((failures + 1))
  fi
}

# Acceptance of the foundation.
expect CountSigFigs '250.' 0 3
expect FormatSigFigs '99.96;3' 0 '100.'
expect ToDisplayForm '100.' 0 '1.00x10^2^'
expect TemperatureToKelvin '25C' 0 298
expect CheckNumberSyntax '5e1.5' 1 '' 'status 38: The power has to be an integer.'
expect GetField 'ELEMENTS;26;Element Name' 0 Iron

# Number rules.
expect CountSigFigs '250' 0 2
expect CountSigFigs '0.00120' 0 3
expect CountSigFigs '1+5' 1 '' 'status 40: Illegal character in number input.'
expect CheckNumberSyntax ' 1.5e-3 ' 0 '1.5e-3'
expect CheckNumberSyntax '1,5' 1 '' 'status 40: Illegal character in number input.'
expect FormatSigFigs '0.05;3' 0 '5.00e-002'
expect FormatSigFigs '12345;3' 0 '1.23e+004'
expect FormatSigFigs '1.602e-19;4' 0 '1.602e-019'
expect FormatSigFigs '1,5;3' 1 '' 'status 40: Illegal character in number input.'
expect FormatSigFigs '5 kg;3' 1 '' 'status 40: Illegal character in number input.'
expect FormatSigFigs '1.2.3;3' 1 '' 'status 40: Illegal character in number input.'
expect FormatSigFigs '5;x' 1 '' 'status 40: Illegal character in number input.'
expect FormatSigFigs '5' 1 '' 'status 40: Illegal character in number input.'
expect ToDisplayForm '5.00e-003' 0 '5.00x10^-3^'
expect ToDisplayForm '1.0e-001' 0 '0.10'
expect ExpandExponent '1.50e+003' 0 1500
expect ExpandExponent '5.00e-002' 0 0.0500
expect ExpandExponent '1.5kg' 1 '' 'status 17: Illegal character in number.'
expect FormatFixed '298.15;1' 0 298.2
expect FormatFixed '2.675;2' 0 2.68
expect FormatFixed '1.5x;2' 1 '' 'status 40: Illegal character in number input.'
expect FormatFixed '1;-1' 1 '' 'status 64: Input value out of range.'
expect SplitInputFields '2.50;100mL;X' 0 '3;3;3;3'
expect SplitInputFields '2.50;-1;X' 1 '' 'status 20: You must input positive number.'

# Unit step routines print the converted value's display text.
expect TemperatureToKelvin '25.55C' 0 298.70
expect TemperatureToKelvin '25.0C' 0 298.2
expect TemperatureToKelvin '77F' 0 298
expect TemperatureToKelvin '' 1 '' 'status 32: Empty input.'
expect PressureToAtm '760mmHg;3' 0 1.00
expect PressureToAtm '101.325kPa' 0 1.00000
expect PressureToAtm '101.325kPa;4' 0 1.000
expect VolumeToLiters '100.mL' 0 0.100
expect VolumeToMilliliters '2.5L' 0 '2.5x10^3^'
expect MassToGrams '2.5kg' 0 '2.5x10^3^'
expect MassToKilograms '30.0g' 0 0.0300
expect MassToGrams 'X' 0 ''
expect MassToGrams '1,5kg' 1 '' 'status 40: Illegal character in number input.'

# Statuses.
expect GetEngineMessage '68' 0 \
  'The strengths of two acids in your solution are not very different, the current algorithm is not applicable!'

# --page writes a framed page with the step line.
page="$work/page.htm"
if ! "$calc" PressureToAtm '750mmHg;3' --page "$page" >/dev/null 2>&1 \
   || ! grep -q '<title>' "$page" \
   || ! grep -qF '750mmHg / 760 mmHg x 1.000 atm = <font color="red">0.987 atm</font>' "$page" \
   || ! grep -qF '</html>' "$page"; then
  echo "FAIL: PressureToAtm --page did not write the step line into a framed page"
  failures=$((failures + 1))
fi
if "$calc" MassToGrams '2.5kg' --page "$work/no/such/folder/page.htm" >/dev/null 2>"$work/err" \
   || ! grep -qF 'status 80: Unable to write the solution page.' "$work/err"; then
  echo "FAIL: an unwritable page must fail with status 80"
  failures=$((failures + 1))
fi

# Every entry of this file documents itself in --list.
list="$("$calc" --list)"
for entry in CountSigFigs CheckNumberSyntax FormatSigFigs ToDisplayForm ExpandExponent FormatFixed \
             SplitInputFields PressureToAtm TemperatureToKelvin VolumeToLiters VolumeToMilliliters \
             MassToGrams MassToKilograms GetEngineMessage GetField; do
  if ! grep -q "tavilor-calc $entry '" <<<"$list"; then
    echo "FAIL: --list lacks $entry"
    failures=$((failures + 1))
  fi
done

if [[ $failures -ne 0 ]]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all foundation checks passed"
