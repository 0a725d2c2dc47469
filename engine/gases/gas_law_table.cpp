/*
 * Static descriptions of each gas-law page, gathered into kTables and reached through
 * GasLawTableFor by the law's enum value. A table holds a title, a flag, its input rows with their
 * field kinds and label formats, the quantities it solves for, fixed explanatory HTML, a results
 * heading and one block per unknown. Each block pairs a lambda that computes the unknown from
 * GasValues with its displayed HTML. That HTML is a formula heading, then a substitution line
 * whose %s slots take the block's argument list in order, then a result line with one %s for the
 * computed value.
 */
#include "engine/gases/gas_law_table.h"

namespace tavilor {
namespace {

// The prose and substitution lines print 0.0821 literally, so changing this value would make the
// shown arithmetic disagree with the computed result.
constexpr double R = 0.0821;  // L atm / (mol K), printed as 0.0821 on every page

using enum GasField;

// Short names for the argument lists of the blocks below. Each name maps a GasField onto the value
// printed in a %s slot.
constexpr GasArg P1 = Arg(kGasP1), P2 = Arg(kGasP2), V1 = Arg(kGasV1), V2 = Arg(kGasV2), T1 = Arg(kGasT1),
                 T2 = Arg(kGasT2), N1 = Arg(kGasN1), N2 = Arg(kGasN2), D = Arg(kGasDensity),
                 M = Arg(kGasMass), MW = Arg(kGasMolarMass);

// The result lines of the two-state laws, also named by the other pages.
constexpr std::string_view kAtm = "   = <font color=\"red\"> %s atm</font> </p>\n\n";
// Each result line has one %s for the computed value. The ideal-family blocks reuse these where
// the wording fits and spell out their own lines otherwise, for example for g, g/L and mol.
constexpr std::string_view kLiters = "   = <font color=\"red\"> %s L</font> </p>\n\n";
constexpr std::string_view kKelvin = "   = <font color=\"red\"> %s &#176K</font> </p>\n\n";
constexpr std::string_view kMoles = "   = <font color=\"red\"> %s moles</font> </p>\n\n";
constexpr std::string_view kAmu = "   = <font color=\"red\"> %s  amu</font> </p>\n\n";

// Results heading for the two-state laws and the van der Waals page. The three ideal-gas tables
// pass an empty heading because each of their blocks opens with its own Calculate heading.
constexpr std::string_view kFinalCalculations = "   Final Calculations:<br><br>";

// ---- Boyle -------------------------------------------------------------------

constexpr GasFieldEntry kBoyleFields[] = {
    {kPressure, kGasP1, "P<sub>1</sub> = %s"},
    {kVolume, kGasV1, "V<sub>1</sub> = %s"},
    {kPressure, kGasP2, "P<sub>2</sub> = %s"},
    {kVolume, kGasV2, "V<sub>2</sub> = %s"},
};
// The quantities this page solves for, in the same order as kBoyleBlocks. Every table in this file
// keeps its outputs and blocks in matching order.
constexpr GasQuantity kBoyleOutputs[] = {kGasP1, kGasV1, kGasP2, kGasV2};
// Each block solves P1V1 = P2V2 for one unknown. For example, P2 = 2 atm, V2 = 3 L and V1 = 6 L
// give P1 = 3 x 2 / 6 = 1 atm. The substitution line reads 2 atm x 3 L / 6 L because the arguments
// P2, V2, V1 follow the order of its %s slots.
constexpr GasUnknownBlock kBoyleBlocks[] = {
    {kGasP1,
     [](const GasValues& v) { return v[kGasV2] * v[kGasP2] / v[kGasV1]; },
     "P<sub>1</sub> = P<sub>2</sub>V<sub>2</sub>/V<sub>1</sub><br> \n",
     false,
     "   = %s atm x %s L / %s L <br> \n",
     {P2, V2, V1},
     kAtm},
    {kGasV1,
     [](const GasValues& v) { return v[kGasV2] * v[kGasP2] / v[kGasP1]; },
     "V<sub>1</sub> = P<sub>2</sub>V<sub>2</sub>/P<sub>1</sub><br> \n",
     false,
     "   = %s atm x %s L / %s atm <br> \n",
     {P2, V2, P1},
     kLiters},
    {kGasP2,
     [](const GasValues& v) { return v[kGasP1] * v[kGasV1] / v[kGasV2]; },
     "P<sub>2</sub> = P<sub>1</sub>V<sub>1</sub>/V<sub>2</sub><br> \n",
     false,
     "   = %s atm x %s L / %s L <br> \n",
     {P1, V1, V2},
     kAtm},
    {kGasV2,
     [](const GasValues& v) { return v[kGasP1] * v[kGasV1] / v[kGasP2]; },
     "V<sub>2</sub> = P<sub>1</sub>V<sub>1</sub>/P<sub>2</sub><br> \n",
     false,
     "   = %s atm x %s L / %s atm <br> \n",
     {P1, V1, P2},
     kLiters},
};
// Fixed explanatory HTML with no %s slots. It is stored unformatted, unlike the block lines.
constexpr std::string_view kBoyleProse =
    "<STRONG><P>Boyle's Law</STRONG> "
    "states that the volume of a sample of gas "
    "is inversely proportional to the pressure "
    "applied to the gas if the temperature is kept constant.</P>"
    "<FONT COLOR=blue><EM><P>This module is to "
    "compute the final pressure or volume of a gas "
    "in the known initial pressure and volume and either "
    "final volume or pressure in the constant temperature.</P></FONT></EM>"
    "<B><P>The Solution</B>:</P>"
    "<P>According to Boyle's Law:</P><DIR><DIR>"
    "<P>P<sub>1</sub> x V<sub>1</sub> = constant</P></DIR></DIR>"
    "<P>After the change in pressure and volume,</P><DIR><DIR>"
    "<P>P<sub>2</sub> x V<sub>2</sub> = constant</P></DIR></DIR>"
    "<P>Combine the two productions:</P><DIR><DIR>"
    "<P>P<sub>1</sub> x V<sub>1</sub> = P<sub>2</sub> x V<sub>2</sub></P></DIR></DIR>"
    "<P>When any three of the four quantities in the equation are known, "
    "the fourth can be calculated.</p>"
    "<p>In your problem:</p>";

// ---- Charles ---------------------------------------------------------------------

constexpr GasFieldEntry kCharlesFields[] = {
    {kVolume, kGasV1, "V<sub>1</sub> = %s"},
    {kTemperature, kGasT1, "T<sub>1</sub> = %s"},
    {kVolume, kGasV2, "V<sub>2</sub> = %s"},
    {kTemperature, kGasT2, "T<sub>2</sub> = %s"},
};
// The same solve set as Boyle's law, with temperature in place of pressure.
constexpr GasQuantity kCharlesOutputs[] = {kGasV1, kGasT1, kGasV2, kGasT2};
// Each block rearranges V1/T1 = V2/T2. For example, V2 = 2 L, T1 = 300 K and T2 = 600 K give V1 =
// 2 x 300 / 600 = 1 L.
constexpr GasUnknownBlock kCharlesBlocks[] = {
    {kGasV1,
     [](const GasValues& v) { return v[kGasV2] * v[kGasT1] / v[kGasT2]; },
     "V<sub>1</sub> = V<sub>2</sub>T<sub>1</sub>/T<sub>2</sub><br> \n",
     false,
     "   = %s L x %s &#176K / %s &#176K <br> \n",
     {V2, T1, T2},
     kLiters},
    {kGasT1,
     [](const GasValues& v) { return v[kGasV1] * v[kGasT2] / v[kGasV2]; },
     "T<sub>1</sub> = V<sub>1</sub>T<sub>2</sub>/V<sub>2</sub><br> \n",
     false,
     "   = %s L x %s &#176K / %s L <br> \n",
     {V1, T2, V2},
     kKelvin},
    {kGasV2,
     [](const GasValues& v) { return v[kGasV1] * v[kGasT2] / v[kGasT1]; },
     "V<sub>2</sub> = V<sub>1</sub>T<sub>2</sub>/T<sub>1</sub><br> \n",
     false,
     "   = %s L x %s &#176K / %s &#176K <br> \n",
     {V1, T2, T1},
     kLiters},
    {kGasT2,
     [](const GasValues& v) { return v[kGasV2] * v[kGasT1] / v[kGasV1]; },
     "T<sub>2</sub> = V<sub>2</sub>T<sub>1</sub>/V<sub>1</sub><br> \n",
     false,
     "   = %s L x %s &#176K / %s L <br> \n",
     {V2, T1, V1},
     kKelvin},
};
constexpr std::string_view kCharlesProse =
    "<STRONG><P>Charles's Law</STRONG> states that the volume of "
    "a sample of gas is directly proportional to its Kelvin temperature "
    "if the pressure kept constant.</P>"
    "<FONT COLOR=blue><EM><P>This module is to compute the final "
    "volume or temperature of a gas in the known initial volume and "
    "temperature and either final temperature or volume in the constant "
    "pressure.</P></EM></FONT>"
    "<H4>The Solution:</H4>"
    "<P>According to Charles's Law:</P><DIR><DIR>"
    "<P>V<SUB>1</SUB> / T<SUB>1</SUB> = constant</P></DIR></DIR>"
    "<P>After the change in volume and temperature,</P><DIR><DIR>"
    "<P>V<SUB>2</SUB> / T<SUB>2</SUB> = constant</P></DIR></DIR>"
    "<P>Combine the two equations:</P><DIR><DIR>"
    "<P>V<SUB>1</SUB> / T<SUB>1</SUB> = V<SUB>2</SUB> / T<SUB>2</SUB> </P></DIR></DIR>"
    "<P>When any three of the four quantities in the equation are known, the fourth can be calculated.</P>"
    "<P>In your problem:</P>";

// ---- Gay-Lussac ---------------------------------------------------------------------

constexpr GasFieldEntry kGayLussacFields[] = {
    {kPressure, kGasP1, "P<sub>1</sub> = %s"},
    {kTemperature, kGasT1, "T<sub>1</sub> = %s"},
    {kPressure, kGasP2, "P<sub>2</sub> = %s"},
    {kTemperature, kGasT2, "T<sub>2</sub> = %s"},
};
// Pressures and temperatures at both states, with any one solved from the other three.
constexpr GasQuantity kGayLussacOutputs[] = {kGasP1, kGasT1, kGasP2, kGasT2};
// Each block rearranges P1/T1 = P2/T2. For example, P1 = 1 atm, T1 = 300 K and T2 = 450 K give P2
// = 1 x 450 / 300 = 1.5 atm.
constexpr GasUnknownBlock kGayLussacBlocks[] = {
    {kGasP1,
     [](const GasValues& v) { return v[kGasP2] * v[kGasT1] / v[kGasT2]; },
     "P<sub>1</sub> = P<sub>2</sub>T<sub>1</sub>/T<sub>2</sub><br> \n",
     false,
     "   = %s atm x %s &#176K / %s &#176K <br> \n",
     {P2, T1, T2},
     kAtm},
    {kGasT1,
     [](const GasValues& v) { return v[kGasP1] * v[kGasT2] / v[kGasP2]; },
     "T<sub>1</sub> = P<sub>1</sub>T<sub>2</sub>/P<sub>2</sub><br> \n",
     false,
     "   = %s atm x %s &#176K / %s atm <br> \n",
     {P1, T2, P2},
     kKelvin},
    {kGasP2,
     [](const GasValues& v) { return v[kGasP1] * v[kGasT2] / v[kGasT1]; },
     "P<sub>2</sub> = P<sub>1</sub>T<sub>2</sub>/T<sub>1</sub><br> \n",
     false,
     "   = %s atm x %s &#176K / %s &#176K <br> \n",
     {P1, T2, T1},
     kAtm},
    {kGasT2,
     [](const GasValues& v) { return v[kGasP2] * v[kGasT1] / v[kGasP1]; },
     "T<sub>2</sub> = P<sub>2</sub>T<sub>1</sub>/P<sub>1</sub><br> \n",
     false,
     "   = %s atm x %s &#176K / %s atm <br> \n",
     {P2, T1, P1},
     kKelvin},
};
constexpr std::string_view kGayLussacProse =
    "<STRONG><P>Gay-Lussac's Law</STRONG> states that the pressure "
    "of a sample of gas at constant volume, is directly proportional "
    "to its Kelvin temperature.</P>"
    "<FONT COLOR=blue><EM><P>This module is to compute the final pressure "
    "or temperature of a gas in the known initial pressure and temperature "
    "and either final temperature or pressure in the constant volume.</P></FONT></EM>"
    "<H4>The Solution:</H4>"
    "<P>According to Gay-Lussac's Law:</P><DIR><DIR>"
    "<P>P<SUB>1</SUB> / T<SUB>1</SUB> = constant</P></DIR></DIR>"
    "<P>After the change in pressure and temperature,</P><DIR><DIR>"
    "<P>P<SUB>2</SUB> / T<SUB>2</SUB> = constant</P></DIR></DIR>"
    "<P>Combine the two equations:</P><DIR><DIR>"
    "<P>P<SUB>1</SUB> / T<SUB>1</SUB> = P<SUB>2</SUB> / T<SUB>2</SUB> </P></DIR></DIR>"
    "<P>When any three of the four quantities in the equation are known, the fourth can "
    "be calculated.</P>"
    "<p>In your problem:</p> \n";

// ---- Avogadro ----------------------------------------------------------------------

constexpr GasFieldEntry kAvogadroFields[] = {
    {kVolume, kGasV1, "V<sub>1</sub> = %s"},
    {kPlain, kGasN1, ""},
    {kVolume, kGasV2, "V<sub>2</sub> = %s"},
    {kPlain, kGasN2, ""},
};
// The two mole counts come from the kPlain rows above, which carry no label format, unlike the
// volume rows.
constexpr GasQuantity kAvogadroOutputs[] = {kGasV1, kGasN1, kGasV2, kGasN2};
// Each block rearranges V1/n1 = V2/n2. For example, V1 = 10 L, n1 = 2 mol and n2 = 3 mol give V2 =
// 10 x 3 / 2 = 15 L.
constexpr GasUnknownBlock kAvogadroBlocks[] = {
    {kGasV1,
     [](const GasValues& v) { return v[kGasN1] * v[kGasV2] / v[kGasN2]; },
     "V<sub>1</sub> = V<sub>2</sub>n<sub>1</sub>/n<sub>2</sub><br> \n",
     false,
     "   = %s L x %s moles / %s moles <br> \n",
     {V2, N1, N2},
     kLiters},
    {kGasN1,
     [](const GasValues& v) { return v[kGasV1] * v[kGasN2] / v[kGasV2]; },
     "n<sub>1</sub> = V<sub>1</sub>n<sub>2</sub>/V<sub>2</sub><br> \n",
     false,
     "   = %s L x %s moles / %s L <br> \n",
     {V1, N2, V2},
     kMoles},
    {kGasV2,
     [](const GasValues& v) { return v[kGasV1] * v[kGasN2] / v[kGasN1]; },
     "V<sub>2</sub> = V<sub>1</sub>n<sub>2</sub>/n<sub>1</sub><br> \n",
     false,
     "   = %s L x %s moles / %s moles <br> \n",
     {V1, N2, N1},
     kLiters},
    {kGasN2,
     [](const GasValues& v) { return v[kGasN1] * v[kGasV2] / v[kGasV1]; },
     "n<sub>2</sub> = V<sub>2</sub>n<sub>1</sub>/V<sub>1</sub><br> \n",
     false,
     "   = %s L x %s moles / %s L <br> \n",
     {V2, N1, V1},
     kMoles},
};
constexpr std::string_view kAvogadroProse =
    "<STRONG><P>Avogadro's Law</STRONG> states that for a gas "
    "at constant temperature and pressure the volume is directly "
    "proportional to the number of moles of gas. </P>"
    "<FONT COLOR=blue><EM><P>This module is to compute the final "
    "volume or the number of moles of a gas in the known initial "
    "volume and the number of moles and the final number of moles "
    "or volume in the constant temperature and pressure.</P></FONT></EM>"
    "<B><P>The Solution</B>:</P>"
    "<P>The mathematical form of the <B>Avogadro's Law</B> is:</P><DIR><DIR>"
    "<P>V<SUB>1</SUB> / n<SUB>1 </SUB>= V<SUB>2</SUB> / n<SUB>2</P></DIR></DIR></SUB>"
    "<P>When any three of the four quantities in the equation are known, the fourth "
    "can be calculated. </P>"
    "<P>For your problem:</P>";

// ---- Combined ---------------------------------------------------------------------------

constexpr GasFieldEntry kCombinedFields[] = {
    {kPressure, kGasP1, "P<sub>1</sub> = %s"},    {kVolume, kGasV1, "V<sub>1</sub> = %s"},
    {kTemperature, kGasT1, "T<sub>1</sub> = %s"}, {kPressure, kGasP2, "P<sub>2</sub> = %s"},
    {kVolume, kGasV2, "V<sub>2</sub> = %s"},      {kTemperature, kGasT2, "T<sub>2</sub> = %s"},
};
// The only two-state table with six quantities, so each block needs five inputs.
constexpr GasQuantity kCombinedOutputs[] = {kGasP1, kGasV1, kGasT1, kGasP2, kGasV2, kGasT2};
// The lambdas evaluate left to right. P1 = V2 x P2 / V1 x T1 / T2 with P2 = 1 atm, V2 = 2 L, V1 =
// 4 L, T1 = 300 K and T2 = 150 K runs 2, 0.5, 150, then 1 atm. Five arguments fill five %s slots,
// with the divisor pair printed in parentheses.
constexpr GasUnknownBlock kCombinedBlocks[] = {
    {kGasP1,
     [](const GasValues& v) { return v[kGasV2] * v[kGasP2] / v[kGasV1] * v[kGasT1] / v[kGasT2]; },
     "P<sub>1</sub> = P<sub>2</sub>V<sub>2</sub>T<sub>1</sub>/V<sub>1</sub>T<sub>2</sub><br> \n",
     false,
     "   = %s atm x %s L x %s &#176K / (%s L x %s &#176K)<br> \n",
     {P2, V2, T1, V1, T2},
     kAtm},
    {kGasV1,
     [](const GasValues& v) { return v[kGasV2] * v[kGasP2] / v[kGasP1] * v[kGasT1] / v[kGasT2]; },
     "V<sub>1</sub> = P<sub>2</sub>V<sub>2</sub>T<sub>1</sub>/P<sub>1</sub>T<sub>2</sub><br> \n",
     false,
     "   = %s atm x %s L x %s &#176K / (%s atm x %s &#176K) <br> \n",
     {P2, V2, T1, P1, T2},
     kLiters},
    {kGasT1,
     [](const GasValues& v) { return v[kGasP1] * v[kGasV1] * v[kGasT2] / v[kGasP2] / v[kGasV2]; },
     "T<sub>1</sub> = P<sub>1</sub>V<sub>1</sub>T<sub>2</sub>/P<sub>2</sub>V<sub>2</sub><br> \n",
     false,
     "   = %s atm x %s L x %s &#176K / (%s atm x %s L) <br> \n",
     {P1, V1, T2, P2, V2},
     kKelvin},
    {kGasP2,
     [](const GasValues& v) { return v[kGasP1] * v[kGasV1] / v[kGasV2] * v[kGasT2] / v[kGasT1]; },
     "P<sub>2</sub> = P<sub>1</sub>V<sub>1</sub>T<sub>2</sub>/V<sub>2</sub>T<sub>1</sub><br> \n",
     false,
     "   = %s atm x %s L x %s &#176K / (%s L x %s &#176K)<br> \n",
     {P1, V1, T2, V2, T1},
     kAtm},
    {kGasV2,
     [](const GasValues& v) { return v[kGasP1] * v[kGasV1] / v[kGasP2] * v[kGasT2] / v[kGasT1]; },
     "V<sub>2</sub> = P<sub>1</sub>V<sub>1</sub>T<sub>2</sub>/P<sub>2</sub>T<sub>1</sub><br> \n",
     false,
     "   = %s atm x %s L x %s &#176K / (%s atm x %s &#176K) <br> \n",
     {P1, V1, T2, P2, T1},
     kLiters},
    {kGasT2,
     [](const GasValues& v) { return v[kGasV2] * v[kGasP2] * v[kGasT1] / v[kGasP1] / v[kGasV1]; },
     "T<sub>2</sub> = P<sub>2</sub>V<sub>2</sub>T<sub>1</sub>/P<sub>1</sub>V<sub>1</sub><br> \n",
     false,
     "   = %s atm x %s L x %s &#176K / (%s atm x %s L) <br> \n",
     {P2, V2, T1, P1, V1},
     kKelvin},
};
constexpr std::string_view kCombinedProse =
    "<P>The<STRONG> Combined Gas Law</STRONG> is the expression "
    "obtained from mathematically combining <B>Boyle's, Charles's "
    "and Gay-Lussac's laws</B>. </P>"
    "<FONT COLOR=blue><EM><P>This module is to compute the final "
    "pressure, volume or temperature of a gas in the known initial "
    "pressure, volume and temperature and any other two quantities.</P></FONT></EM>"
    "<strong><P>The standard units</p></strong>"
    "<P>In all Gas Law calculations, the unit of pressure is atm, volume is liter, and "
    "temperature is Kelvin. If the input units are not standard, the conversions are performed.</p>"
    "<B><P>The Solution</B>:</P>"
    "<P>The mathematical form of the <B>Combined Gas Law</B> is:</P><DIR><DIR>"
    "<P>P<SUB>1</SUB> x V<SUB>1</SUB> / T<SUB>1 </SUB>= P<SUB>2</SUB> x V<SUB>2</SUB> / "
    "T<SUB>2</P></DIR></DIR>"
    "</SUB><P>When any five of the six quantities in the equation are known, the sixth can be calculated. "
    "</P>"
    "<P>For your problem:</P>";

// ---- Ideal gas, and its two modified forms ----------------------------------------------

#define TAVILOR_IDEAL_GAS_OPENING                             \
  "<P>The<STRONG> Ideal Gas Law</STRONG> is an equation of "  \
  "state for a gas, which describes the relationships among " \
  "the four variables temperature (T), pressure (P), volume (V), "
// The prose strings are built from these macros by joining adjacent string literals, so each one
// stays a single constexpr string_view. The opening macro ends mid-sentence, and each prose string
// finishes it in its own words.
#define TAVILOR_IDEAL_GAS_SOLUTION                               \
  "</FONT></EM><B><P>The Solution</B>:</P>"                      \
  "<P>The mathematical form of the <B>Ideal Gas Law</B> is:</P>" \
  "<DIR><P>PV = nRT</P></DIR>"                                   \
  "<P>Where:</P>"                                                \
  "<P>P is pressure,</P>"                                        \
  "<P>V, volume,</P>"                                            \
  "<P>n, number of moles,</P>"                                   \
  "<P>T, temperature, and</P>"                                   \
  "<P>R, ideal gas constant. If the units of P, V, n and T are " \
  "atm, L, mol and K, respectively, the value of R is:</P>"      \
  "<P>0.0821 </P>"
// Used only by the density and molecular-weight prose. All three macros are undefined right after
// those strings, so they do not reach the tables further down.
#define TAVILOR_MOLES_FROM_MASS                      \
  "<P>n = m / M</P>"                                 \
  "<P>Where</P>"                                     \
  "<P>m is the mass of the gas, and</P>"             \
  "<P>M is the molecular weight.</P>"                \
  "<P>Substituting the definitions to the original " \
  "<B>Ideal Gas</B> equation, it becomes:</P>"

// The plain form ends on the lead-in to the user's values, while the two modified forms below end
// on their rewritten equation.
constexpr std::string_view kIdealProse = TAVILOR_IDEAL_GAS_OPENING
    "and moles of gas (n). </P>"
    "<FONT COLOR=blue><EM><P>This module is to compute any one "
    "of the four variables of a gas in the known other three "
    "according to the <B>Ideal Gas Law</B> equation.</P>" TAVILOR_IDEAL_GAS_SOLUTION
    "<P>For your problem:</P>";

constexpr std::string_view kDensityProse = TAVILOR_IDEAL_GAS_OPENING
    "and moles of gas (n)."
    "One modified form of the <strong>Ideal Gas </strong> equation "
    "is to involve the density (d) and molecular weight (M) "
    "instead of volume (V) and moles (n).</p>"
    "<FONT COLOR=blue><EM><P>This module is to compute any one "
    "of the four variables of a gas in the known other three "
    "according to the <B>Ideal Gas Law</B> equation with density modification.</P>" TAVILOR_IDEAL_GAS_SOLUTION
    "<P>The density (d) of a gas is defined as </P>"
    "<P>d = m / V</P>"
    "<P>and the moles of a gas is:</P>" TAVILOR_MOLES_FROM_MASS "<P>d = P x M / (R x T)</P>";

constexpr std::string_view kMassProse = TAVILOR_IDEAL_GAS_OPENING
    "and moles of gas (n)."
    "One modified form of the <strong>Ideal Gas </strong> equation "
    "is to involve the molecular weight (M) and mass of the gas (m) "
    "instead of moles (n).</p>"
    "<FONT COLOR=blue><EM><P>This module is to compute any one "
    "of the five variables of a gas in the known other four "
    "according to the <B>Ideal Gas Law</B> equation with molecular weight "
    "modification.</P>" TAVILOR_IDEAL_GAS_SOLUTION "<P>The moles of a gas is:</P>" TAVILOR_MOLES_FROM_MASS
    "<P>P x V = R x T x m /M</P>";

#undef TAVILOR_IDEAL_GAS_OPENING
#undef TAVILOR_IDEAL_GAS_SOLUTION
#undef TAVILOR_MOLES_FROM_MASS

// These macros assemble the ideal-family block headings from literal pieces at compile time, so
// their arguments must be string literals.
#define TAVILOR_CALCULATE(what) "<p><strong>Calculate " what "</strong></p>\n\n"
#define TAVILOR_IDEAL_ACCORDING "<p>According to the Ideal Gas Law equation, <br>\n"
#define TAVILOR_MODIFIED_ACCORDING "<p>According to the modified Ideal Gas Law equation, <br>\n"
#define TAVILOR_IN_YOUR_JOB "In your job: <br>\n"

// The P, V and T rows carry label formats, while moles come from a kPlain row with none.
constexpr GasFieldEntry kIdealFields[] = {
    {kPressure, kGasP1, "P = %s"},
    {kVolume, kGasV1, "V = %s"},
    {kTemperature, kGasT1, "T = %s"},
    {kPlain, kGasN1, ""},
};
constexpr GasQuantity kIdealOutputs[] = {kGasP1, kGasV1, kGasT1, kGasN1};
constexpr GasUnknownBlock kIdealBlocks[] = {
    {kGasP1,
     [](const GasValues& v) { return v[kGasN1] * v[kGasT1] * R / v[kGasV1]; },
     TAVILOR_CALCULATE("Pressure") TAVILOR_IDEAL_ACCORDING "     P = nRT / V <br> \n" TAVILOR_IN_YOUR_JOB,
     false,
     " P = %s  x 0.0821 x %s / %s  <br> \n",
     {N1, T1, V1},
     "   = <font color=\"red\"> %s  atm</font> </p>\n\n"},
    {kGasV1,
     [](const GasValues& v) { return v[kGasN1] * v[kGasT1] * R / v[kGasP1]; },
     TAVILOR_CALCULATE("Volume") TAVILOR_IDEAL_ACCORDING "     V = nRT / P <br> \n" TAVILOR_IN_YOUR_JOB,
     false,
     " V = %s  x 0.0821 x %s / %s  <br> \n",
     {N1, T1, P1},
     "   = <font color=\"red\"> %s  L</font> </p>\n\n"},
    {kGasT1,
     [](const GasValues& v) { return v[kGasP1] * v[kGasV1] / (v[kGasN1] * R); },
     TAVILOR_CALCULATE("Temperature") TAVILOR_IDEAL_ACCORDING "     T = PV / nR <br> \n" TAVILOR_IN_YOUR_JOB,
     false,
     " T = %s  x %s  / %s x 0.0821  <br> \n",
     {P1, V1, N1},
     "   = <font color=\"red\"> %s &#176K</font> </p>\n\n"},
    {kGasN1,
     [](const GasValues& v) { return v[kGasP1] * v[kGasV1] / (v[kGasT1] * R); },
     TAVILOR_CALCULATE("Moles") TAVILOR_IDEAL_ACCORDING "     n = PV / RT <br> \n" TAVILOR_IN_YOUR_JOB,
     false,
     " n = %s  x %s  / 0.0821 x %s <br> \n",
     {P1, V1, T1},
     "   = <font color=\"red\"> %s  mol</font> </p>\n\n"},
};

// Density and molecular weight are read through kPlain and kMolarMass rows with no label format.
constexpr GasFieldEntry kDensityFields[] = {
    {kPressure, kGasP1, "P = %s"},
    {kPlain, kGasDensity, ""},
    {kTemperature, kGasT1, "T = %s"},
    {kMolarMass, kGasMolarMass, ""},
};
// Four outputs, each solved from the other three through d = PM/RT.
constexpr GasQuantity kDensityOutputs[] = {kGasP1, kGasDensity, kGasT1, kGasMolarMass};
// Each block rearranges d = PM/RT. For example, P = 1 atm, M = 32 and T = 300 K give d = 32 / (300
// x 0.0821) = 32 / 24.63, about 1.299 g/L. The pressure block's heading carries its own
// in-your-job line with the rearranged formula instead of the shared macro.
constexpr GasUnknownBlock kDensityBlocks[] = {
    {kGasP1,
     [](const GasValues& v) { return v[kGasDensity] * v[kGasT1] * R / v[kGasMolarMass]; },
     TAVILOR_CALCULATE("Pressure") TAVILOR_MODIFIED_ACCORDING "     d = PM/RT <br> \n"
                                                              "<p>In your job: <br> P = dRT/M</p> \n",
     true,
     " P = %s  x 0.0821 x %s / %s  <br> \n",
     {D, T1, MW},
     kAtm},
    {kGasDensity,
     [](const GasValues& v) { return v[kGasP1] * v[kGasMolarMass] / (v[kGasT1] * R); },
     TAVILOR_CALCULATE("Density") TAVILOR_MODIFIED_ACCORDING "     d = PM / RT <br> \n" TAVILOR_IN_YOUR_JOB,
     true,
     " d = %s x %s / (0.0821 x %s)  <br> \n",
     {P1, MW, T1},
     "   = <font color=\"red\"> %s  g/L</font> </p>\n\n"},
    {kGasT1,
     [](const GasValues& v) { return v[kGasP1] * v[kGasMolarMass] / (v[kGasDensity] * R); },
     TAVILOR_CALCULATE("Temperature") TAVILOR_MODIFIED_ACCORDING
     "     T = PM / dR <br> \n" TAVILOR_IN_YOUR_JOB,
     true,
     " T = %s  x %s  / (%s x 0.0821)  <br> \n",
     {P1, MW, D},
     kKelvin},
    {kGasMolarMass,
     [](const GasValues& v) { return v[kGasDensity] * v[kGasT1] * R / v[kGasP1]; },
     TAVILOR_CALCULATE("Molecular Weight") TAVILOR_MODIFIED_ACCORDING
     "     M = dRT / P <br> \n" TAVILOR_IN_YOUR_JOB,
     false,
     " M = %s  x 0.0821 x %s  / %s <br> \n",
     {D, T1, P1},
     kAmu},
};

// The kMolarMassNumber and kMolarMassFormula rows both feed kGasMolarMass, so this page has two
// input rows for one quantity.
constexpr GasFieldEntry kMassFields[] = {
    {kPressure, kGasP1, "P = %s"},         {kVolume, kGasV1, "V = %s"},
    {kTemperature, kGasT1, "T = %s"},      {kMass, kGasMass, "M = %s"},
    {kMolarMassNumber, kGasMolarMass, ""}, {kMolarMassFormula, kGasMolarMass, ""},
};
// Five outputs: any one of P, V, T, m and M from the other four.
constexpr GasQuantity kMassOutputs[] = {kGasP1, kGasV1, kGasT1, kGasMass, kGasMolarMass};
// Each block rearranges PV = mRT/M. For example, P = 1 atm, V = 24.63 L, M = 32 and T = 300 K give
// m = 1 x 24.63 x 32 / (300 x 0.0821) = 32 g, since 300 x 0.0821 is also 24.63.
constexpr GasUnknownBlock kMassBlocks[] = {
    {kGasP1,
     [](const GasValues& v) { return v[kGasMass] * v[kGasT1] * R / (v[kGasV1] * v[kGasMolarMass]); },
     TAVILOR_CALCULATE("Pressure") TAVILOR_MODIFIED_ACCORDING
     "     PV = RT x m/M <br> \n" TAVILOR_IN_YOUR_JOB,
     true,
     " P = %s  x 0.0821 x %s / (%s x %s)  <br> \n",
     {M, T1, V1, MW},
     kAtm},
    {kGasV1,
     [](const GasValues& v) { return v[kGasMass] * v[kGasT1] * R / (v[kGasP1] * v[kGasMolarMass]); },
     TAVILOR_CALCULATE("Volume") TAVILOR_MODIFIED_ACCORDING "     V = mRT / MP <br> \n" TAVILOR_IN_YOUR_JOB,
     true,
     " V = %s x 0.0821 x %s / (%s x %s)  <br> \n",
     {M, T1, MW, P1},
     kLiters},
    {kGasT1,
     [](const GasValues& v) { return v[kGasP1] * v[kGasV1] * v[kGasMolarMass] / (v[kGasMass] * R); },
     TAVILOR_CALCULATE("Temperature") TAVILOR_MODIFIED_ACCORDING
     "     T = PVM / Rm <br> \n" TAVILOR_IN_YOUR_JOB,
     true,
     " T = %s  x %s x %s / (%s x 0.0821)  <br> \n",
     {P1, V1, MW, M},
     kKelvin},
    {kGasMass,
     [](const GasValues& v) { return v[kGasP1] * v[kGasV1] * v[kGasMolarMass] / (v[kGasT1] * R); },
     TAVILOR_CALCULATE("Mass") TAVILOR_MODIFIED_ACCORDING "     m = PVM / RT <br> \n" TAVILOR_IN_YOUR_JOB,
     true,
     " m = %s  x %s x %s  / (0.0821 x %s) <br> \n",
     {P1, V1, MW, T1},
     "   = <font color=\"red\"> %s g</font> </p>\n\n"},
    {kGasMolarMass,
     [](const GasValues& v) { return v[kGasMass] * v[kGasT1] * R / (v[kGasP1] * v[kGasV1]); },
     TAVILOR_CALCULATE("Molecular Weight") TAVILOR_MODIFIED_ACCORDING
     "     M = mRT / PV <br> \n" TAVILOR_IN_YOUR_JOB,
     false,
     " M = %s  x 0.0821 x %s  / (%s x %s)<br> \n",
     {M, T1, P1, V1},
     kAmu},
};

#undef TAVILOR_IDEAL_ACCORDING
#undef TAVILOR_MODIFIED_ACCORDING
#undef TAVILOR_IN_YOUR_JOB

// ---- Real gas -----------------------------------------------------------------------------

constexpr GasFieldEntry kRealFields[] = {
    {kPressure, kGasP1, "P = %s"}, {kVolume, kGasV1, "V = %s"}, {kTemperature, kGasT1, "T = %s"},
    {kPlain, kGasN1, ""},          {kGasName, kGasN1, ""},
};
// Only pressure and volume are solved here. The moles appear in two input rows, kPlain and
// kGasName, and both are tied to kGasN1.
constexpr GasQuantity kRealOutputs[] = {kGasP1, kGasV1};
// Each substitution line has eight %s slots, and N1 is repeated in the argument list wherever n
// appears more than once.
constexpr GasUnknownBlock kRealBlocks[] = {
    {kGasP1,
     [](const GasValues& v) {
       const double n = v[kGasN1];
       const double V = v[kGasV1];
       // n x (n x a) is the n squared a term, and v.a and v.b are the a and b of the printed
       // equation. With a = b = 0 this reduces to nRT/V: n = 1, T = 300 K and V = 1 L give 24.63
       // atm. Setting a = 1 then subtracts 1, giving 23.63 atm.
       return n * R * v[kGasT1] / (V - n * v.b) - n * (n * v.a) / (V * V);
     },
     TAVILOR_CALCULATE("Pressure") "<p>According to the van der Waals equation, <br>\n"
                                   "<dir>P  = nRT/(V - nb) - n<SUP>2</SUP>a/V<SUP>2</SUP></dir>"
                                   "<p>In your job: </p>\n",
     false,
     "<dir>P = %s  x 0.0821 x %s / (%s - %s x %s) - (%s)<sup>2</sup> x %s /(%s)<sup>2</sup> <br> \n",
     {N1, T1, V1, N1, kArgB, N1, kArgA, V1},
     kAtm},
    {kGasV1,
     [](const GasValues& v) {
       const double n = v[kGasN1];
       const double P = v[kGasP1];
       // rt holds R x T once, so both its cube and its square come from the same product.
       const double rt = R * v[kGasT1];
       // n x rt cubed / (P x (P x a + rt squared)) equals n R cubed T cubed over P R squared T
       // squared plus a P squared, which is the printed denominator. With a = 0 it reduces to
       // nRT/P + nb: n = 1, T = 300 K, P = 1 atm and b = 0 give 24.63 L.
       return n * (rt * rt * rt) / (P * (P * v.a + rt * rt)) + n * v.b;
     },
     TAVILOR_CALCULATE(
         "Volume") "<p>According to the van der Waals equation, <br>\n"
                   "<dir>V = nR<SUP>3</SUP>T<SUP>3</SUP>/(PR<SUP>2</SUP>T<SUP>2</SUP>+aP<SUP>2</SUP>) + "
                   "nb</dir> \n"
                   "In your job: \n",
     false,
     "<dir>V = %s  x (0.0821 x %s)<sup>3</sup> / (%s x (0.0821 x %s)<sup>2</sup> + %s x (%s)<sup>2</sup>) + "
     "%s x "
     "%s<br> \n",
     {N1, T1, P1, T1, kArgA, P1, N1, kArgB},
     kLiters},
};
// Fixed explanatory HTML for the van der Waals page, with no %s slots.
constexpr std::string_view kRealProse =
    "<P>The <B>van der Waals </B>equation is an equation similar "
    "to the <B>Real Gas Law, </B>but includes two constants, a and b, "
    "to account for deviations from ideal behavior. </P>"
    "<FONT COLOR=blue><EM><P>This module is to compute pressure or "
    "volume of a gas according to the <B>van der Waals </B>equation.</P></FONT></EM>"
    "<B><P>The Solution</B>:</P>"
    "<P>The <B>van der Waals </B>equation is:</P><DIR>"
    "<P>(P + n<SUP>2</SUP>a/V<SUP>2</SUP>)(V - nb)<SUB> </SUB>= nRT</P></DIR>"
    "<P>Where:</P><DIR>"
    "<P>P is pressure,</P>"
    "<P>V, volume,</P>"
    "<P>n, number of moles,</P>"
    "<P>T, temperature, </P>"
    "<P>R, ideal gas constant. If the units of P, V, n and T are atm, L, mol "
    "and K, respectively, the value of R is:</P><DIR>"
    "<P>0.0821 </P></DIR>"
    "<P>a and b are constants, which are chosen to fit experiment as closely "
    "as possible to individual gas molecule.</P></DIR>"
    "<P>When the volume, temperature and the number of moles of the gas molecule "
    "are known, the pressure can be calculated:</P>"
    "<dir>P  = nRT/(V - nb) - n<SUP>2</SUP>a/V<SUP>2</P></DIR></SUP>"
    "<P>To calculate the volume of a real gas, V in term </P>"
    "<dir>n<SUP>2</SUP>a/V<SUP>2</SUP></dir>"
    "<P>can be approximated as:</P><DIR>"
    "<P>nR/TP</P></DIR>"
    "<P>as ideal gas. Then, V can be calculated as:</P><DIR>"
    "<P>V = nR<SUP>3</SUP>T<SUP>3</SUP>/(PR<SUP>2</SUP>T<SUP>2</SUP>+aP<SUP>2</SUP>) + nb </P></DIR></dir>";

#undef TAVILOR_CALCULATE

// Indexed directly by the GasLaw value, so the entries must stay in the enum's order. Adding,
// removing or reordering a law means changing the enum and this array together.
constexpr GasLawTable kTables[] = {
    {"Boyle's law Calculations", false, kBoyleFields, kBoyleOutputs, kBoyleProse, kFinalCalculations,
     kBoyleBlocks},
    {"Charles's law Calculations", true, kCharlesFields, kCharlesOutputs, kCharlesProse, kFinalCalculations,
     kCharlesBlocks},
    {"Gay-Lussac's law Calculations", true, kGayLussacFields, kGayLussacOutputs, kGayLussacProse,
     kFinalCalculations, kGayLussacBlocks},
    {"Avogadro's law Calculations", false, kAvogadroFields, kAvogadroOutputs, kAvogadroProse,
     kFinalCalculations, kAvogadroBlocks},
    {"The Combined Gas law Calculations", true, kCombinedFields, kCombinedOutputs, kCombinedProse,
     kFinalCalculations, kCombinedBlocks},
    {"Gas Law Calculations", true, kIdealFields, kIdealOutputs, kIdealProse, "", kIdealBlocks},
    {"Gas Law Calculations (with Density)", true, kDensityFields, kDensityOutputs, kDensityProse, "",
     kDensityBlocks},
    {"Gas Law Calculations (with Molecular Weight)", true, kMassFields, kMassOutputs, kMassProse, "",
     kMassBlocks},
    {"van der Waals Equation", true, kRealFields, kRealOutputs, kRealProse, kFinalCalculations, kRealBlocks},
};

}  // namespace

// There is no bounds check, so law must be one of the nine values that have an entry. The returned
// reference points into static storage and stays valid for the whole run.
const GasLawTable& GasLawTableFor(GasLaw law) {
  return kTables[static_cast<std::size_t>(law)];
}

}  // namespace tavilor
