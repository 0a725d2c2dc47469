#!/usr/bin/env bash
# tavilor-calc's thermochemistry entries: the acceptance commands, the mended
# failures, the pages and the reference list.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"

methane='CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O(l)'
ammonia='N`2`(g) + 3H`2`(g) = 2NH`3`(g)'
expect_out CalcReactionThermo "0|$methane|-74.8;0;-393.5;-285.8;" '-890.3'
expect_out CalcReactionThermo "1|$ammonia|191.6;130.7;192.5;" '-198.7'
expect_out CalcReactionThermo "3|$ammonia|0;0;-46.1;191.6;130.7;192.5;298;" '-33.0'
expect_out CalcReactionThermo '0|CH4(g) + 2O2(g) = CO2(g) + 2H2O(l)|-74.8;0;-393.5;-285.8;' '-890.3'
expect_status CalcReactionThermo '0|H`2` + O`2` = H`2`O|-74.8;0;-393.5;-285.8;' 'status 4: Input Error.'
expect_status CalcReactionThermo "0|$methane|-74.8;0;-393,5;-285.8;" \
  'status 40: Illegal character in number input.'
expect_status CalcReactionThermo "3|$ammonia|0;0;-46.1;191.6;130.7;192.5;0;" \
  'status 20: You must input positive number.'

carbon='C(s) + O`2`(g) = CO`2`(g);-393.5'
hydrogen='H`2`(g) + 1/2O`2`(g) = H`2`O(l);-285.8'
burns='CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O(l);-890.3'
expect_out CalcHessLaw "C(s) + 2H\`2\`(g) = CH\`4\`(g)|$carbon|$hydrogen|$burns" '-74.8 kJ'
expect_out CalcHessLaw "2C(s) + H\`2\`(g) = C\`2\`H\`2\`(g)|C\`2\`H\`2\`(g) + 5/2O\`2\`(g) = 2CO\`2\`(g) + H\`2\`O(l);-1299.6|$carbon|$hydrogen" \
  '226.8 kJ'
expect_out CalcHessLaw "CH\`4\`(g) + 2O\`2\`(g) = CO\`2\`(g) + 2H\`2\`O(g)|$burns|H\`2\`O(l) = H\`2\`O(g);44.0" '-802.3 kJ'
expect_out CalcHessLaw 'C(s) + 2H2(g) = CH4(g)|C(s) + O2(g) = CO2(g);-393.5|H2(g) + 1/2O2(g) = H2O(l);-285.8|CH4(g) + 2O2(g) = CO2(g) + 2H2O(l);-890.3' \
  '-74.8 kJ'
expect_status CalcHessLaw "C(s) + 2H\`2\`(g) = CH\`4\`(g)|$carbon|$hydrogen" \
  "status 78: Input function error in Hess's Law."
expect_status CalcHessLaw "C(s) + O\`2\`(g) = CO\`2\`(g)|C(s) + O\`2\`(g) = CO\`2\`(g);" \
  'status 21: Illegal formula or number input'

check 'ThermodynamicList does not begin with Al(s)' \
  test "$("$calc" ThermodynamicList '' | head -n 1)" == 'Al(s);0;0;28.3'
check 'ThermodynamicList does not end with ZnSO4(s)' \
  test "$("$calc" ThermodynamicList '' | tail -n 1)" == 'ZnSO`4`(s);-982.8;-871.5;110.5'
check 'ThermodynamicList shows empty fields as N/A' \
  grep -qF 'Al(OH)`3`(s);N/A;N/A;N/A' <<<"$("$calc" ThermodynamicList '')"

expect_page CalcReactionThermo "0|$methane|-74.8;0;-393.5;-285.8;" \
  '<title>Standard Enthalpies of Formation</title>' '<font color="red">-890.3</font> kJ</p>'
expect_page CalcHessLaw "C(s) + 2H\`2\`(g) = CH\`4\`(g)|$carbon|$hydrogen|$burns" '<title>Hess' \
  '<font color="red">-74.8 kJ</font>'

expect_listed CalcReactionThermo CalcHessLaw ThermodynamicList

finish
