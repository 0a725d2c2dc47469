#!/usr/bin/env bash
# tavilor-calc's solution entries: the acceptance commands, the mended failures, kept pages.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"

expect_out CalcPercentMass 'X;90.0g;X;10.0' '10.0 g; ;1.00x10^2^ g; ; '
expect_out CalcPercentVolume '35.0ml;0.250l;X' ' ; ;14.0%;1.40x10^5^ppm'
expect_out CalcPercentMassVolume '5.00g;250ml;X' ' ; ;2.00%;2.00x10^4^ppm'
expect_out CalcMolarity 'X;5.85g;X;NaCl;250ml;X' ' ; ; ; ;0.400'
expect_out CalcMolality 'X;5.85g;X;NaCl;0.500kg;X;X;X;X' ' ; ; ; ; ; ; ;0.200'
expect_out CalcDilution '2.00;50.0ml;X;X;0.400;X' ' ; ; ;2.00x10^2^ ml; ;2.50x10^2^ ml'
expect_out CalcColligative '0.0500;X;X;X;250g;CCl`4`;X;X;X;X;X' ' ; ; ; ; ;1.01 C;77.5 C;6.00 C;-29.0 C'
expect_out CalcColligative '0.200;X;X;X;X;H`2`O;X;X;X;1.50k;X' ' ; ; ;0.248 kg; ; ; ; ; '
expect_out CalcSolutionStoichiometry 'HCl(aq) + NaOH(aq) = NaCl(aq) + H`2`O(l)|;;;0.150M;;;0.0250l;0.100M;;;;;;;;;' \
  '0.0912,2.50x10^-3^,0.0167,0.150;0.100,2.50x10^-3^,0.0250,0.100;0.146,2.50x10^-3^,,;0.0450,2.50x10^-3^,,;'
expect_out ListSolvents '' 'H`2`O;CCl`4`;CHCl`3`;C`6`H`6`;CS`2`;C`4`H`10`O;C`10`H`16`O'

# The mends: a solution of solvent alone, a solute formula in brackets, more
# moles than 1e7, an equation that does not balance.
expect_status CalcPercentMass 'X;90.0g;X;100' 'status 54: The Percentage greater than 100%.'
expect_out CalcColligative 'X;1.32g;X;(NH`4`)`2`SO`4`;100.g;H`2`O;X;X;X;X;X' \
  ' ; ; ; ; ;0.0509 C;1.00x10^2^ C;0.186 C;-0.186 C'
expect_out CalcSolutionStoichiometry 'H2 + O2 = H2O|;3.0e7m;;;;;;;;;;;' \
  '6.0x10^7^,3.0x10^7^,,;4.8x10^8^,1.5x10^7^,,;5.4x10^8^,3.0x10^7^,,;'
expect_status CalcSolutionStoichiometry 'Fe + O`2` = H`2`O|5.0g;;;;;;;;;;;;' \
  'status 2: Missing element type on one side.'
expect_status CalcSolutionStoichiometry 'HCl + NaOH = NaCl + H2O|;1m;;;;1m;;;;1m;;;;1m;;;' \
  'status 61: few or more quantities for molecules are input.'
expect_status CalcDilution '2.00;50.0ml;X;X;2.50;X' "status 65: Diluted Molarity can't be greater than stock Molarity."
expect_status CalcColligative '0.100;X;X;X;0.500kg;Hg;X;X;X;X;X' 'status 60: No constants for your solvent.'
expect_status CalcMolarity '0.100;X;X;X;1.00l;0.100' 'status 62: Too many inputs.'
expect_usage 'tavilor-calc: ListSolvents writes no solution page, so --page does not apply' ListSolvents '' --page /tmp/x.htm

# Formulas and the equation typed plainly give what their marked forms give.
while IFS='|' read -r entry plain marked; do
  check "$entry '$plain' differs from '$marked'" \
    test "$("$calc" "$entry" "$plain" 2>&1)" == "$("$calc" "$entry" "$marked" 2>&1)"
done <<'EOF_PAIRS'
CalcColligative|0.0500;X;X;X;250g;CCl4;X;X;X;X;X|0.0500;X;X;X;250g;CCl`4`;X;X;X;X;X
CalcMolarity|X;X;X;(NH4)2SO4;0.500l;0.200|X;X;X;(NH`4`)`2`SO`4`;0.500l;0.200
EOF_PAIRS

expect_page CalcPercentMass '2.0kg;8.0kg;X;X' '<title>Percent and PPM by Mass</title>' \
  'Solute Mass = 2.0kg x 1000.0 g/kg'
expect_page CalcMolarity 'X;X;X;NaCl;500ml;0.200' '= 0.200 mol/L x 0.500 L<br>'
expect_page CalcDilution '2.00;X;X;X;0.400;250.ml' 'V<sub>d</sub> / M<sub>1</sub>= 0.400'
expect_page CalcColligative '0.200;X;X;X;X;H`2`O;X;X;X;1.50k;X' \
  '<title>Boiling-Point Elevation and Freezing-Point Depression</title>' '<font color="red">0.248 kg</font>'

expect_listed CalcPercentMass CalcPercentVolume CalcPercentMassVolume CalcMolarity CalcMolality CalcDilution \
  CalcSolutionStoichiometry ListSolvents CalcColligative

finish
