#pragma once
// The reference list of standard thermodynamic data: one row per substance
// of the built-in table, filled the first time the tab is shown.

#include "ui/framework/calculator_form.h"

class QTableWidget;

namespace tavilor::ui {

class ThermodynamicForm final : public PlainTab {
  Q_OBJECT

 public:
  ThermodynamicForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  QTableWidget* dataList() const { return m_list; }
  // Fills the list once; later calls do nothing.
  void fill();
  // The selected rows as text, a tab between cells, a line per row.
  QString selectedText() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QTableWidget* m_list = nullptr;
  bool m_filled = false;
};

}  // namespace tavilor::ui
