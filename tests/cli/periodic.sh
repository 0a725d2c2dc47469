#!/usr/bin/env bash
# tavilor-calc's periodic table entries: the acceptance commands and refused input.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"

expect_out SheetValue 'Iron;Density (g/cc)' '7.86'
expect_out SheetValue 'Iron;Ionic Form' 'N/A'
expect_out SheetValue 'Meitnerium;Atomic Mass' '268'
expect_out SheetValue 'Ironn;Atomic Mass' 'N/A'
expect_out FindElementText 'iron' '26'
expect_out FindElementText 'xx' '0'
expect_out MoveSelection '5;Up' 'beep'
expect_out MoveSelection '1;Down' '3'
expect_out HighlightSet 'Halogens' '9,17,35,53,85'
expect_out HighlightSet 'Non- & Semi-Metals' '1,2,5,6,7,8,9,10,14,15,16,17,18,32,33,34,35,36,51,52,53,54,84,85,86'
expect_out HighlightSet 'Group;4' '22,40,72,104'
expect_out SortSheet 'Melting Point (C);descending;Sodium|Carbon|Hydrogen|Iron' 'Iron|Sodium|Hydrogen|Carbon'
expect_out SortSheet 'Element;ascending;Iron|Qq|Hydrogen' 'Hydrogen|Iron|Qq'
expect_out ChartAxis '5;5;5' '4.00;4.25;4.50;4.75;5.00;5.25;5.50;5.75;6.00'
# A numeric column whose first and last rows are N/A still sorts as numbers.
expect_out SortSheet 'Density (g/cc);ascending;Nope|Iron|Gold|Hydrogen|Nope' 'Hydrogen|Iron|Gold|Nope|Nope'
# "inf" and "nan" are no values (0); a span past the doubles is refused, never printed.
expect_out ChartAxis 'inf;nan;2' '0.00;0.25;0.50;0.75;1.00;1.25;1.50;1.75;2.00'
expect_status ChartAxis '1e308;-1e308' 'status 64: Input value out of range.'

for input in 'Group' 'Group;19' 'Halogens;2' 'Nothing'; do
  expect_status HighlightSet "$input" 'status 4: Input Error.'
done
for input in '105;Up' '1;Sideways' '1' 'x;Up'; do
  expect_status MoveSelection "$input" 'status 4: Input Error.'
done
expect_status SortSheet 'Element;upwards;Iron' 'status 4: Input Error.'
finish
