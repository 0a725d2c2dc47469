#pragma once
// The scientific-notation sheet: numbers to and from the form with a power of
// ten, and the four operations on them.

#include "ui/forms/math_review_tab.h"

namespace tavilor::ui {

class ScientificNotationForm : public DrillSheet {
  Q_OBJECT

 public:
  // The rows, in order.
  enum { kToRow, kFromRow, kAddRow, kSubtractRow, kMultiplyRow, kDivideRow };

  ScientificNotationForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);
};

}  // namespace tavilor::ui
