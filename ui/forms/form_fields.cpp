#include "forms/form_fields.h"

#include <string>

#include "widgets/super_edit.h"

namespace tavilor::ui {

CSuperEdit* MakeFormulaInput(QWidget* parent) {
  auto* edit = new CSuperEdit(parent);
  edit->setFontHeight(14);
  edit->setDotAsBullet(true);
  return edit;
}

CSuperEdit* MakeResultField(QWidget* parent) {
  auto* field = new CSuperEdit(parent);
  field->setFontHeight(12);
  field->setDotAsBullet(false);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::ClickFocus);  // selectable for copy, skipped by Tab
  return field;
}

void ShowResult(CSuperEdit* field, const std::string& marked) {
  if (marked.empty()) {
    field->clear();
  } else {
    field->setMarkup(QString::fromStdString(marked));
  }
}

}  // namespace tavilor::ui
