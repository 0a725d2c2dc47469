#pragma once
// The pH of weak acids and bases: a weak acid's pH and percent dissociation
// (or its Ka from the percent), a weak base's pH, the pH of a mixture of two
// weak acids, and of a salt whose ions act as a weak base or acid.

#include <string>
#include <string_view>

namespace tavilor {

// How the equilibrium x was found: kFromConstant x = sqrt(K C); kExactRoot
// the root of x^2 + Kx - KC = 0, used above 5 % dissociation;
// kFromPercent the weak acid's x from its percent, Ka = x^2 / C;
// kExactConstant the same with Ka = x^2 / (C - x) above 5 %.
enum AcidBaseMode : int {
  kNoMode = 0,
  kFromConstant = 1,
  kFromPercent = 2,
  kExactRoot = 11,
  kExactConstant = 12,
};

// What one of these calculations found, with the display texts (marked
// text) its page shows.
struct AcidBaseRecord {
  int mode = kNoMode;
  int dominantAcid = 1;  // mixture: the acid that gives the H+ (1 or 2)
  int decimals = 0;      // the fewest significant figures of the numbers typed
  double ph = 0;
  double x = 0;         // [H+] or [OH-] at equilibrium
  double percent = 0;   // weak acid: percent dissociation
  double constant = 0;  // weak acid: Ka (given or computed); salts: the derived Kb or Ka
  std::string phText;
  std::string concentrationText;  // C as typed
  std::string constantText;       // Ka or Kb as typed or computed
  std::string percentText;
  std::string xText;
  std::string concentration2Text, constant2Text;  // mixture: acid 2's (the fields above are acid 1's)
  std::string derivedConstantText;                // salts: Kb = Kw/Ka or Ka = Kw/Kb
  std::string salt;                               // salts: the formula (marked text)
  // Weak acid: the computed Ka or percent as its field takes it back (1.7e-5).
  std::string computedText;
  bool basic = false;  // salts: the salt makes the solution basic
};

// Weak acid, input "C;Ka;percent" with exactly one of Ka and percent given.
// Failures (code 1): the splitting statuses; 64 no concentration; 71 Ka of
// 0.01 or more; 74 a percent of 100 or more; 63 both or neither of Ka and
// percent; 73 a pH outside 0 to 14.
int ComputeWeakAcid(std::string_view input, AcidBaseRecord& out);
// "pH;Ka;percent" with the given one's slot empty: "2.87;;1.3", "2.89;1.7e-5;".
std::string FormatWeakAcidResult(const AcidBaseRecord& r);
void WriteWeakAcidPage(const AcidBaseRecord& r, std::string& page);
int CalcWeakAcid(std::string_view input, AcidBaseRecord& out, const std::string& pagePath);
int CalcWeakAcid(std::string_view input, std::string& result, const std::string& pagePath);

// Weak base, input "C;Kb". Failures (code 1): the splitting statuses; 64 a
// missing field; 72 Kb of 0.01 or more; 73 a pH outside 0 to 14.
int ComputeWeakBase(std::string_view input, AcidBaseRecord& out);
void WriteWeakBasePage(const AcidBaseRecord& r, std::string& page);
int CalcWeakBase(std::string_view input, AcidBaseRecord& out, const std::string& pagePath);
int CalcWeakBase(std::string_view input, std::string& result, const std::string& pagePath);

// Two weak acids, input "C1;C2;Ka1;Ka2": the acid with the larger Ka x C
// gives the H+. Failures (code 99 unless the splitting failed): 64 a field
// not above 0; 71 a Ka of 0.01 or more; 68 constants less than 100 times
// apart; 73 a pH that is not a number.
int ComputeWeakAcidMixture(std::string_view input, AcidBaseRecord& out);
void WriteWeakAcidMixturePage(const AcidBaseRecord& r, std::string& page);
int CalcWeakAcidMixture(std::string_view input, AcidBaseRecord& out, const std::string& pagePath);
int CalcWeakAcidMixture(std::string_view input, std::string& result, const std::string& pagePath);

// Salts, input "salt;C;Ka" (basic: Ka of the acid whose anion the salt
// holds) or "salt;C;Kb" (acidic). The salt is marked text. Failures (code 99
// unless the splitting failed): 76 a salt that does not begin with an
// upper-case letter, "[" or "(" (checked before the numbers); 64 a
// concentration or constant not above 0; 73 a pH that is not a number.
int ComputeSaltBasic(std::string_view input, AcidBaseRecord& out);
int ComputeSaltAcidic(std::string_view input, AcidBaseRecord& out);
void WriteSaltPage(const AcidBaseRecord& r, std::string& page);
int CalcSaltBasic(std::string_view input, AcidBaseRecord& out, const std::string& pagePath);
int CalcSaltBasic(std::string_view input, std::string& result, const std::string& pagePath);
int CalcSaltAcidic(std::string_view input, AcidBaseRecord& out, const std::string& pagePath);
int CalcSaltAcidic(std::string_view input, std::string& result, const std::string& pagePath);

// The pH alone: the result text of the base, mixture and salt entries.
std::string FormatPhResult(const AcidBaseRecord& r);

}  // namespace tavilor
