#pragma once
// Small builders shared by the module forms, so no form lays out its common
// fields by hand.

#include <string>

class CSuperEdit;
class QWidget;

namespace tavilor::ui {

// A formula input: 14-pixel text, the hydrate dot drawn as a bullet.
CSuperEdit* MakeFormulaInput(QWidget* parent);

// A read-only result field that shows marked text (exponents raised):
// 12-pixel text, no bullet.
CSuperEdit* MakeResultField(QWidget* parent);

// Shows a result in marked text, or clears the field for an empty text.
void ShowResult(CSuperEdit* field, const std::string& marked);

}  // namespace tavilor::ui
