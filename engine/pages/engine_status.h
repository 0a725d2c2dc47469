#pragma once
// The engine's one way of reporting failure: an index into a fixed table of
// user-facing messages, kept process-wide until the next failure.
//
// Every status is named once, here, beside its message; the engine and its
// callers use the names, never the numbers. A new status goes at the end.

#include <string_view>

namespace tavilor {

// X(name, message), in index order from 0. Statuses 25 and 26 share one text;
// 0 is a single blank and 79 is empty.
#define TAVILOR_ENGINE_STATUSES(X)                                                                        \
  X(kStatusNone, " ")                                                                                     \
  X(kStatusInvalidElementSymbol, "Invalid element symbol entered, try again.")                            \
  X(kStatusElementOnOneSide, "Missing element type on one side.")                                         \
  X(kStatusNoUniqueSolution, "Sorry, there is no unique solution.")                                       \
  X(kStatusInputError, "Input Error.")                                                                    \
  X(kStatusOxidationNumberError, "Error in the oxidation number.")                                        \
  X(kStatusUnableToBalance, "Unable to balance your equation.")                                           \
  X(kStatusInspectionCannotStart, "Can't start inspection, try other wizard methods")                     \
  X(kStatusNotIonicEquation, "This must be an ionic equation.")                                           \
  X(kStatusMoleculeCountOutOfRange, "The number of molecules is too large or too small.")                 \
  X(kStatusNotRedoxReaction,                                                                              \
    "Can't find the oxidation or reduction element. This is not a redox reaction. Try Inspection method") \
  X(kStatusIllegalFormulaChar, "Illegal character in input formula.")                                     \
  X(kStatusIllegalAmountChar, "Illegal character in input number.")                                       \
  X(kStatusPercentagesNot100, "Sum of the input percentages entered does not add to 100%.")               \
  X(kStatusNoLewisForSingleElement, "No Lewis structure for single elements.")                            \
  X(kStatusOddValenceElectrons,                                                                           \
    "The number of valence electrons is not even. This module can not handle odd-electrons.")             \
  X(kStatusNoConcentrationChange, "No concentration can be changed.")                                     \
  X(kStatusLetterInNumber, "Illegal character in number.")                                                \
  X(kStatusNumberNotAboveZero, "You must enter a number that is greater than zero.")                      \
  X(kStatusDividedByZero, "Divided by zero.")                                                             \
  X(kStatusNotPositiveNumber, "You must input positive number.")                                          \
  X(kStatusIllegalFormulaOrNumber, "Illegal formula or number input")                                     \
  X(kStatusAmountNotPositive, "Mass/Moles should be greater than zero.")                                  \
  X(kStatusWeightNotEmpiricalMultiple, "Input weight can't match the empirical formula.")                 \
  X(kStatusWeightOrPercentNotPositive, "Input weight or percentage should be greater than zero.")         \
  X(kStatusNotByInspection, "Can't be handled by the Inspection method.")                                 \
  X(kStatusNotByInspectionSpare, "Can't be handled by the Inspection method.")                            \
  X(kStatusNotByOxidationNumberMethod, "Can't balance using the Oxidation Number method.")                \
  X(kStatusNotByHalfReactionMethod, "Can't balance using the Half reaction method.")                      \
  X(kStatusNoRedoxElementInHalf, "Can't find oxidizing or reducing element in the half equation.")        \
  X(kStatusNoRedoxPair, "Can't find oxidation/reduction pair.")                                           \
  X(kStatusSeveralRedoxPairs, "More than one oxidation/reduction pair.")                                  \
  X(kStatusEmptyInput, "Empty input.")                                                                    \
  X(kStatusNoInputIons, "Can't find input ions.")                                                         \
  X(kStatusNoCentralAtom, "Can't locate the central atom.")                                               \
  X(kStatusNoLewisStructure, "Can't write Lewis Structure")                                               \
  X(kStatusMetalCompound, "The method is not for metal-containing compounds.")                            \
  X(kStatusCentralAtomError, "Central atom error.")                                                       \
  X(kStatusFractionalPower, "The power has to be an integer.")                                            \
  X(kStatusRepeatedElement, "Combine the same elements.")                                                 \
  X(kStatusIllegalNumber, "Illegal character in number input.")                                           \
  X(kStatusNoTotalPressure, "Have to input total pressure.")                                              \
  X(kStatusGasStoichiometryNeedsPT, "Missing P or/and T in Gas Stoichiometry.")                           \
  X(kStatusNoVanDerWaalsConstants, "No van der Waals' constants to be found.")                            \
  X(kStatusRealGasMoles, "Can't calculate moles in Real Gas.")                                            \
  X(kStatusRaoultSoluteMoles, "Have to input mole info for solute in Raoult's law calc.")                 \
  X(kStatusRaoultSolventMoles, "Have to input mole info for solvent in Raoult's law calc.")               \
  X(kStatusRaoultSoluteMass, "Need mass solute to calculate MW in Raoult's law.")                         \
  X(kStatusNoSolventMolecule, "Need input solvent molecule")                                              \
  X(kStatusNegativePartialPressure, "Partial pressure calculated is negative")                            \
  X(kStatusNoSolution, "Have to input the solution.")                                                     \
  X(kStatusNoConcentration, "Have to input the concentration.")                                           \
  X(kStatusNoSolute, "Have to input the solute.")                                                         \
  X(kStatusNegativeImplicitConcentration, "Implicit concentration is negative.")                          \
  X(kStatusPercentageOver100, "The Percentage greater than 100%.")                                        \
  X(kStatusNoSolvent, "Have to input solvent.")                                                           \
  X(kStatusDilutionMissingQuantity, "Missing one quantity in dilution calc.")                             \
  X(kStatusNoMoleFraction, "Missing Mole Fraction.")                                                      \
  X(kStatusNoPressure, "Missing Pressure.")                                                               \
  X(kStatusSolventNotChosen, "Have to choose solvent molecule.")                                          \
  X(kStatusNoSolventConstants, "No constants for your solvent.")                                          \
  X(kStatusMoleculeQuantityCount, "few or more quantities for molecules are input.")                      \
  X(kStatusTooManyInputs, "Too many inputs.")                                                             \
  X(kStatusWrongInput, "Input wrong.")                                                                    \
  X(kStatusOutOfRange, "Input value out of range.")                                                       \
  X(kStatusDilutedMolarityTooHigh, "Diluted Molarity can't be greater than stock Molarity.")              \
  X(kStatusDilutedVolumeTooSmall, "Diluted volume can't be smaller than stocked volume.")                 \
  X(kStatusColligativeInputError, "BP Elevation or FP Depression input error.")                           \
  X(kStatusAcidStrengthsTooClose,                                                                         \
    "The strengths of two acids in your solution are not very different, the current algorithm is not "   \
    "applicable!")                                                                                        \
  X(kStatusCheckAcidFormula, "Check the input acid formula!")                                             \
  X(kStatusNoCommonConjugateBase, "No common conjugate base ion in the acid and the salt.")               \
  X(kStatusNotWeakAcid, "This calculation is for weak acids. Check your Ka value.")                       \
  X(kStatusNotWeakBase, "This calculation is for weak bases. Check your Kb value.")                       \
  X(kStatusPhOutOfRange, "Calculated pH scale is out of range. Check input.")                             \
  X(kStatusPercentageOutOfRange, "Percentage is out of range. Check input.")                              \
  X(kStatusBufferOverwhelmed, "Too much acid or base added to buffered solution")                         \
  X(kStatusChemicalFormulaError, "Input chemical formula error.")                                         \
  X(kStatusCoefficientCorrected, "Input main equation coefficient wrong. Corrected it by program!")       \
  X(kStatusHessFunctionError, "Input function error in Hess's Law.")                                      \
  X(kStatusEmpty, "")                                                                                     \
  /* Faults that must never end the process or overflow a buffer. */                                      \
  X(kStatusPageNotWritten, "Unable to write the solution page.")                                          \
  X(kStatusInputTooLong, "The input is too long.")

#define TAVILOR_STATUS_NAME(name, message) name,
enum EngineStatus : int { TAVILOR_ENGINE_STATUSES(TAVILOR_STATUS_NAME) kEngineStatusCount };
#undef TAVILOR_STATUS_NAME
// The numbers are part of the contract (views and tavilor-calc show them).
static_assert(kStatusEmpty == 79 && kStatusPageNotWritten == 80 && kStatusInputTooLong == 81,
              "statuses are only ever added at the end");

// Where the input of a failure goes wrong, when the engine can tell: the
// ";"-separated field of the entry's input (from 0) and the character in that
// field (from 0; the field's length when something is missing at its end).
// -1 when not known. A form marks that field and puts the caret there.
struct FaultPlace {
  int field = -1;
  int position = -1;
  bool operator==(const FaultPlace&) const = default;
};

// Records `index` as the engine status and copies its message; returns the
// message length + 1. An index outside the table records status 0. The
// place is recorded with it (none by default), so a place never outlives
// the status it belongs to.
int SetEngineStatus(int index);
int SetEngineStatus(int index, FaultPlace place);

// The message of the last status set (a single blank before any failure).
const char* GetEngineMessage();

// The index of the last status set.
int GetEngineStatus();

// The message of any table entry, without changing the recorded status.
std::string_view EngineMessageText(int index);

// The place of the last status set.
FaultPlace GetFaultPlace();
// Changes the place of the status already recorded. A helper that reads one
// field knows the character but not the field; the entry that called it
// names the field and moves the character to where it stands in the field.
void SetFaultPlace(FaultPlace place);

// For engine entries: records `status` and returns the entry's failure code,
// 1 unless the entry documents another.
inline int Fail(EngineStatus status, int code = 1) {
  SetEngineStatus(status);
  return code;
}

// The same with the place of the fault.
inline int FailAt(EngineStatus status, FaultPlace place, int code = 1) {
  SetEngineStatus(status, place);
  return code;
}

// For the equation reader and the balancer, whose failure code is the status itself.
inline int FailWithStatusCode(EngineStatus status) {
  SetEngineStatus(status);
  return status;
}

}  // namespace tavilor
