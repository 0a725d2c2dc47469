/*
 * Builds the FormulaEdit fields that the module forms share and attaches small event filters to
 * them. An answer field is a read-only result field whose base and text colours come from
 * PaintAnswerColours; an AnswerColours filter, owned by the field, repaints it whenever its
 * palette, the application palette or its parent changes. RunOnEnter gives a field a filter that
 * takes Return and Enter away from it and runs a callback instead.
 */
#include "ui/forms/form_fields.h"

#include <string>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPalette>

#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {
namespace {

// Red on the window colour of the field's surroundings. Set only when it
// differs, since setting it is itself a palette change.
void PaintAnswerColours(QWidget* field) {
  // The colours follow the widget around the field rather than the field's own palette; a field
  // without a parent falls back to the application palette for its class.
  const QWidget* around = field->parentWidget();
  const QPalette source = around ? around->palette() : QApplication::palette(field);
  const QColor base = source.color(QPalette::Window);
  const QColor text = AnswerColour(source);
  QPalette palette = field->palette();
  if (palette.color(QPalette::Base) == base && palette.color(QPalette::Text) == text) return;
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  field->setPalette(palette);
}

// Parented to the field it watches, so it is deleted along with it.
class AnswerColours : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange ||
        type == QEvent::ParentChange)
      PaintAnswerColours(static_cast<QWidget*>(watched));
    // Always false, so the watched field still gets every event after the repaint.
    return false;
  }
};

class EnterAction : public QObject {
 public:
  EnterAction(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_action();
        // Consuming the key keeps it from reaching the field or any default button.
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> m_action;
};

}  // namespace

void RunOnEnter(QWidget* field, std::function<void()> action) {
  field->installEventFilter(new EnterAction(field, std::move(action)));
}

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
  // A lightness under 128 counts as dark: a window of lightness 40 gets the lighter red (255, 110,
  // 110), one of 240 gets plain red.
  return palette.color(QPalette::Window).lightness() < 128 ? QColor(255, 110, 110) : QColor(Qt::red);
}

FormulaEdit* MakeAnswerField(QWidget* parent) {
  FormulaEdit* field = MakeResultField(parent);
  PaintAnswerColours(field);
  field->installEventFilter(new AnswerColours(field));
  return field;
}

void ShowResult(FormulaEdit* field, const std::string& marked) {
  // An empty text clears the field instead of being set as empty markup.
  if (marked.empty()) {
    field->clear();
  } else {
    field->setMarkup(QString::fromStdString(marked));
  }
}

}  // namespace tavilor::ui
