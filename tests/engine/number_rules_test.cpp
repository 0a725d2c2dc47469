/*
 * Tests the number rules of the engine. Reading covers significant-figure counts, syntax and
 * letter checks, splitting a number from its unit, and decimal places. Splitting covers
 * semicolon-separated input fields, their figure counts and their minimum. Formatting covers
 * output with a given count of figures or decimals and a display form with x10^n^ markup. The
 * unit-step routines fill a UnitStep with the value, display text and an HTML step line. Failures
 * are reported through a shared engine status that each call sets; several tests reset it first
 * with SetEngineStatus, so a stale status cannot pass a check.
 */
#include "engine/pages/number_rules.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <span>
#include <string>

#include "engine/pages/engine_status.h"
#include "test_support.h"

namespace tavilor {
namespace {

// ---- Reading and checking ----------------------------------------------------

TEST(CountSigFigs, CountsByTheClassroomRules) {
  // Trailing integer zeros count only when a point is typed ("250" gives 2, "250." gives 3), and
  // leading zeros never count. Zero alone has no figures, and exponent digits and a trailing unit
  // are not counted. The blank in "1 000" is dropped, giving one figure. "100mL" counts three
  // figures where "100" counts one.
  struct Case {
    const char* text;
    int figures;
  } cases[] = {
      {"250", 2},  {"250.", 3},  {"0.0", 0},   {"-0", 0},    {"100", 1}, {"100.", 3},     {"0.00120", 3},
      {"2.50", 3}, {"1.5e3", 2}, {"-25", 2},   {"0.000", 0}, {"00", 0},  {"1 000", 1},    {"1.50e+003", 3},
      {"+5", 1},   {"5kg", 1},   {"100mL", 3}, {"X", 0},     {"E", 0},   {"6.022e23", 4},
  };
  for (const auto& c : cases) EXPECT_EQ(CountSigFigs(c.text), c.figures) << c.text;
}

// Malformed text returns 9999 instead of a count. The status is cleared before each call, so the
// expected status must come from that call. A point anywhere after the exponent letter, as in
// "5e.5", is a fractional power.
TEST(CountSigFigs, BadSyntaxGives9999WithItsStatus) {
  struct Case {
    const char* text;
    int status;
  } cases[] = {
      {"1+5", kStatusIllegalNumber},     {"1,5", kStatusIllegalNumber}, {"1.2.3", kStatusIllegalNumber},
      {"5e1.5", kStatusFractionalPower}, {"-", kStatusIllegalNumber},   {"2.5x10-3", kStatusIllegalNumber},
      {"--5", kStatusIllegalNumber},     {"5e+", kStatusIllegalNumber}, {"5e.5", kStatusFractionalPower},
  };
  for (const auto& c : cases) {
    SetEngineStatus(0);
    EXPECT_EQ(CountSigFigs(c.text), 9999) << c.text;
    EXPECT_EQ(GetEngineStatus(), c.status) << c.text;
  }
}

// Success returns 0 and removes every blank in place. Text after the number is allowed, including
// units, a slash and the UTF-8 degree sign, and so are the empty text and X.
TEST(CheckNumberSyntax, AcceptsNumbersWithUnitsAndRemovesBlanks) {
  struct Case {
    const char* text;
    const char* after;
  } cases[] = {
      {"1.5e-3", "1.5e-3"},
      {"-5", "-5"},
      {"+5", "+5"},
      {" 1 . 5 ", "1.5"},
      {"25C", "25C"},
      {"5 kg", "5kg"},
      {"X", "X"},
      {"", ""},
      {"750mmHg", "750mmHg"},
      {"2.5g/L", "2.5g/L"},
      {"25\xC2\xB0"
       "C",
       "25\xC2\xB0"
       "C"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(CheckNumberSyntax(text), 0) << c.text;
    EXPECT_EQ(text, c.after);
  }
}

// Each case returns 1. A comma is never a decimal separator, and once a unit has begun, no digit
// or point may follow it.
TEST(CheckNumberSyntax, RejectsStrayCharactersInTheNumberPart) {
  struct Case {
    const char* text;
    int status;
    const char* why;
  } cases[] = {
      {"5e1.5", kStatusFractionalPower, "point after the exponent letter"},
      {"1+5", kStatusIllegalNumber, "sign inside the number"},
      {"1,5", kStatusIllegalNumber, "decimal comma"},
      {"1.2.3", kStatusIllegalNumber, "second point"},
      {"1,5kg", kStatusIllegalNumber, "decimal comma before a unit"},
      {"5kg2", kStatusIllegalNumber, "digits after the unit"},
      {"5kg.", kStatusIllegalNumber, "point after the unit"},
      {".", kStatusIllegalNumber, "no digits"},
      {"-kg", kStatusIllegalNumber, "a sign without digits"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(CheckNumberSyntax(text), 1) << c.why;
    EXPECT_EQ(GetEngineStatus(), c.status) << c.why;
  }
}

TEST(CheckNumberLetters, OnlyExponentAndUnknownLettersPass) {
  // Exponent letters, the x10 form, X and embedded blanks pass.
  for (const char* ok : {"1.5e3", "2.5E-3", "X", "2.5x10-3", " 1 5 "}) {
    std::string text = ok;
    EXPECT_EQ(CheckNumberLetters(text), 0) << ok;
  }
  // A unit letter fails, yet the blank is still removed from the text, as the last check shows.
  std::string text = "1.5 kg";
  EXPECT_EQ(CheckNumberLetters(text), 1);
  EXPECT_EQ(GetEngineStatus(), 17);
  EXPECT_STREQ(GetEngineMessage(), "Illegal character in number.");
  EXPECT_EQ(text, "1.5kg");
}

// Outer blanks are allowed, but everything between them must be one decimal number. Words such as
// inf and nan, hexadecimal, a unit and a trailing newline all fail. 1e999 fails with status 64
// rather than the syntax status.
TEST(ReadNumber, TheWholeTextMustBeANumber) {
  struct Good {
    const char* text;
    double value;
  } good[] = {{"1.5", 1.5}, {" -2.5e-3 ", -2.5e-3}, {"+5", 5}, {".5", 0.5}, {"5.", 5}, {"1.6e-19", 1.6e-19}};
  for (const auto& c : good) {
    double value = -1;
    EXPECT_EQ(ReadNumber(c.text, value), 0) << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
  }
  struct Bad {
    const char* text;
    int status;
  } bad[] = {
      {"1,5", kStatusIllegalNumber},   {"5 kg", kStatusIllegalNumber},
      {"1.2.3", kStatusIllegalNumber}, {"", kStatusIllegalNumber},
      {"X", kStatusIllegalNumber},     {"5e1.5", kStatusFractionalPower},
      {"inf", kStatusIllegalNumber},   {"nan", kStatusIllegalNumber},
      {"0x10", kStatusIllegalNumber},  {"1e999", 64},
      {"5\n", kStatusIllegalNumber},
  };
  for (const auto& c : bad) {
    double value = 0;
    EXPECT_EQ(ReadNumber(c.text, value), 1) << c.text;
    EXPECT_EQ(GetEngineStatus(), c.status) << c.text;
  }
}

// The number is the longest leading numeric part, and the rest, with its blanks dropped, is the
// unit. In "2.5eV" no digit follows the e, so "eV" is a unit, not an exponent. The unit pointer
// may be omitted, as in the second loop.
TEST(ReadNumberPart, TheNumberEndsWhereTheUnitBegins) {
  struct Case {
    const char* field;
    double value;
    const char* unit;
  } cases[] = {
      {"25C", 25, "C"},     {"760mmHg", 760, "mmHg"}, {"100 mL", 100, "mL"}, {"1.5e3kg", 1500, "kg"},
      {"2.5eV", 2.5, "eV"}, {"0.50", 0.5, ""},        {"-40F", -40, "F"},
  };
  for (const auto& c : cases) {
    double value = 0;
    std::string unit;
    ASSERT_EQ(ReadNumberPart(c.field, value, &unit), 0) << c.field;
    EXPECT_DOUBLE_EQ(value, c.value) << c.field;
    EXPECT_EQ(unit, c.unit) << c.field;
  }
  for (const char* bad : {"1,5kg", "kg", "1.2.3L", "X", ""}) {
    double value = 0;
    EXPECT_EQ(ReadNumberPart(bad, value), 1) << bad;
    EXPECT_EQ(GetEngineStatus(), kStatusIllegalNumber) << bad;
  }
}

// The place of the last significant digit as a power of ten: positive right of the point, negative
// for uncounted trailing zeros. For example, "1.50e-2" is 0.0150, whose last figure is at place 4,
// and "1.5e3" is 1500, at place -2.
TEST(CountDecimals, PositionOfTheLastSignificantDigit) {
  struct Case {
    const char* text;
    int place;
  } cases[] = {
      {"1500", -2}, {"15", 0}, {"2.50", 2},   {"1.50e-2", 4}, {"1.5e3", -2},
      {"15e2", -2}, {"0", 0},  {"100mL", -2}, {"25.55C", 2},  {"0.00120", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(CountDecimals(c.text), c.place) << c.text;
}

// The mantissa is normalised to one leading digit. The place matches CountDecimals: "250.e1" is
// 2500 with three figures, so its last figure is in the tens, place -1.
TEST(NumberParts, MantissaPowerAndDecimalPlace) {
  struct Case {
    const char* text;
    double mantissa;
    int power;
    int place;
  } cases[] = {
      {"1.50e-2", 1.5, -2, 4}, {"1500", 1.5, 3, -2}, {"15e2", 1.5, 3, -2},
      {"0.025", 2.5, -2, 3},   {"-4.0", -4, 0, 1},   {"250.e1", 2.5, 3, -1},
  };
  for (const auto& c : cases) {
    const NumberPartsResult r = NumberParts(c.text);
    EXPECT_DOUBLE_EQ(r.mantissa, c.mantissa) << c.text;
    EXPECT_EQ(r.power, c.power) << c.text;
    EXPECT_EQ(r.decimalPlace, c.place) << c.text;
  }
}

TEST(ReadNumberField, FiguresOfTheNumberPart) {
  struct Case {
    const char* field;
    int figures;
    int place;
  } cases[] = {
      {"25C", 2, 0},    {"", 0, 0},       {"X", 0, 0},      {"x", 0, 0},
      {"100mL", 1, -2}, {"100.mL", 3, 0}, {"2.50 g", 3, 2},
  };
  for (const auto& c : cases) {
    // Both members start at 7, so each case proves that they are overwritten, zeros included for
    // an empty or unknown field.
    FieldFigures figures{7, 7};
    EXPECT_EQ(ReadNumberField(c.field, figures), 0) << c.field;
    EXPECT_EQ(figures.sigFigs, c.figures) << c.field;
    EXPECT_EQ(figures.decimalPlace, c.place) << c.field;
  }
  FieldFigures figures;
  EXPECT_EQ(ReadNumberField("1,5g", figures), 1);
  EXPECT_EQ(GetEngineStatus(), kStatusIllegalNumber);
}

TEST(ReadPositiveNumberField, NotPositiveAndSyntaxFailures) {
  // A positive field returns 0. A negative, zero, empty or unknown field, or a unit alone, returns
  // 1. A syntax fault returns 2, with the status of CheckNumberSyntax.
  const FailureCase cases[] = {
      {"2.5g", 0, 0, "positive"},
      {"-5", 1, 20, "begins with a minus"},
      {"-5kg", 1, 20, "begins with a minus"},
      {"0", 1, 21, "zero"},
      {"0.0g", 1, 21, "zero"},
      {"", 1, 21, "empty"},
      {"x", 1, 21, "the unknown"},
      {"kg", 1, 21, "a unit alone"},
      {"5e1.5", 2, kStatusFractionalPower, "syntax"},
      {"1,5", 2, kStatusIllegalNumber, "syntax"},
  };
  ExpectFailures(cases, [](const std::string& field) {
    FieldFigures figures;
    return ReadPositiveNumberField(field, figures);
  });
}

// A point is inserted only where a 0 is the last digit and a unit letter follows at once. A blank
// in between, a point already typed, an exponent or a missing unit leaves the field unchanged. In
// "5e10kg" the zero belongs to the exponent.
TEST(MarkZeroBeforeUnit, OnlyAZeroRightBeforeTheUnit) {
  struct Case {
    const char* field;
    const char* marked;
  } cases[] = {
      {"100mL", "100.mL"}, {"250C", "250.C"}, {"0g", "0.g"},    {"100 mL", "100 mL"}, {"1.00mL", "1.00mL"},
      {"25C", "25C"},      {"X", "X"},        {"10e5", "10e5"}, {"5e10kg", "5e10kg"}, {"100", "100"},
  };
  for (const auto& c : cases) {
    std::string field = c.field;
    MarkZeroBeforeUnit(field);
    EXPECT_EQ(field, c.marked) << c.field;
  }
}

// Fields with no figures of their own take the minimum: X, a formula, a bracketed field and a
// field padded in as empty. "100mL" counts three figures but "100 mL" counts one, which lowers the
// minimum. With no number anywhere, every count is 100. A field count of 0 takes as many fields as
// typed.
TEST(SplitInputFields, TheSmallestCountIsThePrecision) {
  struct Case {
    const char* text;
    int fieldCount;
    std::vector<int> figures;
    int minimum;
  } cases[] = {
      {"2.50;100mL;X", 3, {3, 3, 3}, 3},
      {"2.50;100 mL;X", 3, {3, 1, 1}, 1},
      {"H`2`O;36g", 2, {2, 2}, 2},           // a formula takes the minimum
      {"X;X", 2, {100, 100}, 100},           // nothing given
      {"[Cu];(2.5);1.25", 3, {3, 3, 3}, 3},  // bracketed fields are skipped here
      {"2.5", 3, {2, 2, 2}, 2},              // missing fields are empty
      {"1.0;2.00;3", 0, {2, 3, 1}, 1},       // no count: every field
  };
  for (const auto& c : cases) {
    SplitFields split;
    ASSERT_EQ(SplitInputFields(c.text, c.fieldCount, split), 0) << c.text;
    EXPECT_EQ(split.sigFigs, c.figures) << c.text;
    EXPECT_EQ(split.minimum, c.minimum) << c.text;
    EXPECT_EQ(split.fields.size(), c.figures.size()) << c.text;
  }
  SplitFields split;
  ASSERT_EQ(SplitInputFields("2.50;100mL;X", 3, split), 0);
  // The stored fields keep the point that MarkZeroBeforeUnit inserted.
  EXPECT_EQ(split.fields, (std::vector<std::string>{"2.50", "100.mL", "X"}));
}

TEST(SplitInputFields, AFailingFieldStopsTheCalculation) {
  struct Case {
    const char* text;
    int code;
    int status;
  } cases[] = {
      {"2.5;-5;X", 1, 20},
      {"2.5;1,5;X", 2, kStatusIllegalNumber},
      {"2.5;0;X", 1, 21},
      {"1;2;3;4", 1, 62},  // more fields than the caller holds
  };
  for (const auto& c : cases) {
    SplitFields split;
    EXPECT_EQ(SplitInputFields(c.text, 3, split), c.code) << c.text;
    EXPECT_EQ(GetEngineStatus(), c.status) << c.text;
  }
}

// Number failures are placed at their character as typed, blanks counted;
// SplitInputFields names the field.
TEST(NumberRules, FailuresArePlacedAsTyped) {
  // CheckNumberSyntax sees a single text, so the field is -1. The character index counts blanks,
  // so the second point of "1 . 2 . 3" is at 6. For "-", index 1 lies past the end, where a digit
  // was expected.
  const PlaceCase syntax[] = {
      {"1.2.3", kStatusIllegalNumber, {-1, 3}, "the second point"},
      {"1 . 2 . 3", kStatusIllegalNumber, {-1, 6}, "blanks counted"},
      {"-", kStatusIllegalNumber, {-1, 1}, "a digit missing at the end"},
      {"5e.5", kStatusFractionalPower, {-1, 2}, "the point of the power"},
      {"5e1.5", kStatusFractionalPower, {-1, 3}, "the point after the power"},
      {"5e+", kStatusIllegalNumber, {-1, 3}, "the power missing"},
      {"1,5", kStatusIllegalNumber, {-1, 1}, "the comma"},
  };
  ExpectPlaces(syntax, [](const std::string& input) {
    std::string text = input;
    return CheckNumberSyntax(text);
  });
  const PlaceCase letters[] = {{"1 2q", kStatusLetterInNumber, {-1, 3}, "the letter"}};
  ExpectPlaces(letters, [](const std::string& input) {
    std::string text = input;
    return CheckNumberLetters(text);
  });
  // The index points at the first character that is not part of a number: the x after the blank,
  // or the k of the unit.
  const PlaceCase reads[] = {{" x", kStatusIllegalNumber, {-1, 1}, "no digits"},
                             {"12kg", kStatusIllegalNumber, {-1, 2}, "a unit after a number"}};
  ExpectPlaces(reads, [](const std::string& input) {
    double value = 0;
    return ReadNumber(input, value);
  });
  // The sign in "  -5" is at 2, after the two blanks.
  const PlaceCase positive[] = {{"  -5", kStatusNotPositiveNumber, {-1, 2}, "the sign"},
                                {"0", kStatusIllegalFormulaOrNumber, {-1, 0}, "zero"}};
  ExpectPlaces(positive, [](const std::string& input) {
    FieldFigures figures;
    return ReadPositiveNumberField(input, figures);
  });
  // SplitInputFields supplies the field index, and the character is counted in the field as typed.
  // In "100mL2" the inserted point is ignored, so the stray 2 is at 5.
  const PlaceCase fields[] = {
      {"2.5;1,5;3", kStatusIllegalNumber, {1, 1}, "the field and its comma"},
      {"2.5;100mL2", kStatusIllegalNumber, {1, 5}, "the point put in before the unit not counted"},
      {"2.5;X;-4", kStatusNotPositiveNumber, {2, 0}, "a negative field"},
      {"1;2;3;4", kStatusTooManyInputs, {3, 0}, "the first field too many"},
  };
  ExpectPlaces(fields, [](const std::string& input) {
    SplitFields split;
    return SplitInputFields(input, 3, split);
  });
}

TEST(SplitInputFieldsWithTemperatures, TemperaturesCountTheirDecimals) {
  struct Case {
    const char* text;
    std::vector<bool> isTemperature;
    std::vector<int> figures;
  } cases[] = {
      {"1.00;25C;X", {false, true, false}, {3, 3, 3}},  // 25C: place 0, 3 figures
      {"1.0000;25.55C;X", {false, true, false}, {5, 5, 5}},
      {"1.0000;298.15K;X", {false, true, false}, {5, 5, 5}},  // kelvin keeps its own count
      {"1.0000;250 C;X", {false, true, false}, {5, 2, 2}},    // a negative place is not raised: -1 + 3
      {"1.0000;0C;X", {false, true, false}, {5, 3, 3}},       // zero degrees is a given temperature
      {"1.0000;25.123C", {false, true}, {5, 5}},              // at most two decimals count
  };
  for (const auto& c : cases) {
    SplitFields split;
    ASSERT_EQ(
        SplitInputFieldsWithTemperatures(c.text, static_cast<int>(c.figures.size()), c.isTemperature, split),
        0)
        << c.text;
    EXPECT_EQ(split.sigFigs, c.figures) << c.text;
  }
  SplitFields split;
  // Unlike SplitInputFields, a bracketed field is read here, and fails.
  EXPECT_EQ(SplitInputFieldsWithTemperatures("(2.5);25C", 2, {false, true}, split), 2);
  EXPECT_EQ(GetEngineStatus(), kStatusIllegalNumber);
}

TEST(SplitHelpers, TwoFieldsAndX10) {
  // SplitTwoFields keeps only the first two semicolon fields and gives an empty second field when
  // there is none.
  EXPECT_EQ(SplitTwoFields("CO`2`;25C"), (std::pair<std::string, std::string>{"CO`2`", "25C"}));
  EXPECT_EQ(SplitTwoFields("a;b;c"), (std::pair<std::string, std::string>{"a", "b"}));
  EXPECT_EQ(SplitTwoFields("alone"), (std::pair<std::string, std::string>{"alone", ""}));
  // Either case of x10 becomes e. "1x10x10" shows that only the first occurrence is replaced.
  EXPECT_EQ(X10ToE("2.5x10-3"), "2.5e-3");
  EXPECT_EQ(X10ToE("2.5X10-3"), "2.5e-3");
  EXPECT_EQ(X10ToE("1x10x10"), "1ex10");
  EXPECT_EQ(X10ToE("2.5e-3"), "2.5e-3");
}

// ---- Formatting --------------------------------------------------------------------

// A value formatted with a number of figures, and the text expected.
struct SigFigsCase {
  double value;
  int figures;
  const char* text;
};

// Each mismatch is reported with its value and figure count.
void ExpectSigFigs(std::span<const SigFigsCase> cases) {
  for (const auto& c : cases)
    EXPECT_EQ(FormatSigFigs(c.value, c.figures), c.text) << c.value << " " << c.figures;
}

TEST(FormatSigFigs, GeneralFormWithPointAndThreeDigitExponents) {
  // A trailing point marks trailing integer zeros as significant: 100 at three figures gives
  // "100.". When the plain form cannot show the figures, the exponent form is used, with a sign
  // and three exponent digits: 100 at two figures gives "1.0e+002". Rounding may carry into the
  // next power: 99.96 gives "100." and 9.996 gives "10.0".
  const SigFigsCase cases[] = {
      {5, 1, "5."},
      {5, 2, "5.0"},
      {100, 3, "100."},
      {999.96, 3, "1000."},
      {99.96, 3, "100."},
      {100, 2, "1.0e+002"},
      {0.05, 3, "5.00e-002"},
      {0.5, 3, "0.500"},
      {12345, 3, "1.23e+004"},
      {0.999124766704367, 3, "0.999"},
      {0.0999, 2, "1.0e-001"},
      {9.996, 3, "10.0"},
      {0.09996, 3, "1.00e-001"},
      {-0.5, 2, "-0.50"},
      {-12345, 2, "-1.2e+004"},
      {0, 0, "0"},
      {0, 3, "0.00"},
      {12345, 1, "1e+004"},
      {1e23, 3, "1.00e+023"},
      {6.022e23, 4, "6.022e+023"},
      {1e100, 2, "1.0e+100"},
      {1e-300, 2, "1.0e-300"},
      {0.1, 20, "0.10000000000000000000"},
  };
  ExpectSigFigs(cases);
}

TEST(FormatSigFigs, SmallValuesAreNotZero) {
  // Tiny values keep all their figures instead of collapsing to zero.
  EXPECT_EQ(FormatSigFigs(1.602e-19, 4), "1.602e-019");
  EXPECT_EQ(FormatSigFigs(9.109e-31, 4), "9.109e-031");
  EXPECT_EQ(FormatSigFigs(-4.9e-324, 2), "-5.0e-324");  // the smallest double reads as 5e-324
  // DisplaySigFigs gives the same figures in x10^n^ markup, with the exponent unpadded.
  EXPECT_EQ(DisplaySigFigs(1.602e-19, 4), "1.602x10^-19^");
}

// Half-way cases follow the decimal text, not the binary double below it.
TEST(FormatSigFigs, HalfWayRoundsAwayFromZeroOnTheDecimalForm) {
  // 2.675 is stored just below the half, yet it rounds up, as does 298.15 to 298.2.
  const SigFigsCase cases[] = {
      {2.675, 3, "2.68"},                        // the double is 2.67499999...
      {1.005, 3, "1.01"},   {0.125, 2, "0.13"},  // exact in binary: half-even would give 0.12
      {-0.125, 2, "-0.13"}, {298.15, 4, "298.2"}, {0.1 + 0.2, 2, "0.30"}, {1.0 / 3.0, 3, "0.333"},
  };
  ExpectSigFigs(cases);
}

// Past the 15 digits a double carries reliably, the figures are the shortest
// text that reads back as the value, then zeros.
TEST(FormatSigFigs, MoreThanFifteenFiguresShowTheRoundTripDigits) {
  // At 17 figures, 0.1 + 0.2 shows its round-trip digits "30000000000000004". At 15 figures,
  // everything after the 3 is zeros.
  const SigFigsCase cases[] = {
      {1.2345678901234567, 17, "1.2345678901234567"},
      {1.2345678901234567, 20, "1.2345678901234567000"},
      {1.2345678901234567, 16, "1.234567890123457"},
      {1.2345678901234567, 15, "1.23456789012346"},  // at 15 the noise is still cut
      {0.1 + 0.2, 17, "0.30000000000000004"},
      {0.1 + 0.2, 15, "0.300000000000000"},
      {123456.78901234567, 17, "123456.78901234567"},
      {1e23, 17, "1.0000000000000000e+023"},
      {-2.0 / 3.0, 18, "-0.666666666666666600"},  // the shortest text has 16 digits
  };
  ExpectSigFigs(cases);
  EXPECT_EQ(DisplaySigFigs(123456.78901234567, 17), "1.2345678901234567x10^5^");
  EXPECT_EQ(DisplaySigFigs(-0.0012345678901234567, 18), "-1.23456789012345670x10^-3^");
}

TEST(FormatSigFigs, NonFiniteAndHugeCounts) {
  // Non-finite values print as inf, -inf and nan, without figures.
  EXPECT_EQ(FormatSigFigs(HUGE_VAL, 3), "inf");
  EXPECT_EQ(FormatSigFigs(-HUGE_VAL, 3), "-inf");
  EXPECT_EQ(FormatSigFigs(NAN, 3), "nan");
  // The count 9999 is limited to kSigFigsLimit figures, so the text is that many digits plus the
  // point.
  const std::string many = FormatSigFigs(1.5, 9999);  // a failed count passed on
  EXPECT_EQ(many.size(), static_cast<std::size_t>(kSigFigsLimit) + 1);
}

TEST(NormalizeExponent, MantissaAndPowerOfTen) {
  // Zero gives mantissa 0 and power 0. A value just under a power of ten takes that power's
  // exponent, which leaves the mantissa just below 1: 0.0999999999 gives 0.999999999 and power -1.
  struct Case {
    double value;
    double mantissa;
    int power;
  } cases[] = {
      {123.4, 1.234, 2},
      {0.05, 5, -2},
      {-0.0025, -2.5, -3},
      {5, 5, 0},
      {1e23, 1, 23},
      {0, 0, 0},
      {1.6e-19, 1.6, -19},
      {1e-45, 1, -45},
      {0.0999999999, 0.999999999, -1},  // a hair under 0.1 counts as 0.1
      {0.99999995, 0.99999995, 0},
  };
  for (const auto& c : cases) {
    const auto [mantissa, power] = NormalizeExponent(c.value);
    EXPECT_DOUBLE_EQ(mantissa, c.mantissa) << c.value;
    EXPECT_EQ(power, c.power) << c.value;
  }
}

TEST(ToDisplayForm, PlainBetweenOneHundredthAndOneHundred) {
  // The plain form is used from 0.01 up to below 100: "5.00e-002" becomes "0.0500" and "100."
  // becomes "1.00x10^2^". "0.00999999999" is below 0.01, so it takes the x10 form, with every
  // typed figure kept.
  struct Case {
    const char* text;
    const char* display;
  } cases[] = {
      {"100.", "1.00x10^2^"},
      {"1.0e+002", "1.0x10^2^"},
      {"5.00e-002", "0.0500"},
      {"5.00e-003", "5.00x10^-3^"},
      {"6.02e+023", "6.02x10^23^"},
      {"0", "0"},
      {"1.0e-001", "0.10"},
      {"99.9", "99.9"},
      {"0.01", "0.01"},
      {"-250.", "-2.50x10^2^"},
      {"1.602e-019", "1.602x10^-19^"},
      {"5", "5"},
      {"9.99999999e-3", "9.99999999x10^-3^"},  // a hair below a power of ten, every figure kept
      {"9.9999999999e-3", "9.9999999999x10^-3^"},
      {"0.00999999999", "9.99999999x10^-3^"},
      {"9.99999999e-20", "9.99999999x10^-20^"},
  };
  for (const auto& c : cases) {
    std::string display;
    ASSERT_EQ(ToDisplayForm(c.text, display), 0) << c.text;
    EXPECT_EQ(display, c.display) << c.text;
  }
  // A failure returns 1 and leaves the output text unchanged.
  std::string display = "untouched";
  EXPECT_EQ(ToDisplayForm("5e1.5", display), 1);
  EXPECT_EQ(ToDisplayForm("1,5", display), 1);
  EXPECT_EQ(display, "untouched");
}

TEST(ToDisplayForm, DisplayOfFormattedResults) {
  // DisplaySigFigs formats and then converts: 99.96 at three figures first becomes "100.", then
  // "1.00x10^2^".
  EXPECT_EQ(DisplaySigFigs(99.96, 3), "1.00x10^2^");
  EXPECT_EQ(DisplaySigFigs(0.0999, 2), "0.10");
  EXPECT_EQ(DisplaySigFigs(0.05, 3), "0.0500");
  EXPECT_EQ(DisplaySigFigs(12345, 3), "1.23x10^4^");
  EXPECT_EQ(DisplaySigFigs(HUGE_VAL, 3), "inf");
}

TEST(ExpandExponent, MovesThePointAndKeepsEveryDigit) {
  struct Case {
    const char* text;
    const char* plain;
  } cases[] = {
      {"1.50e+003", "1500"},
      {"5.00e-002", "0.0500"},
      {"1.5000e+002", "150.00"},
      {"-1.5e-1", "-0.15"},
      {"5.e0", "5."},
      {"0.0e5", "0"},
      {"15e2", "1500"},
      {"2.50", "2.50"},
      {"0.5e1", "5"},
      {"1.6e-19", "0.00000000000000000016"},  // small is not zero
      {"1.23e1", "12.3"},
      {"+2e2", "200"},
  };
  for (const auto& c : cases) {
    std::string out;
    ASSERT_EQ(ExpandExponent(c.text, out), 0) << c.text;
    EXPECT_EQ(out, c.plain) << c.text;
  }
  std::string out;
  // A unit fails with status 17, and a fractional power fails with its own status.
  EXPECT_EQ(ExpandExponent("1.5kg", out), 1);
  EXPECT_EQ(GetEngineStatus(), 17);
  EXPECT_EQ(ExpandExponent("5e1.5", out), 1);
  EXPECT_EQ(GetEngineStatus(), kStatusFractionalPower);
}

TEST(FormatFixed, DecimalsRoundedOnTheDecimalForm) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {298.15, 1, "298.2"},   {2.675, 2, "2.68"},
      {1.005, 2, "1.01"},     {-2.5, 0, "-3"},
      {-0.0001, 2, "0.00"},   {0.5, 0, "1"},
      {1e-20, 2, "0.00"},     {18.0153, 4, "18.0153"},
      {0.1 + 0.2, 2, "0.30"}, {1e21, 2, "1000000000000000000000.00"},
      {7, 3, "7.000"},        {1.6e-19, 21, "0.000000000000000000160"},
      {12.5, -3, "13"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(FormatDecimals, NegativePlacesRoundToTensAndHundreds) {
  struct Case {
    double value;
    int places;
    const char* text;
  } cases[] = {
      {1234.5, -2, "1200"}, {1250, -2, "1300"},  {-1250, -2, "-1300"},
      {3.14159, 2, "3.14"}, {9999, -1, "10000"}, {4.4e12, -12, "4000000000000"},
      {40, -2, "0"},        {12.5, 0, "13"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDecimals(c.value, c.places), c.text) << c.value;
}

TEST(FormatValue, DisplayTextOfAGivenField) {
  // The parsed value is written through the pointer even when the text is empty. X, zero and 5e-8
  // all give no text.
  double value = -1;
  EXPECT_EQ(FormatValue("2.50g", 3, &value), "2.50");
  EXPECT_DOUBLE_EQ(value, 2.5);
  EXPECT_EQ(FormatValue("1500", 2, &value), "1.5x10^3^");
  EXPECT_EQ(FormatValue("X", 3, &value), "");
  EXPECT_EQ(FormatValue("0g", 3, &value), "");
  EXPECT_EQ(FormatValue("5e-8", 3, &value), "");  // below the "given" threshold
  EXPECT_DOUBLE_EQ(value, 5e-8);
}

// The desktop may switch the C locale to one with a decimal comma.
TEST(NumberRules, IndependentOfTheProcessLocale) {
  // The locale is restored at the end. Only EXPECT checks precede that line, so it runs even when
  // one of them fails.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  double value = 0;
  EXPECT_EQ(ReadNumber("1.5", value), 0);
  EXPECT_DOUBLE_EQ(value, 1.5);
  EXPECT_EQ(ReadNumber("1,5", value), 1);
  EXPECT_EQ(FormatFixed(298.15, 2), "298.15");
  EXPECT_EQ(FormatSigFigs(0.05, 3), "5.00e-002");
  EXPECT_EQ(DisplaySigFigs(1234.5, 3), "1.23x10^3^");
  UnitStep step;
  EXPECT_EQ(TemperatureToKelvin("25.0C", 3, step), 0);
  EXPECT_EQ(step.display, "298.2");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(NumberRules, LongTextsFailWithAStatus) {
  // Text over kNumberTextLimit fails with kStatusInputTooLong in each reader, including inside a
  // unit routine.
  const std::string longNumber(kNumberTextLimit + 1, '1');
  EXPECT_EQ(CountSigFigs(longNumber), 9999);
  EXPECT_EQ(GetEngineStatus(), kStatusInputTooLong);
  std::string text = longNumber;
  EXPECT_EQ(CheckNumberSyntax(text), 1);
  double value = 0;
  EXPECT_EQ(ReadNumber(longNumber, value), 1);
  EXPECT_EQ(GetEngineStatus(), kStatusInputTooLong);
  UnitStep step;
  EXPECT_EQ(MassToGrams(longNumber + "kg", 3, step), 1);
  EXPECT_EQ(GetEngineStatus(), kStatusInputTooLong);
  // The decimal count is limited to kDecimalsLimit, so the text is "1." plus that many zeros.
  EXPECT_EQ(FormatFixed(1, 1 << 30).size(), static_cast<std::size_t>(kDecimalsLimit) + 2);
}

// ---- Unit step routines ------------------------------------------------------------

using StepRoutine = int (*)(std::string_view, int, UnitStep&);

TEST(UnitSteps, ConvertTheRecognisedUnit) {
  struct Case {
    const char* name;
    StepRoutine routine;
    const char* field;
    int figures;
    const char* display;
    bool converted;
    double value;
  } cases[] = {
      {"mmHg", PressureToAtm, "760mmHg", 3, "1.00", true, 1.0},
      {"kPa", PressureToAtm, "101.325 kPa", 4, "1.000", true, 1.0},
      {"atm", PressureToAtm, "0.95atm", 2, "0.95", false, 0.95},
      {"mL to L", VolumeToLiters, "100mL", 3, "0.100", true, 0.1},
      {"ml lower case", VolumeToLiters, "250ml", 2, "0.25", true, 0.25},
      {"L stays L", VolumeToLiters, "2.5L", 2, "2.5", false, 2.5},
      {"L to mL", VolumeToMilliliters, "2.5L", 2, "2.5x10^3^", true, 2500},
      {"l lower case", VolumeToMilliliters, "0.5l", 1, "5.x10^2^", true, 500},
      {"mL stays", VolumeToMilliliters, "25.0mL", 3, "25.0", false, 25},
      {"kg to g", MassToGrams, "2.5kg", 2, "2.5x10^3^", true, 2500},
      {"g stays", MassToGrams, "36g", 2, "36.", false, 36},
      {"g to kg", MassToKilograms, "30.0g", 3, "0.0300", true, 0.03},
      {"kg stays", MassToKilograms, "1.50 kg", 3, "1.50", false, 1.5},
      {"small is given", VolumeToLiters, "1e-10mL", 2, "1.0x10^-13^", true, 1e-13},
      // However small, a positive value is converted: left in its own unit it
      // would enter a calculation as if it were atm, L or g.
      {"tiny pressure", PressureToAtm, "1.0e-8mmHg", 2, "1.3x10^-11^", true, 1.0e-8 / 760},
      {"tiny volume", VolumeToLiters, "1e-15mL", 1, "1.x10^-18^", true, 1e-18},
      {"tiny mass", MassToGrams, "1e-8kg", 1, "1.x10^-5^", true, 1e-5},
  };
  for (const auto& c : cases) {
    UnitStep step;
    ASSERT_EQ(c.routine(c.field, c.figures, step), 0) << c.name;
    EXPECT_EQ(step.display, c.display) << c.name;
    EXPECT_EQ(step.converted, c.converted) << c.name;
    // A step line is written only when the unit is converted, and the result keeps the figure
    // count that was passed in.
    EXPECT_EQ(step.stepLine.empty(), !c.converted) << c.name;
    EXPECT_NEAR(step.value, c.value, 1e-12 * std::fabs(c.value)) << c.name;
    EXPECT_EQ(step.sigFigs, c.figures) << c.name;
  }
}

TEST(UnitSteps, StepLinesEchoTheFieldAndShowTheResultInRed) {
  UnitStep step;
  ASSERT_EQ(PressureToAtm("750mmHg", 3, step), 0);
  // The line echoes the field as typed, then the factor, then the result in red, with the x10^n^
  // markup turned into <sup>.
  EXPECT_EQ(step.stepLine, "750mmHg / 760 mmHg x 1.000 atm = <font color=\"red\">0.987 atm</font><br><br>");
  ASSERT_EQ(MassToGrams("2.5kg", 2, step), 0);
  EXPECT_EQ(step.stepLine, "2.5kg x 1000.0 g/kg = <font color=\"red\">2.5x10<sup>3</sup> g</font><br><br>");
  // 77F: (77 - 32) x 5 / 9 + 273.15 = 298.15, which prints as 298 with the field's zero decimals.
  ASSERT_EQ(TemperatureToKelvin("77F", 2, step), 0);
  EXPECT_EQ(step.stepLine,
            "(77F  - 32 F) x 5 C / 9 F + 273.15 = <font color=\"red\">298 &#176K</font><br><br>");
}

TEST(UnitSteps, NothingGivenNothingConverted) {
  // Unknown, empty, zero and negative fields succeed with nothing to display and nothing
  // converted.
  for (const char* field : {"X", "", "0kg", "-5kg"}) {
    UnitStep step;
    ASSERT_EQ(MassToGrams(field, 3, step), 0) << field;
    EXPECT_TRUE(step.display.empty()) << field;
    EXPECT_FALSE(step.converted) << field;
  }
  UnitStep step;
  // A bad number fails with the syntax status, and so does a unit with no number.
  EXPECT_EQ(MassToGrams("1,5kg", 2, step), 1);
  EXPECT_EQ(GetEngineStatus(), kStatusIllegalNumber);
  EXPECT_EQ(PressureToAtm("kPa", 2, step), 1);
  EXPECT_EQ(GetEngineStatus(), kStatusIllegalNumber);
}

// A conversion that leaves the range of a double, or a count that cannot
// format the value, fails instead of printing "inf" or "0".
TEST(UnitSteps, OverflowAndFigureCountsFail) {
  struct Case {
    // 1.8e305 kg x 1000 exceeds the largest double, about 1.8e308, while 1.7e305 still fits. A
    // count of zero figures fails only when there is a value to show, so "0kg", "0C" and X pass.
    const char* name;
    StepRoutine routine;
    const char* field;
    int figures;
    int status;  // kStatusNone: succeeds
  } cases[] = {
      {"kg to g past the largest double", MassToGrams, "1.8e305kg", 3, kStatusOutOfRange},
      {"L to mL past the largest double", VolumeToMilliliters, "1e306L", 3, kStatusOutOfRange},
      {"the largest kg that converts", MassToGrams, "1.7e305kg", 3, kStatusNone},
      {"no figures", MassToGrams, "2.5kg", 0, kStatusIllegalFormulaOrNumber},
      {"negative figures", PressureToAtm, "750mmHg", -3, kStatusIllegalFormulaOrNumber},
      {"no figures, nothing converted", VolumeToLiters, "2.5L", 0, kStatusIllegalFormulaOrNumber},
      {"no figures for kelvin", TemperatureToKelvin, "300K", 0, kStatusIllegalFormulaOrNumber},
      {"no figures for Celsius", TemperatureToKelvin, "25C", 0, kStatusIllegalFormulaOrNumber},
      {"zero has no figures to show", MassToGrams, "0kg", 0, kStatusNone},
      {"zero degrees Celsius", TemperatureToKelvin, "0C", 0, kStatusNone},
      {"the unknown", MassToGrams, "X", 0, kStatusNone},
  };
  for (const auto& c : cases) {
    // The status is cleared before each case, so the kStatusNone rows prove that the call set no
    // status.
    SetEngineStatus(kStatusNone);
    UnitStep step;
    EXPECT_EQ(c.routine(c.field, c.figures, step), c.status == kStatusNone ? 0 : 1) << c.name;
    EXPECT_EQ(GetEngineStatus(), c.status) << c.name;
    EXPECT_TRUE(std::isfinite(step.value)) << c.name;
    EXPECT_EQ(step.display.find("inf"), std::string::npos) << c.name;
  }
}

TEST(CheckResults, NonFiniteValuesAndCountsBelowOne) {
  // A subnormal value and zero pass. Any infinity or NaN in the list returns 1 with
  // kStatusOutOfRange.
  EXPECT_EQ(CheckFinite(1e308), 0);
  EXPECT_EQ(CheckFinite({1.0, -1e-320, 0.0}), 0);
  for (double bad : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    SetEngineStatus(kStatusNone);
    EXPECT_EQ(CheckFinite({1.0, bad}), 1) << bad;
    EXPECT_EQ(GetEngineStatus(), kStatusOutOfRange);
  }
  // Zero figures pass with 0 as the second argument and fail with 5.
  EXPECT_EQ(CheckFigureCount(1, 5), 0);
  EXPECT_EQ(CheckFigureCount(0, 0), 0);
  SetEngineStatus(kStatusNone);
  EXPECT_EQ(CheckFigureCount(0, 5), 1);
  EXPECT_EQ(GetEngineStatus(), kStatusIllegalFormulaOrNumber);
}

TEST(TemperatureToKelvin, PrintsKelvinWithTheFieldsDecimals) {
  struct Case {
    const char* field;
    int figures;
    const char* display;
    int resultFigures;
    double kelvin;
  } cases[] = {
      {"25C", 2, "298", 3, 298.15},
      {"25.55C", 4, "298.70", 5, 298.70},
      {"25.0C", 3, "298.2", 4, 298.15},  // 298.15 to one decimal rounds up
      {"25.123c", 5, "298.27", 5, 298.273},
      {"250C", 2, "523", 3, 523.15},  // a negative place counts as 0
      {"77F", 2, "298", 3, 298.15},
      {"-40F", 2, "233", 3, 233.15},
      {"25\xC2\xB0"
       "C",
       2, "298", 3, 298.15},
      {"0C", 1, "273", 3, 273.15},
      {"298.15K", 5, "2.9815x10^2^", 5, 298.15},  // kelvin is only formatted
      {"300", 3, "3.00x10^2^", 3, 300},
  };
  for (const auto& c : cases) {
    UnitStep step;
    ASSERT_EQ(TemperatureToKelvin(c.field, c.figures, step), 0) << c.field;
    EXPECT_EQ(step.display, c.display) << c.field;
    EXPECT_EQ(step.sigFigs, c.resultFigures) << c.field;
    EXPECT_NEAR(step.value, c.kelvin, 1e-9) << c.field;
  }
  UnitStep step;
  // An empty field fails with status 32, unlike the empty field in MassToGrams, which succeeds.
  EXPECT_EQ(TemperatureToKelvin("", 3, step), 1);
  EXPECT_EQ(GetEngineStatus(), 32);
  EXPECT_EQ(TemperatureToKelvin("1,5C", 3, step), 1);
  EXPECT_EQ(GetEngineStatus(), kStatusIllegalNumber);
  EXPECT_EQ(TemperatureToKelvin("5e1.5C", 3, step), 1);
  EXPECT_EQ(GetEngineStatus(), kStatusFractionalPower);
}

}  // namespace
}  // namespace tavilor
