#pragma once
// Reading numeric input fields and their significant figures, formatting
// results to a number of significant figures or decimals, the display form
// with a superscripted power of ten, and the unit step routines.
//
// Everything here is independent of the process locale (the desktop may use a
// decimal comma): numbers are read with std::from_chars and printed from
// decimal digit strings, never with printf's %f/%e/%g or atof.
// Half-way cases round half away from zero on the number's shortest decimal
// form (15 significant digits), so 298.15 to one decimal is 298.2.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavilor {

// A number text or field longer than this fails with status 81.
inline constexpr std::size_t kNumberTextLimit = 255;
// FormatSigFigs prints at most this many figures (a double has 17; the rest are zeros).
inline constexpr int kSigFigsLimit = 255;
// FormatFixed prints at most this many decimals.
inline constexpr int kDecimalsLimit = 400;

// ---- Reading and checking ------------------------------------------------

void RemoveBlanks(std::string& text);

// Number syntax of a number text, optionally followed by a unit: a sign only
// first or right after the exponent letter, a point after the exponent letter
// is status 38, and a second point, a comma or any other stray character in
// the number part is status 40, so a leading part never passes for the whole.
// Removes blanks in place. Returns 0 or 1 after recording the status.
int CheckNumberSyntax(std::string& text);

// Any letter other than E, X, e, x is status 17. Removes blanks in place.
int CheckNumberLetters(std::string& text);

// Reads a text that must be a number as a whole (blanks ignored): returns 0
// and the value, or records status 40 (38 for a fractional power, 64 beyond
// the range of a double, 81 too long) and returns 1.
int ReadNumber(std::string_view text, double& value);

// Reads the number part of a field that may end in a unit (the number part
// ends where the unit's first letter begins; an exponent "e" followed by a
// digit or sign belongs to the number). `unit` receives the rest.
int ReadNumberPart(std::string_view field, double& value, std::string* unit = nullptr);

// Reads a whole number from `low` to `high`, blanks around it ignored: 0, or 1
// after recording status 40 (not a whole number) or 64 (outside the range).
int ReadWholeNumber(std::string_view text, int low, int high, int& value);

int CountSigFigs(std::string_view text);  // 9999 (status set) on a syntax failure
int CountDecimals(std::string_view text);

struct NumberPartsResult {
  double mantissa = 0;  // in [1, 10)
  int power = 0;
  int decimalPlace = 0;
};
NumberPartsResult NumberParts(std::string_view text);

struct FieldFigures {
  int sigFigs = 0;
  int decimalPlace = 0;
};
// 0, or 1 on a syntax failure. An empty field or one beginning with X/x gives 0 figures.
int ReadNumberField(std::string_view field, FieldFigures& out);
// 0; 2 on a syntax failure; 1 with status 20 (begins with "-") or 21 (not positive).
int ReadPositiveNumberField(std::string_view field, FieldFigures& out);

// "100mL" becomes "100.mL" (the zeros before a unit count); "100 mL" stays.
// Returns where the point went in, npos when none did.
std::size_t MarkZeroBeforeUnit(std::string& field);

// ---- Where a failure lies ---------------------------------------------------
// The failures of this file place their character in the text they were
// given, blanks counted (see FaultPlace); SplitInputFields names the field.

// Where the character `compactAt` of the blank-free copy of `text` stands in
// `text` (text.size() when past its end).
std::size_t PositionWithBlanks(std::string_view text, std::size_t compactAt);
// For an entry after a helper failed on one of its fields: names the field,
// and takes back the point MarkZeroBeforeUnit put in at `inserted`.
void PlaceFaultInField(int field, std::size_t inserted = std::string::npos);

struct SplitFields {
  std::vector<std::string> fields;
  std::vector<int> sigFigs;  // per field; fields without a count take the minimum
  int minimum = 100;         // smallest non-zero count; 100 when there is none
};
int SplitInputFields(std::string_view text, int fieldCount, SplitFields& out);
int SplitInputFieldsWithTemperatures(std::string_view text, int fieldCount,
                                     const std::vector<bool>& isTemperature, SplitFields& out);
std::pair<std::string, std::string> SplitTwoFields(std::string_view text);
std::string X10ToE(std::string_view text);

// ---- Formatting ----------------------------------------------------------

std::string FormatSigFigs(double value, int n);  // "100.", "1.0e+002", "5.00e-002"
std::pair<double, int> NormalizeExponent(double value);
// Number text to display text ("1.00x10^2^", "0.0500"). 0, or 1 when the text
// fails the syntax check (nothing written).
int ToDisplayForm(std::string_view text, std::string& out);
// Exponent notation to plain decimals ("1.50e+003" -> "1500"). 0 or 1.
int ExpandExponent(std::string_view text, std::string& out);
// The field's value and, unless it begins with X or is below 1e-7, its display text.
std::string FormatValue(std::string_view field, int n, double* value = nullptr);
std::string FormatFixed(double value, int decimals);   // "%.{d}f", locale-free
std::string FormatDecimals(double value, int places);  // negative places round to tens, hundreds...
// ToDisplayForm(FormatSigFigs(value, n)) for results.
std::string DisplaySigFigs(double value, int n);

// ---- Checking results ------------------------------------------------------
// Every calculation checks what it computed before formatting it, so that a
// value beyond the range of a double is a failure and never an "inf" or
// "nan" on a page or in a result field.

// 0 for a finite value (or values); 1 with status 64 for inf or nan.
int CheckFinite(double value);
int CheckFinite(std::initializer_list<double> values);
// 0 when `sigFigs` can format `value`; 1 with status 21 for a count below 1
// (zero itself has no significant figures, so it passes with any count).
int CheckFigureCount(int sigFigs, double value);

// ---- Unit step routines ----------------------------------------------------
// Each fails with status 64 when the converted value leaves the range of a
// double, and with status 21 for a count below 1 when there is a value to format.

struct UnitStep {
  double value = 0;      // converted (or read) value
  std::string display;   // display text of the value (marked text)
  std::string stepLine;  // HTML step line, empty when nothing was converted
  bool converted = false;
  int sigFigs = 0;  // figures of the result (TemperatureToKelvin: d + 3 for C/F)
};
int PressureToAtm(std::string_view field, int sigFigs, UnitStep& out);
int TemperatureToKelvin(std::string_view field, int sigFigs, UnitStep& out);
int VolumeToLiters(std::string_view field, int sigFigs, UnitStep& out);
int VolumeToMilliliters(std::string_view field, int sigFigs, UnitStep& out);
int MassToGrams(std::string_view field, int sigFigs, UnitStep& out);
int MassToKilograms(std::string_view field, int sigFigs, UnitStep& out);

}  // namespace tavilor
