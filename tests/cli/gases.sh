#!/usr/bin/env bash
# tavilor-calc's gas entries: the acceptance commands, the mended failures, kept pages.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"

expect_out CalcBoyle '760mmHg;5.00L;X;2.00L' ';;2.50;'
expect_out CalcCombinedGas '1.00atm;2.50L;25C;2.00atm;X;100C' ';;;;1.56;'
expect_out CalcIdealGas '1.00atm;X;273K;1.00' ';22.4;;'
expect_out CalcIdealGasDensity '1.00atm;X;273K;CO`2`' ';1.96;;'
expect_out CalcIdealGasMass 'X;2.50L;25.0C;5.00g;32.0;' '1.53;;;;'
expect_out CalcRealGas 'X;0.500L;300K;1.00;CO`2`' '39.5;'
expect_out CalcKineticEnergy '25C' '3.72KJ/mol'
expect_out CalcRmsVelocity '32.0;300K;' '4.84x10^2^'
expect_out CalcEffusion 'H`2`;O`2`' '3.98414'
expect_out CalcGasStoichiometry 'N`2`(g) + 3H`2`(g) = 2NH`3`(g)|1.00atm;273K;5.00L;12.0L;;' \
  '5.00,0.178,4.00;1.08,0.535,12.0;6.08,0.357,8.00;'
expect_out CalcCharles '2.0L;25C;X;50C' ';;2.2;'
expect_out CalcGayLussac '1.00atm;300K;X;350K' ';;1.17;'
expect_out CalcAvogadro '2.00L;0.100;X;0.250' ';;5.00;'

# The mends: one unknown only, nothing below absolute zero, no volume at or
# under the molecules' own, and a species list that needs an amount.
expect_status CalcBoyle 'X;2.0L;1.0atm;X' 'status 21: Illegal formula or number input'
expect_status CalcRealGas 'X;0.0300L;300K;1.00;N`2`' 'status 21: Illegal formula or number input'
expect_status CalcCharles '2.0L;-300C;X;300K' 'status 20: You must input positive number.'
expect_status CalcRealGas '1.00atm;22.4L;X;1.00;He' "status 44: Can't calculate moles in Real Gas."
expect_status CalcRealGas 'X;22.4L;273K;1.00;Qq' "status 43: No van der Waals' constants to be found."
expect_status CalcRmsVelocity 'Qq;300K;' 'status 1: Invalid element symbol entered, try again.'
expect_status CalcGasStoichiometry 'N`2` + 3H`2` = 2NH`3`|1.00atm;273K;;250mLL;;' \
  'status 40: Illegal character in number input.'
expect_status CalcGasStoichiometry 'N`2` + 3H`2` = 2NH`3`|1.00atm;273K;;;;' \
  'status 22: Mass/Moles should be greater than zero.'
expect_status CalcGasStoichiometry 'Fe + O`2` = H`2`O|1.00atm;273K;5.0g;;' \
  'status 2: Missing element type on one side.'

# Formulas, the gas and the equation typed plainly give what their marked forms give.
while IFS='|' read -r entry plain marked; do
  check "$entry '$plain' differs from '$marked'" \
    test "$("$calc" "$entry" "$plain" 2>&1)" == "$("$calc" "$entry" "$marked" 2>&1)"
done <<'EOF_PAIRS'
CalcIdealGasDensity|1.00atm;X;273K;CO2|1.00atm;X;273K;CO`2`
CalcIdealGasMass|X;2.50L;25.0C;5.00g;;O2|X;2.50L;25.0C;5.00g;;O`2`
CalcRealGas|X;0.500L;300K;1.00;CO2|X;0.500L;300K;1.00;CO`2`
CalcRmsVelocity|O2;300K;|O`2`;300K;
CalcEffusion|H2;O2|H`2`;O`2`
EOF_PAIRS
expect_out CalcGasStoichiometry 'N2(g) + 3H2(g) = 2NH3(g)|1.00atm;273K;5.00L;12.0L;;' \
  '5.00,0.178,4.00;1.08,0.535,12.0;6.08,0.357,8.00;'
expect_out CalcIdealGasDensity '1.00atm;X;273K;44.0' ';1.96;;'

expect_page CalcBoyle '760mmHg;5.00L;X;2.00L' "<title>Boyle's law Calculations</title>" \
  'P<sub>1</sub> = 760.mmHg / 760 mmHg x 1.000 atm'
expect_page CalcGasStoichiometry 'N`2`(g) + 3H`2`(g) = 2NH`3`(g)|1.00atm;273K;5.00L;12.0L;;' \
  '<title>Gas Stoichiometry</title>' 'the Limit reagent'

expect_listed CalcBoyle CalcCharles CalcGayLussac CalcAvogadro CalcCombinedGas CalcIdealGas \
  CalcIdealGasDensity CalcIdealGasMass CalcRealGas CalcKineticEnergy CalcRmsVelocity CalcEffusion \
  CalcGasStoichiometry

finish
