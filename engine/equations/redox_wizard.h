#pragma once
// The redox methods of the balance wizard. Each reads the equation, gives
// every element its oxidation number, finds the element oxidized and the one
// reduced, and writes its steps with notes for the pages that draw over the
// equation: oxidation numbers (field 0), the brackets of the changes (fields
// 1 to 3 of the oxidation-number method) and the multipliers of the two half
// reactions (field 1 of the half-reaction methods).
//
// Oxidation-number method: 201 the oxidation numbers, 202 the changes, 203
// the atoms that change, 204 the factors that make electrons lost equal
// electrons gained, 205 the coefficients they give (250 where the medium is
// the user's choice: 217/218 acidic, 227/228 basic), 206 an element, 207 the
// hydrogen or hydroxide ion from the charge, 208 water.
//
// Half-reaction methods (acidic 3xx, basic 4xx): 301 oxidation numbers, 777
// the medium taken out, 302 the half reactions, 303 the changing element,
// 304 other elements, 305 oxygen, 306 hydrogen, 307 electrons, 308 the
// multipliers, 309 the sum, 310 terms cancelled, 311 a common factor; a half
// equation alone goes 503 to 507 (603 to 607).

#include <string>

#include "engine/equations/equation_reader.h"
#include "engine/equations/wizard_steps.h"
#include "engine/notation/marked_text.h"

namespace tavilor {

// Each fills `steps`, `notes` and `work` and returns 0 or the status it
// recorded: 4, 81, 1, 2 reading; 5 an oxidation number; 30 no pair, 27 the
// method does not apply (oxidation number); 29 nothing changes, 28, 10, 9 the
// halves cannot be formed (half reaction); 6 the final check or numbers
// beyond 64 bits.
int OxidationNumberWizard(MarkedText equation, StepList& steps, std::string& notes, EquationWork& work);
int HalfReactionWizardAcidic(MarkedText equation, StepList& steps, std::string& notes, EquationWork& work);
int HalfReactionWizardBasic(MarkedText equation, StepList& steps, std::string& notes, EquationWork& work);

}  // namespace tavilor
