#!/usr/bin/env bash
# tavilor-calc's equation entries: the balancer's acceptance equations, the
# family of an equation with several balances, the failures, the reader's
# record and oxidation numbers.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"

expect_out BalanceEquation 'H`2` + O`2` = H`2`O' '2H`2` + O`2` = 2H`2`O'
expect_out BalanceEquation 'Fe + O`2` = Fe`2`O`3`' '4Fe + 3O`2` = 2Fe`2`O`3`'
expect_out BalanceEquation 'C`3`H`8` + O`2` = CO`2` + H`2`O' 'C`3`H`8` + 5O`2` = 3CO`2` + 4H`2`O'
expect_out BalanceEquation 'Cu + Ag^+^ = Cu^2+^ + Ag' 'Cu + 2Ag^+^ = Cu^2+^ + 2Ag'
expect_out BalanceEquation 'H`2` + O`2` = H`2`O + H`2`O`2`' '3H`2` + 2O`2` = 2H`2`O + H`2`O`2`'
expect_out BalanceEquation 'CaCO`3` = CaO + CO`2`(g)' 'CaCO`3` = CaO + CO`2`(g)'
expect_out BalanceEquation 'K`4`Fe(CN)`6` + KMnO`4` + H`2`SO`4` = KHSO`4` + Fe`2`(SO`4`)`3` + MnSO`4` + HNO`3` + CO`2` + H`2`O' \
  '10K`4`Fe(CN)`6` + 122KMnO`4` + 299H`2`SO`4` = 162KHSO`4` + 5Fe`2`(SO`4`)`3` + 122MnSO`4` + 60HNO`3` + 60CO`2` + 188H`2`O'
expect_out BalanceEquation 'MnO`4`^-^ + H^+^ + e^-^ -> Mn^2+^ + H`2`O' 'MnO`4`^-^ + 8H^+^ + 5e^-^ = Mn^2+^ + 4H`2`O'
expect_out BalanceEquation 'CuSO`4`.5H`2`O = CuSO`4` + H`2`O' 'CuSO`4`.5H`2`O = CuSO`4` + 5H`2`O'
expect_out BalanceEquation 'P`46349` + O`46351` = P`2`O`5`' '92702P`46349` + 231745O`46351` = 2148322499P`2`O`5`'
expect_out BalanceEquation 'Pb`3`(VO`4`)`2`.PbCl`2` + HCl = VO`2`Cl + PbCl`2` + H`2`O' \
  'Pb`3`(VO`4`)`2`.PbCl`2` + 8HCl = 2VO`2`Cl + 4PbCl`2` + 4H`2`O'
expect_out BalanceEquation 'CuSO`4`.5NH`3` = CuSO`4` + NH`3`' 'CuSO`4`.5NH`3` = CuSO`4` + 5NH`3`'

# Equations with several independent balances: the usual answer, and the family.
expect_out BalanceEquation 'KMnO`4` + H`2`O`2` + H`2`SO`4` = K`2`SO`4` + MnSO`4` + O`2` + H`2`O' \
  '2KMnO`4` + 5H`2`O`2` + 3H`2`SO`4` = K`2`SO`4` + 2MnSO`4` + 5O`2` + 8H`2`O'
expect_out BalanceEquation 'Cu + HNO`3` = Cu(NO`3`)`2` + NO + NO`2` + H`2`O' \
  '2Cu + 6HNO`3` = 2Cu(NO`3`)`2` + NO + NO`2` + 3H`2`O'
expect_out BalanceEquation 'C + O`2` = CO + CO`2`' '3C + 2O`2` = 2CO + CO`2`'
expect_out BalanceEquation 'KClO`3` = KCl + KClO`4` + O`2`' '2KClO`3` = KCl + KClO`4` + O`2`'
expect_out BalanceFamily 'Cu + HNO`3` = Cu(NO`3`)`2` + NO + NO`2` + H`2`O' '2
3Cu + 8HNO`3` = 3Cu(NO`3`)`2` + 2NO + 4H`2`O
Cu + 4HNO`3` = Cu(NO`3`)`2` + 2NO`2` + 2H`2`O'
expect_out BalanceFamily 'Fe + O`2` = Fe`2`O`3`' '1
4Fe + 3O`2` = 2Fe`2`O`3`'
expect_page BalanceEquation 'KMnO`4` + H`2`O`2` + H`2`SO`4` = K`2`SO`4` + MnSO`4` + O`2` + H`2`O' \
  '<strong>2 independent balances</strong>' 'Here O at -2 stays at -2 (20 atoms on each side)'
expect_page BalanceFamily 'Fe + O`2` = Fe`2`O`3`' 'They fix the ratios of the coefficients'
expect_status BalanceFamily 'H`2` + O`2` + N`2` + C + S = H`2`O + NO + CO + CH`4` + SO`2` + H`2`S' \
  'status 3: Sorry, there is no unique solution.'

expect_status BalanceEquation 'H`2`O = H`2`O`2`' 'status 4: Input Error.'
expect_status BalanceEquation 'H`2` + O`2` H`2`O' 'status 2: Missing element type on one side.'
expect_status BalanceEquation 'H`2` + O`2`' 'status 2: Missing element type on one side.'
expect_status BalanceEquation 'Xx + O`2` = XxO' 'status 1: Invalid element symbol entered, try again.'
expect_status BalanceEquation 'H`2`O`2` + O`2` = H`2`O + H`2`O' 'status 6: Unable to balance your equation.'
expect_status BalanceEquation 'H`2`O`2` + O`2` = H`2`O' 'status 6: Unable to balance your equation.'
expect_status BalanceEquation "$(printf 'H%.0s' {1..256}) = H" 'status 81: The input is too long.'

expect_out ParseEquation '2H`2` + O`2` --> 2H`2`O' '3 species, 2 reactants, ionic 0
reactant H2: H 2; charge 0; state none
reactant O2: O 2; charge 0; state none
product H2O: H 2, O 1; charge 0; state none'
expect_out ParseEquation 'Cu^2+^(aq) + 2e^-^ = Cu(s)' '3 species, 2 reactants, ionic 1
reactant Cu: Cu 1; charge +2; state aq
reactant e: no element; charge -1; state none
product Cu: Cu 1; charge 0; state s'
expect_out ParseEquation 'Ag+(aq) + e- = Ag(s)' '3 species, 2 reactants, ionic 1
reactant Ag: Ag 1; charge +1; state aq
reactant e: no element; charge -1; state none
product Ag: Ag 1; charge 0; state s'

expect_out AssignOxidationNumbers 'KMnO`4`;0' 'K +1;Mn +7;O -2'
expect_out AssignOxidationNumbers 'Cr`2`O`7`;2-' 'Cr +6;O -2'
expect_out AssignOxidationNumbers 'SO`4`^2-^' 'S +6;O -2'
expect_out AssignOxidationNumbers 'Pb(C`2`H`3`O`2`)`2`' 'Pb +2;C 0;H +1;O -2'
expect_out AssignOxidationNumbers 'LiAlH`4`' 'Li +1;Al +3;H -1'
expect_out AssignOxidationNumbers 'NaBH`4`' 'Na +1;B +3;H -1'
expect_out AssignOxidationNumbers 'Fe`3`O`4`' 'Fe +2;O -2'
expect_status AssignOxidationNumbers 'S`8`;1+' 'status 5: Error in the oxidation number.'
expect_status AssignOxidationNumbers 'H`2`O;x' 'status 21: Illegal formula or number input'

# Equations typed plainly read as their marked forms.
expect_out BalanceEquation 'Cu + Ag+ = Cu^2+ + Ag' 'Cu + 2Ag^+^ = Cu^2+^ + 2Ag'
expect_out BalanceEquation 'H2+O2=H2O' '2H`2` + O`2` = 2H`2`O'
expect_out BalanceEquation '2Fe + 3Cl2 = 2FeCl3' '2Fe + 3Cl`2` = 2FeCl`3`'
while IFS='|' read -r plain marked; do
  check "BalanceEquation '$plain' differs from '$marked'" \
    test "$("$calc" BalanceEquation "$plain" 2>&1)" == "$("$calc" BalanceEquation "$marked" 2>&1)"
done <<'EOF_PAIRS'
MnO4- + H+ + e- -> Mn^2+ + H2O|MnO`4`^-^ + H^+^ + e^-^ -> Mn^2+^ + H`2`O
CuSO4.5H2O = CuSO4 + H2O|CuSO`4`.5H`2`O = CuSO`4` + H`2`O
K4Fe(CN)6 + KMnO4 + H2SO4 = KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O|K`4`Fe(CN)`6` + KMnO`4` + H`2`SO`4` = KHSO`4` + Fe`2`(SO`4`)`3` + MnSO`4` + HNO`3` + CO`2` + H`2`O
Fe^3+ + Sn^2+ = Fe^2+ + Sn^4+|Fe^3+^ + Sn^2+^ = Fe^2+^ + Sn^4+^
EOF_PAIRS
expect_out AssignOxidationNumbers 'NH4+' 'N -3;H +1'
expect_out AssignOxidationNumbers 'Cr2O7;2-' 'Cr +6;O -2'

expect_listed BalanceEquation BalanceFamily ParseEquation AssignOxidationNumbers

finish
