#include "ui/forms/form_fields.h"

#include <string>

#include <QApplication>
#include <QEvent>
#include <QPalette>

#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {
namespace {

// Red on the window colour.
void PaintAnswerColours(QWidget* field) {
  const QPalette app = QApplication::palette(field);
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, app.color(QPalette::Window));
  palette.setColor(QPalette::Text, AnswerColour(app));
  field->setPalette(palette);
}

class AnswerColours : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ApplicationPaletteChange) PaintAnswerColours(static_cast<QWidget*>(watched));
    return false;
  }
};

}  // namespace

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

QColor AnswerColour(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() < 128 ? QColor(255, 110, 110) : QColor(Qt::red);
}

FormulaEdit* MakeAnswerField(QWidget* parent) {
  FormulaEdit* field = MakeResultField(parent);
  PaintAnswerColours(field);
  field->installEventFilter(new AnswerColours(field));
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
