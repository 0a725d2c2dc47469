#!/usr/bin/env bash
# tavilor-calc's balance wizard entries and the equation list reader: the
# acceptance equations of each method, their failures, and a list file.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"

ethane_steps='100 1C`2`H`6` + O`2` -> CO`2` + 3H`2`O
200 1C`2`H`6` + O`2` -> 2CO`2` + 3H`2`O
200 1C`2`H`6` + 7/2O`2` -> 2CO`2` + 3H`2`O
999 2C`2`H`6` + 7O`2` = 4CO`2` + 6H`2`O'
expect_out InspectionWizard 'C`2`H`6` + O`2` = CO`2` + H`2`O' "$ethane_steps"

_run InspectionWizard 'Cu + HNO`3` = Cu(NO`3`)`2` + NO + H`2`O'
check "InspectionWizard Cu + HNO3: exit $rc, last line '$(tail -n 1 "$work/out")'" \
  test "$rc" -eq 0 -a "$(tail -n 1 "$work/out")" = '999 3Cu + 8HNO`3` = 3Cu(NO`3`)`2` + 2NO + 4H`2`O'
expect_status InspectionWizard 'C + O`2` = CO + CO`2`' 'status 7: Can'"'"'t start inspection, try other wizard methods'
expect_status InspectionWizard 'Na`2`O + CO`2` = C + Na`2`CO`3`' 'status 6: Unable to balance your equation.'

_run OxidationNumberWizard 'MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^'
check "OxidationNumberWizard: exit $rc" test "$rc" -eq 0
check "OxidationNumberWizard lacks the acidic finish" \
  grep -qxF '218 MnO`4`^-^ + 5Fe^2+^ + 8H^+^ = Mn^2+^ + 5Fe^3+^ + 4H`2`O' "$work/out"
check "OxidationNumberWizard lacks the basic finish" \
  grep -qxF '228 MnO`4`^-^ + 5Fe^2+^ + 4H`2`O = Mn^2+^ + 5Fe^3+^ + 8OH^-^' "$work/out"
check "OxidationNumberWizard: the notes come last" grep -q '^notes 0,+7,2,-2,' <(tail -n 1 "$work/out")

_run HalfReactionWizardAcidic 'MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^'
check "HalfReactionWizardAcidic: exit $rc, last segment '$(tail -n 2 "$work/out" | head -n 1)'" \
  test "$rc" -eq 0 -a "$(tail -n 2 "$work/out" | head -n 1)" = '309 MnO`4`^-^ + 5Fe^2+^ + 8H^+^ = Mn^2+^ + 5Fe^3+^ + 4H`2`O'
_run HalfReactionWizardBasic 'MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^'
check "HalfReactionWizardBasic: exit $rc, last segment '$(tail -n 2 "$work/out" | head -n 1)'" \
  test "$rc" -eq 0 -a "$(tail -n 2 "$work/out" | head -n 1)" = '409 MnO`4`^-^ + 5Fe^2+^ + 4H`2`O = Mn^2+^ + 5Fe^3+^ + 8OH^-^'

expect_status OxidationNumberWizard 'NaCl + AgNO`3` = AgCl + NaNO`3`' 'status 30: Can'"'"'t find oxidation/reduction pair.'
expect_status HalfReactionWizardAcidic 'NaCl + AgNO`3` = AgCl + NaNO`3`' \
  'status 29: Can'"'"'t find oxidizing or reducing element in the half equation.'
expect_status HalfReactionWizardBasic 'NaCl + AgNO`3` = AgCl + NaNO`3`' \
  'status 29: Can'"'"'t find oxidizing or reducing element in the half equation.'
expect_status InspectionWizard '= H2O' 'status 4: Input Error.'
# Typed as people type it, the equation is read as its marked text.
expect_out InspectionWizard 'C2H6 + O2 = CO2 + H2O' "$ethane_steps"
_run HalfReactionWizardBasic 'MnO4^- + Fe^2+ = Mn^2+ + Fe^3+'
check "HalfReactionWizardBasic typed plainly: exit $rc, last segment '$(tail -n 2 "$work/out" | head -n 1)'" \
  test "$rc" -eq 0 -a "$(tail -n 2 "$work/out" | head -n 1)" = '409 MnO`4`^-^ + 5Fe^2+^ + 4H`2`O = Mn^2+^ + 5Fe^3+^ + 8OH^-^'

# A list written by another program: CR LF, rows numbered 5 and 9, a comma and quotes in comments.
list="$work/list.equ"
printf '"Item","Original Equation","Balanced Equation","Comment"\r\n"5","H`2` + O`2` = H`2`O","2H`2` + O`2` = 2H`2`O","rust, slow"\r\n"9","Fe + O`2` = Fe`2`O`3`","4Fe + 3O`2` = 2Fe`2`O`3`","say ""hi"""\r\n' >"$list"
expect_out ReadEquationList "$list" '"Item","Original Equation","Balanced Equation","Comment"
"1","H`2` + O`2` = H`2`O","2H`2` + O`2` = 2H`2`O","rust, slow"
"2","Fe + O`2` = Fe`2`O`3`","4Fe + 3O`2` = 2Fe`2`O`3`","say ""hi"""'
printf 'Item,Original Equation,Balanced Equation,Comment\r\n' >"$work/bad.equ"
expect_status ReadEquationList "$work/bad.equ" "status 83: The format of file ($work/bad.equ) is wrong."
expect_status ReadEquationList "$work/none.equ" "status 82: Could not open file -- $work/none.equ"
expect_status ReadEquationList "$work" "status 82: Could not open file -- $work"

expect_listed InspectionWizard OxidationNumberWizard HalfReactionWizardAcidic HalfReactionWizardBasic ReadEquationList

finish
