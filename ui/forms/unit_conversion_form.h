#pragma once
// The unit conversion page: a value typed in one unit of a category, shown
// in every unit of it in the units list, and in the chosen target unit large.

#include <memory>

#include "engine/mathreview/unit_conversion.h"
#include "ui/forms/math_review_tab.h"

class QButtonGroup;
class QComboBox;
class QTableWidget;

namespace tavilor::ui {

class ListOptions;
class MarkedTextComboBox;

class UnitConversionForm : public MathReviewTab {
  Q_OBJECT

 public:
  UnitConversionForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);
  ~UnitConversionForm() override;

  void resetInputs() override;
  void clearOutputs() override;
  QMenu* moduleMenu() override;

  // Fills the list and both unit lists with the category's units (From the
  // first, To the second) and empties the results.
  void selectCategory(int category);
  int category() const { return m_category; }
  // Converts `text` typed in the Value cell of `row`: on success that row's
  // unit becomes From and the text the value; on failure nothing changes.
  void convertTypedValue(int row, const QString& text);

  QButtonGroup* categoryButtons() const { return m_categories; }
  QTableWidget* unitList() const { return m_list; }
  QComboBox* fromList() const;
  QComboBox* toList() const;
  QLineEdit* valueEdit() const { return m_value; }
  FormulaEdit* resultField() const { return m_result; }
  ListOptions* listOptions() const { return m_options.get(); }

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  bool inputsReady() const override;
  // The engine's fields are the From unit and the value (kUnitField,
  // kValueField); the tab order follows the page, value first.
  QWidget* faultField(const tavilor::FaultPlace& place) override;

 private:
  void toChanged();

  int m_category = 0;
  QButtonGroup* m_categories = nullptr;
  QLineEdit* m_value = nullptr;
  MarkedTextComboBox* m_from = nullptr;
  MarkedTextComboBox* m_to = nullptr;
  FormulaEdit* m_result = nullptr;
  QTableWidget* m_list = nullptr;
  std::unique_ptr<ListOptions> m_options;
  tavilor::ConversionResult m_conversion;
};

}  // namespace tavilor::ui
