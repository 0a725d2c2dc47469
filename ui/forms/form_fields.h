#pragma once
// Small builders shared by the module forms, so no form lays out its common
// fields by hand.

#include <functional>
#include <string>

class QColor;
class QPalette;
class QWidget;

namespace tavilor::ui {

class FormulaEdit;

// A formula input: 14-pixel text, the hydrate dot drawn as a bullet.
FormulaEdit* MakeFormulaInput(QWidget* parent);

// A read-only result field that shows marked text (exponents raised):
// 12-pixel text, no bullet.
FormulaEdit* MakeResultField(QWidget* parent);

// A result field for an answer: as MakeResultField, in red on the window
// colour, kept readable when the desktop switches to a dark palette.
FormulaEdit* MakeAnswerField(QWidget* parent);
// The answers' red for a palette: lighter where the window is dark.
QColor AnswerColour(const QPalette& palette);

// Enter in `field` runs `action` instead of Calculate (an equation field
// whose Enter balances).
void RunOnEnter(QWidget* field, std::function<void()> action);

// Shows a result in marked text, or clears the field for an empty text.
void ShowResult(FormulaEdit* field, const std::string& marked);

}  // namespace tavilor::ui
