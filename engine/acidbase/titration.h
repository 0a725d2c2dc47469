#pragma once
// Acid-base titrations: the initial pH, the titrant volume that reaches the
// equivalence point and the pH there, for a strong acid with a strong base,
// a weak acid with a strong base and a weak base with a strong acid; and the
// pH curve, each point from the charge balance of the mixture.

#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

enum class TitrationKind : int {
  kStrongAcidStrongBase = 0,
  kWeakAcidStrongBase = 1,
  kStrongAcidWeakBase = 2,
};

// Strong/strong: which volume was given (the other solution is the titrant).
inline constexpr int kBaseVolumeGiven = 1;
inline constexpr int kAcidVolumeGiven = 2;

// What a titration entry fills and its curve works from. Volumes in mL,
// concentrations in M; the given volume in its slot and the volume that
// reaches the equivalence point in the other.
struct TitrationRecord {
  double acidVolume = 0;
  double acidConcentration = 0;
  double ka = 0;  // weak acid only
  double baseVolume = 0;
  double baseConcentration = 0;
  double kb = 0;     // weak base only
  int mode = 0;      // strong/strong: kBaseVolumeGiven or kAcidVolumeGiven
  int decimals = 0;  // of every pH: the fewest figures of the fields
};

struct TitrationResult {
  TitrationKind kind = TitrationKind::kStrongAcidStrongBase;
  TitrationRecord record;
  std::vector<std::string> fields;  // the input fields as split (the strong page's result echoes them)
  std::string acid, base;           // formulas (marked text)
  double initialPh = 0, equivalencePh = 0;
  double givenVolume = 0;   // mL, the analyte's
  double neededVolume = 0;  // mL of titrant to the equivalence point
  double x = 0;             // weak pages: sqrt(K C) of the analyte
  std::string initialPhText, equivalencePhText, neededVolumeText;
  // Display texts for the page (marked text).
  std::string acidConcentrationText, baseConcentrationText, givenVolumeText, constantText, xText,
      acidMillimolesText, baseMillimolesText;

  // The curve's volume range: the given volume and the volume needed.
  double range() const { return givenVolume + neededVolume; }
};

// Strong acid/strong base, input "acid;acid volume+unit;Ca;base;base volume+unit;Cb"
// with exactly one of the volumes given.
int ComputeTitrationSASB(std::string_view input, TitrationResult& out);
// Weak acid/strong base, input "acid;acid volume+unit;Ca;Ka;base;Cb".
int ComputeTitrationWASB(std::string_view input, TitrationResult& out);
// Strong acid/weak base, input "acid;Ca;base;base volume+unit;Cb;Kb".
//
// Failures: 1 the splitting statuses; 99 with 76 a formula that does not
// begin with an upper-case letter, "[" or "(", an acid that gives more than
// one H+ (H`2`SO`4`) or a base with more than one OH group (Ba(OH)`2`),
// all checked before the numbers; 64 a number missing; 63 both or neither
// volume on the strong page; 73 a pH that is not a number.
int ComputeTitrationWBSA(std::string_view input, TitrationResult& out);

// Strong page: the six fields, then initial pH, equivalence pH, volume
// needed; the weak pages the last three: "2.872;8.722;25.0".
std::string FormatTitrationResult(const TitrationResult& r);
void WriteTitrationPage(const TitrationResult& r, std::string& page);

int CalcTitrationSASB(std::string_view input, TitrationResult& out, const std::string& pagePath);
int CalcTitrationWASB(std::string_view input, TitrationResult& out, const std::string& pagePath);
int CalcTitrationWBSA(std::string_view input, TitrationResult& out, const std::string& pagePath);
// The text entries: the result text and the record.
int CalcTitrationSASB(std::string_view input, std::string& result, TitrationRecord& record,
                      const std::string& pagePath);
int CalcTitrationWASB(std::string_view input, std::string& result, TitrationRecord& record,
                      const std::string& pagePath);
int CalcTitrationWBSA(std::string_view input, std::string& result, TitrationRecord& record,
                      const std::string& pagePath);

// The pH after `added` mL of titrant, from the charge balance of the mixture.
double TitrationPhSASB(double added, const TitrationRecord& record);
double TitrationPhWASB(double added, const TitrationRecord& record);
double TitrationPhWBSA(double added, const TitrationRecord& record);
double TitrationPh(TitrationKind kind, double added, const TitrationRecord& record);

inline constexpr int kCurvePoints = 200;

struct CurvePoint {
  double volume = 0;  // mL of titrant added
  double ph = 0;
};

struct TitrationCurve {
  std::vector<CurvePoint> points;  // kCurvePoints, from 0 in steps of range / 200
  double range = 0;                // mL: the given volume and the volume needed
  double largestPh = 0;
};

// The curve a titration's page draws.
TitrationCurve MakeTitrationCurve(const TitrationResult& r);

}  // namespace tavilor
