#!/usr/bin/env bash
# tavilor-calc on the number rules, the statuses and the built-in tables.
# $1: the tavilor-calc executable. Exits non-zero on any mismatch.
. "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh" "$1"

# Acceptance of the foundation.
expect_out CountSigFigs '250.' 3
expect_out FormatSigFigs '99.96;3' '100.'
expect_out ToDisplayForm '100.' '1.00x10^2^'
expect_out TemperatureToKelvin '25C' 298
expect_status CheckNumberSyntax '5e1.5' 'status 38: The power has to be an integer.'
expect_out GetField 'ELEMENTS;26;Element Name' Iron

# Number rules.
expect_out CountSigFigs '250' 2
expect_out CountSigFigs '0.00120' 3
expect_status CountSigFigs '1+5' 'status 40: Illegal character in number input.'
expect_out CheckNumberSyntax ' 1.5e-3 ' '1.5e-3'
expect_status CheckNumberSyntax '1,5' 'status 40: Illegal character in number input.'
expect_out FormatSigFigs '0.05;3' '5.00e-002'
expect_out FormatSigFigs '12345;3' '1.23e+004'
expect_out FormatSigFigs '1.602e-19;4' '1.602e-019'
expect_status FormatSigFigs '1,5;3' 'status 40: Illegal character in number input.'
expect_status FormatSigFigs '5 kg;3' 'status 40: Illegal character in number input.'
expect_status FormatSigFigs '1.2.3;3' 'status 40: Illegal character in number input.'
expect_status FormatSigFigs '5;x' 'status 40: Illegal character in number input.'
expect_status FormatSigFigs '5' 'status 40: Illegal character in number input.'
expect_out ToDisplayForm '5.00e-003' '5.00x10^-3^'
expect_out ToDisplayForm '1.0e-001' '0.10'
expect_out ExpandExponent '1.50e+003' 1500
expect_out ExpandExponent '5.00e-002' 0.0500
expect_status ExpandExponent '1.5kg' 'status 17: Illegal character in number.'
expect_out FormatFixed '298.15;1' 298.2
expect_out FormatFixed '2.675;2' 2.68
expect_status FormatFixed '1.5x;2' 'status 40: Illegal character in number input.'
expect_status FormatFixed '1;-1' 'status 64: Input value out of range.'
expect_out SplitInputFields '2.50;100mL;X' '3;3;3;3'
expect_status SplitInputFields '2.50;-1;X' 'status 20: You must input positive number.'

# Unit step routines print the converted value's display text.
expect_out TemperatureToKelvin '25.55C' 298.70
expect_out TemperatureToKelvin '25.0C' 298.2
expect_out TemperatureToKelvin '77F' 298
expect_status TemperatureToKelvin '' 'status 32: Empty input.'
expect_out PressureToAtm '760mmHg;3' 1.00
expect_out PressureToAtm '101.325kPa' 1.00000
expect_out PressureToAtm '101.325kPa;4' 1.000
expect_out VolumeToLiters '100.mL' 0.100
expect_out VolumeToMilliliters '2.5L' '2.5x10^3^'
expect_out MassToGrams '2.5kg' '2.5x10^3^'
expect_out MassToKilograms '30.0g' 0.0300
expect_out MassToGrams 'X' ''
expect_status MassToGrams '1,5kg' 'status 40: Illegal character in number input.'

# A value past the range of a double is a failure, never "inf"; a count
# below one cannot format a value; past 15 figures the round-trip digits show.
expect_status MassToGrams '1.8e305kg;3' 'status 64: Input value out of range.'
expect_status VolumeToMilliliters '1e306L' 'status 64: Input value out of range.'
expect_status MassToGrams '2.5kg;0' 'status 21: Illegal formula or number input'
expect_status PressureToAtm '750mmHg;-2' 'status 21: Illegal formula or number input'
expect_status FormatSigFigs '5;0' 'status 21: Illegal formula or number input'
expect_out FormatSigFigs '0;0' 0
expect_out TemperatureToKelvin '0C' 273
expect_out FormatSigFigs '1.2345678901234567;17' 1.2345678901234567
expect_out FormatSigFigs '1.2345678901234567;20' 1.2345678901234567000
expect_out ToDisplayForm '123456.78901234567' '1.2345678901234567x10^5^'

# Statuses.
expect_out GetEngineMessage '68' \
  'The strengths of two acids in your solution are not very different, the current algorithm is not applicable!'

# --page writes a framed page with the step line; an unwritable page fails.
expect_page PressureToAtm '750mmHg;3' '750mmHg / 760 mmHg x 1.000 atm = <font color="red">0.987 atm</font>'
expect_status MassToGrams '2.5kg' 'status 80: Unable to write the solution page.' --page "$work/no/such/folder/page.htm"

# Wrong calls are usage errors, not engine failures.
expect_usage 'usage: tavilor-calc ENTRY INPUT [--page FILE]' CountSigFigs
expect_usage 'usage: tavilor-calc ENTRY INPUT [--page FILE]' CountSigFigs 250 --pages x.htm
expect_usage "tavilor-calc: unknown entry 'CountFigs' (see tavilor-calc --list)" CountFigs 250

# Every entry of this file documents itself in --list.
expect_listed CountSigFigs CheckNumberSyntax FormatSigFigs ToDisplayForm ExpandExponent FormatFixed \
  SplitInputFields PressureToAtm TemperatureToKelvin VolumeToLiters VolumeToMilliliters \
  MassToGrams MassToKilograms GetEngineMessage GetField

finish
