#pragma once
// The physical constants page: the table of constants, with its colours and
// grid chosen by the user, copied whole to the clipboard by "&Copy".

#include <memory>

#include "ui/forms/math_review_tab.h"

class QTableWidget;

namespace tavilor::ui {

class ListOptions;

class PhysicalConstantsForm : public MathReviewTab {
  Q_OBJECT

 public:
  PhysicalConstantsForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);
  ~PhysicalConstantsForm() override;

  QMenu* moduleMenu() override;

  QTableWidget* constantList() const { return m_list; }
  QPushButton* copyButton() const { return m_copy; }
  ListOptions* listOptions() const { return m_options.get(); }
  // The whole list on the clipboard: tab-separated marked text, and an HTML table.
  void copyList() const;

 protected:
  int callEngine(const std::string& pagePath) override;

 private:
  QTableWidget* m_list = nullptr;
  QPushButton* m_copy = nullptr;
  std::unique_ptr<ListOptions> m_options;
};

}  // namespace tavilor::ui
