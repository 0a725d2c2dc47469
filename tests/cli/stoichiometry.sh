#!/usr/bin/env bash
# tavilor-calc's reaction stoichiometry and binary ionic compound entries.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"

water='H`2` + O`2` = H`2`O'
expect_out CalcReactionStoichiometry "$water|4.0g;;;" '4.0,2.0;32.,0.99;36.,2.0;'
expect_out CalcReactionStoichiometry 'Fe`2`O`3` + CO = Fe + CO`2`|100.g;50.0g;;;' \
  '95.0,0.595;50.0,1.79;66.5,1.19;78.6,1.79;'
expect_out CalcReactionStoichiometry 'Al + Cl`2` = AlCl`3`|5.40g;8.10g;;' '2.05,0.0762;8.10,0.114;10.2,0.0762;'
expect_out CalcReactionStoichiometry 'H2 + O2 = H2O|4.0g;;;' '4.0,2.0;32.,0.99;36.,2.0;'
expect_status CalcReactionStoichiometry "$water|0g;;;" 'status 22: Mass/Moles should be greater than zero.'
expect_status CalcReactionStoichiometry "$water|1+5g;;;" 'status 40: Illegal character in number input.'
expect_status CalcReactionStoichiometry "$water|5kg;;;" 'status 40: Illegal character in number input.'
expect_status CalcReactionStoichiometry "$water|4.0g;;" 'status 4: Input Error.'
expect_status CalcReactionStoichiometry "$water|4.0;;;" 'status 40: Illegal character in number input.'
expect_status CalcReactionStoichiometry "$water" 'status 32: Empty input.'
expect_status CalcReactionStoichiometry 'Fe + O`2` = H`2`O|5.0g;;;' 'status 2: Missing element type on one side.'
expect_page CalcReactionStoichiometry 'Fe`2`O`3` + CO = Fe + CO`2`|100.g;50.0g;;;' \
  '<title>Stoichiometry</title>' 'is: <font color="red">CO</font>, '

expect_out NameBinaryCompound 'Fe3+;SO42-' 'Fe`2`(SO`4`)`3`;Iron(III) sulfate'
expect_out NameBinaryCompound 'NH4+;SO42-' '(NH`4`)`2`SO`4`;Ammonium sulfate'
expect_out NameBinaryCompound 'Hg22+;Cl-' 'Hg`2`Cl`2`;Mercury(I) chloride'
expect_out NameBinaryCompound 'Na+;BO33-' 'Na`3`BO`3`;Sodium borate'
expect_out NameBinaryCompound 'Fe^3+^;SO`4`^2-^' 'Fe`2`(SO`4`)`3`;Iron(III) sulfate'
expect_status NameBinaryCompound 'Na+;' 'status 32: Empty input.'
expect_status NameBinaryCompound 'Xx+;Cl-' "status 33: Can't find input ions."

expect_out FindBinaryCompound 'iron(III) sulfate' 'Fe^3+^;SO`4`^2-^;Fe`2`(SO`4`)`3`;Iron(III) sulfate'
expect_out FindBinaryCompound 'PbO2' 'Pb^2+^;O`2`^2-^;PbO`2`;Lead(II) peroxide
Pb^4+^;O^2-^;PbO`2`;Lead(IV) oxide'
expect_status FindBinaryCompound ' ' 'status 32: Empty input.'
expect_status FindBinaryCompound 'iron sulfate' "status 33: Can't find input ions."

lists=$("$calc" GetIonLists '')
check "GetIonLists gives two lines" test "$(wc -l <<<"$lists")" -eq 2
check "GetIonLists starts with lithium" grep -q '^Li^+^;Na^+^;' <<<"$lists"
check "GetIonLists ends with thiocyanate" grep -q ';CNS^-^$' <<<"$lists"

expect_listed CalcReactionStoichiometry GetIonLists NameBinaryCompound FindBinaryCompound

finish
