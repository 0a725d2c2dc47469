#!/usr/bin/env bash
# tavilor-calc's formula entries: the acceptance commands, a failure, a kept page.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"

# Water, 36 g: the weight first, then mass, moles and molecules at two figures.
out=$("$calc" CalcMolecularWeight 'H`2`O;36g')
rc=$?
check "CalcMolecularWeight water exited $rc" test $rc -eq 0
IFS=';' read -r -a f <<<"$out"
check "water weight '${f[0]-}'" test "${f[0]-}" == 18.0153
check "water amounts '$out'" test "$(IFS=';' && echo "${f[*]: -3}")" == '36.;2.0;1.2x10^24^'

expect_out CalcEmpiricalFormula 'C 40.00%;H 6.71%;O 53.29%;180.16' 'CH`2`O;30.026;C`6`H`12`O`6`;180.16;'
expect_out CalcMolecularWeight 'H`2`O;1.000m' '18.0153;2,H ,2.01588,11.1898%;1,O ,15.9994,88.8102%;18.02;1.000;6.022x10^23^;'
expect_out ParseFormula '[Cu(NH`3`)`4`]SO`4`^2-^' 'Cu,1,29;N,4,7;H,12,1;S,1,16;O,4,8;'
expect_out ParseFormula 'CuSO`4`.5H`2`O' 'Cu,1,29;S,1,16;O,9,8;H,10,1;'
expect_out FormulaWeight 'Ca`3`(PO`4`)`2`' '310.177'

# A formula typed plainly gives what its marked form gives; the amount and
# any field that begins with a digit, sign or point stay as typed.
check "'H2O;36g' differs from 'H\`2\`O;36g'" \
  test "$("$calc" CalcMolecularWeight 'H2O;36g')" == "$("$calc" CalcMolecularWeight 'H`2`O;36g')"
expect_out FormulaWeight 'Ca3(PO4)2' '310.177'
expect_out ParseFormula '[Cu(NH3)4]SO4^2-' 'Cu,1,29;N,4,7;H,12,1;S,1,16;O,4,8;'
expect_out ParseFormula 'CuSO4.5H2O' 'Cu,1,29;S,1,16;O,9,8;H,10,1;'
expect_out CalcMolecularWeight 'NaCl;1.5e3' '58.443;1,Na,22.98977,39.3372%;1,Cl,35.453,60.6628%;1.5x10^-19^;2.5x10^-21^;1.5x10^3^;'
expect_status CalcMolecularWeight 'Xx2' 'status 11: Illegal character in input formula.'
expect_status CalcMolecularWeight '2H2O' 'status 11: Illegal character in input formula.'
expect_status CalcMolecularWeight 'H`2`O;-5g' 'status 22: Mass/Moles should be greater than zero.'
expect_status CalcEmpiricalFormula 'C 40.0%;H 6.7%;O 53.3%;180' "status 23: Input weight can't match the empirical formula."
expect_status CalcEmpiricalFormula 'C 40.0%;H 6.7%;O 52.8%' 'status 13: Sum of the input percentages entered does not add to 100%.'
expect_status ParseFormula 'NaCL' 'status 1: Invalid element symbol entered, try again.'

# --page keeps the solution page.
expect_page CalcMolecularWeight 'C`6`H`12`O`6`;180g' '<title>Molecular Weight Calculations</title>' '180.158 g/mol'

expect_listed CalcMolecularWeight CalcEmpiricalFormula ParseFormula FormulaWeight

finish
