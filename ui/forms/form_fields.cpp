#include "ui/forms/form_fields.h"

#include <string>

#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {

FormulaEdit* MakeFormulaInput(QWidget* parent) {
  auto* edit = new FormulaEdit(parent);
  edit->setFontHeight(14);
  edit->setDotAsBullet(true);
  return edit;
}

FormulaEdit* MakeResultField(QWidget* parent) {
  auto* field = new FormulaEdit(parent);
  field->setFontHeight(12);
  field->setDotAsBullet(false);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::ClickFocus);  // selectable for copy, skipped by Tab
  return field;
}

void ShowResult(FormulaEdit* field, const std::string& marked) {
  if (marked.empty()) {
    field->clear();
  } else {
    field->setMarkup(QString::fromStdString(marked));
  }
}

}  // namespace tavilor::ui
