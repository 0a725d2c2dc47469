#pragma once
// The inspection method of the balance wizard: coefficients are set one
// species at a time from an element that stands in a single species still
// without one, with an unknown x where no such element is left, and x found
// at the end from an element, the charge or the oxidation numbers.
//
// Step codes: 100 the first pair of species; 200 an element; 300 x given to a
// species; 400 an element, with x in use; 700 the charge; 500, 800, 900 x
// found from an element, the charge, the oxidation numbers; 999 the balanced
// equation.

#include "engine/equations/equation_reader.h"
#include "engine/equations/wizard_steps.h"
#include "engine/notation/marked_text.h"

namespace tavilor {

// Fills `steps` and `work` (the species and their coefficients). Returns 0, or
// the status it recorded: 4, 81, 1 or 2 reading the equation; 7 when no start
// is found; 25 when a molecular equation gets stuck; 5 when an oxidation
// number cannot be assigned; 6 when a coefficient comes out 0 or negative, x
// cannot be found, the numbers overflow or the final check fails.
int InspectionWizard(MarkedText equation, StepList& steps, EquationWork& work);

}  // namespace tavilor
