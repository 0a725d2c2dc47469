#!/usr/bin/env bash
# tavilor-calc LewisStructure: the acceptance commands, the orbital-only
# result, a swap of two grid cells, and refusals.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"

expect_out LewisStructure 'NH`3`' '12,16,74;11, 0,16;13, 0,16;17, 0,16;8 Valence Electrons|11,12,1;13,12,1;17,12,1||12,2,0||4,3,1,Trigonal pyramidal|1;2;N ,3.0;H ,2.1;1;H ,1,N |sp^3^||2|'
expect_out LewisStructure 'SO`2`' '12,24,66;11,24,66;13,24,66;18 Valence Electrons|11,12,1;13,12,1|11,74,0;13,82,0|12,2,0|2,|11,12,2;13,12,1|11,72,0;13,82,0|12,2,0|11,12,1;13,12,2|11,74,0;13,80,0|12,2,0|3,2,1,Bent|1;2;S ,2.5;O ,3.5;1;O ,2,S |sp^2^||2|'
expect_out LewisStructure 'HCl' '11, 0,16;12,26,64;8 Valence Electrons|11,12,1||12,82,0||4,1,3,Diatomic|1;2;H ,2.1;Cl,3.0;1;H ,1,Cl||3;1.0;1,1;2,1;11,2;12,0;H,Cl|1|'

expect_status LewisStructure 'H`2`O`2`' "status 34: Can't locate the central atom."
expect_status LewisStructure 'ClO`2`' 'status 15: The number of valence electrons is not even. This module can not handle odd-electrons.'
expect_status LewisStructure 'IF`7`' "status 35: Can't write Lewis Structure"

# BH: no multiple bond to hydrogen (section 4 empty), bond order 1.0.
out=$("$calc" LewisStructure 'BH')
check "BH exited non-zero" test $? -eq 0
IFS='|' read -r -a s <<<"$out"
check "BH section 4 '${s[4]-}'" test -z "${s[4]-x}"
check "BH orbitals '${s[8]-}'" test "${s[8]-}" == '3;1.0;1,1;2,1;11,2;12,0;B,H'

# C2 has only the orbital diagram: printed, exit 0.
expect_out LewisStructure 'C`2`' '||||||||2;2.0;1,2;3,1;4,1;2,2;6,1;7,1;11,2;12,2;13,2;14,2;C,C|'

# ";a,b" exchanges two cells first, as a drop does: O to the centre of SO2,
# then the polarity compares S and O with the new centre.
expect_out LewisStructure 'SO`2`;12,11' '11,24,66;12,24,66;13,24,66;18 Valence Electrons|11,12,1;13,12,1|11,74,0;13,82,0|12,2,0|2,|11,12,2;13,12,1|11,72,0;13,82,0|12,2,0|11,12,1;13,12,2|11,74,0;13,80,0|12,2,0|3,2,1,Bent|1;2;S ,2.5;O ,3.5;2;S ,1,O ;O ,0,O |sp^2^||2|'
# H onto H changes nothing.
expect_out LewisStructure 'H`2`O;11,13' '11, 0,16;13, 0,16;12,24,66;8 Valence Electrons|11,12,1;13,12,1||12,66,0||4,2,2,Bent|1;2;H ,2.1;O ,3.5;1;H ,1,O |sp^3^||2|'
expect_status LewisStructure 'H`2`O;12,11' 'status 36: The method is not for metal-containing compounds.'
expect_status LewisStructure 'H`2`O;12,25' 'status 4: Input Error.'
expect_status LewisStructure 'H`2`O;12' 'status 4: Input Error.'

expect_listed LewisStructure

finish
