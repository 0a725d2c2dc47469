#include "engine/pages/engine_status.h"

#include <array>
#include <cstring>

namespace tavilor {
namespace {

constexpr std::array<const char*, kEngineStatusCount> kMessages = {
    " ",
    "Invalid element symbol entered, try again.",
    "Missing element type on one side.",
    "Sorry, there is no unique solution.",
    "Input Error.",
    "Error in the oxidation number.",
    "Unable to balance your equation.",
    "Can't start inspection, try other wizard methods",
    "This must be an ionic equation.",
    "The number of molecules is too large or too small.",
    "Can't find the oxidation or reduction element. This is not a redox reaction. Try Inspection method",
    "Illegal character in input formula.",
    "Illegal character in input number.",
    "Sum of the input percentages entered does not add to 100%.",
    "No Lewis structure for single elements.",
    "The number of valence electrons is not even. This module can not handle odd-electrons.",
    "No concentration can be changed.",
    "Illegal character in number.",
    "You must enter a number that is greater than zero.",
    "Divided by zero.",
    "You must input positive number.",
    "Illegal formula or number input",
    "Mass/Moles should be greater than zero.",
    "Input weight can't match the empirical formula.",
    "Input weight or percentage should be great than zero.",
    "Can't be handled by the Inspection method.",
    "Can't be handled by the Inspection method.",
    "Can't balance using the Oxidation Number method.",
    "Can't balance using the Half reaction method.",
    "Can't find oxidizing or reducing element in the half equation.",
    "Can't find oxidation/reduction pair.",
    "More than one oxidation/reduction pair.",
    "Empty input.",
    "Can't find input ions.",
    "Can't locate the central atom.",
    "Can't write Lewis Structure",
    "The method is not for metal-containing compounds.",
    "Central atom error.",
    "The power has to be an integer.",
    "Combine the same elements.",
    "Illegal character in number input.",
    "Have to input total pressure.",
    "Missing P or/and T in Gas Stoichiometry.",
    "No van der Waals' constants to be found.",
    "Can't calculate moles in Real Gas.",
    "Have to input mole info for solute in Raoult's law calc.",
    "Have to input mole info for solvent in Raoult's law calc.",
    "Need mass solute to calculate MW in Raoult's law.",
    "Need input solvent molecule",
    "Partial pressure calculated is negative",
    "Have to input the solution.",
    "Have to input the concentration.",
    "Have to input the solute.",
    "Implicit concentration is negative.",
    "The Percentage greater than 100%.",
    "Have to input solvent.",
    "Missing one quantity in dilution calc.",
    "Missing Mole Fraction.",
    "Missing Pressure.",
    "Have to choose solvent molecule.",
    "No constants for your solvent.",
    "few or more quantities for molecules are input.",
    "Too more inputs.",
    "Input wrong.",
    "Input value out of range.",
    "Diluted Molarity can't be greater than stock Molarity.",
    "Diluted volume can't be smaller than stocked volume.",
    "BP Elevation or FP Depression input error.",
    "The strengths of two acids in your solution are not very different, the current algorithm is not "
    "applicable!",
    "Check the input acid formula!",
    "No common conjugate base ion in the acid and the salt.",
    "This calculation is for weak acids. Check your Ka value.",
    "This calculation is for weak bases. Check your Kb value.",
    "Calculated pH scale is out of range. Check input.",
    "Percentage is out of range. Check input.",
    "Too much acid or base added to buffered solution",
    "Input chemical formula error.",
    "Input main equation coefficient wrong. Corrected it by program!",
    "Input function error in Hess's Law.",
    "",
    // Added for faults that used to end the process or overflow a buffer.
    "Unable to write the solution page.",
    "The input is too long.",
};

int g_status = 0;
char g_message[128] = " ";

}  // namespace

int SetEngineStatus(int index) {
  if (index < 0 || index >= kEngineStatusCount) index = 0;
  g_status = index;
  const char* text = kMessages[static_cast<std::size_t>(index)];
  const std::size_t length = std::strlen(text);
  static_assert(sizeof(g_message) > 109, "the longest message must fit");
  std::memcpy(g_message, text, length + 1);
  return static_cast<int>(length) + 1;
}

const char* GetEngineMessage() {
  return g_message;
}

int GetEngineStatus() {
  return g_status;
}

std::string_view EngineMessageText(int index) {
  if (index < 0 || index >= kEngineStatusCount) index = 0;
  return kMessages[static_cast<std::size_t>(index)];
}

}  // namespace tavilor
