#pragma once
// The significant-figure sheet: count a number's figures, round it, and add,
// subtract, multiply and divide with the precision rules of a chemistry course.

#include "ui/forms/math_review_tab.h"

namespace tavilor::ui {

class SignificantFiguresForm : public DrillSheet {
  Q_OBJECT

 public:
  // The rows, in order.
  enum { kGetRow, kRoundRow, kAddRow, kSubtractRow, kMultiplyRow, kDivideRow };

  SignificantFiguresForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);
};

}  // namespace tavilor::ui
