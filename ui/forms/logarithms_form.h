#pragma once
// The logarithm sheet: the common or natural logarithm of a number, and of a
// product or quotient as the sum or difference of two logarithms.

#include "engine/mathreview/logarithms.h"
#include "ui/forms/math_review_tab.h"

class QButtonGroup;

namespace tavilor::ui {

class LogarithmsForm : public DrillSheet {
  Q_OBJECT

 public:
  // The rows, in order.
  enum { kCalculateRow, kMultiplicationRow, kDivisionRow };

  LogarithmsForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  tavilor::LogBase base() const { return m_base; }
  // Choosing a base relabels the rows ("Log(" or "Ln(") and resets the page.
  void setBase(tavilor::LogBase base);
  QButtonGroup* baseButtons() const { return m_baseButtons; }

 private:
  void runProduct(int row, bool quotient);

  tavilor::LogBase m_base = tavilor::LogBase::kCommon;
  QButtonGroup* m_baseButtons = nullptr;
};

}  // namespace tavilor::ui
