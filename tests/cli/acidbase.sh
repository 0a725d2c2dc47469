#!/usr/bin/env bash
# tavilor-calc's acid and base entries: the acceptance commands, the
# failures, the curve, kept pages.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"

expect_out CalcPhInterconversion '0;1.0e-3' '1.0x10^-3^;1.0x10^-11^;3.00;11.00'
expect_out CalcPhInterconversion '2;10' '1.0x10^-10^;1.0x10^-4^;10;4'
expect_out CalcWeakAcid '0.10;1.8e-5;' '2.87;;1.3'
expect_out CalcWeakAcid '0.10;;1.3' '2.89;1.7e-5;'
expect_out CalcWeakAcid '0.0100;1.00e-3;' '2.568;;27.0'
expect_out CalcWeakBase '0.15;1.8e-5' '11.22'
expect_out CalcSaltBasic 'NaC`2`H`3`O`2`;0.10;1.8e-5' '8.87'
expect_out CalcSaltAcidic 'NH`4`Cl;0.10;1.8e-5' '5.13'
expect_out CalcWeakAcidMixture '1.0e-4;1.0;1.0e-4;1.0e-6' '3.00'
buffer='HC`2`H`3`O`2`;0.10;1.8e-5;NaC`2`H`3`O`2`;0.10'
expect_out CalcBuffer "0;$buffer" '4.74'
expect_out CalcBuffer '1;NH`3`;0.10;1.8e-5;NH`4`Cl;0.10' '9.26'
expect_out CalcBufferAddition "0;$buffer|1.0L;NaOH;0.010" '4.83'
acetic='HC`2`H`3`O`2`;25.0mL;0.100;1.80e-5;NaOH;0.100'
expect_out CalcTitrationWASB "$acetic" '2.872;8.722;25.0'
expect_out CalcTitrationWBSA 'HCl;0.100;NH`3`;25.0mL;0.100;1.80e-5' '11.128;5.278;25.0'
expect_out CalcTitrationSASB 'HCl;25.0mL;0.100;NaOH;;0.100' 'HCl;25.0mL;0.100;NaOH;;0.100;1.000;7.000;25.0'

# Formulas typed plainly, as in the formula edit.
expect_out CalcSaltBasic 'NaC2H3O2;0.10;1.8e-5' '8.87'
expect_out CalcBuffer '1;NH3;0.10;1.8e-5;NH4Cl;0.10' '9.26'
expect_out CalcBufferAddition '0;HC2H3O2;0.10;1.8e-5;NaC2H3O2;0.10|1.0L;NaOH;0.010' '4.83'
expect_out CalcTitrationWBSA 'HCl;0.100;NH3;25.0mL;0.100;1.80e-5' '11.128;5.278;25.0'
expect_status CalcTitrationSASB 'H2SO4;25.0mL;0.100;NaOH;;0.100' 'status 76: Input chemical formula error.'
expect_status CalcTitrationSASB 'HCl;25.0mL;0.100;Ba(OH)2;;0.100' 'status 76: Input chemical formula error.'
plain=$("$calc" TitrationCurve 'WASB|HC2H3O2;25.0mL;0.100;1.80e-5;NaOH;0.100')
check "plain-typed curve's second point '$(sed -n 2p <<<"$plain")'" test "$(sed -n 2p <<<"$plain")" == '0.250;3.038'

expect_status CalcWeakAcid '0.10;;100' 'status 74: Percentage is out of range. Check input.'
expect_status CalcSaltAcidic 'nh4cl;0.10;1.8e-5' 'status 76: Input chemical formula error.'
expect_status CalcTitrationSASB 'H`2`SO`4`;25.0mL;0.100;NaOH;;0.100' 'status 76: Input chemical formula error.'
expect_status CalcPhInterconversion '0;1e-15' 'status 64: Input value out of range.'
expect_status CalcPhInterconversion '9;7' 'status 63: Input wrong.'
expect_status CalcWeakAcidMixture '0.1;0.1;1.8e-5;1.0e-6' 'status 68: The strengths of two acids in your solution are not very different, the current algorithm is not applicable!'
expect_status CalcBuffer "0;HC\`2\`H\`3\`O\`2\`;0.10;1.8e-5;KCl;0.10" 'status 70: No common conjugate base ion in the acid and the salt.'
expect_status CalcBuffer "2;$buffer" 'status 63: Input wrong.'
expect_status CalcBufferAddition "0;$buffer|1.0L;NaOH;0.2" 'status 75: Too much acid or base added to buffered solution'
expect_status CalcBufferAddition "0;$buffer" 'status 63: Input wrong.'
expect_status TitrationCurve "XYZ|$acetic" 'status 63: Input wrong.'
expect_status CalcWeakAcid '0.10;1.8e-5;' 'status 80: Unable to write the solution page.' --page "$work/no-such/page.htm"

# The curve: 200 points of volume;pH, the second 0.250;3.038, the pH never falling.
curve=$("$calc" TitrationCurve "WASB|$acetic")
check "TitrationCurve exited non-zero" test $? -eq 0
check "curve has $(wc -l <<<"$curve") lines" test "$(wc -l <<<"$curve")" -eq 200
check "second point '$(sed -n 2p <<<"$curve")'" test "$(sed -n 2p <<<"$curve")" == '0.250;3.038'
check "the pH falls somewhere" awk -F';' 'NR > 1 && $2 < last { exit 1 } { last = $2 }' <<<"$curve"
every_line_a_point() { ! grep -qvxE '[0-9]+\.[0-9]{3};[0-9]+\.[0-9]{3}'; }
check "a line is not volume;pH with three decimals" every_line_a_point <<<"$curve"
falling=$("$calc" TitrationCurve 'WBSA|HCl;0.100;NH`3`;25.0mL;0.100;1.80e-5')
check "the weak-base curve rises somewhere" awk -F';' 'NR > 1 && $2 > last { exit 1 } { last = $2 }' <<<"$falling"

# --page keeps the page; the buffer's two steps share one.
expect_page CalcWeakAcid '0.0100;1.00e-3;' '<title>Percent Dissociation of Weak Acids</title>' 'Ka<sup>2</sup>/4 + Ka x Concentration'
expect_page CalcBufferAddition "0;$buffer|1.0L;NaOH;0.010" '<title>Buffered Solutions and pH changes</title>' 'pH Changes in Buffered Solutions' '4.83 - 4.74 = <font color="red">0.09</font>'
expect_page CalcTitrationWASB "$acetic" '<title>Titrations and pH Curves</title>' 'Weak Acid-Strong Base Titrations'

expect_listed CalcPhInterconversion CalcWeakAcid CalcWeakBase CalcWeakAcidMixture CalcSaltBasic CalcSaltAcidic \
  CalcBuffer CalcBufferAddition CalcTitrationSASB CalcTitrationWASB CalcTitrationWBSA TitrationCurve

finish
