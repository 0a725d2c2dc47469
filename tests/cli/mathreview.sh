#!/usr/bin/env bash
# tavilor-calc on the math review: the drill entries, the quadratic, unit
# conversion and the constants table.
# $1: the tavilor-calc executable. Exits non-zero on any mismatch.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"

# Acceptance.
expect_out SciAdd '9e2;8e1' '1.0x10^3^'
expect_out SciAdd '1.6e-19;1.6e-19' '3.2x10^-19^'
expect_out SigMultiply '8.314;298.15' '2479.;4'
expect_out SolveQuadratic '1;2;-8' '36.00;2.00;-4.00'
expect_out ConvertUnits '9;3;1' '1.013x10^5^(N m^-2^);7.600x10^2^(mm Hg);1.013x10^3^(mbar);1.000(atm);14.70(lbf in^-2^);'
expect_out ConvertUnits '6;2;98.6' '3.1015x10^2^ K;37.000°C;98.600°F;'
expect_status ConvertUnits '6;1;-300' 'status 64: Input value out of range.'
_run ListPhysicalConstants
check "ListPhysicalConstants prints 19 rows" test "$rc" -eq 0 -a "$(tr '|' '\n' <"$work/out" | wc -l)" -eq 19
check "ListPhysicalConstants lists the electron volt" grep -qF '|Electron volt;eV;1.602176634 x 10^-19^ J|' "$work/out"

# Each entry with the page's input.
expect_out SciSubtract '1.50e-2;2.5e-3' '1.25x10^-2^'
expect_out SciMultiply '9.96e2;1.0' '1.0x10^3^'
expect_out SciDivide '1.0;6.63e-34' '1.5x10^33^'
expect_out SigRoundOff '12345;2' '1.2x10^4^'
expect_out SigAdd '1200;345' 1500
expect_out SigSubtract '0;2.50' -2.50
expect_out SigDivide '1.5;2.00' '0.75;2'
expect_out CommonLog '2.50' 0.398
expect_out NaturalLog '100' 4.6
expect_out LogOfProduct '2.0;3.0;1' '2.0;3.0;0.30;0.48;0.78'
expect_out SolveQuadratic '1;0;1' '-4.00;No solution.;No solution.'
expect_out ListUnits 6 'Kelvin;Celsius;Fahrenheit'
expect_out ConvertUnits '0;5;1' '1.000x10^-10^(m);1.000x10^-8^(cm);1.000x10^-7^(mm);1.000x10^-4^ ;0.1000(nm);1.000(Å);1.000x10^5^ ;1.000x10^-13^(km);3.937x10^-9^(in);3.281x10^-10^(ft);1.094x10^-10^(yd);6.214x10^-14^ ;'

# Bad input is refused whole, with its status.
expect_status SciAdd '1,000;1' 'status 40: Illegal character in number input.'
expect_status SciAdd '2.5x10^3;1' 'status 40: Illegal character in number input.'
expect_status SigAdd '1.2.3;1' 'status 40: Illegal character in number input.'
expect_status SigMultiply '5kg;2' 'status 17: Illegal character in number.'
expect_status SciMultiply '5e1.5;2' 'status 38: The power has to be an integer.'
expect_status SigDivide '4.0;0' 'status 19: Divided by zero.'
expect_status CommonLog '-5' 'status 18: You must enter a number that is greater than zero.'
expect_status ConvertUnits '1;0;0' 'status 20: You must input positive number.'
expect_status ListUnits 10 'status 64: Input value out of range.'

# The constants table takes no input; other entries still need theirs.
expect_listed SciAdd SciSubtract SciMultiply SciDivide SigRoundOff SigAdd SigSubtract SigMultiply SigDivide \
  CommonLog NaturalLog LogOfProduct SolveQuadratic ListUnits ConvertUnits ListPhysicalConstants
expect_usage 'usage: tavilor-calc ENTRY INPUT [--page FILE]' SciAdd

finish
