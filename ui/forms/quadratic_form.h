#pragma once
// The quadratic-equation page: a, b and c of a X^2 + b X + c = 0 give the
// discriminant and the roots.

#include "engine/mathreview/quadratic.h"
#include "ui/forms/math_review_tab.h"

namespace tavilor::ui {

class QuadraticForm : public MathReviewTab {
  Q_OBJECT

 public:
  QuadraticForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  void resetInputs() override;
  void clearOutputs() override;

  QLineEdit* aEdit() const { return m_a; }
  QLineEdit* bEdit() const { return m_b; }
  QLineEdit* cEdit() const { return m_c; }
  FormulaEdit* discriminantField() const { return m_discriminant; }
  FormulaEdit* x1Field() const { return m_x1; }
  FormulaEdit* x2Field() const { return m_x2; }

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  bool inputsReady() const override { return true; }  // empty boxes have their meaning

 private:
  QLineEdit* m_a = nullptr;
  QLineEdit* m_b = nullptr;
  QLineEdit* m_c = nullptr;
  FormulaEdit* m_discriminant = nullptr;
  FormulaEdit* m_x1 = nullptr;
  FormulaEdit* m_x2 = nullptr;
  tavilor::QuadraticResult m_result;
};

}  // namespace tavilor::ui
