#include "ui/widgets/marked_text_combo.h"

#include <cmath>

#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "ui/widgets/marked_text_delegate.h"
#include "ui/widgets/marked_text_painter.h"
#include "ui/widgets/marked_text_qt.h"

namespace tavilor::ui {
namespace {

MarkedTextPainter PainterFor(const QWidget* widget) {
  return MarkedTextPainter(widget->font(), widget->fontInfo().pixelSize());
}

}  // namespace

MarkedTextCombo::MarkedTextCombo(QWidget* parent) : QComboBox(parent) {
  setItemDelegate(new MarkedTextDelegate(PainterFor(this), this, Qt::DisplayRole));
}

void MarkedTextCombo::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QString marked = option.currentText;
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  const MarkedTextPainter text = PainterFor(this);
  MarkedTextPainter::Options colors;
  colors.text = palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::ButtonText);
  const qreal baseline = std::round(field.top() + (field.height() - text.lineHeight()) / 2 + text.ascent());
  painter.setClipRect(field);
  text.draw(painter, QPointF(field.left() + 2, baseline), FromMarkup(marked), colors);
}

}  // namespace tavilor::ui
